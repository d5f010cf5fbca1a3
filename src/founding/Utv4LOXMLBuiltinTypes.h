#pragma once

// The XML Schema built-in types of the founding-document schema as leaf handlers: each
// adds a value check to the validation state; the boolean also normalises "0" and "1" at
// load time.

#include "founding/Utv4LOXMLBase.h"

#ifndef Q_MOC_RUN

namespace tv::founding {

class TLOXMLBoolean : public TLOParentedNodeHandler
{
public:
    // "0" and "1" become "false" and "true"; any other text but those raises
    // "Hibás XML elem: <name>" and ends the binding. An empty element stays empty.
    void AfterConstruction() override;
    bool IsTrue() const;
    bool IsFalse() const;
    // These send no change report: their caller does.
    void SetTrue();
    void SetFalse();
};

class TLOXMLDecimal : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
};

class TLOXMLDate : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
};

class TLOXMLPositiveInteger : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
};

class TLOXMLNonNegativeInteger : public TLOParentedNodeHandler
{
protected:
    void DoQueryState() override;
};

class TLOXMLGMonthDay : public TLOParentedNodeHandler
{
public:
    // The month and day of a valid "--MM-DD" text; false leaves them untouched.
    bool GetMonthDay(int &Month, int &Day) const;

protected:
    void DoQueryState() override;
    void DoCheckWarning() override;
};

// xs:decimal: an optional sign, digits with at most one ".", at least one digit; no
// exponent, INF or NaN.
bool IsXSDecimal(const QString &Text);
// Exactly "yyyy-MM-dd", and a real date.
bool IsXSDate(const QString &Text);
// At most one leading "+", no leading zero, within 64 bits; Value gets the number.
bool IsXSInteger(const QString &Text, qint64 &Value);

} // namespace tv::founding

#endif // Q_MOC_RUN

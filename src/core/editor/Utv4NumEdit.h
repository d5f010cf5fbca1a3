#pragma once

// The bound edit for amounts, shares and counts: only digits and, where allowed, one
// decimal comma get in, with at most MaxFracDigits fraction digits; the XML value has
// a full stop in place of the comma.

#include "core/editor/Utv4Edit.h"

namespace tv {

class TtvNumEdit : public TtvEdit
{
    Q_OBJECT

public:
    explicit TtvNumEdit(QWidget *AOwner = nullptr);

    bool DecimalPointAllowed() const { return FDecimalPointAllowed; }
    void SetDecimalPointAllowed(bool Value) { FDecimalPointAllowed = Value; }
    // 0: no limit.
    int MaxFracDigits() const { return FMaxFracDigits; }
    void SetMaxFracDigits(int Value) { FMaxFracDigits = Value; }

    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    // Takes the text only when it holds nothing but digits and, where allowed, commas.
    void SetText(const QString &Value) override;
    // Whether every character is a digit or, where allowed, the separator.
    bool TakesText(const QString &Value) const;
    void PasteFromClipboard() override;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool FDecimalPointAllowed = false;
    int FMaxFracDigits = 0;
};

// The display's decimal separator.
inline constexpr QChar NumEditDecimalSeparator = u',';
// Parses a number written with the decimal comma: blanks, an optional sign, digits
// and/or a comma with digits, an optional exponent, blanks.
bool TryParseHuFloat(const QString &Text, double &Value);
// A number in the general format with the decimal comma.
QString HuFloatToStr(double Value);

} // namespace tv

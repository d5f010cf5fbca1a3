#pragma once

// A day of the year in five boxes, month–day, as the XML Schema month-day "--MM-DD".

#include "core/editor/Utv4FramedBoxes.h"

namespace tv {

class TtvDateMonthDay : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvDateMonthDay(QWidget *AOwner = nullptr);
    // The boxes' value behind "--" (empty boxes give ""); reading also tells the
    // subscribers and OnChange what the user typed.
    QString GetXMLValue() override;
    // Takes the month-day form without its leading "--"; shorter texts go to the boxes as
    // they are.
    void SetXMLValue(const QString &Value) override;

protected:
    void Change() override;

private:
    bool FRunningOnChange = false;
};

} // namespace tv

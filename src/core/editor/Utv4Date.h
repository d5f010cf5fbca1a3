#pragma once

// The boxed date of the registry's forms: a check box over the first two boxes, the
// year, month and day in their boxes, and the captions "év", "hó", "nap" below. Ticking
// an empty date copies the request's first date.

#include "core/editor/Utv4FramedBoxes.h"
#include "core/model/Utv4NodeHandler.h"

namespace tv {

class TtvCheckBox;

// The handler of the first date a request panel binds; a freed handler reads as none.
ItvXMLHandlerComponent *GlobalDateHandler();
void SetGlobalDateHandler(ItvXMLHandlerComponent *Value);

class TtvDate : public TFramedBoxes
{
    Q_OBJECT

public:
    explicit TtvDate(QWidget *AOwner = nullptr);

    bool IsChecked() const;
    TtvCheckBox *CheckBox() const { return FtvCheckBox; }
    // "YYYY-MM-DD"; the year fills boxes 2 to 5, the month 7 and 8, the day 10 and 11.
    void SetXMLValue(const QString &Value) override;
    bool ShowTextUnder() const { return FShowTextUnder; }
    void SetShowTextUnder(bool Value);
    const TNotifyEvent &OnCheckboxClick() const { return FOnCheckboxClick; }
    void SetOnCheckboxClick(TNotifyEvent Value) { FOnCheckboxClick = std::move(Value); }
    void DoPrintTo(QPainter *DC, int X, int Y) override;

protected:
    // The user ticked or unticked the box.
    virtual void InternalCheckboxClickHandler();
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void SyncCheckbox();
    void PlaceCheckbox();
    void DrawCaptions(QPainter &p, bool Screen);

    TtvCheckBox *FtvCheckBox = nullptr;
    TNotifyEvent FOnCheckboxClick;
    bool FShowTextUnder = true;
};

} // namespace tv

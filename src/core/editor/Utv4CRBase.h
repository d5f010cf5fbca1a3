#pragma once

// The common base of the owner-drawn check boxes and radio buttons: a caption beside a
// glyph box, the look colours, a checked state whose changes handlers may veto, and the
// group that makes a set of buttons one XML-bound choice.

#include "core/model/Utv4Common.h"
#include "core/editor/Utv4ComponentPrinter.h"
#include "core/editor/Utv4EditorIntf.h"
#include "core/model/Utv4Intf.h"

#include <QImage>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <functional>
#include <vector>

namespace tv {

class TtvRadioButtonGroup;

// Which side the caption is on: taLeftJustify puts the caption left and the glyph right
// (most form layouts), taRightJustify the glyph left and the caption right.
enum TLeftRight { taLeftJustify, taRightJustify };

// Asked before the checked state changes; setting AllowChange false keeps it.
using TCheckEvent = std::function<void(QObject *Sender, bool &AllowChange)>;

class TCRBase : public QWidget, public ItvAppearance, public IPrintable
{
    Q_OBJECT

public:
    explicit TCRBase(QWidget *Parent = nullptr);
    ~TCRBase() override;

    // The checked state; SetChecked asks OnCheckedTrue / OnCheckedFalse first.
    virtual bool GetChecked() const { return FChecked; }
    bool Checked() const { return GetChecked(); }
    virtual void SetChecked(bool Value);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    TLeftRight Alignment() const { return FAlignment; }
    virtual void SetAlignment(TLeftRight Value);
    int BoxSize() const { return FBoxSize; }
    int MaxLabelWidth() const { return FMaxLabelWidth; }
    void SetMaxLabelWidth(int Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);

    // The XML value the control stands for when ticked.
    const QString &TxtChecked() const { return FTxtChecked; }
    virtual void SetTxtChecked(const QString &Value);
    // A group member that stands for the empty choice.
    bool ForcedEmpty() const { return FForcedEmpty; }
    void SetForcedEmpty(bool Value) { FForcedEmpty = Value; }
    TtvRadioButtonGroup *RadioButtonGroup() const { return FRadioButtonGroup; }
    void SetRadioButtonGroup(TtvRadioButtonGroup *Value);

    const TCheckEvent &OnCheckedTrue() const { return FOnCheckedTrue; }
    void SetOnCheckedTrue(TCheckEvent Value) { FOnCheckedTrue = std::move(Value); }
    const TCheckEvent &OnCheckedFalse() const { return FOnCheckedFalse; }
    void SetOnCheckedFalse(TCheckEvent Value) { FOnCheckedFalse = std::move(Value); }
    const TNotifyEvent &OnCheckChanged() const { return FOnCheckChanged; }
    void SetOnCheckChanged(TNotifyEvent Value) { FOnCheckChanged = std::move(Value); }
    const TNotifyEvent &OnClick() const { return FOnClick; }
    void SetOnClick(TNotifyEvent Value) { FOnClick = std::move(Value); }

    // Set while the form layout is being applied: the vetoable events stay silent.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }

    // Appearance.
    TSelType SelType() const { return FSelType; }
    void SetSelType(TSelType Value);
    QColor Color() const override { return FColor; }
    void SetColor(const QColor &Value) override;
    QColor ColorDisabled() const override { return FColorDisabled; }
    void SetColorDisabled(const QColor &Value) override;
    QColor ColorFocused() const override { return FColorFocused; }
    void SetColorFocused(const QColor &Value) override;
    QColor ColorHotTrack() const override { return FColorHotTrack; }
    void SetColorHotTrack(const QColor &Value) override;
    QColor ColorBorderNormal() const override { return FColorBorderNormal; }
    void SetColorBorderNormal(const QColor &Value) override { FColorBorderNormal = Value; }
    QColor ColorBorderWarning() const override { return FColorBorderWarning; }
    void SetColorBorderWarning(const QColor &Value) override { FColorBorderWarning = Value; }
    QColor ColorBorderError() const override { return FColorBorderError; }
    void SetColorBorderError(const QColor &Value) override { FColorBorderError = Value; }
    // These controls show no error border.
    void UpdateFlashingBorder() override {}

    // The glyph as last rendered (BoxSize × BoxSize).
    const QImage &GlyphImage() const { return FGlyph; }

    // The rectangles of the glyph and of the caption in the client area.
    QRect GlyphArea() const;
    QRect LabelArea() const;
    // How many pixels the caption, wrapped to its area, needs beyond the area's height
    // (0 or less when it fits).
    int CaptionOverflow() const;

    // Printing, delegated to PrintSettings; the control paints itself as on screen.
    TPrintable *PrintSettings() const { return FPrintSettings; }
    void PrintTo(QPainter *DC, int X, int Y) override { FPrintSettings->PrintTo(DC, X, Y); }
    bool Printable() const override { return FPrintSettings->Printable(); }
    void SetPrintable(bool Value) override { FPrintSettings->SetPrintable(Value); }
    TPrintMethod PrintMethod() const override { return FPrintSettings->PrintMethod(); }
    void SetPrintMethod(TPrintMethod Value) override { FPrintSettings->SetPrintMethod(std::move(Value)); }
    bool MightBreakBefore() const override { return FPrintSettings->MightBreakBefore(); }
    void SetMightBreakBefore(bool Value) override { FPrintSettings->SetMightBreakBefore(Value); }
    bool MightBreakAfter() const override { return FPrintSettings->MightBreakAfter(); }
    void SetMightBreakAfter(bool Value) override { FPrintSettings->SetMightBreakAfter(Value); }
    bool PrintOnNewPage() const override { return FPrintSettings->PrintOnNewPage(); }
    void SetPrintOnNewPage(bool Value) override { FPrintSettings->SetPrintOnNewPage(Value); }
    void DoPrintTo(QPainter *DC, int X, int Y);

protected:
    // Sets the state without asking the events.
    virtual void SetCheckedNQ(bool Value);
    virtual void PaintBackground(QPainter &Painter);
    virtual void PaintGlyph(QPainter &Painter);
    virtual void PaintCaption(QPainter &Painter);
    // Draws the glyph for the current state and look into GlyphImage().
    virtual void RenderGlyph() = 0;
    // A click that got through the focus change.
    virtual void Click();
    // The space key.
    virtual void KeyToggle();
    void SetGlyph(QImage Image) { FGlyph = std::move(Image); }
    // Called by the most-derived constructor: from then on every change renders the glyph.
    void StartRendering()
    {
        FRendering = true;
        RenderGlyph();
    }
    // Draws the large glyph picture painted by Draw (Size × Size) smoothly down to BoxSize.
    // Pictures are kept by Key, which must name everything Draw depends on: a pooled frame
    // rebinding its boxes then scales no picture it has scaled before.
    QImage RenderScaled(int Size, const QString &Key, const std::function<void(QPainter &)> &Draw) const;
    bool ClicksDisabled() const { return FClicksDisabled; }

    void paintEvent(QPaintEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;

    TSelType FSelType = stNormal;
    QColor FColor;
    QColor FColorDisabled;
    QColor FColorFocused;
    QColor FColorHotTrack;
    QColor FColorBorderNormal;
    QColor FColorBorderWarning;
    QColor FColorBorderError;
    QColor FCurrentColorBorder;
    TLeftRight FAlignment = taRightJustify;
    int FBoxSize = 16;
    bool FChecked = false;
    bool FWordWrap = true;
    int FMaxLabelWidth = 0;
    QString FTxtChecked;
    TCheckEvent FOnCheckedTrue;
    TCheckEvent FOnCheckedFalse;
    bool FForcedEmpty = false;
    TNotifyEvent FOnCheckChanged;
    TtvRadioButtonGroup *FRadioButtonGroup = nullptr;
    bool FClicksDisabled = false;
    TPrintable *FPrintSettings = nullptr;
    bool FTransparent = false;
    bool FXMLError = false;

private:
    friend class TtvRadioButtonGroup;
    void Pressed(QMouseEvent *Event);
    void FontChanged();
    void Restyle();

    QString FCaption;
    QImage FGlyph;
    TNotifyEvent FOnClick;
    bool FLoading = false;
    bool FPressAccepted = false;
    // How far the box moved while the press gave it the focus (the paper scrolls a
    // control that takes the focus into view); the release is judged where the box was.
    QPoint FPressShift;
    bool FRendering = false;
};

// Makes its member buttons one exclusive choice and is the XML-bound control of that
// choice: each member stands for its TxtChecked, no member ticked for TxtUnchecked.
class TtvRadioButtonGroup : public QObject, public ItvXMLInputControl
{
    Q_OBJECT

public:
    explicit TtvRadioButtonGroup(QObject *Owner = nullptr);
    ~TtvRadioButtonGroup() override;

    const QString &TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value);
    bool UseForcedEmpty() const { return FUseForcedEmpty; }
    void SetUseForcedEmpty(bool Value) { FUseForcedEmpty = Value; }
    // The members' object names, joined with ", ".
    QString ButtonNames() const;
    const QList<TCRBase *> &Buttons() const { return FTCRBases; }

    // Membership; the buttons' RadioButtonGroup setter calls these.
    void Subscribe(TCRBase *Button);
    void Unsubscribe(TCRBase *Button);
    // Raises tv::Exception when Value may not be Button's TxtChecked in this group.
    void ValidateTxtChecked(TCRBase *Button, const QString &Value, bool ForcedEmpty) const;

    // A member's checked state changed.
    void RadioButtonChanged();

    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    bool XMLValueRefused() const override { return FXMLValueRefused; }

private:
    friend class TCRBase;
    // A member's switch unchecks the others first; the subscribers hear of it once,
    // when the whole switch is done, so no intermediate value reaches the node.
    void BeginSwitch() { ++FSwitching; }
    void EndSwitch();

    QString FTxtUnchecked;
    QList<TCRBase *> FTCRBases;
    std::vector<QMetaObject::Connection> FButtonFreeNotifications;
    TTextChangeNotificationList FTextChangeNotificationList;
    bool FUseForcedEmpty = false;
    int FSwitching = 0;
    bool FSwitchChanged = false;
    bool FXMLValueRefused = false;
};

} // namespace tv

/*
 * Combines a plain-text editor with several roles: an input bound to XML handlers, a control with
 * state-dependent colours, a change tracker and a printable item. A value comes in through
 * SetXMLValue and goes out through GetXMLValue, and a flag readable from outside tells shown
 * values from typed ones. Colours, flags and callbacks are fields of the one object, while the
 * print options live in a separate settings object to which the print interface is forwarded.
 */
#pragma once

// The multi-line bound text, drawn as ruled paper, with the look of the bound edit and
// an optional height that follows its text (moving the controls below it).

#include "core/editor/Utv4ComponentPrinter.h"
#include "core/editor/Utv4EditorIntf.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Intf.h"

#include <QHash>
#include <QMetaObject>
#include <QPlainTextEdit>

#include <functional>

namespace tv {

class TdmHighlighter;

// The memo's height changed by HeightChange pixels (signed).
using THeightChangeEvent = std::function<void(QObject *Sender, int HeightChange)>;

// QPlainTextEdit must stay the first base, because moc expects the QObject branch there. The
// interfaces are not listed in Q_INTERFACES, so getting from a QObject pointer to one of them
// takes dynamic_cast, not qobject_cast; GetComponent() leads back the other way.
class TtvMemo : public QPlainTextEdit,
                public ItvXMLInputControl,
                public ItvAppearance,
                public IChangeTracker,
                public IPopupExtendable,
                public IPrintable
{
    Q_OBJECT

public:
    explicit TtvMemo(QWidget *AOwner = nullptr);
    ~TtvMemo() override;

    // --- ItvXMLInputControl
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void ShowXMLError(bool Show, const QString &Text) override;
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    // Inside SetXMLValue: the text changes because a value is shown, not typed.
    bool SettingXMLValue() const { return FSettingXMLValue; }
    bool XMLError() const { return FXMLError; }
    bool TrimXMLText() const { return FTrimXMLText; }
    // Stores the flag and nothing else: text already in the memo is not touched by the call.
    void SetTrimXMLText(bool Value) { FTrimXMLText = Value; }

    // --- look
    TSelType SelType() const { return FSelType; }
    void SetSelType(TSelType NewType);
    QColor CurrentColorBorder() const { return FCurrentColorBorder; }
    QColor CurrentBackground() const;

    // --- ItvAppearance
    void UpdateFlashingBorder() override;
    QColor ColorFocused() const override { return FColorFocused; }
    void SetColorFocused(const QColor &Value) override;
    QColor ColorHotTrack() const override { return FColorHotTrack; }
    void SetColorHotTrack(const QColor &Value) override;
    QColor ColorDisabled() const override { return FColorDisabled; }
    void SetColorDisabled(const QColor &Value) override;
    QColor Color() const override { return FColor; }
    void SetColor(const QColor &Value) override;
    QColor ColorBorderNormal() const override { return FColorBorderNormal; }
    // The three border setters just store their colour. CurrentColorBorder() reads a field of its
    // own, so it returns the old colour after this call, and no repaint is requested here.
    void SetColorBorderNormal(const QColor &Value) override { FColorBorderNormal = Value; }
    QColor ColorBorderWarning() const override { return FColorBorderWarning; }
    void SetColorBorderWarning(const QColor &Value) override { FColorBorderWarning = Value; }
    QColor ColorBorderError() const override { return FColorBorderError; }
    void SetColorBorderError(const QColor &Value) override { FColorBorderError = Value; }

    // --- IChangeTracker, IPopupExtendable
    bool Változott() const override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    bool ExtendedPopup() const override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;
    // The extended menu, made when first asked for; none without the extended pop-up.
    TdmHighlighter *Highlighter() const;
    void SetShortHighlighterMenu(bool Value);
    const TNotifyEvent &AfterVáltozott() const { return FAfterVáltozott; }
    void SetAfterVáltozott(TNotifyEvent Value) { FAfterVáltozott = std::move(Value); }

    // --- height that follows the text
    bool AutoHeight() const { return FAutoHeight; }
    void SetAutoHeight(bool Value);
    const THeightChangeEvent &OnHeightChanged() const { return FOnHeightChanged; }
    // Holds one handler, so a second call replaces the first, and an empty function removes it. A
    // reference obtained earlier from OnHeightChanged() then sees the new handler.
    void SetOnHeightChanged(THeightChangeEvent Value) { FOnHeightChanged = std::move(Value); }
    // The rectangle the text is laid out in, in the memo's coordinates.
    QRect FormattingRect() const;

    // --- printing, delegated to PrintSettings
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // This and the forwards below dereference FPrintSettings without a test, so it must be set
    // before any of them runs. Calling DoPrintTo directly bypasses the settings object.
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
    // The ruled lines and the text in black at (X, Y).
    void DoPrintTo(QPainter *DC, int X, int Y);

    bool Loading() const { return FLoading; }
    // A plain switch, not a counter: with two nested true/false pairs, the inner false already
    // ends the outer one.
    void SetLoading(bool Value) { FLoading = Value; }

protected:
    // In a scroll area these events are for the viewport, so a painter opened here belongs on
    // viewport(), not on the memo itself.
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // Returning true tells Qt that the viewport's event is dealt with and needs no further
    // processing.
    bool viewportEvent(QEvent *e) override;

private:
    void ApplyBackground(const QColor &Value);
    void Changed();
    void AdjustHeight();
    void DrawRuledLines(QPainter &p, const QColor &Color, const QRect &R) const;
    int TextHeightIn(const QRect &R) const;

    QColor FColor{238, 238, 238};
    QColor FColorDisabled{255, 255, 255};
    QColor FColorFocused{255, 219, 159};
    QColor FColorHotTrack{255, 239, 213};
    QColor FColorBorderNormal{255, 255, 255};
    QColor FColorBorderWarning{238, 238, 238};
    QColor FColorBorderError{255, 0, 0};
    // Starts equal to FColorBorderNormal; a change to one default does not carry over to the
    // other.
    QColor FCurrentColorBorder{255, 255, 255};
    TSelType FSelType = stNormal;
    TTextChangeNotificationList FTextChangeNotificationList;
    TPrintable *FPrintSettings = nullptr;
    bool FVáltozott = false;
    // Mutable because Highlighter() is const yet makes the menu on first request.
    mutable TdmHighlighter *FHighlighter = nullptr;
    bool FShortHighlighterMenu = false;
    bool FExtendedPopup = false;
    bool FXMLError = false;
    QString FHintNoXMLError;
    bool FTrimXMLText = true;
    bool FAutoHeight = false;
    // Empty until a handler is set, and calling an empty std::function throws, so test it first.
    // The signed amount can be added to the top of a control below: 24 moves it down, -24 up.
    THeightChangeEvent FOnHeightChanged;
    TNotifyEvent FAfterVáltozott;
    bool FLoading = false;
    // Has no setter, unlike FLoading, so outside code can read it but not switch it.
    bool FSettingXMLValue = false;
    bool FDestroying = false;
};

} // namespace tv

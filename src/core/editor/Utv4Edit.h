#pragma once

// The single-line edit bound to a node handler, with the look every bound control
// shares: background by look, a two-pixel border that turns red (and pulses) while the
// handler shows an error, a grey base line, and the bold mark of a changed field.

#include "core/editor/UPaintStyle.h"
#include "core/editor/Utv4ComponentPrinter.h"
#include "core/editor/Utv4EditorIntf.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Intf.h"

#include <QHash>
#include <QLineEdit>
#include <QMetaObject>

#include <functional>

namespace tv {

class TdmHighlighter;

class TtvEdit : public QLineEdit,
                public ItvXMLInputControl,
                public ItvAppearance,
                public IChangeTracker,
                public IPopupExtendable,
                public IPrintable,
                public IOwnPanelBorder
{
    Q_OBJECT

public:
    explicit TtvEdit(QWidget *AOwner = nullptr);
    ~TtvEdit() override;

    // --- ItvXMLInputControl
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void ShowXMLError(bool Show, const QString &Text) override;
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    bool XMLValueRefused() const override { return FXMLValueRefused; }
    // Inside SetXMLValue: the text changes because a value is shown, not typed or picked.
    bool SettingXMLValue() const { return FSettingXMLValue; }
    QString XMLValue() { return GetXMLValue(); }
    bool XMLError() const { return FXMLError; }
    int SubscriberCount() const { return int(FTextChangeNotificationList.Count()); }

    // The writer of the text: sets it and tells the subscribed handlers.
    virtual void SetText(const QString &Value);
    // Pastes the clipboard text the way this edit takes pasted text.
    virtual void PasteFromClipboard();

    // What the user types or pastes passes through the filter (which may drop or change
    // characters) before the handlers hear of it; a value set from code is shown as it is.
    using TInputFilter = std::function<QString(const QString &Text)>;
    void SetInputFilter(TInputFilter Filter) { FInputFilter = std::move(Filter); }

    bool TrimXMLText() const { return FTrimXMLText; }
    void SetTrimXMLText(bool Value) { FTrimXMLText = Value; }

    // --- look
    TSelType SelType() const { return FSelType; }
    void SetSelType(TSelType NewType);
    bool FreezeSelType() const { return FFreezeSelType; }
    void SetFreezeSelType(bool Value) { FFreezeSelType = Value; }
    bool DefaultLook() const { return FDefaultLook; }
    void SetDefaultLook(bool Value);
    QColor CurrentColorBorder() const { return FCurrentColorBorder; }
    // The background now painted.
    QColor CurrentBackground() const;
    // --- IOwnPanelBorder: the two-pixel border, opaque, painted over the panel's frame.
    bool CoversPanelFrame() const override { return !FDefaultLook && FCurrentColorBorder.alpha() == 255; }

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

    // --- printing, delegated to PrintSettings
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
    // Draws the text as the edit shows it, in black, at (X, Y).
    void DoPrintTo(QPainter *DC, int X, int Y);

    // --- building from a form layout: while loading, text changes reach no handler;
    // Loaded() applies the background and keeps the layout's hint as the error-free hint.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }
    void Loaded();

protected:
    // The last SetXMLValue could not show its value: the edit is empty, the node keeps it.
    bool FXMLValueRefused = false;

    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;
    // The rectangle the text is laid out in.
    QRect FormattingRect() const;
    // Tells the subscribed handlers that the text changed.
    void NotifyTextChanged() { FTextChangeNotificationList.TextChanged(); }

private:
    // The user's edit, through the input filter, then reported.
    void TextEdited();
    TInputFilter FInputFilter;
    bool FSettingXMLValue = false;
    void ApplyBackground(const QColor &Value);
    void BorderChanged() { update(); }
    void DrawBaseLine(QPainter &p, const QColor &Color, const QRect &Rect) const;

    QColor FColor{238, 238, 238};
    QColor FColorDisabled{255, 255, 255};
    QColor FColorFocused{255, 219, 159};
    QColor FColorHotTrack{255, 239, 213};
    QColor FColorBorderNormal{255, 255, 255};
    QColor FColorBorderWarning{238, 238, 238};
    QColor FColorBorderError{255, 0, 0};
    QColor FCurrentColorBorder{255, 255, 255};
    TSelType FSelType = stNormal;
    TTextChangeNotificationList FTextChangeNotificationList;
    bool FDefaultLook = false;
    bool FFreezeSelType = false;
    TPrintable *FPrintSettings = nullptr;
    bool FVáltozott = false;
    mutable TdmHighlighter *FHighlighter = nullptr;
    bool FExtendedPopup = false;
    bool FXMLError = false;
    QString FHintNoXMLError;
    bool FTrimXMLText = true;
    bool FLoading = false;
    bool FDestroying = false;
};

// The amount of Source's text in Hungarian words into Target: nothing for an empty
// text, "nulla" for zero, a negative number or no number.
// The words of an amount as it is typed: empty for no text, "nulla" for zero or what is
// no amount.
QString AmountWordsOf(const QString &Figures);
void ShowAmountInWords(TtvEdit *Source, TtvEdit *Target);
// The same followed by " forint", and nothing unless the amount is positive.
void ShowForintAmountInWords(TtvEdit *Source, TtvEdit *Target);

} // namespace tv

#pragma once

// Check texts: the alternative wordings of a model-contract clause. A check text is a
// focusable, word-wrapped piece of text with an optional numbering label ("a)") in front;
// clicking it or pressing Space chooses it, and the chosen one is underlined. The
// alternatives of one choice form a group, which allows at most one chosen member and
// carries the choice to the model as one value: the chosen member's TxtChecked, or the
// group's TxtUnchecked when none is chosen. The right-click menu sets a changed mark,
// shown bold.

#include "core/editor/Utv4ComponentPrinter.h"
#include "core/editor/Utv4EditorIntf.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Intf.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace tv {
class TdmHighlighter;
struct TtvPanelRow;
} // namespace tv

namespace tv::contract::view {

class TtvCheckTextGroup;

class TtvCheckText : public QWidget,
                     public ItvXMLInputControl,
                     public ItvAppearance,
                     public IChangeTracker,
                     public IPopupExtendable,
                     public IPrintable
{
    Q_OBJECT

public:
    explicit TtvCheckText(QWidget *AOwner = nullptr);
    ~TtvCheckText() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    Qt::Alignment Alignment() const { return FAlignment; }
    virtual void SetAlignment(Qt::Alignment Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    // As SetChecked, but the font, the menu and the changed mark stay as they are.
    virtual void SetCheckedNQ(bool Value);
    QString TxtChecked() const { return FTxtChecked; }
    // Raises when the group already holds the value.
    virtual void SetTxtChecked(const QString &Value);
    QString TxtUnchecked() const { return FTxtUnchecked; }
    void SetTxtUnchecked(const QString &Value) { FTxtUnchecked = Value; }
    TtvCheckTextGroup *CheckTextGroup() const { return FGroup; }
    void SetCheckTextGroup(TtvCheckTextGroup *Value);
    bool AutoHeight() const { return FAutoHeight; }
    // The height the caption's words take at the present width.
    int CaptionHeight() const;
    void SetAutoHeight(bool Value);
    QFont NumberingFont() const { return FNumberingFont; }
    void SetNumberingFont(const QFont &Value);
    bool Numbered() const { return FNumbered; }
    void SetNumbered(bool Value);
    QString NumberingValue() const { return FNumberingValue; }
    void SetNumberingValue(const QString &Value);
    bool ForcedEmpty() const { return FForcedEmpty; }
    void SetForcedEmpty(bool Value) { FForcedEmpty = Value; }
    int LeftBorder() const { return FLeftBorder; }
    void SetLeftBorder(int Value);
    int NumberingBorder() const { return FNumberingBorder; }
    void SetNumberingBorder(int Value);
    const TNotifyEvent &OnCheckChanged() const { return FOnCheckChanged; }
    void SetOnCheckChanged(TNotifyEvent Value) { FOnCheckChanged = std::move(Value); }
    const TNotifyEvent &AfterVáltozott() const { return FAfterVáltozott; }
    void SetAfterVáltozott(TNotifyEvent Value) { FAfterVáltozott = std::move(Value); }
    TPrintable *PrintSettings() const { return FPrintSettings; }
    // The menu a right click opens: the highlighter's while the text is chosen and the
    // extended menu is on, else none.
    QMenu *PopupMenu() const;
    TSelType SelType() const { return FSelType; }
    QColor BackgroundColor() const { return FBackgroundColor; }
    // Where the numbering and the caption are drawn, for the control's size now.
    QRect NumberingRect() const;
    QRect CaptionRect() const;
    // The widest label of the group, or the own one outside a group.
    int NumberingWidth() const;
    // The width the own label takes in the numbering font.
    int OwnNumberingWidth() const;
    // Numbering and caption go where the size and the labels say; a control sized while
    // hidden hears of it only when shown, so they are computed when asked for.
    void RecalculateRects() { update(); }

    // Toggles the choice, unless a mouse press is only focusing the control.
    virtual void Click();

signals:
    // After the choice, and after the changed mark, flipped; for the couplings of the
    // alternative, beside the one OnCheckChanged and AfterVáltozott of the panel.
    void CheckedChanged();
    void MarkChanged();

public:

    // ItvXMLInputControl
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void ShowXMLError(bool Show, const QString &Text) override;
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;

    // IChangeTracker
    bool Változott() const override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    // IPopupExtendable
    bool ExtendedPopup() const override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;

    // ItvAppearance
    void UpdateFlashingBorder() override {}
    QColor ColorFocused() const override { return FColorFocused; }
    void SetColorFocused(const QColor &Value) override;
    QColor ColorHotTrack() const override { return FColorHotTrack; }
    void SetColorHotTrack(const QColor &Value) override;
    QColor ColorDisabled() const override { return FColorDisabled; }
    void SetColorDisabled(const QColor &Value) override;
    QColor Color() const override { return FBackgroundColor; }
    void SetColor(const QColor &Value) override;
    QColor ColorBorderNormal() const override { return FColorBorderNormal; }
    void SetColorBorderNormal(const QColor &) override {}
    QColor ColorBorderWarning() const override { return FColorBorderWarning; }
    void SetColorBorderWarning(const QColor &) override {}
    QColor ColorBorderError() const override { return FColorBorderError; }
    void SetColorBorderError(const QColor &) override {}

    // IPrintable, by delegation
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

    // Draws the control at (X, Y) without its background, as on paper.
    void PaintForPrint(QPainter *DC, int X, int Y);

protected:
    virtual void PaintBackground(QPainter &Painter);
    virtual void PaintNumbering(QPainter &Painter);
    virtual void PaintCaption(QPainter &Painter);
    void paintEvent(QPaintEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseDoubleClickEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    friend class TtvCheckTextGroup;
    void SetSelType(TSelType Value);
    void ApplyCheckedLook();
    void UpdateAutoHeight();
    void NotifyGroupOrSubscribers();
    void Paint(QPainter &Painter);
    // Press on an unfocused control: takes the focus; false when it could not.
    bool TakeFocusFromPress();

    TSelType FSelType = stNormal;
    QColor FColor{0xFF, 0xFF, 0xFF};
    QColor FColorDisabled{0xFF, 0xFF, 0xFF};
    QColor FColorFocused{0xFF, 0xDB, 0x9F};
    QColor FColorHotTrack{0xFF, 0xEF, 0xD5};
    QColor FColorBorderNormal{0xFF, 0xFF, 0xFF};
    QColor FColorBorderWarning{0xEE, 0xEE, 0xEE};
    QColor FColorBorderError{0xFF, 0x00, 0x00};
    Qt::Alignment FAlignment = Qt::AlignLeft;
    QColor FBackgroundColor{0xFF, 0xFF, 0xFF};
    QString FCaption;
    bool FChecked = false;
    QString FTxtChecked;
    QString FTxtUnchecked;
    TNotifyEvent FOnCheckChanged;
    QPointer<TtvCheckTextGroup> FGroup;
    bool FClicksDisabled = false;
    // A press that focused the control, or found it focused, is followed by its release.
    bool FPressed = false;
    TPrintable *FPrintSettings = nullptr;
    TTextChangeNotificationList FTextChangeNotificationList;
    QString FNumberingValue;
    bool FAutoHeight = false;
    QFont FNumberingFont;
    bool FForcedEmpty = false;
    int FLeftBorder = 3;
    int FNumberingBorder = 3;
    bool FNumbered = true;
    bool FPrinting = false;
    bool FVáltozott = false;
    mutable TdmHighlighter *FHighlighter = nullptr;
    bool FExtendedPopup = false;
    bool FSettingVáltozott = false;
    TNotifyEvent FAfterVáltozott;
    bool FDestroying = false;
};

class TtvCheckTextGroup : public QObject, public ItvXMLInputControl, public IChangeTracker, public IPopupExtendable
{
    Q_OBJECT

public:
    explicit TtvCheckTextGroup(QObject *AOwner = nullptr);
    ~TtvCheckTextGroup() override;

    QString TxtUnchecked() const { return FTxtUnchecked; }
    // Raises when a member has the value as its TxtChecked (unless that member is
    // ForcedEmpty: it then stands for the empty choice).
    void SetTxtUnchecked(const QString &Value);
    bool UseForcedEmpty() const { return FUseForcedEmpty; }
    void SetUseForcedEmpty(bool Value) { FUseForcedEmpty = Value; }
    QString NumberingPreFix() const { return FNumberingPreFix; }
    void SetNumberingPreFix(const QString &Value);
    QString NumberingPostFix() const { return FNumberingPostFix; }
    void SetNumberingPostFix(const QString &Value);
    // The members in the order they joined.
    QList<TtvCheckText *> Members() const;
    QString CheckTextNames() const;

    void Subscribe(TtvCheckText *CheckText);
    void Unsubscribe(TtvCheckText *CheckText);
    // Member i is labelled prefix + the letter form of i + postfix.
    void Renumber();
    void RecalculateMaxNumberingWidth();
    int GetMaxNumberingWidth() const { return FStoredNumberingWidth; }
    // Raises "… XML-érték már szerepel a csoportban" when a member has Value as its
    // TxtChecked or, unless IgnoreUnchecked, when Value is the group's TxtUnchecked.
    void ValidateCheckvalue(const QString &Value, bool IgnoreUnchecked) const;
    void UncheckSiblings(TtvCheckText *CheckText);
    // The group's value changed: its handlers read it.
    void CheckTextChanged();

    // ItvXMLInputControl
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void ShowXMLError(bool, const QString &) override {}
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;

    // IChangeTracker: the mark is shown on the chosen member only.
    bool Változott() const override { return FVáltozott; }
    void SetVáltozott(bool Value) override;
    bool ExtendedPopup() const override { return FExtendedPopup; }
    void SetExtendedPopup(bool Value) override;

private:
    QString FTxtUnchecked;
    QList<QPointer<TtvCheckText>> FMembers;
    TTextChangeNotificationList FTextChangeNotificationList;
    bool FUseForcedEmpty = false;
    int FStoredNumberingWidth = 0;
    QString FNumberingPreFix;
    QString FNumberingPostFix = QStringLiteral(")");
    bool FExtendedPopup = false;
    bool FVáltozott = false;
    bool FDestroying = false;
};

// The panel-builder factories of check texts and their groups. A check text takes its
// caption, TxtChecked and numbering from its row and joins the group its Group names
// (made by an earlier row); rfWordWrap makes its height follow its text. A group takes
// TxtUnchecked, its prefix from Lines and its postfix from a non-empty Caption.
QWidget *MakeCheckTextRow(QWidget *Frame, const TtvPanelRow &Row);
QWidget *MakeCheckTextGroupRow(QWidget *Frame, const TtvPanelRow &Row);
// Couples an alternative with its value, as its row says (made after the controls it names).
QWidget *MakeAlternativeRow(QWidget *Frame, const TtvPanelRow &Row);

} // namespace tv::contract::view

#pragma once

// A row of framed boxes, one character each, as the registry's paper forms ask codes,
// dates and numbers. Some boxes may be fixed: a separator the user cannot change, shown
// or not, that may or may not contribute a character to the XML value.

#include "core/editor/Utv4ComponentPrinter.h"
#include "core/editor/Utv4EditorIntf.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Intf.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QWidget>

#include <bitset>
#include <functional>

namespace tv {

class TFramedBoxes : public QWidget, public ItvXMLInputControl, public ItvAppearance, public IPrintable
{
    Q_OBJECT

public:
    // Called with the clipboard text before a paste; may change it.
    using TBeforePaste = std::function<void(QString &ToPaste)>;

    // The fixed-box set and the box loops count in bytes.
    static constexpr int MaxColCount = 255;

    explicit TFramedBoxes(QWidget *AOwner = nullptr);
    ~TFramedBoxes() override;

    // --- the grid
    int ColCount() const { return int(FColWidths.size()); }
    // Resizes the boxes; every value and fixed XML character is cleared (the fixed set stays).
    void SetColCount(int Value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int Value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int Value);
    int ColWidth(int Col) const { return FColWidths.value(Col); }
    // The current box and the grid selection (Left..Right).
    int Col() const { return FCol; }
    int SelectionLeft() const { return FSelLeft; }
    int SelectionRight() const { return FSelRight; }
    int SelStart() const { return FSelStart; }
    int SelEnd() const { return FSelEnd; }
    int BorderLineWidth() const { return FBorderLineWidth; }
    QRect CellRect(int Col) const;
    // The box under a point of the control, -1 when none.
    int ColAt(const QPoint &Pos) const;

    // --- boxes
    QChar Value(int Col) const { return FValues.value(Col); }
    bool IsFixed(int Col) const { return Col >= 0 && Col < MaxColCount && FFixedCells.test(size_t(Col)); }
    QChar FixedCellValue(int Col) const { return FFixedCellValues.value(Col); }
    // Entry 0: characters valid in every box; entry Col + 1: those of box Col, when not empty.
    QString ValidValues(int Index) const { return FValidValues.value(Index); }
    void SetValidValues(int Index, const QString &Value);
    virtual void SetCellToFixedValue(int Col, QChar Shown, QChar XMLChar);
    void SetCellToNonFixedValue(int Col);
    int FirstEditableCol() const;

    // --- values
    virtual bool IsValidValue(int Col, QChar Ch) const;
    virtual bool IsValidCellChar(int Col, QChar Ch) const;
    // Spreads a text over the editable boxes in order, skipping the fixed ones.
    virtual void FitText(QString &S) const;
    virtual void SetCellsFromText(const QString &S);
    virtual void FilterText(QString &S) const;
    virtual void CopyToClipboard();
    virtual void PasteFromClipboard();
    virtual void DoPrintTo(QPainter *DC, int X, int Y);

    // --- ItvXMLInputControl
    QObject *GetComponent() override { return this; }
    void TextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void RemoveTextChangeNotification(ItvXMLHandlerComponent *Handler) override;
    void ShowXMLError(bool Show, const QString &Text) override;
    QString GetXMLValue() override;
    void SetXMLValue(const QString &Value) override;
    bool XMLValueRefused() const override { return FXMLValueRefused; }
    bool XMLError() const { return FXMLError; }
    int SubscriberCount() const { return int(FTextChangeNotificationList.Count()); }

    TBeforePaste BeforePaste() const { return FBeforePaste; }
    void SetBeforePaste(TBeforePaste Value) { FBeforePaste = std::move(Value); }
    TNotifyEvent OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = std::move(Value); }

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
    QColor CurrentColorBorder() const { return FCurrentColorBorder; }
    // The background the editable boxes are now painted in.
    QColor CurrentBackground() const { return FBackground; }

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

    // --- building from a form layout: applies the background, lays the boxes out over
    // the width and keeps the layout's hint as the error-free hint.
    virtual void Loaded();
    // Scales the row height, the frame width and the boxes by M / D.
    void ChangeScale(int M, int D);
    // Spreads the control's width over the boxes.
    void LayoutColumns();

protected:
    // Tells the subscribed handlers and OnChange that the value changed.
    virtual void Change();
    // Lays Text over the boxes as the value Value: shown when the boxes give Value back
    // (or Value lacks only the fixed boxes' separators), else refused.
    void ShowXMLValue(const QString &Text, const QString &Value);
    // A key or a paste changed the boxes since the value was last set.
    bool UserChanged() const { return FUserChanged; }

    void paintEvent(QPaintEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

    void DrawCell(QPainter &p, int Col);

private:
    void PostUpdateLook();
    void UpdateLook();
    bool SelectCell(int Col) const { return Col >= 0 && Col < ColCount() && !IsFixed(Col); }
    void SetCurrentCol(int Col);
    int NextEditable(int Col) const;
    int PrevEditable(int Col) const;
    void ClearSelection();
    void UpdateSelEnds();
    void ApplySelection();
    // A change made by a key or a paste.
    void UserChange();

    int FBorderLineWidth = 1;
    int FSelStart = 0;
    int FSelEnd = 0;
    bool FMousePressed = false;
    TBeforePaste FBeforePaste;
    QColor FColor{238, 238, 238};
    QColor FColorDisabled{255, 255, 255};
    QColor FColorFocused{255, 219, 159};
    QColor FColorHotTrack{255, 239, 213};
    QColor FColorBorderNormal{128, 128, 128};
    QColor FColorBorderWarning{128, 128, 128};
    QColor FColorBorderError{255, 0, 0};
    QColor FCurrentColorBorder{128, 128, 128};
    TTextChangeNotificationList FTextChangeNotificationList;
    TPrintable *FPrintSettings = nullptr;
    TNotifyEvent FOnChange;
    bool FXMLError = false;
    bool FXMLValueRefused = false;
    bool FUserChanged = false;
    QString FHintNoXMLError;
    QList<QChar> FValues;
    std::bitset<MaxColCount> FFixedCells;
    QList<QChar> FFixedCellValues;
    QStringList FValidValues;

    // the grid
    QList<int> FColWidths;
    int FDefaultColWidth = 13;
    int FDefaultRowHeight = 26;
    int FCol = 0;
    int FSelLeft = 0;
    int FSelRight = 0;
    QColor FBackground{238, 238, 238};
    // Inside a value change that reports once at its end.
    int FChangeSuppressed = 0;
    bool FDestroying = false;
};

} // namespace tv

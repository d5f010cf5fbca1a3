#pragma once

// A bound edit with a drop-down button offering a list of values: the towns of a postal
// code, street types, country names, a picker's names.

#include "core/editor/Utv4Edit.h"

#include <QComboBox>
#include <QPointer>
#include <QStringList>

#include <functional>


namespace tv {

class TtvEditWithList : public TtvEdit
{
    Q_OBJECT

public:

    explicit TtvEditWithList(QWidget *AOwner = nullptr);
    ~TtvEditWithList() override;

    // The lines offered; two or more show the button.
    const QStringList &Lines() const { return FLines; }
    void SetLines(const QStringList &Value);
    void AddLine(const QString &Line);
    void ClearLines();
    // The value put into the edit for each line; a line beyond its end gives its own text.
    const QStringList &ValueLines() const { return FValueLines; }
    void SetValueLines(const QStringList &Value) { FValueLines = Value; }

    bool ButtonVisible() const { return FButtonVisible; }
    void SetButtonVisible(bool Value);
    int ButtonWidth() const { return FButtonWidth; }
    QRect ButtonRect() const;
    bool CBButtonDown() const { return FCBButtonDown; }
    bool InCBButton() const { return FInCBButton; }

    // The drop-down is as wide as the edit, and follows its width, until set otherwise.
    int DropDownWidth() const { return FDropDownFollowsWidth ? width() : FDropDownWidth; }
    void SetDropDownWidth(int Value);
    void SetReadOnly(bool Value);

    TNotifyEvent BeforeDropDown() const { return FBeforeDropDown; }
    void SetBeforeDropDown(TNotifyEvent Value) { FBeforeDropDown = std::move(Value); }

    // Opens the list right under the edit.
    void DropListDown();
    // The open list, null while it is closed.
    QComboBox *ComboBox() const { return FComboBox; }

    void ChangeScale(int M, int D);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    void LinesChanged();
    void UpdateMargins();
    int FrameWidth() const;
    void ComboSelected(int Index);
    void CloseList();

    QPointer<QComboBox> FComboBox;
    QStringList FLines;
    bool FInCBButton = false;
    bool FCursorSaved = false;
    QCursor FOriginalCursor;
    bool FCBButtonDown = false;
    int FDropDownWidth = 0;
    bool FDropDownFollowsWidth = true;
    QStringList FValueLines;
    TNotifyEvent FBeforeDropDown;
    bool FButtonVisible = false;
    int FButtonWidth = 0;
};

} // namespace tv

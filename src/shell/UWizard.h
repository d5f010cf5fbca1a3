#pragma once

// The start page: a picture of the program's first steps with ten click areas over it,
// shown in the work area behind the document frame.

#include <QWidget>

class QLabel;

namespace tv::shell {

class TfmeWizard : public QWidget
{
    Q_OBJECT
public:
    explicit TfmeWizard(QWidget *Parent = nullptr);

    QLabel *Label1() const { return FLabel1; }
    // The click area (1..10).
    QWidget *Shape(int Number) const;
    // Where the click area's icon is drawn, in the page's coordinates.
    QRect IconRect(int Number) const;

Q_SIGNALS:
    // A click area was released over (any mouse button).
    void ShapeClicked(int Number);

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    QLabel *FLabel1 = nullptr;
    QList<QWidget *> FShapes;
};

} // namespace tv::shell

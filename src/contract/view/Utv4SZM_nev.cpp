/*
 * Shows a member's name in an edit, with a button before it that fetches the name from a picker.
 * The row table creates the controls, and the constructor looks them up once and keeps the
 * pointers that the other methods use without testing.
 */
#include "contract/view/Utv4SZM_nev.h"

#include "contract/view/USZMCegjegyzes.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"

#include <QFontMetrics>
#include <QPushButton>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

const TtvPanelRow sRows[] = {
    SZMLabel("tvLabel1", "Név:", QRect(0, 4, 35, 18)),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "Név:", .Geometry = QRect(0, 0, 32, 25),
     .Printable = false},
    SZMEdit("tvEdit1", QRect(33, 1, 567, 24), "Név"),
};

} // namespace

TtvSZM_nev::TtvSZM_nev(QWidget *AOwner) : TtvSZMTablePanel(AOwner, sRows, QSize(600, 27))
{
    tvLabel1 = Control<TtvLabel>("tvLabel1");
    tvEdit1 = Control<TtvEdit>("tvEdit1");
    Button1 = Control<QPushButton>("Button1");
    connect(Button1, &QPushButton::clicked, this, [this] { LaunchSimpleNameMemberPicker(); });
}

void TtvSZM_nev::SetCaptions(const QString &Label, const QString &Button)
{
    tvLabel1->setText(Label);
    tvLabel1->setVisible(!Label.isEmpty());
    Button1->setText(Button);
    // The edit starts after the wider of the two.
    const QFontMetrics m(Button1->font());
    // For a label of 100 and a button text of 40, width is max(100, 52) = 100, the button becomes
    // 52 wide and the edit starts at 104, taking 496 of a 600 wide panel.
    const int width = std::max(m.horizontalAdvance(Label), m.horizontalAdvance(Button) + 12);
    Button1->resize(std::max(32, m.horizontalAdvance(Button) + 12), Button1->height());
    tvLabel1->resize(width, tvLabel1->height());
    const int left = std::max(33, width + 4);
    tvEdit1->setGeometry(left, tvEdit1->y(), this->width() - left, tvEdit1->height());
}

void TtvSZM_nev::LaunchSimpleNameMemberPicker()
{
    QString name;
    // The edit changes only if the picker reports success, so a cancelled choice keeps the old
    // name.
    if (SZMNamePicker()(tvEdit1, pkSimpleMemberName, name))
        tvEdit1->SetText(name);
}

} // namespace tv::contract::view

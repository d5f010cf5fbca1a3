/*
 * Lays out the entry frames for the company's general data, binds their controls to the document's
 * nodes and releases them again. TtvAltBase builds a frame from a row table, adds the change block
 * and drives the binding: table rows first, then AssignContent for what a table cannot express,
 * then the block, which depends on the document type. A change request binds the block, whereas
 * the first registration frees it through FreeChangeBlock, which several frames override to set a
 * new height. Freed controls are not recreated, so such a frame keeps its reduced shape. TtvAlt9
 * stands apart and binds to its component directly.
 */
#include "request/view/Utv4GeneralPanels.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Utv4Rovat.h"
#include "request/Utv4Alrovatok.h"
#include "request/view/Utv4Address.h"

#include <QRegularExpression>

namespace tv::request {

namespace {

using K = TtvPanelControl;

// Holds the one clock that PanelToday reads and SetPanelClock replaces. As a function-local static
// it is constructed on first use, so it is ready even for a caller running during static
// initialisation.
std::function<QDate()> &Clock()
{
    static std::function<QDate()> clock;
    return clock;
}

const TtvPanelRow sAlt1[] = {
    {K::Label, "tvLabel2", "A választott cégforma:", {84, 10, 300, 18}},
    {K::XMLLabel, "tvXMLLabel2", "", {84, 34, 585, 20}, "CégformaMegnevezés"},
};

// tvEdit1 is the lowest row, and TtvAlt2::FreeChangeBlock finds it by name to measure the frame. A
// row added below it, or a new name, means changing that method as well.
const TtvPanelRow sAlt2[] = {
    {K::Label, "tvLabel2", "A cég elnevezése:", {84, 8, 300, 18}},
    {K::Memo, "tvMemo1", "", {84, 28, 585, 64}, "Név"},
    {K::Label, "tvLabel3", "Kormányhatározat száma:", {84, 100, 200, 18}},
    {K::Edit, "tvEdit1", "", {290, 97, 200, 22}, "KormányhatározatSzáma", 50},
};

const TtvPanelRow sAlt3[] = {
    {K::Label, "tvLabel2", "A cég rövidített elnevezése:", {84, 8, 300, 18}},
    {K::Memo, "tvMemo1", "", {84, 28, 585, 64}, "Név"},
};

// The TtvAlt4 constructor looks up tvEditWithList1 and casts it unchecked, so the kind and the
// name of that row must stay in step with the constructor.
const TtvPanelRow sAlt4[] = {
    {K::Label, "tvLabel2", "A cég idegen nyelvű elnevezése(i), idegen nyelvű rövidített elnevezése(i):",
     {84, 8, 585, 18}},
    {K::Memo, "tvMemo1", "", {84, 28, 585, 64}, "Név"},
    {K::Label, "tvLabel3", "Idegen nyelv megnevezése (ISO 639-1 szabvány szerint):", {84, 100, 430, 18}},
    {K::EditWithList, "tvEditWithList1", "", {520, 97, 50, 22}, "Nyelv", 2},
};

// Holds the caption only, because the date's position depends on the caption's width: TtvAlt8
// creates the date itself and places it in AssignContent.
const TtvPanelRow sAlt8[] = {
    {K::Label, "tvLabel2", "A létesítő okirat kelte:", {84, 12, 160, 18}},
};

// The height of 18 is provisional. The TtvAlt10 constructor turns on word wrap and makes the label
// 40 high, so it ends at 46, where tvDate1 starts.
const TtvPanelRow sAlt10[] = {
    {K::Label, "tvLabel2", "A meghatározott időtartamra alapított cég esetén a meghatározott idő lejártának napja",
     {84, 6, 585, 18}},
};

// The currency field must remain a TtvEdit named tvEdit1: TtvAlt11 attaches its upper-case filter
// to it and takes the registration height from it.
const TtvPanelRow sAlt11[] = {
    {K::Label, "tvLabel2", "A cég jegyzett tőkéje:", {84, 8, 300, 18}},
    {K::Label, "tvLabel3", "Összeg:", {84, 53, 60, 18}},
    {K::NumEdit, "tvNumEdit2", "", {150, 50, 200, 22}, "Összeg", 30},
    {K::Label, "tvLabel4", "Pénznem:", {380, 53, 80, 18}},
    {K::Edit, "tvEdit1", "", {466, 50, 40, 22}, "Pénznem", 3},
};

TtvDate *MakeDate(QWidget *Parent, const char *Name, int X, int Y)
{
    auto *d = new TtvDate(Parent);
    d->setObjectName(QString::fromLatin1(Name));
    d->move(X, Y);
    return d;
}

// Ticked, the box stands for the text "true". The unticked text is left to the caller.
TtvCheckBox *MakeCheckBox(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Geometry)
{
    auto *c = new TtvCheckBox(Parent);
    c->setObjectName(QString::fromLatin1(Name));
    c->SetCaption(Caption);
    c->SetTxtChecked(QStringLiteral("true"));
    c->setGeometry(Geometry);
    return c;
}

// QRect::bottom() is the last row inside the rectangle, hence the + 1: a control at y 97 with
// height 22 has bottom() 118 and yields 119, the first free row.
int Bottom(const QWidget *W)
{
    return W->geometry().bottom() + 1;
}

} // namespace

// An empty std::function tests false, so the system date is used until a clock is set.
QDate PanelToday()
{
    return Clock() ? Clock()() : QDate::currentDate();
}

// Passing an empty function restores the system date.
void SetPanelClock(std::function<QDate()> Value)
{
    Clock() = std::move(Value);
}

// --- TtvAltBase

TtvAltBase::TtvAltBase(QWidget *AOwner, const char *Number, int Height, TtvPanelTable Rows, int ChangeBlockTop,
                       bool HasChangeDate)
    : TtvBSection(AOwner), FRows(Rows), FHasChangeDate(HasChangeDate)
{
    resize(680, Height);
    SetSectionNumber(QString::fromLatin1(Number));
    BuildPanel(this, Rows);
    // The block is placed by offsets from ChangeBlockTop. TtvAlt2 passes 152, which puts the label
    // at y 160, the date at 152 and the two boxes at 158. A negative value creates nothing here
    // and leaves the pointers null.
    if (ChangeBlockTop >= 0) {
        if (HasChangeDate) {
            tvLabel11 = new TtvLabel(this);
            tvLabel11->setObjectName(QStringLiteral("tvLabel11"));
            tvLabel11->setText(QStringLiteral("A változás időpontja:"));
            tvLabel11->setGeometry(84, ChangeBlockTop + 8, 180, 18);
            tvDate3 = MakeDate(this, "tvDate3", 270, ChangeBlockTop);
        }
        tvCheckBox1 = MakeCheckBox(this, "tvCheckBox1", QStringLiteral("Törölve:"), {455, ChangeBlockTop + 6, 100, 20});
        // Unticked it writes the sub-entry's default back, so ticking and unticking changes nothing.
        tvCheckBox1->SetTxtUnchecked(QStringLiteral("false"));
        tvCheckBox2 = MakeCheckBox(this, "tvCheckBox2", QStringLiteral("Folytatás:"), {564, ChangeBlockTop + 6, 105, 20});
        tvCheckBox1->SetAlignment(taRightJustify);
        tvCheckBox2->SetAlignment(taRightJustify);
    }
}

// Searches direct children only, so a control of the same name inside a nested widget such as the
// address band is not returned. An unknown name gives null.
QWidget *TtvAltBase::Control(const char *Name) const
{
    return findChild<QWidget *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// Deleting a null entry does nothing. The block members are QPointers and turn null once their
// control is gone, which the null tests in AssignControls and UnassignControls rely on.
void TtvAltBase::FreeAll(std::initializer_list<QWidget *> Controls)
{
    for (QWidget *w : Controls)
        delete w;
}

void TtvAltBase::FreeChangeBlock()
{
    FreeAll({tvLabel11, tvDate3, tvCheckBox1, tvCheckBox2});
}

void TtvAltBase::AssignControls()
{
    TtvBSection::AssignControls();
    TtvNodeHandler *handler = NodeHandler();
    AssignPanel(this, FRows, handler);
    // Runs even without a handler and, on the first registration binding, before the block is
    // freed. Overrides must test for null themselves and cannot assume that the block is already
    // gone.
    AssignContent();
    if (!handler)
        return;
    if (handler->DocumentType() == dtChange) {
        // The control may be absent, as in TtvAlt10, or freed by an earlier registration binding,
        // so the pointer is tested before the node is looked up.
        if (tvDate3)
            if (TtvNodeHandler *date = HandlerAt(handler, QStringLiteral("VáltozásIdőpontja")))
                date->SetXMLInputControl(tvDate3);
        if (Törölve && tvCheckBox1)
            Törölve->SetXMLInputControl(tvCheckBox1);
        SetContinueCheckbox(tvCheckBox2);
    } else if (handler->DocumentType() == dtRegistration) {
        // The flag lets this run once per frame. Overrides such as TtvAlt4's read tvDate3->y(),
        // and tvDate3 is null after the first run.
        if (!FChangeBlockFreed) {
            FChangeBlockFreed = true;
            FreeChangeBlock();
        }
        if (ContinuesInRegistration())
            SetContinueCheckbox(tvCheckBox2);
    }
}

void TtvAltBase::UnassignControls()
{
    TtvNodeHandler *handler = NodeHandler();
    if (handler) {
        // A handler is released only while it still points at this frame's control, so a control
        // bound to the node in the meantime keeps its binding.
        if (TtvNodeHandler *date = HandlerAt(handler, QStringLiteral("VáltozásIdőpontja")))
            if (tvDate3 && date->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvDate3.data()))
                date->SetXMLInputControl(nullptr);
        if (Törölve && tvCheckBox1 && Törölve->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvCheckBox1.data()))
            Törölve->SetXMLInputControl(nullptr);
    }
    UnassignContent();
    UnassignPanel(this, FRows, handler);
    SetContinueCheckbox(nullptr);
    TtvBSection::UnassignControls();
}

// --- 1 to 4

TtvAlt1::TtvAlt1(QWidget *AOwner) : TtvAltBase(AOwner, "1/1", 75, sAlt1, -1) {}

void TtvAlt1::AssignContent()
{
    SetSectionNodeHandler(HandlerAt(NodeHandler(), QStringLiteral("CégformaMegnevezés")));
}

TtvAlt2::TtvAlt2(QWidget *AOwner) : TtvAltBase(AOwner, "2/", 192, sAlt2, 152) {}

void TtvAlt2::FreeChangeBlock()
{
    TtvAltBase::FreeChangeBlock();
    // The table puts tvEdit1 at 97 with height 22, so the height asked for is 119 + 6 = 125
    // instead of 192.
    resize(width(), Bottom(Control("tvEdit1")) + 6);
}

TtvAlt3::TtvAlt3(QWidget *AOwner) : TtvAltBase(AOwner, "3/", 144, sAlt3, 104) {}

void TtvAlt3::FreeChangeBlock()
{
    TtvAltBase::FreeChangeBlock();
    // tvMemo1 ends at 28 + 64 = 92, which gives 98 instead of 144.
    resize(width(), Bottom(Control("tvMemo1")) + 6);
}

TtvAlt4::TtvAlt4(QWidget *AOwner) : TtvAltBase(AOwner, "4/", 183, sAlt4, 143)
{
    // The drop-down shows the languages' names and writes their codes.
    auto *language = static_cast<TtvEditWithList *>(Control("tvEditWithList1"));
    language->SetButtonVisible(true);
    QStringList codes;
    static const QRegularExpression code(QStringLiteral("\\[([a-z]{2})\\]\\s*$"));
    // A line ending in "[de]" adds "de". A line without such an ending adds an empty string rather
    // than nothing, so codes stays parallel to LanguageList(), index by index.
    for (const QString &line : LanguageList())
        codes << code.match(line).captured(1);
    language->SetLines(LanguageList());
    language->SetValueLines(codes);
}

void TtvAlt4::FreeChangeBlock()
{
    // The continue box stays, as ContinuesInRegistration says. Its new y must be read from tvDate3
    // before that control is freed: the box moves from 149 to 143 and, being 20 high, ends the
    // frame at 163.
    tvCheckBox2->move(tvCheckBox2->x(), tvDate3->y());
    FreeAll({tvLabel11, tvDate3, tvCheckBox1});
    resize(width(), Bottom(tvCheckBox2));
}

// --- 5 to 7

TtvAltAddress::TtvAltAddress(QWidget *AOwner, const char *Number, int Height, const QString &Title, bool Mixed)
    : TtvAltBase(AOwner, Number, Height, {}, Height - 40), FMixed(Mixed)
{
    // The row table is empty, so the band is the frame's whole content. The change block starts 40
    // above the bottom: at 133 for a height of 173, at 127 for 167.
    tvAddress1 = new TtvAddress(this);
    tvAddress1->setObjectName(QStringLiteral("tvAddress1"));
    tvAddress1->move(84, 8);
    tvAddress1->SetTitle(Title);
    tvAddress1->show();
}

void TtvAltAddress::AssignContent()
{
    TtvNodeHandler *address = HandlerAt(NodeHandler(), QStringLiteral("TagoltCím"));
    // Without the node the band is left unbound; UnassignContent recognises that by the band's
    // missing handler.
    if (!address)
        return;
    if (FMixed)
        tvAddress1->SetMixedForeignHungarian();
    else
        tvAddress1->SetHungarian();
    tvAddress1->SetNodeHandler(address);
}

void TtvAltAddress::UnassignContent()
{
    if (tvAddress1->NodeHandler())
        tvAddress1->UnassignControls();
}

void TtvAltAddress::FreeChangeBlock()
{
    // Same scheme as in TtvAlt4. For TtvAlt6 and TtvAlt7 the box moves from 133 to 127 and the
    // height becomes 147.
    tvCheckBox2->move(tvCheckBox2->x(), tvDate3->y());
    FreeAll({tvLabel11, tvDate3, tvCheckBox1});
    resize(width(), Bottom(tvCheckBox2));
}

TtvAlt5::TtvAlt5(QWidget *AOwner) : TtvAltAddress(AOwner, "5/", 173, QStringLiteral("A cég székhelye:"), false) {}

void TtvAlt5::AssignContent()
{
    TtvAltAddress::AssignContent();
    // Null once a registration binding has freed the block. On the first such binding the box
    // still exists here, because the block is freed after AssignContent.
    if (!tvCheckBox1)
        return;
    // The seat's address checks depend on whether the seat is being deleted.
    tvCheckBox1->SetOnCheckChanged([this](QObject *) {
        // The handlers are looked up when the box changes, not captured, so the callback follows a
        // later rebinding. States are invalidated from the inside out: Jelleg, the address, then
        // the sub-entry.
        if (TtvNodeHandler *jelleg = HandlerAt(NodeHandler(), QStringLiteral("TagoltCím/Jelleg")))
            jelleg->InvalidateState();
        if (TtvNodeHandler *address = HandlerAt(NodeHandler(), QStringLiteral("TagoltCím")))
            address->InvalidateState();
        if (TtvNodeHandler *sub = NodeHandler())
            sub->InvalidateState();
    });
}

void TtvAlt5::FreeChangeBlock()
{
    // Bypasses the TtvAltAddress version on purpose of shape: the seat does not continue in a
    // registration, so the continue box goes too and the band alone sets the height.
    TtvAltBase::FreeChangeBlock();
    resize(width(), Bottom(tvAddress1) + 6);
}

TtvAlt6::TtvAlt6(QWidget *AOwner) : TtvAltAddress(AOwner, "6/", 167, QStringLiteral("A cég telephelye(i):"), false) {}

TtvAlt7::TtvAlt7(QWidget *AOwner) : TtvAltAddress(AOwner, "7/", 167, QStringLiteral("A cég fióktelepe(i):"), true) {}

// --- 8, 10, 11

TtvAlt8::TtvAlt8(QWidget *AOwner) : TtvAltBase(AOwner, "8/", 76, sAlt8, -1)
{
    tvDate1 = MakeDate(this, "tvDate1", 250, 6);
    tvCheckBox2 = MakeCheckBox(this, "tvCheckBox2", QStringLiteral("Folytatás:"), {564, 50, 105, 20});
    tvCheckBox2->SetAlignment(taRightJustify);
}

void TtvAlt8::AssignContent()
{
    TtvNodeHandler *date = HandlerAt(NodeHandler(), QStringLiteral("OkiratDátuma"));
    auto *caption = static_cast<TtvLabel *>(Control("tvLabel2"));
    if (NodeHandler() && NodeHandler()->DocumentType() == dtChange)
        caption->setText(QStringLiteral("A létesítő okirat módosításának kelte:"));
    // The label is fitted after its text is final, and the date then goes 6 pixels to its right,
    // so the longer change-request caption does not run under the date.
    caption->adjustSize();
    tvDate1->move(caption->x() + caption->width() + 6, tvDate1->y());
    if (!date)
        return;
    date->SetXMLInputControl(tvDate1);
    tvDate1->SetOnCheckboxClick([this](QObject *) {
        // Ticking writes today's date as year-month-day, and unticking writes a null string.
        tvDate1->SetXMLValue(tvDate1->IsChecked() ? PanelToday().toString(QStringLiteral("yyyy-MM-dd")) : QString());
    });
    // The first date to bind wins: a global date handler that is already set is not replaced.
    if (!GlobalDateHandler())
        SetGlobalDateHandler(date);
}

void TtvAlt8::UnassignContent()
{
    tvDate1->SetOnCheckboxClick(nullptr);
    if (TtvNodeHandler *date = HandlerAt(NodeHandler(), QStringLiteral("OkiratDátuma")))
        if (date->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvDate1))
            date->SetXMLInputControl(nullptr);
}

// --- 9

TtvAlt9::TtvAlt9(QWidget *AOwner) : TtvBSection(AOwner)
{
    resize(680, 106);
    SetSectionNumber(QStringLiteral("9/"));
    tvLabel2 = new TtvLabel(this);
    tvLabel2->setObjectName(QStringLiteral("tvLabel2"));
    tvLabel2->setText(QStringLiteral("A cég tevékenysége:"));
    tvLabel2->setGeometry(84, 8, 300, 18);
    tvTEAOR1 = new TtvTEAOR(this);
    tvTEAOR1->setObjectName(QStringLiteral("tvTEAOR1"));
    tvTEAOR1->move(84, 30);
    // The boxes alone are not printed; here the code is the activity's and prints with it.
    tvTEAOR1->SetPrintable(true);
    tvMemo1 = new TtvMemo(this);
    tvMemo1->setObjectName(QStringLiteral("tvMemo1"));
    // The code boxes' width cancels out: whatever it is, the memo ends at 84 + 585 = 669.
    tvMemo1->setGeometry(84 + tvTEAOR1->width() + 8, 30, 585 - tvTEAOR1->width() - 8, 44);
    TEAORFiller1 = new TTEAORFiller(this);
    TEAORFiller1->setObjectName(QStringLiteral("TEAORFiller1"));
    TEAORFiller1->SetTEAOR(tvTEAOR1);
    TEAORFiller1->SetTextControl(tvMemo1);
    tvCheckBox2 = MakeCheckBox(this, "tvCheckBox2", QStringLiteral("Folytatás:"), {564, height() - 26, 105, 20});
    tvCheckBox2->SetAlignment(taRightJustify);
}

void TtvAlt9::resizeEvent(QResizeEvent *Event)
{
    // The constructor resizes the frame before it creates tvCheckBox2, hence the null test below.
    // At 680 by 106 the box lands at 564, 80, the position the constructor gives it.
    TtvBSection::resizeEvent(Event);
    // The continue box keeps to the bottom right corner.
    if (tvCheckBox2)
        tvCheckBox2->move(width() - 116, height() - 26);
}

void TtvAlt9::AssignControls()
{
    TtvBSection::AssignControls();
    // A component of another type, or no handler at all, leaves the code and the name unbound; the
    // continue box is still registered below.
    if (auto *activity = dynamic_cast<TAlrovat_09 *>(NodeHandler() ? NodeHandler()->GetComponent() : nullptr)) {
        activity->TEÁOR25->SetXMLInputControl(tvTEAOR1);
        activity->TevékenységiKörMegnevezés->SetXMLInputControl(tvMemo1);
        SetSectionNodeHandler(activity->ParentNode());
    }
    SetContinueCheckbox(tvCheckBox2);
}

void TtvAlt9::UnassignControls()
{
    if (auto *activity = dynamic_cast<TAlrovat_09 *>(NodeHandler() ? NodeHandler()->GetComponent() : nullptr)) {
        if (activity->TEÁOR25->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvTEAOR1))
            activity->TEÁOR25->SetXMLInputControl(nullptr);
        if (activity->TevékenységiKörMegnevezés->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvMemo1))
            activity->TevékenységiKörMegnevezés->SetXMLInputControl(nullptr);
    }
    SetContinueCheckbox(nullptr);
    TtvBSection::UnassignControls();
}

TtvAlt9Fixed::TtvAlt9Fixed(QWidget *AOwner) : TtvAlt9(AOwner)
{
    tvLabel2->setText(QStringLiteral("A cég főtevékenysége:"));
    // Hidden rather than deleted, because the inherited methods go on using tvCheckBox2, which is
    // a plain pointer in TtvAlt9 and would dangle.
    tvCheckBox2->hide();
    tvCheckBox2->SetPrintable(false);
}

TtvAlt10::TtvAlt10(QWidget *AOwner) : TtvAltBase(AOwner, "10/", 102, sAlt10, 70, false)
{
    static_cast<TtvLabel *>(Control("tvLabel2"))->setWordWrap(true);
    static_cast<TtvLabel *>(Control("tvLabel2"))->resize(585, 40);
    tvDate1 = MakeDate(this, "tvDate1", 84, 46);
}

void TtvAlt10::AssignContent()
{
    if (TtvNodeHandler *date = HandlerAt(NodeHandler(), QStringLiteral("BefejezésIdeje")))
        date->SetXMLInputControl(tvDate1);
}

void TtvAlt10::UnassignContent()
{
    if (TtvNodeHandler *date = HandlerAt(NodeHandler(), QStringLiteral("BefejezésIdeje")))
        if (date->XMLInputControl() == static_cast<ItvXMLInputControl *>(tvDate1))
            date->SetXMLInputControl(nullptr);
}

void TtvAlt10::FreeChangeBlock()
{
    // Only the two boxes exist, because the constructor asked for a block without a change date.
    FreeAll({tvCheckBox1, tvCheckBox2});
    resize(width(), std::max(minimumHeight(), Bottom(tvDate1) + 4));
}

TtvAlt11::TtvAlt11(QWidget *AOwner) : TtvAltBase(AOwner, "11/", 124, sAlt11, 88)
{
    // The currency is a code in capitals ("HUF"), whatever case it is typed in.
    if (auto *currency = qobject_cast<TtvEdit *>(Control("tvEdit1")))
        currency->SetInputFilter([](const QString &Text) { return Text.toUpper(); });
}

void TtvAlt11::FreeChangeBlock()
{
    TtvAltBase::FreeChangeBlock();
    // tvEdit1 ends at 50 + 22 = 72, so the height becomes 75 instead of 124.
    resize(width(), Bottom(Control("tvEdit1")) + 3);
}

} // namespace tv::request

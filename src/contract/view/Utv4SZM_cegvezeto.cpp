/*
 * Builds the company-manager chapter from constant tables of control rows, one table for each
 * contract form, which the base panel and row classes turn into controls. A panel holds two
 * alternatives and a repeating list, and each row of the list holds a person and the date of
 * appointment. The code reaches its controls by object name, so the names in the tables and in the
 * lookups have to agree. When a panel's controls are assigned, it refreshes the numbering of its
 * list.
 */
#include "contract/view/Utv4SZM_cegvezeto.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/Utv4Edit.h"

#include <QApplication>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The container first knows the chapter, then takes its list.
void BindManagers(QObject *Object, const TtvPanelRow &Row, TtvNodeHandler *Handler)
{
    // Handler is the list's own handler and its parent is the chapter. With a null Handler, or a
    // parent of another type, the chapter step is skipped and only the call below runs, which is
    // then handed the same null.
    if (auto *container = qobject_cast<TtvRepeatStripeContainer *>(Object))
        if (auto *chapter = dynamic_cast<TtvNodeHandler *>(Handler ? Handler->ParentNode() : nullptr))
            container->SetNodeHandler(chapter);
    BindSZMContainer(Object, Row, Handler);
}

// The list row shared by all panel tables, which choose only its place and the class of its rows.
// The object name is the one that TtvSZMCegvezetoBase::Managers() looks up.
TtvPanelRow Managers(QRect Geometry, TtvStripeClass Rows)
{
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry,
            .Path = "KinevezettMunkavállaló", .StripeClass = Rows, .Factory = &MakeSZMContainer,
            .Bind = &BindManagers};
}

// The object name is the key for TtvSZMCegvezetoRowBase::Person(). Under another name the row
// would no longer hand on the focus, and the Kft row would keep the default captions.
TtvPanelRow Person(QRect Geometry)
{
    return {.Kind = K::Stripe, .ObjectName = "tvSZM_nev_cim1", .Geometry = Geometry, .Path = "Személymutató",
            .StripeClass = TtvSZM_nev_cim::StaticStripeClass()};
}

constexpr TtvPanelRow AppointedOn(QRect Geometry)
{
    return {.Kind = K::Edit, .ObjectName = "tvEdit1", .Geometry = Geometry, .Path = "KinevezésIdőpontja"};
}

// Labels are 18 high and edits 22, so an edit starts 2 pixels above its label to share its middle:
// 66 + 9 and 64 + 11 both give 75.
const TtvPanelRow sRow[] = {
    Person(QRect(0, 0, 596, 62)),
    SZMLabel("tvLabel1", "Kinevezés kezdő időpontja: ", QRect(0, 66, 0, 18)),
    AppointedOn(QRect(200, 64, 160, 22)),
};

// The word "sorszám" in the heading marks the place of the row's number. The second label
// continues the lettering a) and b) that the constructor gives to the person's captions.
const TtvPanelRow sRowKft[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel1", .Caption = "2.sorszám. Cégvezető ", .Geometry = QRect(0, 2, 300, 18)},
    Person(QRect(16, 24, 616, 62)),
    SZMLabel("tvLabel2", "c) Kinevezés kezdő időpontja ", QRect(16, 90, 0, 18)),
    AppointedOn(QRect(232, 88, 160, 22)),
};

// C1 and C2 are the clause numbers, the only things that differ between the tables using this
// macro. The list is as high as one row, 90, and ends at 178, inside the panel's 180.
#define TV_MANAGER_ROWS(C1, C2)                                                                              \
    SZMLabel("tvlblClause1", C1, QRect(0, 0, 40, 18)),                                                            \
        SZMLabel("tvLabel1", "A társaságnál cégvezető kinevezésére", QRect(44, 0, 0, 18)),                        \
        SZMGroup("tvCheckTextGroup1", "Érték"),                                                                 \
        SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "sor kerülhet.", "sor kerülhet.", QRect(64, 20, 586, 18)), \
        SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "nem kerülhet sor.", "nem kerülhet sor.",                 \
               QRect(64, 40, 586, 18)),                                                                      \
        SZMLabel("tvlblClause2", C2, QRect(0, 66, 40, 18)),                                                       \
        SZMLabel("tvLabel2", "Cégvezetőnek kinevezett munkavállaló(k):", QRect(44, 66, 0, 18)),                   \
        Managers(QRect(34, 88, 616, 90), TtvSZMRS_cegvezeto::StaticStripeClass())

const TtvPanelRow sBt[] = {TV_MANAGER_ROWS("13.1.", "13.2.")};
const TtvPanelRow sKkt[] = {TV_MANAGER_ROWS("12.1.", "12.2.")};
const TtvPanelRow sZrt[] = {TV_MANAGER_ROWS("12.1.", "12.2.")};
const TtvPanelRow sEgyszZrt[] = {TV_MANAGER_ROWS("10.1.", "10.2.")};
const TtvPanelRow sEc[] = {TV_MANAGER_ROWS("7.1.", "7.2.")};

#undef TV_MANAGER_ROWS

// The captions end in a space but the stored values do not, so the two strings of a choice are not
// interchangeable. The second group has its own name and path, which keeps its answer apart from
// the first. The last choice ends at 270 in a panel 274 high.
const TtvPanelRow sKft[] = {
    SZMLabel("tvLabel1", "1. A társaságnál cégvezető kinevezésére ", QRect(0, 0, 0, 18)),
    SZMInfo("tvInfo1", "Valamelyik pont jelölendő ", QRect(290, 0, 0, 16)),
    SZMGroup("tvCheckTextGroup1", "Érték"),
    SZMChoice("tvCheckBox1", "tvCheckTextGroup1", "sor kerülhet. ", "sor kerülhet.", QRect(20, 20, 630, 18)),
    SZMChoice("tvCheckBox2", "tvCheckTextGroup1", "nem kerülhet sor. ", "nem kerülhet sor.", QRect(20, 40, 630, 18)),
    SZMLabel("tvLabel2", "2. Cégvezetőnek kinevezett munkavállaló(k) adatai ", QRect(0, 66, 0, 18)),
    SZMInfo("tvInfo2", "A XIII. pont 1. alpont a) pontja jelölése esetén kitöltendő ", QRect(360, 66, 0, 16)),
    Managers(QRect(0, 88, 666, 117), TtvSZMRS_cegvezeto_kft::StaticStripeClass()),
    SZMLabel("tvLabel3", "3. Az ügyvezetés a cégvezető számára általános képviseleti jogot ", QRect(0, 212, 0, 18)),
    SZMInfo("tvInfo3", "A XIII. pont 1. alpont a) pontja jelölése esetén kitöltendő valamelyik pont. ",
         QRect(470, 212, 0, 16)),
    SZMGroup("tvCheckTextGroup2", "ÁltalánosKépviseletiJog"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup2", "biztosíthat. ", "biztosíthat.", QRect(20, 232, 630, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup2", "nem biztosíthat. ", "nem biztosíthat.", QRect(20, 252, 630, 18)),
};

} // namespace

// --- rows

TtvSZMCegvezetoRowBase::TtvSZMCegvezetoRowBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size)
    : TtvSZMTableRow(AOwner, Rows)
{
    // A tab stop of its own, which hands the caret to the first name.
    setFocusPolicy(Qt::TabFocus);
    resize(Size);
}

// Only direct children are searched, so a control of the same name deeper inside a nested stripe
// is not picked up.
TtvSZM_nev_cim *TtvSZMCegvezetoRowBase::Person() const
{
    return findChild<TtvSZM_nev_cim *>(u"tvSZM_nev_cim1"_s, Qt::FindDirectChildrenOnly);
}

void TtvSZMCegvezetoRowBase::DoEnter()
{
    // Read before the base call, which could move the focus. If the user clicked straight into one
    // of the row's edits, the focus widget is that edit, the result is false and the caret stays
    // there.
    const bool itself = QApplication::focusWidget() == this;
    TtvSZMTableRow::DoEnter();
    if (TtvSZM_nev_cim *person = Person(); itself && person && person->tvEdit1->isEnabled())
        person->tvEdit1->setFocus(Qt::TabFocusReason);
}

TtvSZMRS_cegvezeto::TtvSZMRS_cegvezeto(QWidget *AOwner) : TtvSZMCegvezetoRowBase(AOwner, sRow, QSize(616, 90))
{
}

TtvSZMRS_cegvezeto_kft::TtvSZMRS_cegvezeto_kft(QWidget *AOwner)
    : TtvSZMCegvezetoRowBase(AOwner, sRowKft, QSize(666, 117))
{
    // The base constructor has already built the controls from the table, so the person can be
    // found here.
    if (TtvSZM_nev_cim *person = Person())
        person->SetCaptions(u"a) Név "_s, u"a) Név"_s, u"b) Lakcím "_s);
}

// --- panels

TtvSZMCegvezetoBase::TtvSZMCegvezetoBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TCégvezető>)
{
}

TtvRepeatStripeContainer *TtvSZMCegvezetoBase::Managers() const
{
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

void TtvSZMCegvezetoBase::AssignControls()
{
    // The base call comes first, so the numbering is refreshed on a list whose controls are
    // already assigned.
    TtvSZMTablePanel::AssignControls();
    if (TtvRepeatStripeContainer *managers = Managers())
        managers->SorszámFrissítés();
}

TtvSZM_cegvezeto_bt::TtvSZM_cegvezeto_bt(QWidget *AOwner) : TtvSZMCegvezetoBase(AOwner, sBt, QSize(666, 180)) {}
TtvSZM_cegvezeto_kkt::TtvSZM_cegvezeto_kkt(QWidget *AOwner) : TtvSZMCegvezetoBase(AOwner, sKkt, QSize(666, 180)) {}
TtvSZM_cegvezeto_zrt::TtvSZM_cegvezeto_zrt(QWidget *AOwner) : TtvSZMCegvezetoBase(AOwner, sZrt, QSize(666, 180)) {}
TtvSZM_cegvezeto_egysz_zrt::TtvSZM_cegvezeto_egysz_zrt(QWidget *AOwner)
    : TtvSZMCegvezetoBase(AOwner, sEgyszZrt, QSize(666, 180))
{
}
TtvSZM_cegvezeto_ec::TtvSZM_cegvezeto_ec(QWidget *AOwner) : TtvSZMCegvezetoBase(AOwner, sEc, QSize(666, 180)) {}
TtvSZM_cegvezeto_kft::TtvSZM_cegvezeto_kft(QWidget *AOwner) : TtvSZMCegvezetoBase(AOwner, sKft, QSize(666, 274)) {}

const std::vector<TtvStripeClass> &SZMManagerClasses()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference. Panels come first, then the two row classes.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_cegvezeto_bt::StaticStripeClass(),  TtvSZM_cegvezeto_kkt::StaticStripeClass(),
        TtvSZM_cegvezeto_zrt::StaticStripeClass(), TtvSZM_cegvezeto_egysz_zrt::StaticStripeClass(),
        TtvSZM_cegvezeto_ec::StaticStripeClass(),  TtvSZM_cegvezeto_kft::StaticStripeClass(),
        TtvSZMRS_cegvezeto::StaticStripeClass(),   TtvSZMRS_cegvezeto_kft::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

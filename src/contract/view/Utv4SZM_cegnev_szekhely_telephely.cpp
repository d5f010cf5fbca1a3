/*
 * Builds the contract chapter with the firm's name, short name, foreign names, seat, sites and
 * branches, in one shared panel class whose forms differ by a layout constant. PanelRows turns
 * that layout into a table of rows, and the constructor stores the table and creates the controls
 * from it. The table falls into three consecutive slices: the outer two bind to the general data
 * node, the middle one to the seat item found beneath it. SetNodeHandler therefore has to supply
 * the general data before AssignControls can find the seat, and UnassignControls releases the same
 * slices in reverse. Foreign names, sites and branches sit in repeat containers, whose row stripes
 * are defined here too.
 */
#include "contract/view/Utv4SZM_cegnev_szekhely_telephely.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMFont.h"
#include "contract/view/Utv4SZM_Address.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Rovat.h"

#include <QFontMetrics>
#include <QToolButton>

namespace tv::contract::view {

namespace {

using K = TtvPanelControl;

// The row keeps the bare pointers it is given, so names and captions must outlive the table.
// String literals do.
constexpr TtvPanelRow Lbl(const char *Name, const char *Caption, QRect Geometry)
{
    return {.Kind = K::Label, .ObjectName = Name, .Caption = Caption, .Geometry = Geometry};
}

constexpr TtvPanelRow Memo(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Memo, .ObjectName = Name, .Geometry = Geometry, .Path = Path};
}

// The hint travels in Caption, and the rectangle has no size: the row gives just the position.
constexpr TtvPanelRow Info(const char *Name, const char *Hint, QPoint At)
{
    return {.Kind = K::Info, .ObjectName = Name, .Caption = Hint, .Geometry = QRect(At, QSize(0, 0))};
}

// Calls StaticStripeClass(), so tables holding such a row are built inside functions, at their
// first call, and not as namespace-level constants.
TtvPanelRow AddressField(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path,
            .StripeClass = TtvSZM_Address_field::StaticStripeClass()};
}

// Each container has a minimum of one row. Without a Maximum the upper limit is INT_MAX, in effect
// none; the foreign names pass the limit of their layout.
TtvPanelRow Rows(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Class, int Maximum = INT_MAX)
{
    return {.Kind = K::Container, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Class,
            .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = 1, .Maximum = Maximum};
}

// The labels and memos take the wording's face, and so do the seat alternatives.
void ApplyContractFont(QWidget *Frame)
{
    ApplySZMFont(Frame);
    // Direct children only: check texts nested in an embedded stripe keep the font they have.
    for (TtvCheckText *c : Frame->findChildren<TtvCheckText *>(Qt::FindDirectChildrenOnly))
        c->setFont(SZMFont());
}

// Finds a control by its object name and type, or gives null when the table had no such row, as
// with the suffix labels of a layout without suffixes. The search stays among direct children
// because names recur at deeper levels: the panel and its site rows both have a
// "tvSZM_Address_field1".
template<typename T>
T *Named(const QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// --- rows

const TtvPanelRow sIdegen[] = {
    Lbl("tvLabel1", "A társaság idegen nyelvű cégneve:", QRect(0, 6, 330, 18)),
    Memo("tvMemo3", QRect(330, 2, 250, 26), "Cégnév"),
    Lbl("tvLabel2", "A társaság idegen nyelvű rövidített cégneve:", QRect(0, 36, 330, 18)),
    Memo("tvMemo4", QRect(330, 32, 250, 26), "RövidNév"),
};

// Differs from sIdegen in its captions alone. The object names, geometry and paths must stay the
// same, since both row classes share one constructor and one set of data.
const TtvPanelRow sIdegenEc[] = {
    Lbl("tvLabel1", "Az egyéni cég idegen nyelvű cégneve: ", QRect(0, 6, 330, 18)),
    Memo("tvMemo3", QRect(330, 2, 250, 26), "Cégnév"),
    Lbl("tvLabel2", "Az egyéni cég idegen nyelvű rövidített cégneve: ", QRect(0, 36, 330, 18)),
    Memo("tvMemo4", QRect(330, 32, 250, 26), "RövidNév"),
};

// The table returned is a view of the array, so the array is static: a local one would be gone by
// the time the row class reads it.
TtvPanelTable CimRows()
{
    static const TtvPanelRow rows[] = {AddressField("tvSZM_Address_field1", QRect(1, 2, 578, 27), "TagoltCím")};
    return rows;
}

TtvPanelTable TelepCimRows()
{
    // The numbering label starts empty and with no width; UpdateSorszám gives it text and takes
    // its room from the address field.
    static const TtvPanelRow rows[] = {
        Lbl("tvlblNumbering", "", QRect(1, 6, 0, 18)),
        AddressField("tvSZM_Address_field1", QRect(1, 2, 578, 27), "TagoltCím"),
    };
    return rows;
}

} // namespace

TtvSZMRS_tarsasag_idegen_cegneve::TtvSZMRS_tarsasag_idegen_cegneve(QWidget *AOwner)
    : TtvSZMRS_tarsasag_idegen_cegneve(AOwner, sIdegen)
{
}

TtvSZMRS_tarsasag_idegen_cegneve::TtvSZMRS_tarsasag_idegen_cegneve(QWidget *AOwner, TtvPanelTable Rows)
    : TtvSZMTableRow(AOwner, Rows)
{
    // Equals the 616 by 60 geometry that PanelRows gives the container of these rows, so one
    // foreign name fills it exactly.
    resize(616, 60);
}

TtvSZMRS_tarsasag_idegen_cegneve_ec::TtvSZMRS_tarsasag_idegen_cegneve_ec(QWidget *AOwner)
    : TtvSZMRS_tarsasag_idegen_cegneve(AOwner, sIdegenEc)
{
}

TtvSZMRS_cim::TtvSZMRS_cim(QWidget *AOwner) : TtvSZMRS_cim(AOwner, CimRows()) {}

TtvSZMRS_cim::TtvSZMRS_cim(QWidget *AOwner, TtvPanelTable Rows) : TtvSZMTableRow(AOwner, Rows)
{
    // The row's height of 31 matches the site and branch containers in PanelRows. The field then
    // runs from x = 1 to one pixel short of the add button: with the button at 590 it is 590 - 1 -
    // 1 = 588 wide, covers 1 to 588 and leaves 589 free. The lower bound of 0 keeps the width from
    // going negative.
    resize(616, 31);
    if (TtvSZM_Address_field *field = tvSZM_Address_field1())
        field->setGeometry(1, field->y(), std::max(0, btnAdd()->x() - 1 - 1), field->height());
}

TtvSZM_Address_field *TtvSZMRS_cim::tvSZM_Address_field1() const
{
    return Named<TtvSZM_Address_field>(this, "tvSZM_Address_field1");
}

TtvSZMRS_telep_cim::TtvSZMRS_telep_cim(QWidget *AOwner) : TtvSZMRS_cim(AOwner, TelepCimRows())
{
    // The label can be used unchecked because TelepCimRows always has its row. It starts hidden,
    // which fits the base constructor having already stretched the field from x = 1.
    tvlblNumbering()->hide();
}

TtvLabel *TtvSZMRS_telep_cim::tvlblNumbering() const
{
    return Named<TtvLabel>(this, "tvlblNumbering");
}

// Letters the row when its section has two or more items and otherwise gives the letter's room
// back to the address. With a label 12 pixels wide, left becomes 1 + 12 + 3 = 16, and with the add
// button at 590 the field is 590 - 1 - 16 = 573 wide.
void TtvSZMRS_telep_cim::UpdateSorszám()
{
    TtvLabel *label = tvlblNumbering();
    TtvSZM_Address_field *field = tvSZM_Address_field1();
    if (!label || !field)
        return;
    // A row not bound to an item has no section either, so it takes the unlettered branch below.
    TAlrovat *item = AlrovatNode();
    TRovat *section = item ? item->Rovat() : nullptr;
    int left = 1;
    if (section && section->Alrovatok().size() > 1) {
        // A missing number and text that is not a number both give 0, which leads to the fallback
        // by place.
        int serial = item->Sorszám() ? item->Sorszám()->XMLNode().Text().toInt() : 0;
        // An item not numbered yet is lettered by its place.
        if (serial <= 0)
            serial = int(section->Alrovatok().indexOf(item)) + 1;
        // The text must be set before the next line, which measures it to size the label.
        label->setText(NumberToLetterLabel(serial) + QStringLiteral(")"));
        label->setGeometry(1, field->y(), QFontMetrics(label->font()).horizontalAdvance(label->text()), field->height());
        label->show();
        left = label->x() + label->width() + 3;
    } else {
        // Reached again when a section shrinks back to one item, so an earlier letter has to be
        // cleared; left stays 1 and the field regains its full width.
        label->setText(QString());
        label->hide();
    }
    field->setGeometry(left, field->y(), std::max(0, btnAdd()->x() - 1 - left), field->height());
}

// --- panels

namespace {

// The wording of the forms numbered 1.1 to 1.5, for a company and for a sole-proprietor firm. The
// Kft branch of PanelRows returns before reading it and spells out its own captions.
struct TCaptions
{
    const char *Name, *Short, *Seat, *SeatAlternatives, *Sites, *Branches;
};

constexpr TCaptions cCompany{"A társaság cégneve:", "A társaság rövidített cégneve:", "A társaság székhelye:",
                             "A társaság székhelye", "A társaság telephelye(i):", "A társaság fióktelepe(i):"};
constexpr TCaptions cEc{"Az egyéni cég neve: ", "Az egyéni cég rövidített cégneve: ", "Az egyéni cég székhelye: ",
                        "Az egyéni cég székhelye", "Az egyéni cég telephelye(i): ", "Az egyéni cég fióktelepe(i): "};

// Shared by both branches of PanelRows. The second alternative's text is passed in instead,
// because it ends in a full stop in one and in a colon in the other.
constexpr const char *cAlternativeA = "egyben a központi ügyintézés helye is.";
constexpr const char *cKötelező = "Kitöltése kötelező ";
constexpr const char *cSzükség = "Szükség esetén kitöltendő ";

// The values are positional: class name, Kft arrangement, Ec wording, name suffix, short suffix,
// most foreign names allowed, and numbering of the first seat alternative. A null suffix means no
// label row is made, and the memo beside it keeps its full width.
const TSZMFirmNameLayout lBase{"TtvSZM_cegnev_szekhely_telephely", false, false, nullptr, nullptr, INT_MAX, nullptr};
const TSZMFirmNameLayout lBt{"TtvSZM_cegnev_szekhely_telephely_bt", false, false, " Betéti Társaság", " Bt.", 1,
                             nullptr};
const TSZMFirmNameLayout lKkt{"TtvSZM_cegnev_szekhely_telephely_kkt", false, false, "Közkereseti Társaság", " Kkt.",
                              INT_MAX, nullptr};
const TSZMFirmNameLayout lZrt{"TtvSZM_cegnev_szekhely_telephely_zrt", false, false,
                              "Zártkörűen Működő Részvénytársaság", "Zrt.", INT_MAX, nullptr};
const TSZMFirmNameLayout lEc{"TtvSZM_cegnev_szekhely_telephely_ec", false, true, " Egyéni Cég", " ec.", INT_MAX,
                             nullptr};
const TSZMFirmNameLayout lKft{"TtvSZM_cegnev_szekhely_telephely_kft", true, false, nullptr, nullptr, 1, nullptr};
// Apart from the class name, the one difference from lKft is the last value, which AssignControls
// hands to the first seat alternative.
const TSZMFirmNameLayout lEgyszKft{"TtvSZM_cegnev_szekhely_telephely_egysz_kft", true, false, nullptr, nullptr, 1,
                                   "e)"};

// SeatFrom and SeatTo mark the half-open range of rows bound to the seat item. They are indices,
// not pointers, so they stay valid while the vector grows and after it is moved into the panel.
struct TBuiltRows
{
    std::vector<TtvPanelRow> Rows;
    size_t SeatFrom = 0;
    size_t SeatTo = 0;
};

// Adds the group and its two choices. The group row alone has a Path; the choices name the group
// and carry the values "a" and "b". Call it between setting SeatFrom and SeatTo, since that path
// starts at the seat item. The second choice lies 22 pixels below the first: 262 and 284.
void SeatAlternatives(std::vector<TtvPanelRow> &R, int X, int Y, const char *Second)
{
    R.push_back({.Kind = K::CheckTextGroup, .ObjectName = "tvCheckTextGroup1", .Caption = ")", .Geometry = QRect(),
                 .Path = "ÜgyintézésHelye/Érték", .TxtUnchecked = "", .Factory = &MakeCheckTextGroupRow});
    R.push_back({.Kind = K::CheckText, .ObjectName = "tvCheckBox1", .Caption = cAlternativeA,
                 .Geometry = QRect(X, Y, 600, 20), .TxtChecked = "a", .Group = "tvCheckTextGroup1",
                 .Factory = &MakeCheckTextRow});
    R.push_back({.Kind = K::CheckText, .ObjectName = "tvCheckBox2", .Caption = Second,
                 .Geometry = QRect(X, Y + 22, 600, 20), .TxtChecked = "b", .Group = "tvCheckTextGroup1",
                 .Factory = &MakeCheckTextRow});
}

// Row order matters here: rows bound to the seat item must form one unbroken run, because
// AssignControls cuts the table at two places only. For lBase ten rows come first, so SeatFrom is
// 10, the five seat rows make SeatTo 15, and six more follow. The two suffix labels of lBt shift
// the range to 12 and 17; in the Kft arrangement it is 22 to 27.
TBuiltRows PanelRows(const TSZMFirmNameLayout &L)
{
    TBuiltRows b;
    std::vector<TtvPanelRow> &r = b.Rows;
    if (L.Kft) {
        constexpr int x = 20;
        constexpr int info = 262;
        static const char *const numberNames[] = {"tvlblPoint1", "tvlblPoint2", "tvlblPoint3",
                                                  "tvlblPoint4", "tvlblPoint5", "tvlblPoint6",
                                                  "tvlblPoint7", "tvlblPoint8", "tvlblPoint9"};
        static const char *const captionNames[] = {"tvlblCaption1", "tvlblCaption2", "tvlblCaption3",
                                                   "tvlblCaption4", "tvlblCaption5", "tvlblCaption6",
                                                   "tvlblCaption7", "tvlblCaption8", "tvlblCaption9"};
        const auto point = [&r](const char *Number, const char *Caption, const char *InfoName, const char *Hint,
                                int Y) {
            // The leading digit picks the object names: "5. " gives index 4, hence tvlblPoint5 and
            // tvlblCaption5. This works for the single digits 1 to 9, which is also the length of
            // the name arrays.
            const int n = Number[0] - '1';
            r.push_back(Lbl(numberNames[n], Number, QRect(0, Y, 20, 18)));
            r.push_back(Lbl(captionNames[n], Caption, QRect(x, Y, 240, 18)));
            r.push_back(Info(InfoName, Hint, QPoint(info, Y - 1)));
        };
        point("1. ", "A társaság cégneve", "tvInfo1", cKötelező, 6);
        r.push_back(Memo("tvMemo1", QRect(x, 28, 600, 26), "CégNeveÉsRövidNeve/Cégnév"));
        point("2. ", "A társaság rövidített cégneve", "tvInfo2", cSzükség, 60);
        r.push_back(Memo("tvMemo2", QRect(x, 82, 600, 26), "CégNeveÉsRövidNeve/RövidNév"));
        // Points 3 and 4 get no caption here, because the foreign name row inside the container
        // shows its own. The numbers line up with that row's two labels: 116 + 6 = 122 and 116 +
        // 36 = 152. The hints stand 4 pixels right of the container.
        r.push_back(Lbl("tvlblPoint3", "3. ", QRect(0, 122, 20, 18)));
        r.push_back(Info("tvInfo3", cSzükség, QPoint(x + 616 + 4, 121)));
        r.push_back(Lbl("tvlblPoint4", "4. ", QRect(0, 152, 20, 18)));
        r.push_back(Info("tvInfo4", cSzükség, QPoint(x + 616 + 4, 151)));
        r.push_back(Rows("tvRepeatStripeContainer1", QRect(x, 116, 616, 60), "CégIdegenNeveÉsRövidNeve",
                         TtvSZMRS_tarsasag_idegen_cegneve::StaticStripeClass(), L.ForeignMaximum));
        point("5. ", "A társaság székhelye", "tvInfo5", cKötelező, 184);
        point("6. ", "A társaság székhelye", "tvInfo6", "Valamelyik pont kötelezően választandó. ", 240);
        point("7. ", "A központi ügyintézés helye", "tvInfo7",
              "Az I. pont 6. alpont b) pontja választása esetén kitöltése kötelező. ", 312);
        // The captions of points 5 to 7 are added before this mark although they are drawn among
        // the seat's controls. They have no path, so their place in the table does not affect the
        // binding, while the seat rows stay together.
        b.SeatFrom = r.size();
        r.push_back(AddressField("tvSZM_Address_field1", QRect(x, 206, 600, 27), "TagoltCím"));
        SeatAlternatives(r, x, 262, "nem azonos a központi ügyintézés helyével.");
        r.push_back(AddressField("tvSZM_Address_field2", QRect(x, 334, 600, 27), "ÜgyintézésHelye/TagoltCím"));
        b.SeatTo = r.size();
        point("8. ", "A társaság telephelye(i)", "tvInfo8", cSzükség, 368);
        r.push_back(Rows("tvRepeatStripeContainer2", QRect(x, 390, 616, 31), "CégTelephelye",
                         TtvSZMRS_telep_cim::StaticStripeClass()));
        point("9. ", "A társaság fióktelepe(i)", "tvInfo9", cSzükség, 428);
        r.push_back(Rows("tvRepeatStripeContainer3", QRect(x, 450, 616, 31), "CégFióktelepe",
                         TtvSZMRS_telep_cim::StaticStripeClass()));
        return b;
    }
    const TCaptions &c = L.Ec ? cEc : cCompany;
    constexpr int x = 40;
    r.push_back(Lbl("tvLabel1", "1.1.", QRect(0, 6, 40, 18)));
    r.push_back(Lbl("tvLabel2", c.Name, QRect(x, 6, 600, 18)));
    r.push_back(Memo("tvMemo1", QRect(x, 28, 580, 26), "CégNeveÉsRövidNeve/Cégnév"));
    // The width of 0 is a placeholder: the constructor sizes the label to its text and narrows the
    // memo to make room.
    if (L.NameSuffix)
        r.push_back(Lbl("tvlblNameSuffix", L.NameSuffix, QRect(x + 580, 34, 0, 18)));
    r.push_back(Lbl("tvLabel3", c.Short, QRect(x, 60, 600, 18)));
    r.push_back(Memo("tvMemo2", QRect(x, 82, 580, 26), "CégNeveÉsRövidNeve/RövidNév"));
    if (L.ShortSuffix)
        r.push_back(Lbl("tvlblShortSuffix", L.ShortSuffix, QRect(x + 580, 88, 0, 18)));
    r.push_back(Lbl("tvLabel4", "1.2.", QRect(0, 122, 40, 18)));
    // The row class follows the wording: the sole-proprietor form takes the stripe with its own
    // captions. The limit on foreign names comes from the layout, 1 for lBt.
    r.push_back(Rows("tvRepeatStripeContainer1", QRect(x - 6, 116, 616, 60), "CégIdegenNeveÉsRövidNeve",
                     L.Ec ? TtvSZMRS_tarsasag_idegen_cegneve_ec::StaticStripeClass()
                          : TtvSZMRS_tarsasag_idegen_cegneve::StaticStripeClass(),
                     L.ForeignMaximum));
    r.push_back(Lbl("tvLabel5", "1.3.", QRect(0, 184, 40, 18)));
    r.push_back(Lbl("tvLabel6", c.Seat, QRect(x, 184, 600, 18)));
    r.push_back(Lbl("tvLabel7", c.SeatAlternatives, QRect(x, 240, 600, 18)));
    // As in the Kft arrangement, the captions come first and only rows with paths relative to the
    // seat item, or choices of its group, fall inside the range.
    b.SeatFrom = r.size();
    r.push_back(AddressField("tvSZM_Address_field1", QRect(x, 206, 600, 27), "TagoltCím"));
    // This text ends in a colon because the address it introduces follows directly below: the
    // choice ends at 284 + 20 = 304 and the field starts at 308.
    SeatAlternatives(r, x, 262, "nem azonos a központi ügyintézés helyével:");
    r.push_back(AddressField("tvSZM_Address_field2", QRect(x, 308, 600, 27), "ÜgyintézésHelye/TagoltCím"));
    b.SeatTo = r.size();
    r.push_back(Lbl("tvLabel8", "1.4.", QRect(0, 344, 40, 18)));
    r.push_back(Lbl("tvLabel9", c.Sites, QRect(x, 344, 600, 18)));
    r.push_back(Rows("tvRepeatStripeContainer2", QRect(x - 6, 366, 616, 31), "CégTelephelye",
                     TtvSZMRS_cim::StaticStripeClass()));
    r.push_back(Lbl("tvLabel10", "1.5.", QRect(0, 404, 40, 18)));
    r.push_back(Lbl("tvLabel11", c.Branches, QRect(x, 404, 600, 18)));
    r.push_back(Rows("tvRepeatStripeContainer3", QRect(x - 6, 426, 616, 31), "CégFióktelepe",
                     TtvSZMRS_cim::StaticStripeClass()));
    return b;
}

} // namespace

TtvSZM_cegnev_szekhely_telephely::TtvSZM_cegnev_szekhely_telephely(QWidget *AOwner)
    : TtvSZM_cegnev_szekhely_telephely(AOwner, lBase)
{
}

TtvSZM_cegnev_szekhely_telephely::TtvSZM_cegnev_szekhely_telephely(QWidget *AOwner, const TSZMFirmNameLayout &Layout)
    : TtvStripe(AOwner), FLayout(Layout)
{
    // The rows are kept as a member because binding and unbinding slice the same table later; the
    // two indices are meaningful for this table alone.
    TBuiltRows built = PanelRows(Layout);
    FRows = std::move(built.Rows);
    FSeatFrom = built.SeatFrom;
    FSeatTo = built.SeatTo;
    setObjectName(QString::fromLatin1(Layout.ClassName));
    // Both heights leave 9 pixels under the last container: 450 + 31 + 9 = 490 and 426 + 31 + 9 =
    // 466.
    resize(666, Layout.Kft ? 490 : 466);
    BuildPanel(this, FRows);
    // Must come before the suffix labels are measured below, as their width depends on the font.
    ApplyContractFont(this);
    // The company-form labels take what they need; the memos leave them room.
    for (auto [label, memo] : {std::pair{NameSuffixLabel(), tvMemo1()}, std::pair{ShortSuffixLabel(), tvMemo2()}}) {
        if (!label || !memo)
            continue;
        // 620 is the memo's original right edge, 40 + 580. A label 100 wide leaves the memo 620 -
        // 40 - 100 = 480, so the label ends where the memo used to.
        label->adjustSize();
        memo->resize(std::max(0, 620 - memo->x() - label->width()), memo->height());
    }
    // Only the seat's street type is checked.
    if (TtvSZM_Address_field *seat = tvSZM_Address_field1())
        seat->SetCheckJelleg(true);
    // Needed here because the memos have just been narrowed, and resizing a child does not send
    // the panel a resize event.
    PlaceSuffixLabels();
}

TtvRepeatStripeContainer *TtvSZM_cegnev_szekhely_telephely::IdegenNevek() const
{
    return Named<TtvRepeatStripeContainer>(this, "tvRepeatStripeContainer1");
}

TtvRepeatStripeContainer *TtvSZM_cegnev_szekhely_telephely::Telephelyek() const
{
    return Named<TtvRepeatStripeContainer>(this, "tvRepeatStripeContainer2");
}

TtvRepeatStripeContainer *TtvSZM_cegnev_szekhely_telephely::Fióktelepek() const
{
    return Named<TtvRepeatStripeContainer>(this, "tvRepeatStripeContainer3");
}

TtvSZM_Address_field *TtvSZM_cegnev_szekhely_telephely::tvSZM_Address_field1() const
{
    return Named<TtvSZM_Address_field>(this, "tvSZM_Address_field1");
}

// The address of the central administration, held under the seat item as
// "ÜgyintézésHelye/TagoltCím" and so bound with the seat rows.
TtvSZM_Address_field *TtvSZM_cegnev_szekhely_telephely::tvSZM_Address_field2() const
{
    return Named<TtvSZM_Address_field>(this, "tvSZM_Address_field2");
}

TtvMemo *TtvSZM_cegnev_szekhely_telephely::tvMemo1() const
{
    return Named<TtvMemo>(this, "tvMemo1");
}

TtvMemo *TtvSZM_cegnev_szekhely_telephely::tvMemo2() const
{
    return Named<TtvMemo>(this, "tvMemo2");
}

// Null unless the layout has a name suffix, so callers check it.
TtvLabel *TtvSZM_cegnev_szekhely_telephely::NameSuffixLabel() const
{
    return Named<TtvLabel>(this, "tvlblNameSuffix");
}

TtvLabel *TtvSZM_cegnev_szekhely_telephely::ShortSuffixLabel() const
{
    return Named<TtvLabel>(this, "tvlblShortSuffix");
}

TtvCheckText *TtvSZM_cegnev_szekhely_telephely::tvCheckBox1() const
{
    return Named<TtvCheckText>(this, "tvCheckBox1");
}

TtvCheckText *TtvSZM_cegnev_szekhely_telephely::tvCheckBox2() const
{
    return Named<TtvCheckText>(this, "tvCheckBox2");
}

// Puts each suffix right after its memo, with its bottom 5 pixels above the memo's bottom. A memo
// at y = 28 and 26 high with a label 18 high gives 28 + 26 - 18 - 5 = 31. It reads the memo's
// current geometry, so it has to run again whenever a memo may have moved or changed size.
void TtvSZM_cegnev_szekhely_telephely::PlaceSuffixLabels()
{
    for (auto [label, memo] : {std::pair{NameSuffixLabel(), tvMemo1()}, std::pair{ShortSuffixLabel(), tvMemo2()}})
        if (label && memo)
            label->move(memo->x() + memo->width(), memo->y() + memo->height() - label->height() - 5);
}

void TtvSZM_cegnev_szekhely_telephely::resizeEvent(QResizeEvent *Event)
{
    // The base class goes first, so that the labels are placed by the geometry the memos have
    // after its handling.
    TtvStripe::resizeEvent(Event);
    PlaceSuffixLabels();
}

// Gives the first item of the seat section, or null when the general data, the section or an item
// is absent; value(0) on an empty list yields null instead of reading past its end.
TtvNodeHandler *TtvSZM_cegnev_szekhely_telephely::SeatItem() const
{
    auto *general = dynamic_cast<TÁltalánosAdatok *>(FÁltalánosAdatok.data());
    if (!general || !general->CégSzékhelye)
        return nullptr;
    return dynamic_cast<TAlrovat_Székhely *>(general->CégSzékhelye->Alrovatok().value(0));
}

void TtvSZM_cegnev_szekhely_telephely::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    // Only general data is remembered. A value of another type, null included, still reaches the
    // base class but leaves FÁltalánosAdatok as it was.
    if (auto *general = dynamic_cast<TÁltalánosAdatok *>(Value))
        FÁltalánosAdatok = general;
}

// Binds the three slices in table order. For lBase these are rows 0 to 9 on the general data, 10
// to 14 on the seat item and 15 to 20 on the general data again.
void TtvSZM_cegnev_szekhely_telephely::AssignControls()
{
    TtvStripe::AssignControls();
    const TtvPanelTable all(FRows);
    AssignPanel(this, all.subspan(0, FSeatFrom), FÁltalánosAdatok);
    // Looked up anew at each assignment, since the section's first item may have changed. It is
    // kept in a member so that UnassignControls releases the very item that was bound, even if the
    // list differs by then.
    FSeat = SeatItem();
    AssignPanel(this, all.subspan(FSeatFrom, FSeatTo - FSeatFrom), FSeat);
    AssignPanel(this, all.subspan(FSeatTo), FÁltalánosAdatok);
    if (FLayout.FirstAlternativeNumbering)
        if (TtvCheckText *first = tvCheckBox1())
            first->SetNumberingValue(QString::fromUtf8(FLayout.FirstAlternativeNumbering));
    // Has to follow the last AssignPanel, which binds the site and branch containers: the
    // numbering depends on the items they show.
    for (TtvRepeatStripeContainer *c : {Telephelyek(), Fióktelepek()})
        if (c)
            c->SorszámFrissítés();
    PlaceSuffixLabels();
}

// Mirrors AssignControls backwards, with the base class last. It uses the stored FSeat and does
// not search again, so each slice is released from the node it was bound to.
void TtvSZM_cegnev_szekhely_telephely::UnassignControls()
{
    const TtvPanelTable all(FRows);
    UnassignPanel(this, all.subspan(FSeatTo), FÁltalánosAdatok);
    UnassignPanel(this, all.subspan(FSeatFrom, FSeatTo - FSeatFrom), FSeat);
    UnassignPanel(this, all.subspan(0, FSeatFrom), FÁltalánosAdatok);
    TtvStripe::UnassignControls();
}

// Defines the constructor of one form, which does nothing but pass its layout on. A further form
// needs a layout, a line below and an entry in SZMFirmNameClasses.
#define TV_SZM_FIRM_NAME_PANEL(T, L)                                                                         \
    T::T(QWidget *AOwner) : TtvSZM_cegnev_szekhely_telephely(AOwner, L) {}

TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_bt, lBt)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_kkt, lKkt)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_zrt, lZrt)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_ec, lEc)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_kft, lKft)
TV_SZM_FIRM_NAME_PANEL(TtvSZM_cegnev_szekhely_telephely_egysz_kft, lEgyszKft)

#undef TV_SZM_FIRM_NAME_PANEL

const std::vector<TtvStripeClass> &SZMFirmNameClasses()
{
    // Built once, at the first call, so the returned reference stays valid. The seven panels come
    // first, then the row stripes that their containers are given as StripeClass.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_cegnev_szekhely_telephely::StaticStripeClass(),
        TtvSZM_cegnev_szekhely_telephely_bt::StaticStripeClass(),
        TtvSZM_cegnev_szekhely_telephely_kkt::StaticStripeClass(),
        TtvSZM_cegnev_szekhely_telephely_zrt::StaticStripeClass(),
        TtvSZM_cegnev_szekhely_telephely_ec::StaticStripeClass(),
        TtvSZM_cegnev_szekhely_telephely_kft::StaticStripeClass(),
        TtvSZM_cegnev_szekhely_telephely_egysz_kft::StaticStripeClass(),
        TtvSZMRS_tarsasag_idegen_cegneve::StaticStripeClass(),
        TtvSZMRS_tarsasag_idegen_cegneve_ec::StaticStripeClass(),
        TtvSZMRS_cim::StaticStripeClass(),
        TtvSZMRS_telep_cim::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

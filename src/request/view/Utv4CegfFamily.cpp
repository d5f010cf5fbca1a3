/*
 * Describes the company-form frames as table rows and gives them one shared behaviour. The
 * TtvCegfSection constructor finds its row in sFamily by class name, and the sub-entry class named
 * in that row finds the typed operations in sOps, so these names tie the tables together. A frame
 * is shaped once, for the first document type it is bound to; after that AssignControls and
 * UnassignControls attach and release the controls that are left. Controls freed while shaping
 * leave null pointers behind, which is why the date and deleted controls are tested before they
 * are bound.
 */
#include "request/view/Utv4CegfFamily.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Rovat.h"
#include "request/Utv4AlrovatokEgyeb.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/view/Utv4DeletedRecheck.h"


namespace tv::request {

namespace {

using L = TCegfListed;
using R = TCegfReg;
using D = TCegfDeleted;

// Texts used by more than one row of sFamily. They hold accented letters, so a title has to be
// read with QString::fromUtf8; the class names and section numbers are plain ASCII and are read as
// Latin-1.
const char *const cKft = "Korlátolt felelősségű társaság";
const char *const cZrt = "Zártkörűen működő részvénytársaság";
const char *const cNyrt = "Nyilvánosan működő részvénytársaság";
const char *const cKkv = "Külföldiek magyarországi közvetlen kereskedelmi képviselete";
const char *const cFiok = "Külföldi vállalkozás magyarországi fióktelepe";
const char *const cEgt = "Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye";
const char *const cEuRt = "Európai részvénytársaság";
const char *const cConvertible = "A kibocsátott átváltoztatható és átváltozó kötvények száma és névértéke:";
const char *const cSubscription = "A kibocsátott jegyzési jogot biztosító kötvények száma és névértéke:";
const char *const cAnnouncements = "A részvénytársasági hirdetmények közzétételének módja és helye:";
const char *const cPreviousSeat = "Székhelyáthelyezés folytán bejegyzett cég esetén az előző székhely szerinti adatok:";
const char *const cRepresentative = "A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:";

// One row per frame class, and the class name is the key. The sub-entry class is not unique:
// TAlrovat_10_06 serves both TtvCegf10z_6 and TtvCegf10ny_6, and TAlrovat_22_02 serves
// TtvCegf22_2b in a registration and TtvCegf22_2v in a change. The last three columns steer
// TtvCegfSection: what a registration does with the standard controls, whether the frame is
// pooled, and which checks follow a change of the deleted box. TtvCegf09_1, for example, keeps its
// continue box in a registration, is pooled, and has both tax number and birth date checked again.
const TCegfFamilyRow sFamily[] = {
    {"TtvCegf01_1", "Vállalat", 1, "VállalatTípusa", "1/", "A vállalat típusa:", "TAlrovat_01_01", L::Both, R::Drop, false, D::None},
    {"TtvCegf01_2", "Vállalat", 1, "VállalatIrányításiForma", "2/", "A vállalat irányítási formája:", "TAlrovat_01_02", L::Both, R::Drop, false, D::None},
    {"TtvCegf03_1", "Közkereseti társaság", 3, "KözkeresetiTársaságTagjai", "1/", "A tag(ok) adatai:", "TAlrovat_03_01", L::Both, R::Keep, false, D::TaxBirth},
    {"TtvCegf06_1", "Betéti társaság", 4, "BetétiTársaságBeltagja", "1/", "A beltag(ok) adatai:", "TAlrovat_06_01", L::Both, R::Keep, false, D::TaxBirth},
    {"TtvCegf06_2", "Betéti társaság", 4, "BetétiTársaságKültagja", "2/", "A kültag(ok) adatai:", "TAlrovat_06_02", L::Both, R::Keep, false, D::TaxBirth},
    {"TtvCegf07_1", "Egyesülés", 5, "EgyesülésTagjai", "1/", "A tag(ok) adatai:", "TAlrovat_07_01", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf08_1", "Közös vállalat", 6, "KözösVállalatTagjai", "1/", "A tag(ok) adatai:", "TAlrovat_08_01", L::Change, R::Keep, false, D::TaxBirth},
    {"TtvCegf09_1", cKft, 7, "KftTagokAdatai", "1/", "A tag(ok) adatai:", "TAlrovat_09_01", L::Both, R::Keep, true, D::TaxBirth},
    {"TtvCegf09_2", cKft, 7, "ÜzletrészenJelzálog", "2/", "Az üzletrészen alapított jelzálog adatai:", "TAlrovat_09_02", L::Both, R::Keep, true, D::TaxBirth},
    {"TtvCegf09_3", cKft, 7, "KftKözösTulajdonúÜzletrészTulajdonosai", "3/", "Közös tulajdonú üzletrész esetén a tulajdonosok adatai:", "TAlrovat_09_03", L::Both, R::Keep, true, D::TaxBirth},
    {"TtvCegf09_4", cKft, 7, "ÜzletrészenAlzálog", "4/", "Az üzletrészen alapított zálogjog alzálogjogának adatai:", "TAlrovat_09_04", L::Both, R::Keep, true, D::TaxBirth},
    {"TtvCegf10z_1", cZrt, 8, "RészvényesekAdatai", "1/", "A részvényes adatai:", "TAlrovat_10_01", L::Both, R::Keep, true, D::TaxBirth},
    {"TtvCegf10z_3", cZrt, 8, "Részvényátruházás", "3/", "A részvényátruházást az alapszabály korlátozza:", "TAlrovat_10_03", L::Both, R::Drop, false, D::None},
    {"TtvCegf10z_5", cZrt, 8, "NévreSzólóRészvények", "5/", "Névre szóló részvények:", "TAlrovat_10_05", L::Change, R::None, false, D::None},
    {"TtvCegf10z_6", cZrt, 8, "ÁtváltoztathatóKötvények", "6/", cConvertible, "TAlrovat_10_06", L::Both, R::Keep, false, D::None},
    {"TtvCegf10z_7", cZrt, 8, "JegyzésiJogotBiztosítóKötvények", "7/", cSubscription, "TAlrovat_10_07", L::Both, R::Keep, false, D::None},
    {"TtvCegf10z_9", cZrt, 8, "ÜgyvezetésTípusa", "9/", "Az ügyvezetés típusa:", "TAlrovat_10_09", L::Both, R::Drop, false, D::None},
    {"TtvCegf10z_10", cZrt, 8, "RészvényekSzámaNévértéke", "10/", "A részvények száma és névértéke:", "TAlrovat_10_10", L::Both, R::Keep, false, D::None},
    {"TtvCegf10ny_4", cNyrt, 9, "BemutatóraSzólóRészvények", "4/", "Bemutatóra szóló részvények:", "TAlrovat_10_04", L::Change, R::None, false, D::None},
    {"TtvCegf10ny_5", cNyrt, 9, "NévreSzólóRészvények", "5/", "Névre szóló részvények:", "TAlrovat_10_05", L::Change, R::None, false, D::None},
    {"TtvCegf10ny_6", cNyrt, 9, "ÁtváltoztathatóKötvények", "6/", cConvertible, "TAlrovat_10_06", L::Both, R::Keep, false, D::None},
    {"TtvCegf10ny_7", cNyrt, 9, "JegyzésiJogotBiztosítóKötvények", "7/", cSubscription, "TAlrovat_10_07", L::Both, R::Keep, false, D::None},
    {"TtvCegf10ny_8", cNyrt, 9, "HirdetményekKözzététele", "8/", cAnnouncements, "TAlrovat_10_08", L::Both, R::Keep, false, D::None},
    {"TtvCegf10ny_9", cNyrt, 9, "ÜgyvezetésTípusa", "9/", "Az ügyvezetés típusa:", "TAlrovat_10_09", L::Both, R::Drop, false, D::None},
    {"TtvCegf10ny_10", cNyrt, 9, "RészvényekSzámaNévértéke", "10/", "A részvények száma és névértéke:", "TAlrovat_10_10", L::Both, R::Keep, false, D::None},
    {"TtvCegf11_1", "Egyéni cég", 10, "Cégtulajdonos", "1/", "Az egyéni cég tagjának adatai:", "TAlrovat_11_01", L::Both, R::DropDateTop, false, D::TaxBirth},
    {"TtvCegf12_1", cKkv, 11, "KülföldiVállalkozásAdatai", "1/", "A külföldi vállalkozás adatai:", "TAlrovat_12_01", L::Both, R::DropDateTop, false, D::None},
    {"TtvCegf12_2", cKkv, 11, "KülföldiVállalkozástNyilvántartóHatóság", "2/", "A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság, illetve hatóság adatai:", "TAlrovat_12_02", L::Both, R::DropDateTop, false, D::None},
    {"TtvCegf12_3", cKkv, 11, "KülföldiVállalkozásKépviselője", "3/", "A külföldi vállalkozás képviseletére jogosult személy vagy szerv adatai:", "TAlrovat_12_03", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf16_1", "Vízgazdálkodási társulat", 15, "VízgazdálkodásiTársulatTípusa", "1/", "A társulat típusa:", "TAlrovat_16_01", L::Both, R::Drop, false, D::None},
    {"TtvCegf16_2", "Vízgazdálkodási társulat", 15, "VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai", "2/", "Az ellenőrző bizottsági/felügyelő bizottsági tagok adatai:", "TAlrovat_16_02", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf17_1", cFiok, 16, "KülföldiVállalkozásFióktelepeAdatai", "1/", "A külföldi vállalkozás / nemzetközi sportszervezet adatai:", "TAlrovat_17_01", L::Both, R::DropDateTop, false, D::None},
    {"TtvCegf17_2", cFiok, 16, "KülföldiVállalkozásFióktelepétNyilvántartóHatóság", "2/", "A külföldi vállalkozás / nemzetközi sportszervezet cégjegyzékét (nyilvántartását) vezető bíróság, illetve hatóság adatai:", "TAlrovat_17_02", L::Both, R::DropDateTop, false, D::None},
    {"TtvCegf17_3", cFiok, 16, "KülföldiVállalkozásFióktelepénekVezetőTisztségviselői", "3/", "A külföldi vállalkozás / nemzetközi sportszervezet képviseletére jogosult személy vagy szerv adatai:", "TAlrovat_17_03", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf17_4", cFiok, 16, "KülföldiVállalkozásFióktelepSportfióktelepMegjelölés", "4/", "Sportfióktelep megjelölés:", "TAlrovat_17_04", L::Registration, R::None, false, D::None},
    {"TtvCegf18_1", "Végrehajtói iroda", 17, "VégrehajtóIrodaTagjai", "1/", "A végrehajtói iroda tagjának/tagjainak adatai:", "TAlrovat_18_01", L::Change, R::Keep, false, D::Tax},
    {"TtvCegf18_2", "Végrehajtói iroda", 17, "VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai", "2/", "A végrehajtói iroda önálló bírósági végrehajtó tagjának/tagjainak adatai:", "TAlrovat_18_02", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf19_1", "Európai gazdasági egyesülés", 18, "EuGazdaságiEgyesülésTagjai", "1/", "A tag(ok) adatai:", "TAlrovat_19_01", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf19_2", "Európai gazdasági egyesülés", 18, "EuGazdaságiEgyesülésElőzőSzékhelyAdatai", "2/", cPreviousSeat, "TAlrovat_19_02", L::Registration, R::None, false, D::None},
    {"TtvCegf20_1", cEuRt, 19, "EuRtRészvényesekAdatai", "1/", "A részvényes adatai:", "TAlrovat_20_01", L::Both, R::Keep, false, D::TaxBirth},
    {"TtvCegf20_3", cEuRt, 19, "EuRtRészvény", "3/", "A részvények száma és névértéke:", "TAlrovat_20_03", L::Both, R::Keep, false, D::None},
    {"TtvCegf20_4", cEuRt, 19, "EuRtÁtváltoztathatóKötvény", "4/", cConvertible, "TAlrovat_20_04", L::Both, R::Keep, false, D::None},
    {"TtvCegf20_5", cEuRt, 19, "EuRtJegyzésiKötvény", "5/", cSubscription, "TAlrovat_20_05", L::Both, R::Keep, false, D::None},
    {"TtvCegf20_6", cEuRt, 19, "EuRtHirdetményekKözzététele", "6/", cAnnouncements, "TAlrovat_20_06", L::Both, R::Keep, false, D::None},
    {"TtvCegf20_7", cEuRt, 19, "EuRtElőzőSzékhelySzerintiAdatok", "7/", cPreviousSeat, "TAlrovat_20_07", L::Registration, R::None, false, D::None},
    {"TtvCegf20_8", cEuRt, 19, "EuRtÜgyvezetésTípusa", "8/", "Az ügyvezetés típusa:", "TAlrovat_20_08", L::Both, R::Drop, false, D::None},
    {"TtvCegf20_10", cEuRt, 19, "RészvényÁtruházás", "10/", "A részvényátruházást az alapszabály korlátozza:", "TAlrovat_20_10", L::Both, R::Drop, false, D::None},
    {"TtvCegf21_1", "Közjegyzői iroda", 20, "KözjegyzőiIrodaTagjai", "1/", "A közjegyzői iroda tagjainak adatai:", "TAlrovat_21_01", L::Both, R::Keep, false, D::Tax},
    {"TtvCegf22_1", cEgt, 21, "KülföldiSzékhelyűEuGazdaságiEgyesülés", "1/", "A külföldi székhelyű európai gazdasági egyesülés adatai:", "TAlrovat_22_01", L::Both, R::DropDateTop, false, D::None},
    {"TtvCegf22_2b", cEgt, 21, "KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete", "2/", cRepresentative, "TAlrovat_22_02", L::Registration, R::None, false, D::None},
    {"TtvCegf22_2v", cEgt, 21, "KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete", "2/", cRepresentative, "TAlrovat_22_02", L::Change, R::None, false, D::Tax},
    {"TtvCegf23_1", "Európai szövetkezet", 22, "EuSzövSzékhelyÁthelyezés", "1/", cPreviousSeat, "TAlrovat_23_01", L::Registration, R::None, false, D::None},
    {"TtvCegf23_2", "Európai szövetkezet", 22, "EuSzövÜgyvezetésTípusa", "2/", "Az ügyvezetés típusa:", "TAlrovat_23_02", L::Both, R::Drop, false, D::None},
};

// Fills the operations of sub-entry class T from the methods T really has: each requires test
// compiles its branch only when the call is valid, and an operation without its method stays null,
// so callers test before calling. The posted re-check hangs on AdjustTaxIdNeeded alone; a class
// with only AdjustBirthdateNeeded gets none. The adjusting operations use static_cast, which
// checks nothing at run time, so the sub-entry passed in has to be a T; IsInstance answers that
// question with dynamic_cast.
template<class T>
constexpr TCegfSubEntryOps OpsOf(const char *Name)
{
    TCegfSubEntryOps ops{Name, [](const TtvNodeHandler *h) { return dynamic_cast<const T *>(h) != nullptr; },
                         nullptr, nullptr, nullptr};
    if constexpr (requires(T *t) { t->AdjustTaxIdNeeded(true); }) {
        ops.AdjustTaxIdNeeded = [](TAlrovat *a, bool n) { static_cast<T *>(a)->AdjustTaxIdNeeded(n); };
        ops.PostDeletedChanged = [](TAlrovat *a, bool b) {
            PostDeletedChanged(static_cast<T *>(a), b ? TDeletedRecheck::TaxIdAndBirthdate : TDeletedRecheck::TaxId);
        };
    }
    if constexpr (requires(T *t) { t->AdjustBirthdateNeeded(true); })
        ops.AdjustBirthdateNeeded = [](TAlrovat *a, bool n) { static_cast<T *>(a)->AdjustBirthdateNeeded(n); };
    return ops;
}

// The macro makes the lookup name from the type itself, so the two cannot drift apart. That name
// has to equal the SubEntryClass text in sFamily, since CegfSubEntryOps compares the strings.
#define TV_OPS(T) OpsOf<T>(#T)
const TCegfSubEntryOps sOps[] = {
    TV_OPS(TAlrovat_01_01), TV_OPS(TAlrovat_01_02), TV_OPS(TAlrovat_03_01), TV_OPS(TAlrovat_06_01),
    TV_OPS(TAlrovat_06_02), TV_OPS(TAlrovat_07_01), TV_OPS(TAlrovat_08_01), TV_OPS(TAlrovat_09_01),
    TV_OPS(TAlrovat_09_02), TV_OPS(TAlrovat_09_03), TV_OPS(TAlrovat_09_04), TV_OPS(TAlrovat_10_01),
    TV_OPS(TAlrovat_10_03), TV_OPS(TAlrovat_10_04), TV_OPS(TAlrovat_10_05), TV_OPS(TAlrovat_10_06),
    TV_OPS(TAlrovat_10_07), TV_OPS(TAlrovat_10_08), TV_OPS(TAlrovat_10_09), TV_OPS(TAlrovat_10_10),
    TV_OPS(TAlrovat_11_01), TV_OPS(TAlrovat_12_01), TV_OPS(TAlrovat_12_02), TV_OPS(TAlrovat_12_03),
    TV_OPS(TAlrovat_16_01), TV_OPS(TAlrovat_16_02), TV_OPS(TAlrovat_17_01), TV_OPS(TAlrovat_17_02),
    TV_OPS(TAlrovat_17_03), TV_OPS(TAlrovat_17_04), TV_OPS(TAlrovat_18_01), TV_OPS(TAlrovat_18_02),
    TV_OPS(TAlrovat_19_01), TV_OPS(TAlrovat_19_02), TV_OPS(TAlrovat_20_01), TV_OPS(TAlrovat_20_03),
    TV_OPS(TAlrovat_20_04), TV_OPS(TAlrovat_20_05), TV_OPS(TAlrovat_20_06), TV_OPS(TAlrovat_20_07),
    TV_OPS(TAlrovat_20_08), TV_OPS(TAlrovat_20_10), TV_OPS(TAlrovat_21_01), TV_OPS(TAlrovat_22_01),
    TV_OPS(TAlrovat_22_02), TV_OPS(TAlrovat_23_01), TV_OPS(TAlrovat_23_02),
};
#undef TV_OPS

// Serves the constructor, which needs a row to initialise its reference member. The class name has
// to be in sFamily: the assertion checks this in debug builds, and the pointer is dereferenced
// right after it. The reference points into the static table, so it stays valid as long as the
// program runs.
const TCegfFamilyRow &RowOf(const char *ClassName)
{
    const TCegfFamilyRow *row = CegfFamilyRow(QString::fromLatin1(ClassName));
    Q_ASSERT(row);
    return *row;
}

// The first y below the widget, which is one more than QRect::bottom() gives: a widget at y 100
// with height 20 yields 120, not 119. As a frame height it therefore just contains the widget.
int Bottom(const QWidget *W)
{
    return W->y() + W->height();
}

} // namespace

std::span<const TCegfFamilyRow> CegfFamily()
{
    return sFamily;
}

// Compares the whole name, case included, and returns null for a name that has no row. The pointer
// leads into the static table, so the caller must not delete it.
const TCegfFamilyRow *CegfFamilyRow(const QString &ClassName)
{
    for (const TCegfFamilyRow &row : sFamily)
        if (ClassName == QLatin1String(row.ClassName))
            return &row;
    return nullptr;
}

// Null means that the sub-entry class has no entry in sOps. TtvCegfSection accepts that and leaves
// out the tax number and birth date steps.
const TCegfSubEntryOps *CegfSubEntryOps(const char *ClassName)
{
    for (const TCegfSubEntryOps &ops : sOps)
        if (qstrcmp(ops.ClassName, ClassName) == 0)
            return &ops;
    return nullptr;
}

// --- TtvCegfSection

TtvCegfSection::TtvCegfSection(QWidget *AOwner, const char *ClassName, const TCegfLayout &Layout)
    : TtvBSection(AOwner), FFamily(RowOf(ClassName)), FLayout(Layout), FOps(CegfSubEntryOps(FFamily.SubEntryClass))
{
    // FOps is looked up with FFamily.SubEntryClass, so FFamily has to be declared before FOps in
    // the class: members are initialised in the order of their declaration, whatever the order of
    // the initialiser list.
    setObjectName(QString::fromLatin1(ClassName));
    SetSectionNumber(QString::fromLatin1(FFamily.Number));
    // The frame never starts lower than the left box's minimum of 75: a content height of 40 gives
    // 75, one of 130 stays 130. BuildStandardControls adds its own line below this later.
    resize(700, std::max(75, Layout.ContentHeight));
    if (Layout.OwnHeading) {
        tvLabel2 = new TtvLabel(this);
        tvLabel2->setObjectName(QStringLiteral("tvLabel2"));
        tvLabel2->setText(QString::fromUtf8(FFamily.Title));
        QFont bold = tvLabel2->font();
        bold.setBold(true);
        tvLabel2->setFont(bold);
        tvLabel2->setWordWrap(true);
        tvLabel2->setGeometry(84, 6, 585, 20);
    }
    BuildCegfRows(this, Layout.Rows);
    // A heading of two lines pushes the rows down.
    if (tvLabel2) {
        // The heading was laid out 20 high at y 6. If its text needs 36 at this width, delta is
        // 16: the controls from y 26 down move by 16, the label grows to 36 and the frame becomes
        // 16 taller. The move has to come before the label is resized, because the old bottom edge
        // of the label marks where the rows begin; taken afterwards it would be 42 and could miss
        // the first row.
        const int needed = tvLabel2->heightForWidth(tvLabel2->width());
        if (needed > tvLabel2->height()) {
            const int delta = needed - tvLabel2->height();
            MoveControlsVerticallyFromPos(tvLabel2->y() + tvLabel2->height(), delta);
            tvLabel2->resize(tvLabel2->width(), needed);
            resize(width(), height() + delta);
        }
    }
    // Comes after the heading correction because it takes the frame's current height as the top of
    // its line; built earlier, the line would have to be moved with the rows.
    BuildStandardControls();
    // A pooled frame keeps its continue box from the start.
    if (FFamily.Pooled && ContinueBox)
        SetContinueCheckbox(ContinueBox);
}

void TtvCegfSection::BuildStandardControls()
{
    // The standard controls go below everything built so far, on one line. A layout of None adds
    // nothing and keeps the height; Full adds date, deleted box and continue box; ContinueOnly
    // skips the middle block and adds just the continue box.
    const int top = height();
    if (FLayout.Standard == TCegfStandard::None)
        return;
    if (FLayout.Standard == TCegfStandard::Full) {
        ChangeDateLabel = new TtvLabel(this);
        ChangeDateLabel->setObjectName(QString::fromLatin1(FLayout.DateLabelName));
        ChangeDateLabel->setText(QStringLiteral("A változás időpontja:"));
        ChangeDateLabel->setGeometry(84, top + 8, 170, 18);
        ChangeDate = new TtvDate(this);
        ChangeDate->setObjectName(QString::fromLatin1(FLayout.DateName));
        ChangeDate->move(260, top);
        DeletedBox = new TtvCheckBox(this);
        DeletedBox->setObjectName(QString::fromLatin1(FLayout.DeletedName));
        DeletedBox->SetCaption(QStringLiteral("Törölve:"));
        DeletedBox->SetTxtChecked(QStringLiteral("true"));
        DeletedBox->SetTxtUnchecked(QStringLiteral("false"));
        DeletedBox->SetAlignment(taRightJustify);
        DeletedBox->setGeometry(470, top + 6, 100, 20);
        // Only rows that name a re-check listen to the box. For a row such as TtvCegf01_1, with
        // None in that column, ticking it starts nothing here.
        if (FFamily.Deleted != TCegfDeleted::None)
            DeletedBox->SetOnCheckChanged([this](QObject *) { PostDeletedChanged(); });
    }
    ContinueBox = new TtvCheckBox(this);
    ContinueBox->setObjectName(QString::fromLatin1(FLayout.ContinueName));
    ContinueBox->SetCaption(QStringLiteral("Folytatás:"));
    ContinueBox->SetAlignment(taRightJustify);
    ContinueBox->setGeometry(580, top + 6, 114, 20);
    // The line is as high as the date control, or 26 when there is none, with 4 pixels below it.
    // With top at 120 and only the continue box, the frame becomes 150 high.
    resize(width(), top + (ChangeDate ? ChangeDate->height() : 26) + 4);
}

// Looks at direct children only, so a control of the same name nested inside another one is not
// returned. Radio button groups get a lookup of their own by type, made when no widget has the
// name; null means that neither search found anything.
QObject *TtvCegfSection::Control(const char *Name) const
{
    const QString name = QString::fromLatin1(Name);
    if (QObject *w = findChild<QWidget *>(name, Qt::FindDirectChildrenOnly))
        return w;
    return findChild<TtvRadioButtonGroup *>(name, Qt::FindDirectChildrenOnly);
}

// Searches for widgets only, unlike Control, which also finds radio button groups. A name that is
// not there, or was freed before, gives null, and deleting null does nothing.
void TtvCegfSection::FreeControl(const char *Name)
{
    delete findChild<QWidget *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// Looked up again on each call and not stored, so it always belongs to the node bound at that
// moment. The result can be null, and callers test it.
TtvNodeHandler *TtvCegfSection::ChangeDateHandler() const
{
    return HandlerAt(NodeHandler(), QStringLiteral("VáltozásIdőpontja"));
}

// The inherited call comes first because it fetches Törölve, which is bound further down.
// BeforeAssignRows and AfterAssignRows enclose the work: the first runs before the rows are bound,
// the second when the standard controls and the tax number and birth date adjustments are done.
void TtvCegfSection::AssignControls()
{
    TtvBSection::AssignControls();
    TtvNodeHandler *handler = NodeHandler();
    BeforeAssignRows();
    AssignCegfRows(this, FLayout.Rows, handler);
    // Shaping frees controls and cannot be undone, so it runs once, on the first binding that has
    // a handler; a binding without one leaves it for later. It stands before the standard controls
    // are bound so that the freed ones are already null there.
    if (!FShapeAdjusted && handler) {
        FShapeAdjusted = true;
        AdjustDocumentType();
    }
    const TDocumentType kind = handler ? handler->DocumentType() : dtNone;
    // A row with TCegfReg::None keeps all its controls in a registration too, so they are bound
    // for any document type as long as there is a handler. For a Full layout in a registration,
    // Keep falls to the second branch and binds just the continue box, while Drop and DropDateTop
    // bind nothing, their controls being gone.
    const bool changeControls = kind == dtChange || (FFamily.Reg == TCegfReg::None && handler);
    if (changeControls && FLayout.Standard == TCegfStandard::Full) {
        if (TtvNodeHandler *date = ChangeDateHandler(); date && ChangeDate)
            date->SetXMLInputControl(ChangeDate);
        if (Törölve && DeletedBox)
            Törölve->SetXMLInputControl(DeletedBox);
        SetContinueCheckbox(ContinueBox);
    } else if (FFamily.Reg == TCegfReg::Keep || FLayout.Standard == TCegfStandard::ContinueOnly) {
        SetContinueCheckbox(ContinueBox);
    }
    // The tax number step depends only on the sub-entry class having the method, while the birth
    // date step also needs TaxBirth in the row. TtvCegf07_1 has Tax there, so its birth date
    // requirement is left alone even if the class could adjust it. The operations cast without a
    // test, so the bound sub-entry must be of the row's SubEntryClass.
    if (TAlrovat *alrovat = Alrovat(); alrovat && FOps) {
        if (FOps->AdjustTaxIdNeeded)
            FOps->AdjustTaxIdNeeded(alrovat, false);
        if (FFamily.Deleted == TCegfDeleted::TaxBirth && FOps->AdjustBirthdateNeeded)
            FOps->AdjustBirthdateNeeded(alrovat, false);
    }
    AfterAssignRows();
}

void TtvCegfSection::UnassignControls()
{
    // The date and deleted nodes are released only if they still point at this frame's own
    // control; when another control has been attached to the node meanwhile, that link is left
    // intact. This has to happen before the inherited call, which sets Törölve to null, and the
    // rows are likewise released while NodeHandler() can still be asked for.
    if (TtvNodeHandler *date = ChangeDateHandler(); date && ChangeDate)
        if (date->XMLInputControl() == static_cast<ItvXMLInputControl *>(ChangeDate.data()))
            date->SetXMLInputControl(nullptr);
    if (Törölve && DeletedBox && Törölve->XMLInputControl() == static_cast<ItvXMLInputControl *>(DeletedBox.data()))
        Törölve->SetXMLInputControl(nullptr);
    BeforeUnassignRows();
    UnassignCegfRows(this, FLayout.Rows, NodeHandler());
    TtvBSection::UnassignControls();
    // The inherited unbinding lets go of the continue box; a pooled frame keeps it.
    if (FFamily.Pooled && ContinueBox)
        SetContinueCheckbox(ContinueBox);
}

// Frees the rows a registration does not show and closes the gap they leave. Null names in the
// list are skipped, and a negative RegistrationMoveFrom means that nothing moves. With a start of
// 60 and a rise of 26, a control at y 90 goes up to 64.
void TtvCegfSection::FreeRegistrationRows()
{
    for (const char *name : FLayout.RegistrationFree)
        if (name)
            FreeControl(name);
    if (FLayout.RegistrationMoveFrom >= 0)
        MoveControlsVerticallyFromPos(FLayout.RegistrationMoveFrom, -FLayout.RegistrationRise);
}

// Expects a bound handler, which AssignControls has tested. Change requests and layouts without
// the full set of standard controls keep the shape they were built with.
void TtvCegfSection::AdjustDocumentType()
{
    if (NodeHandler()->DocumentType() != dtRegistration || FLayout.Standard != TCegfStandard::Full)
        return;
    switch (FFamily.Reg) {
    case TCegfReg::Keep: {
        FreeRegistrationRows();
        // Read after FreeRegistrationRows, which may have moved the date up, and before the date
        // is deleted. The continue box then takes over that line: with the date at 150 and a box
        // 20 high, the frame ends at 170.
        const int dateTop = ChangeDate ? ChangeDate->y() : height();
        delete ChangeDateLabel.data();
        delete ChangeDate.data();
        delete DeletedBox.data();
        if (ContinueBox) {
            ContinueBox->move(ContinueBox->x(), dateTop);
            resize(width(), Bottom(ContinueBox));
        }
        break;
    }
    case TCegfReg::Drop:
    case TCegfReg::DropDateTop: {
        FreeRegistrationRows();
        const int dateTop = ChangeDate ? ChangeDate->y() : height();
        delete ChangeDateLabel.data();
        delete ChangeDate.data();
        delete DeletedBox.data();
        delete ContinueBox.data();
        // Drop shrinks the frame to its minimum height whatever its rows take, while DropDateTop
        // cuts it where the date line began. With the date at 140 and a minimum of 75, Drop gives
        // 75 and DropDateTop 140; with the date at 60 both give 75.
        resize(width(), FFamily.Reg == TCegfReg::Drop ? minimumHeight() : std::max(minimumHeight(), dateTop));
        break;
    }
    case TCegfReg::None:
        break;
    }
}

// The operation is null for sub-entry classes without AdjustTaxIdNeeded, and IsInstance guards the
// unchecked cast inside it. The flag picks the extent of the re-check: TtvCegf03_1 has TaxBirth
// and gets tax number and birth date, TtvCegf07_1 has Tax and gets the tax number alone.
void TtvCegfSection::PostDeletedChanged()
{
    // The box reports the change before it writes its value: the re-check runs after the
    // event, on the sub-entry shown now, even if the frame is rebound in between.
    if (TAlrovat *alrovat = Alrovat(); alrovat && FOps && FOps->PostDeletedChanged && FOps->IsInstance(alrovat))
        FOps->PostDeletedChanged(alrovat, FFamily.Deleted == TCegfDeleted::TaxBirth);
}

// Pairs the name of each frame class with its stripe class, in the order of sFamily. The array is
// local and static, so it is filled on the first call and not during program start, and the
// returned span stays valid afterwards. A new frame class needs an entry here and a row in sFamily
// under the same name; a new sub-entry class also needs its line in sOps, or the frame works
// without the tax number and birth date steps.
std::span<const std::pair<const char *, TtvStripeClass>> CegfPanelClasses()
{
    static const std::pair<const char *, TtvStripeClass> classes[] = {
        {"TtvCegf01_1", TtvCegf01_1::StaticStripeClass()},
        {"TtvCegf01_2", TtvCegf01_2::StaticStripeClass()},
        {"TtvCegf03_1", TtvCegf03_1::StaticStripeClass()},
        {"TtvCegf06_1", TtvCegf06_1::StaticStripeClass()},
        {"TtvCegf06_2", TtvCegf06_2::StaticStripeClass()},
        {"TtvCegf07_1", TtvCegf07_1::StaticStripeClass()},
        {"TtvCegf08_1", TtvCegf08_1::StaticStripeClass()},
        {"TtvCegf09_1", TtvCegf09_1::StaticStripeClass()},
        {"TtvCegf09_2", TtvCegf09_2::StaticStripeClass()},
        {"TtvCegf09_3", TtvCegf09_3::StaticStripeClass()},
        {"TtvCegf09_4", TtvCegf09_4::StaticStripeClass()},
        {"TtvCegf10z_1", TtvCegf10z_1::StaticStripeClass()},
        {"TtvCegf10z_3", TtvCegf10z_3::StaticStripeClass()},
        {"TtvCegf10z_5", TtvCegf10z_5::StaticStripeClass()},
        {"TtvCegf10z_6", TtvCegf10z_6::StaticStripeClass()},
        {"TtvCegf10z_7", TtvCegf10z_7::StaticStripeClass()},
        {"TtvCegf10z_9", TtvCegf10z_9::StaticStripeClass()},
        {"TtvCegf10z_10", TtvCegf10z_10::StaticStripeClass()},
        {"TtvCegf10ny_4", TtvCegf10ny_4::StaticStripeClass()},
        {"TtvCegf10ny_5", TtvCegf10ny_5::StaticStripeClass()},
        {"TtvCegf10ny_6", TtvCegf10ny_6::StaticStripeClass()},
        {"TtvCegf10ny_7", TtvCegf10ny_7::StaticStripeClass()},
        {"TtvCegf10ny_8", TtvCegf10ny_8::StaticStripeClass()},
        {"TtvCegf10ny_9", TtvCegf10ny_9::StaticStripeClass()},
        {"TtvCegf10ny_10", TtvCegf10ny_10::StaticStripeClass()},
        {"TtvCegf11_1", TtvCegf11_1::StaticStripeClass()},
        {"TtvCegf12_1", TtvCegf12_1::StaticStripeClass()},
        {"TtvCegf12_2", TtvCegf12_2::StaticStripeClass()},
        {"TtvCegf12_3", TtvCegf12_3::StaticStripeClass()},
        {"TtvCegf16_1", TtvCegf16_1::StaticStripeClass()},
        {"TtvCegf16_2", TtvCegf16_2::StaticStripeClass()},
        {"TtvCegf17_1", TtvCegf17_1::StaticStripeClass()},
        {"TtvCegf17_2", TtvCegf17_2::StaticStripeClass()},
        {"TtvCegf17_3", TtvCegf17_3::StaticStripeClass()},
        {"TtvCegf17_4", TtvCegf17_4::StaticStripeClass()},
        {"TtvCegf18_1", TtvCegf18_1::StaticStripeClass()},
        {"TtvCegf18_2", TtvCegf18_2::StaticStripeClass()},
        {"TtvCegf19_1", TtvCegf19_1::StaticStripeClass()},
        {"TtvCegf19_2", TtvCegf19_2::StaticStripeClass()},
        {"TtvCegf20_1", TtvCegf20_1::StaticStripeClass()},
        {"TtvCegf20_3", TtvCegf20_3::StaticStripeClass()},
        {"TtvCegf20_4", TtvCegf20_4::StaticStripeClass()},
        {"TtvCegf20_5", TtvCegf20_5::StaticStripeClass()},
        {"TtvCegf20_6", TtvCegf20_6::StaticStripeClass()},
        {"TtvCegf20_7", TtvCegf20_7::StaticStripeClass()},
        {"TtvCegf20_8", TtvCegf20_8::StaticStripeClass()},
        {"TtvCegf20_10", TtvCegf20_10::StaticStripeClass()},
        {"TtvCegf21_1", TtvCegf21_1::StaticStripeClass()},
        {"TtvCegf22_1", TtvCegf22_1::StaticStripeClass()},
        {"TtvCegf22_2b", TtvCegf22_2b::StaticStripeClass()},
        {"TtvCegf22_2v", TtvCegf22_2v::StaticStripeClass()},
        {"TtvCegf23_1", TtvCegf23_1::StaticStripeClass()},
        {"TtvCegf23_2", TtvCegf23_2::StaticStripeClass()},
    };
    return classes;
}

} // namespace tv::request

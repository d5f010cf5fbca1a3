/*
 * Builds the numbered sections of the data sheets from static row tables and ties their boxes to
 * XML elements. Sections 1 to 3 derive from TtvDataSheetSection: its constructor builds the rows
 * and fits the height, and AssignControls later calls AssignContent, which binds the boxes and
 * names the element whose state the icon follows. Sections 5 and 9 derive from TtvSection
 * directly, and there UnassignControls lets go of what AssignControls bound. Element paths often
 * depend on the document type, so binding can happen only once a node handler is present.
 */
#include "request/view/Utv4DataSheetPanels.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Panel.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4XMLLabel.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/view/Utv4Address.h"

namespace tv::request {

namespace {

using K = TtvPanelControl;

// Shared by the hints of sections 1V1 and 2.
const char *const sNotYetRegistered = "Ezt a rovatot csak a cégjegyzékbe már bejegyzett cégeknek kell kitölteniük.";

// The paths start at the sheet's element, and the rows that have one are bound by BindRows. All of
// them lie below EljárásAdatai, the element that TtvAdatlap1B lets the icon follow.
const TtvPanelRow s1B[] = {
    {K::WrapLabel, "tvLabel2", "Ha a cég névfoglalással élt, akkor adja meg a cégbíróság határozatának számát:",
     {84, 6, 400, 34}},
    {K::FirmRegNo, "tvFirmRegNo1", "", {493, 8, 0, 0}, "EljárásAdatai/NévfoglalásiHatározat"},
    {K::CheckBox, "tvCheckBox1",
     "A cég létesítő okirata szerződésminta alapján készült, egyszerűsített eljárás lefolytatását kéri:",
     {84, 44, 556, 36}, "EljárásAdatai/Szerződésminta"},
    {K::Info, "tvInfo1",
     "Jelölje x-szel, ha a közkereseti társaság, a betéti társaság, a korlátolt\n"
     "felelősségű társaság vagy a zártkörűen működő részvénytársaság létesítő\n"
     "okirata szerződésminta alapján készült és a 2006. évi V. törvény 48. §-a\n"
     "alapján egyszerűsített cégeljárás lefolytatását kéri.",
     {650, 54, 0, 0}},
    {K::WrapLabel, "tvLabel3",
     "Amennyiben a cég ismételten bejegyzési kérelmet nyújt be, tüntesse fel a cég cégjegyzékszámát:",
     {84, 86, 400, 34}},
    {K::FirmRegNo, "tvFirmRegNo2", "", {493, 88, 0, 0}, "EljárásAdatai/Cégjegyzékszám"},
    {K::Info, "tvInfo2",
     "Tüntesse fel az eredeti kérelem folytán kapott cégjegyzékszámot,\n"
     "ha a kérelmet elutasító végzés közlését követően ismételten bejegyzési\n"
     "kérelmet terjeszt elő.",
     {654, 93, 0, 0}},
    {K::CheckBox, "tvCheckBox2",
     "Átalakulás, egyesülés, szétválás bejegyzésének kérelme esetén az új adatok, illetőleg a módosuló adatok "
     "változásának időpontját az átalakulás, egyesülés, szétválás napjával kéri bejegyezni:",
     {84, 124, 556, 54}, "EljárásAdatai/ÁtalakulásNapja"},
    {K::Info, "tvInfo3",
     "Átalakulás, egyesülés, szétválás esetén az egyes rovatoknál a kezdő\n"
     "időpontot, valamint a változások időpontját nem kell kitölteni,\n"
     "a 16. rovat egyértelmű kitöltése azonban szükséges.",
     {650, 143, 0, 0}},
    {K::CheckBox, "tvCheckBox4", "Az online alapított cég cégbejegyzési eljárásának feltételei fennállnak:",
     {84, 184, 556, 26}, "EljárásAdatai/OnlineEljárás"},
};

// The number box has no path here because TtvAdatlap1V1::AssignContent binds it by hand.
const TtvPanelRow s1V1[] = {
    {K::Label, "tvLabel2", "A cég cégjegyzékszáma:", {84, 12, 190, 18}},
    {K::FirmRegNo, "tvFirmRegNo1", "", {280, 8, 0, 0}},
    {K::Info, "tvInfo1", sNotYetRegistered, {445, 13, 0, 0}},
};

// The path "." binds the box to the section's own element instead of a child; RowHandler resolves
// it.
const TtvPanelRow s1V2[] = {
    {K::WrapLabel, "tvLabel2", "Ha a cég névfoglalással élt, akkor adja meg a cégbíróság határozatának számát:",
     {84, 4, 400, 34}},
    {K::FirmRegNo, "tvFirmRegNo1", "", {500, 8, 0, 0}, "."},
};

const TtvPanelRow s1V3[] = {
    {K::CheckBox, "tvCheckBox1", "A Ctv. 50. § (2b) bekezdése szerinti eljárás lefolytatását kéri.", {84, 12, 556, 26},
     "."},
    {K::Info, "tvInfo1",
     "Jelölje X-szel, ha a Ctv. 50. § (2b) bekezdése\n"
     "szerinti eljárás lefolytatását kéri.",
     {650, 17, 0, 0}},
};

const TtvPanelRow s1V4[] = {
    {K::CheckBox, "tvCheckBox1",
     "Amennyiben a cég ismételten változásbejegyzési kérelmet nyújt be, ennek tényét tüntesse fel:",
     {84, 8, 556, 26}, "."},
    {K::Info, "tvInfo1",
     "Jelölje X-szel, ha az eredetileg benyújtott változásbejegyzési kérelem érdemi\n"
     "vizsgálat nélküli elutasítása folytán a cég ismételten változásbejegyzési\n"
     "kérelmet terjeszt elő.",
     {650, 13, 0, 0}},
};

const TtvPanelRow s1V5[] = {
    {K::CheckBox, "tvCheckBox1",
     "Átalakulás, egyesülés, szétválás bejegyzésének kérelme esetén az új adatok, illetőleg a módosuló adatok "
     "változásának időpontját az átalakulás, az egyesülés, a szétválás napjával kéri bejegyezni",
     {84, 2, 556, 54}, "."},
    {K::Info, "tvInfo1",
     "Átalakulás, egyesülés, szétválás esetén az egyes rovatoknál a kezdő\n"
     "időpontot, valamint a változások időpontját nem kell kitölteni,\n"
     "a 16. és 22. rovatok egyértelmű kitöltése azonban szükséges.",
     {650, 21, 0, 0}},
};

const TtvPanelRow s1V6[] = {
    {K::CheckBox, "tvCheckBox1",
     "Korlátolt felelősségű társaság esetében amennyiben a kérelem a társaság jegyzett tőkéjének módosítására "
     "vonatkozó kérelmet tartalmaz, vagy a kérelemhez csatolt létesítő okirat cégjegyzék adatot nem érintő "
     "módosítást tartalmaz, ennek tényét tüntesse fel",
     {84, 4, 585, 76}, "."},
};

// Unlike the other change sections, this one holds three statements, so each box names its own
// child element.
const TtvPanelRow s1V7[] = {
    {K::CheckBox, "tvCheckBox1",
     "Amennyiben a 2006. évi V. törvény 52. § (1)-(2) bekezdés szerinti változásbejegyzési kérelmet nyújt be, "
     "ennek tényét tüntesse fel:",
     {84, 4, 585, 40}, "RtTőzsdeiBevezetés"},
    {K::CheckBox, "tvCheckBox2",
     "Amennyiben a 2006. évi V. törvény 52. § (3) bekezdés szerinti mellékleteket nyújtja be, és nem alkalmazandó az "
     "52. § (5) bekezdése, ennek tényét tüntesse fel:",
     {84, 48, 585, 54}, "RtTőzsdeiBevezetésIgazolása"},
    {K::CheckBox, "tvCheckBox3",
     "Az online alapított cég cégbejegyzési (változásbejegyzési) eljárásának feltételei fennállnak:",
     {84, 106, 585, 28}, "OnlineEljárás"},
};

// The memo has no path: where the name is stored depends on the document type, which
// TtvAdatlap2::AssignContent looks up.
const TtvPanelRow s2[] = {
    {K::Label, "tvLabel2", "A cég elnevezése:", {84, 5, 130, 18}},
    {K::Info, "tvInfo1", sNotYetRegistered, {216, 6, 0, 0}},
    {K::Memo, "tvMemo1", "", {84, 24, 585, 64}},
};

// The numbering starts at tvLabel2 because TtvAdatlap5Base makes tvLabel1 itself. Its paths are
// resolved from the sheet component, not from the section's handler.
const TtvPanelRow s5[] = {
    {K::Label, "tvLabel2", "A befizetett költségtérítés:", {84, 46, 190, 18}},
    {K::NumEdit, "tvNumEdit1", "", {280, 42, 150, 26}, "KöltségtérítésÖsszeg", 15},
    {K::Label, "tvLabel4", "Ft", {436, 46, 20, 18}},
    {K::Label, "tvLabel3", "Az illeték összege:", {84, 74, 190, 18}},
    {K::NumEdit, "tvNumEdit2", "", {280, 70, 150, 26}, "IlletékÖsszeg", 15},
    {K::Label, "tvLabel5", "Ft", {436, 74, 20, 18}},
};

// The legal representative's boxes, inside the disabled panel.
const TtvPanelRow s9Boxes[] = {
    {K::Label, "tvLabel3", "Neve:", {84, 8, 190, 18}},
    {K::Edit, "tvEdit1", "", {280, 4, 389, 26}, "JogiKépviselőAdatai/Név"},
    {K::Label, "tvLabel4", "Munkáltató neve:", {84, 38, 190, 18}},
    {K::Edit, "tvEdit7", "", {280, 34, 389, 26}, "JogiKépviselőAdatai/MunkáltatóNeve"},
    {K::Label, "tvLabel5", "Irodájának címe:", {84, 68, 190, 18}},
    {K::ZipNo, "tvZipNoHandler1", "Irányítószám", {280, 64, 0, 0}, "JogiKépviselőAdatai/TagoltCím/Irsz"},
    {K::Edit, "tvEdit2", "", {340, 64, 329, 26}, "JogiKépviselőAdatai/TagoltCím/Hely"},
    {K::Label, "tvLabel6", "város,", {340, 90, 60, 12}, "", 0, nullptr, nullptr, true, dtNone, 7},
    {K::Label, "tvLabel7", "község", {340, 101, 60, 12}, "", 0, nullptr, nullptr, true, dtNone, 7},
    {K::Edit, "tvEdit3", "", {280, 116, 280, 26}, "JogiKépviselőAdatai/TagoltCím/Terület"},
    {K::Label, "tvLabel8", "út", {280, 142, 60, 12}, "", 0, nullptr, nullptr, true, dtNone, 7},
    {K::Label, "tvLabel9", "utca", {280, 153, 60, 12}, "", 0, nullptr, nullptr, true, dtNone, 7},
    {K::Edit, "tvEdit4", "", {570, 116, 99, 26}, "JogiKépviselőAdatai/TagoltCím/Hsz"},
    {K::Label, "tvLabel10", "házszám", {570, 142, 60, 12}, "", 0, nullptr, nullptr, true, dtNone, 7},
    {K::Label, "tvLabel11", "hrsz.", {570, 153, 60, 12}, "", 0, nullptr, nullptr, true, dtNone, 7},
    {K::Label, "tvLabel12", "E-mail:", {84, 172, 190, 18}},
    {K::Edit, "tvEdit5", "", {280, 168, 389, 26}, "JogiKépviselőAdatai/E-mail"},
    {K::Label, "tvLabel13", "Telefon:", {84, 202, 190, 18}},
    {K::Edit, "tvEdit6", "", {280, 198, 200, 26}, "JogiKépviselőAdatai/Telefon"},
    {K::Label, "tvLabel14", "Kamarai azonosító szám:", {84, 232, 190, 18}},
    {K::Edit, "tvEdit8", "", {280, 228, 200, 26}, "JogiKépviselőAdatai/KamaraiAzonosítóSzám"},
};

// Plain labels without paths, so this table is only built and never assigned.
const TtvPanelRow s9Signature[] = {
    {K::Label, "tvLabel15", "Dátum: ...............................................", {84, 6, 300, 18}},
    {K::Label, "tvLabel16", "......................................................", {420, 6, 249, 18}},
    {K::Label, "tvLabel17", "jogi képviselő aláírása", {420, 22, 249, 18}},
};

// The handler itself: a row path of "." binds the frame's own element.
TtvNodeHandler *RowHandler(TtvNodeHandler *Handler, const char *Path)
{
    // Only the exact one-character path counts; a longer path that begins with a dot goes to
    // HandlerAt like any other.
    if (Path[0] == '.' && Path[1] == '\0')
        return Handler;
    return HandlerAt(Handler, QString::fromUtf8(Path));
}

// Looks each control up by its object name, so a row's name has to be unique among the frame's
// direct children. A row is passed over when its control is gone, is no XML input control, or has
// no handler.
void BindRows(QWidget *Frame, TtvPanelTable Rows, TtvNodeHandler *Handler)
{
    for (const TtvPanelRow &row : Rows) {
        // Path is read without a null test, so a row without a binding needs an empty string, not
        // a null pointer.
        if (!*row.Path)
            continue;
        auto *control = dynamic_cast<ItvXMLInputControl *>(
            Frame->findChild<QWidget *>(QString::fromLatin1(row.ObjectName), Qt::FindDirectChildrenOnly));
        if (TtvNodeHandler *handler = RowHandler(Handler, row.Path); control && handler)
            handler->SetXMLInputControl(control);
    }
}

// The statement boxes of the procedure data: caption first, the box after it; the
// elements hold "igen" or "nem".
void StatementBoxes(QWidget *Frame)
{
    // Takes in every check box placed directly on the frame, whichever row made it; a box in a
    // nested stripe keeps its own look and texts.
    for (TtvCheckBox *box : Frame->findChildren<TtvCheckBox *>(Qt::FindDirectChildrenOnly)) {
        box->SetAlignment(taLeftJustify);
        box->SetWordWrap(true);
        box->SetTxtChecked(QStringLiteral("igen"));
        box->SetTxtUnchecked(QStringLiteral("nem"));
    }
}

// The frame owns the icon. Its name is the same in each section, which does no harm as each has a
// frame of its own.
TtvStatusThumbnail *MakeIcon(QWidget *Frame, const QPoint &At)
{
    auto *icon = new TtvStatusThumbnail(Frame);
    icon->setObjectName(QStringLiteral("tvStatusThumbnail1"));
    icon->move(At);
    return icon;
}

} // namespace

// --- TtvDataSheetSection

TtvDataSheetSection::TtvDataSheetSection(QWidget *AOwner, int Height, TtvPanelTable Rows, bool IconToLabel)
    : TtvBSection(AOwner), FRows(Rows), FIconToLabel(IconToLabel)
{
    // Clears a minimum height the base may have set, which would otherwise stop the low sections,
    // such as the 42 of 1V1, from getting their size.
    setMinimumHeight(0);
    resize(680, Height);
    BuildPanel(this, Rows);
    StatementBoxes(this);
    // Comes last because StatementBoxes has just turned word wrap on. The designed height grows by
    // what the captions needed: 219 with a result of 20 becomes 239.
    resize(680, Height + FitWrappedCaptions(this, Rows));
}

// Gives null for an unknown name. The constructors cast the result statically, so the kind of a
// row and the cast that uses it must be changed together.
QWidget *TtvDataSheetSection::Control(const char *Name) const
{
    return findChild<QWidget *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// The order matters: the content is bound first, then the icon takes its height from tvLabel1, and
// only after that is the label deleted. The base's labels and number box are not used by these
// sections.
void TtvDataSheetSection::AssignControls()
{
    TtvBSection::AssignControls();
    AssignContent();
    if (FIconToLabel && tvLabel1)
        SetThumbnailPosition({tvStatusThumbnail1->x(), tvLabel1->y()});
    delete tvLabel1;
    // Reset so that a second assignment skips the icon step instead of reading a deleted label.
    tvLabel1 = nullptr;
    delete tvXMLLabel1.data();
    delete tvNumEdit1.data();
}

void TtvDataSheetSection::AssignContent()
{
    BindRows(this, FRows, NodeHandler());
}

// Moves the icon's subscription from the old element to the new one, so it is never registered
// with two. Null just ends the subscription.
void TtvDataSheetSection::FollowState(TtvNodeHandler *Element)
{
    // Assigning the same element again must not register the icon twice.
    if (FIconSource == Element)
        return;
    if (FIconSource)
        FIconSource->RemoveStateChangeNotification(tvStatusThumbnail1);
    FIconSource = Element;
    if (Element)
        Element->StateChangeNotification(tvStatusThumbnail1);
    PlaceStateIcon();
}

// --- 1B, 1V1 to 1V7

TtvAdatlap1B::TtvAdatlap1B(QWidget *AOwner) : TtvDataSheetSection(AOwner, 219, s1B, true) {}

// The rows are bound from the sheet's element, but the icon and the section stand for
// EljárásAdatai, the parent of all the bound values.
void TtvAdatlap1B::AssignContent()
{
    TtvDataSheetSection::AssignContent();
    TtvNodeHandler *eljárás = HandlerAt(NodeHandler(), QStringLiteral("EljárásAdatai"));
    FollowState(eljárás);
    SetSectionNodeHandler(eljárás);
}

TtvAdatlap1V1::TtvAdatlap1V1(QWidget *AOwner) : TtvDataSheetSection(AOwner, 42, s1V1)
{
    tvInfo1 = static_cast<TtvInfo *>(Control("tvInfo1"));
}

void TtvAdatlap1V1::AssignContent()
{
    TtvNodeHandler *handler = NodeHandler();
    if (!handler)
        return;
    // Control returns a plain QWidget, so the cast restores the type that SetXMLInputControl can
    // accept.
    handler->SetXMLInputControl(static_cast<TFramedBoxes *>(Control("tvFirmRegNo1")));
    SetSectionNodeHandler(handler);
    // On a change sheet the icon follows the number and the hint stays. For other document types
    // the hint is deleted and the icon follows nothing.
    if (handler->DocumentType() == dtChange)
        FollowState(handler);
    else
        delete tvInfo1.data();
}

TtvAdatlap1V2::TtvAdatlap1V2(QWidget *AOwner) : TtvDataSheetSection(AOwner, 42, s1V2) {}
TtvAdatlap1V3::TtvAdatlap1V3(QWidget *AOwner) : TtvDataSheetSection(AOwner, 50, s1V3) {}
TtvAdatlap1V4::TtvAdatlap1V4(QWidget *AOwner) : TtvDataSheetSection(AOwner, 42, s1V4) {}

TtvAdatlap1V5::TtvAdatlap1V5(QWidget *AOwner) : TtvDataSheetSection(AOwner, 58, s1V5)
{
    tvCheckBox1 = static_cast<TtvCheckBox *>(Control("tvCheckBox1"));
    // Ticking the box affects the whole document, not just this section: the mode set on the owner
    // document is 2 when checked and 1 when not. Before a handler is assigned the callback does
    // nothing.
    tvCheckBox1->SetOnCheckChanged([this](QObject *) {
        if (TtvNodeHandler *handler = NodeHandler())
            SetVáltozásIdőpontjaMode(handler->OwnerDocument(), tvCheckBox1->Checked() ? 2 : 1);
    });
}

TtvAdatlap1V6::TtvAdatlap1V6(QWidget *AOwner) : TtvDataSheetSection(AOwner, 84, s1V6) {}
TtvAdatlap1V7::TtvAdatlap1V7(QWidget *AOwner) : TtvDataSheetSection(AOwner, 140, s1V7) {}

// --- 2, 3

TtvAdatlap2::TtvAdatlap2(QWidget *AOwner) : TtvDataSheetSection(AOwner, 91, s2, true)
{
    tvMemo1 = static_cast<TtvMemo *>(Control("tvMemo1"));
    tvInfo1 = static_cast<TtvInfo *>(Control("tvInfo1"));
}

void TtvAdatlap2::AssignContent()
{
    // Replaces the base's binding altogether, since the table of this section has no path to bind.
    TtvNodeHandler *handler = NodeHandler();
    if (!handler)
        return;
    const TDocumentType kind = handler->DocumentType();
    // The same memo serves three layouts: a registration keeps the name under KérelmezőAdatai, a
    // change sheet directly in Név, and anything else in Elnevezése.
    const QString path = kind == dtRegistration ? QStringLiteral("KérelmezőAdatai/Név")
                         : kind == dtChange     ? QStringLiteral("Név")
                                                : QStringLiteral("Elnevezése");
    TtvNodeHandler *name = HandlerAt(handler, path);
    if (name)
        name->SetXMLInputControl(tvMemo1);
    // Passed on even when null, so that an icon from an earlier assignment stops following its old
    // element.
    FollowState(name);
    SetSectionNodeHandler(name);
    // Only a reservation keeps the hint.
    if (kind != dtReservation)
        delete tvInfo1.data();
}

// The row table is empty: the address stripe is the section's sole content and is made by hand
// after the base constructor has fixed the height at 93.
TtvAdatlap3::TtvAdatlap3(QWidget *AOwner) : TtvDataSheetSection(AOwner, 93, {}, true)
{
    tvAddress1 = new TtvAddress(this);
    tvAddress1->setObjectName(QStringLiteral("tvAddress1"));
    tvAddress1->move(84, 0);
    tvAddress1->SetTitle(QStringLiteral("A cég székhelye: "));
    tvAddress1->show();
}

void TtvAdatlap3::AssignContent()
{
    TtvNodeHandler *handler = NodeHandler();
    if (!handler)
        return;
    const TDocumentType kind = handler->DocumentType();
    // Only a registration nests the address under KérelmezőAdatai; the other document types have
    // it directly below the sheet's element.
    TtvNodeHandler *address =
        HandlerAt(handler, kind == dtRegistration ? QStringLiteral("KérelmezőAdatai/TagoltCím") : QStringLiteral("TagoltCím"));
    // A reservation is made before the firm exists, so the title speaks of a future seat.
    if (kind == dtReservation)
        tvAddress1->SetTitle(QStringLiteral("A cég (leendő) székhelye:"));
    tvAddress1->SetHungarian();
    if (address)
        tvAddress1->SetNodeHandler(address);
    FollowState(address);
    SetSectionNodeHandler(address);
}

// --- 5B, 5V

TtvAdatlap5Base::TtvAdatlap5Base(QWidget *AOwner, const char *Request) : TtvSection(AOwner)
{
    // The height is the lower edge of the last number box in s5, 70 + 26 = 96. A row added below
    // it needs a larger value.
    resize(680, 96);
    auto *request = new TtvLabel(this);
    request->setObjectName(QStringLiteral("tvLabel1"));
    request->setText(QString::fromUtf8(Request));
    request->setWordWrap(true);
    request->setGeometry(84, 4, 585, 36);
    BuildPanel(this, s5);
    tvStatusThumbnail1 = MakeIcon(this, {22, 31});
}

void TtvAdatlap5Base::AssignControls()
{
    TtvSection::AssignControls();
    // The amounts are bound through the sheet component behind the handler. Without a handler, or
    // with a component of another type, FAdatlap is null and the boxes stay unbound.
    FAdatlap = NodeHandler() ? dynamic_cast<TAdatlapBaseBV *>(NodeHandler()->GetComponent()) : nullptr;
    if (FAdatlap)
        AssignPanel(this, s5, FAdatlap);
}

// Uses the remembered component, so the same object that got the boxes releases them, whatever
// NodeHandler() returns by now. The base has its turn last, the reverse of AssignControls.
void TtvAdatlap5Base::UnassignControls()
{
    if (FAdatlap)
        UnassignPanel(this, s5, FAdatlap);
    FAdatlap = nullptr;
    TtvSection::UnassignControls();
}

// This class and the next differ only in the request sentence: entry of a new firm here, entry of
// reported changes there.
TtvAdatlap5B::TtvAdatlap5B(QWidget *AOwner)
    : TtvAdatlap5Base(AOwner, "azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a mellékelt iratok alapján a "
                              "céget a cégjegyzékbe bejegyezni szíveskedjék.")
{
}

TtvAdatlap5V::TtvAdatlap5V(QWidget *AOwner)
    : TtvAdatlap5Base(AOwner, "azzal a kérelemmel fordul a Tisztelt Bírósághoz, hogy a bejelentett változás(oka)t a "
                              "cégnyilvántartásba bejegyezni szíveskedjék.")
{
}

// --- 9

TtvAdatlap9::TtvAdatlap9(QWidget *AOwner) : TtvSection(AOwner)
{
    // The parts are placed to fill this height: the boxes start at 62 and the signature panel at
    // 363 - 42 = 321, ending flush with the bottom.
    resize(680, 363);
    tvLabel1 = new TtvLabel(this);
    tvLabel1->setObjectName(QStringLiteral("tvLabel1"));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(19);
    title.setBold(true);
    tvLabel1->setFont(title);
    tvLabel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The number before the dot is missing on purpose here; AssignControls puts it in front once
    // the document type is known.
    tvLabel1->setText(QStringLiteral(". számú melléklet"));
    tvLabel1->setGeometry(0, 4, 680, 26);

    auto *heading = new TtvLabel(this);
    heading->setObjectName(QStringLiteral("tvLabel2"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setText(QStringLiteral("Jogi képviselő adatai:"));
    heading->setGeometry(84, 40, 200, 18);
    tvStatusThumbnail1 = MakeIcon(this, {22, 31});

    auto *info = new TtvInfo(this);
    info->setObjectName(QStringLiteral("tvInfo1"));
    info->SetFormattedHint({QStringLiteral("A rovat nem szerkeszthető manuálisan."),
                            QStringLiteral("Az adatok kitöltéséhez válasszon a fenti "),
                            QStringLiteral("\"Kiválasztott jogi képviselő\" listáról és"),
                            QStringLiteral("kattintson a lista mellett lévő ikonra."),
                            QStringLiteral("Ekkor a rovat kitöltődik a kiválasztott jogi"),
                            QStringLiteral("képviselő adataival.")});
    info->Loaded();
    info->move(290, 41);

    tvPanel1 = new TtvPanel(this);
    tvPanel1->setObjectName(QStringLiteral("tvPanel1"));
    tvPanel1->setGeometry(0, 62, 680, 260);
    BuildPanel(tvPanel1, s9Boxes);
    // Disabling the panel locks all its boxes at once. They are still bound, so they show the
    // representative's data, which the user fills in by choosing from the list the hint describes.
    tvPanel1->setEnabled(false);

    tvPanel2 = new TtvPanel(this);
    tvPanel2->setObjectName(QStringLiteral("tvPanel2"));
    tvPanel2->setGeometry(0, 363 - 42, 680, 42);
    BuildPanel(tvPanel2, s9Signature);
    // Only this caption is centred, under the dotted line above it. The result is used without a
    // test, so tvLabel17 has to remain a label row in s9Signature.
    static_cast<TtvLabel *>(tvPanel2->findChild<QWidget *>(QStringLiteral("tvLabel17")))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TtvAdatlap9::AssignControls()
{
    TtvSection::AssignControls();
    TtvNodeHandler *handler = NodeHandler();
    // The boxes live in tvPanel1, but their paths begin with JogiKépviselőAdatai, so they are
    // resolved from the section's own handler and not from the representative's.
    AssignPanel(tvPanel1, s9Boxes, handler);
    TtvNodeHandler *representative = HandlerAt(handler, QStringLiteral("JogiKépviselőAdatai"));
    // The same switch of subscription as in FollowState, which this class does not inherit:
    // nothing is done for an unchanged element, so the icon is not registered twice.
    if (FIconSource != representative) {
        if (FIconSource)
            FIconSource->RemoveStateChangeNotification(tvStatusThumbnail1);
        FIconSource = representative;
        if (representative)
            representative->StateChangeNotification(tvStatusThumbnail1);
    }
    SetSectionNodeHandler(representative);
    const QString designed = QStringLiteral(". számú melléklet");
    // A registration gives "2. számú melléklet" and a change "1. számú melléklet"; without a
    // handler the title is empty. The text is set whole each time, so repeated assignments do not
    // pile up digits.
    switch (handler ? handler->DocumentType() : dtNone) {
    case dtRegistration: tvLabel1->setText(QLatin1Char('2') + designed); break;
    case dtChange: tvLabel1->setText(QLatin1Char('1') + designed); break;
    default: tvLabel1->clear(); break;
    }
}

void TtvAdatlap9::UnassignControls()
{
    // Released ahead of the base's own step, while NodeHandler() can still name the handler the
    // boxes were bound to.
    UnassignPanel(tvPanel1, s9Boxes, NodeHandler());
    if (FIconSource)
        FIconSource->RemoveStateChangeNotification(tvStatusThumbnail1);
    // Without this reset, assigning the same element again would look unchanged to AssignControls
    // and the icon would not be registered.
    FIconSource = nullptr;
    TtvSection::UnassignControls();
}

} // namespace tv::request

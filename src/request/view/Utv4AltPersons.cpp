/*
 * Defines the panels for sections 13, 14, 15, 47 and 52, each from a table of rows, a descriptor
 * naming that table and a class that adjusts what was built. Constructors look controls up by
 * their object names, so the names in the tables and in the code must agree. SetNodeHandler keeps
 * a typed pointer to the sub-entry, and the content and after-binding methods of sections 13 to 15
 * work through it. Controls absent from the tables are created in the constructors and bound by
 * hand in AssignContent. A changed deletion box posts a recheck for the sub-entry.
 */
#include "request/view/Utv4AltPersons.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4RadioButton.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4DeletedRecheck.h"
#include "request/view/Utv4DigitalSigningCertificate.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4TermSzemely.h"
#include "request/view/Utv4Tisztseg.h"

#include <QApplication>
#include <QPushButton>

namespace tv::request {

namespace {

using K = TtvPanelControl;

// The flags shared by the five descriptors below; a change here reaches all of these panels.
constexpr unsigned Standard = afChangeDate | afDeletedBox | afContinueBox | afContinueAlways;

// The room made above a person stripe's agent box for a control of the frame.
constexpr int AgentBoxRoom = 30;

// Positions are written out by hand, so inserting a row means shifting those below it. The gap
// between the label at 174 and the one at 394 is for the office selector, which the constructor
// places at 194. The radio buttons refer to their group by its object name, and the group row
// carries the path for all three.
const TtvPanelRow sAlt13[] = {
    {K::Label, "tvLabel2", "A képviseletre jogosult(ak) adatai:", {84, 6, 585, 18}},
    {K::Label, "tvLabel3", "A képviselet módja:", {84, 34, 150, 18}},
    {K::RadioGroup, "tvRadioButtonGroup1", "", {}, "KépviseletMódja"},
    {.Kind = K::RadioButton, .ObjectName = "tvRadioButton1", .Caption = "önálló", .Geometry = {240, 33, 100, 20},
     .Group = "tvRadioButtonGroup1"},
    {.Kind = K::RadioButton, .ObjectName = "tvRadioButton2", .Caption = "együttes", .Geometry = {350, 33, 100, 20},
     .Group = "tvRadioButtonGroup1"},
    {.Kind = K::RadioButton, .ObjectName = "tvRadioButton3",
     .Caption = "a vezető tisztségviselő képviseleti jogot nem gyakorol", .Geometry = {240, 56, 429, 20},
     .Group = "tvRadioButtonGroup1"},
    {K::CheckBox, "tvCheckBox1", "Együttes képviselet esetén ez a személy mindig az egyik aláíró", {84, 82, 585, 20},
     "MeghatározóAláíró", 0, "igen", "nem"},
    {K::WrapLabel, "tvLabel4",
     "Együttes képviselet esetén a másik (többi) aláíró neve (elnevezése), ha az meghatározott személy:",
     {84, 108, 585, 34}},
    {K::Edit, "tvEdit1", "A másik (többi) aláíró neve (elnevezése)", {84, 144, 585, 22}, "MásikAláíróNeve", 512},
    {K::Label, "tvLabel5", "Tisztség:", {84, 174, 100, 18}},
    {K::Label, "tvLabel6", "A képviseletre jogosult(ak) adatai:", {84, 394, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1", .Geometry = {75, 414, 0, 0},
     .Path = "TermészetesSzemély",
     .StripeClass = TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito::StaticStripeClass()},
    {K::CheckBox, "tvCheckBox2",
     "A képviseletre jogosult hiteles cégaláírási nyilatkozata vagy az ügyvéd által ellenjegyzett aláírás-mintája "
     "csatolva",
     {84, 856, 585, 36}, "CímpéldányCsatolva", 0, "igen", "nem"},
    {K::Label, "tvLabel7", "A cég képviseletére feljogosított szervezet adatai:", {84, 898, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1", .Geometry = {75, 918, 0, 0},
     .Path = "Cégmutató", .StripeClass = TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito::StaticStripeClass()},
    {K::Label, "tvLabel8", "Jogviszony kezdete:", {84, 1436, 150, 18}},
    {K::Date, "tvDate1", "", {240, 1428, 0, 0}, "Jogviszony/Kezdete"},
    {K::Label, "tvLabel9", "Jogviszony vége:", {84, 1482, 150, 18}},
    {K::Date, "tvDate2", "", {240, 1474, 0, 0}, "Jogviszony/Vége"},
};

// Here the firm stands above the person. The periods use the same object names and paths as in
// section 13, only at other heights.
const TtvPanelRow sAlt14[] = {
    {K::Label, "tvLabel2", "A könyvvizsgáló(k) adatai:", {84, 6, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvNemTermSzemelyX1", .Geometry = {75, 28, 0, 0}, .Path = "Cégmutató",
     .StripeClass = TtvNemTermSzemelyX::StaticStripeClass()},
    {K::Label, "tvLabel3", "A könyvvizsgáló(k):", {84, 442, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvTermSzemelyXAdoNincsKulfoldiAzonosito1", .Geometry = {75, 462, 0, 0},
     .Path = "TermészetesSzemély", .StripeClass = TtvTermSzemelyXAdoNincsKulfoldiAzonosito::StaticStripeClass()},
    {K::Label, "tvLabel8", "Jogviszony kezdete:", {84, 852, 150, 18}},
    {K::Date, "tvDate1", "", {240, 844, 0, 0}, "Jogviszony/Kezdete"},
    {K::Label, "tvLabel9", "Jogviszony vége:", {84, 898, 150, 18}},
    {K::Date, "tvDate2", "", {240, 890, 0, 0}, "Jogviszony/Vége"},
};

// The firm first in section 15; the delegate box joins the person stripe when bound.
const TtvPanelRow sAlt15[] = {
    {K::Label, "tvLabel2", "A felügyelőbizottsági tagok adatai:", {84, 6, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvNemTermSzemelyX1", .Geometry = {75, 28, 0, 0}, .Path = "Cégmutató",
     .StripeClass = TtvNemTermSzemelyX::StaticStripeClass()},
    {.Kind = K::Stripe, .ObjectName = "tvTermSzemelyXAdoNincsKulfoldiAzonosito1", .Geometry = {75, 444, 0, 0},
     .Path = "TermészetesSzemély", .StripeClass = TtvTermSzemelyXAdoNincsKulfoldiAzonosito::StaticStripeClass()},
    {K::Label, "tvLabel8", "Jogviszony kezdete:", {84, 866, 150, 18}},
    {K::Date, "tvDate1", "", {240, 858, 0, 0}, "Jogviszony/Kezdete"},
    {K::Label, "tvLabel9", "Jogviszony vége:", {84, 912, 150, 18}},
    {K::Date, "tvDate2", "", {240, 904, 0, 0}, "Jogviszony/Vége"},
};

// The stripe is bound one level deeper than in sections 13 to 15, at "Cégmutató/CégAzonosító"
// instead of "Cégmutató".
const TtvPanelRow sAlt47[] = {
    {K::Label, "tvLabel2", "Az elismert vállalatcsoporthoz tartozó többi cég adatai:", {84, 6, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvNemTermSzemely1", .Geometry = {75, 28, 0, 0},
     .Path = "Cégmutató/CégAzonosító", .StripeClass = TtvNemTermSzemely::StaticStripeClass()},
};

// Same shape as sAlt47 apart from the title. The equal object names do not clash, since each panel
// looks up its own controls.
const TtvPanelRow sAlt52[] = {
    {K::Label, "tvLabel2", "Az összevont (konszolidált) éves beszámoló készítésébe bevont többi cég adatai:",
     {84, 6, 585, 18}},
    {.Kind = K::Stripe, .ObjectName = "tvNemTermSzemely1", .Geometry = {75, 28, 0, 0},
     .Path = "Cégmutató/CégAzonosító", .StripeClass = TtvNemTermSzemely::StaticStripeClass()},
};

// The class name given here appears again in PersonPanelClasses, and the two spellings have to
// stay the same.
const TtvAltDesc sDesc13{"13/", "TtvAlt13", 1581, sAlt13, Standard, 1530, "tvCheckBox8", -1, nullptr, nullptr,
                         RegistrationKeepContinuing};
const TtvAltDesc sDesc14{"14/", "TtvAlt14", 980, sAlt14, Standard, 940, "tvCheckBox8", -1, nullptr, nullptr,
                         RegistrationKeepContinuing};
const TtvAltDesc sDesc15{"15/", "TtvAlt15", 994, sAlt15, Standard, 954, "tvCheckBox8", -1, nullptr, nullptr,
                         RegistrationKeepContinuing};
const TtvAltDesc sDesc47{"47/", "TtvAlt47", 310, sAlt47, Standard, 270, "tvCheckBox8", -1, nullptr, nullptr,
                         RegistrationKeepContinuing};
const TtvAltDesc sDesc52{"52/", "TtvAlt52", 310, sAlt52, Standard, 270, "tvCheckBox8", -1, nullptr, nullptr,
                         RegistrationKeepContinuing};

// A new panel of this kind needs an entry here and another in PersonPanelClasses.
const TtvAltDesc *const sDescs[] = {&sDesc13, &sDesc14, &sDesc15, &sDesc47, &sDesc52};

// Gives a stripe's no-identifier box the whole width for the panel's longer caption.
void WidenNoIdentifierBox(TtvStripe *Stripe, TtvCheckBox *Box, const QString &Caption)
{
    // The caption is set first, then the box is stretched to the stripe's right edge: in a stripe
    // 585 wide, a box at x 9 becomes 576 wide.
    Box->SetCaption(Caption);
    Box->resize(Stripe->width() - Box->x(), Box->height());
}

// Makes room above Stripe's agent box for a control of the frame, which is placed there on
// the screen; gives back the room's top in the frame's coordinates.
template<class TStripe>
int MakeRoomAboveAgentBox(TStripe *Stripe)
{
    // Read before the move, because the agent box itself is shifted down. With the stripe at y 414
    // and the box at 380, the box ends up at 410, the stripe grows by 30, and 794 is returned as
    // the free strip's top in the frame.
    const int top = Stripe->tvCheckBox1->y();
    Stripe->MoveControlsVerticallyFromPos(top, AgentBoxRoom);
    Stripe->resize(Stripe->width(), Stripe->height() + AgentBoxRoom);
    return Stripe->y() + top;
}

// Moves Control of the frame into the person stripe at its place on the screen, and puts
// it (its inputs, in their order) before the agent box in the tab order.
template<class TStripe>
void IncludeBeforeAgentBox(TStripe *Stripe, QWidget *Control, const QList<QWidget *> &Inputs)
{
    Stripe->IncludeParentsControl(Control);
    // Taken after the control has been moved in, so that the neighbour is the one in the current
    // focus chain.
    QWidget *before = Stripe->tvCheckBox1->previousInFocusChain();
    // Links the inputs one behind another. With two buttons the order becomes the former
    // neighbour, the first button, the second button and, through the last call, the agent box.
    for (QWidget *input : Inputs) {
        QWidget::setTabOrder(before, input);
        before = input;
    }
    QWidget::setTabOrder(before, Stripe->tvCheckBox1);
}

// Gives null both for a missing handler and for a component of another type, so callers need only
// one test.
template<class T>
T *SubEntryOf(ItvXMLHandlerComponent *Value)
{
    return Value ? dynamic_cast<T *>(Value->GetComponent()) : nullptr;
}

} // namespace

// The span refers to a static array, so it stays valid for as long as the program runs.
std::span<const TtvAltDesc *const> PersonAltDescs()
{
    return sDescs;
}

// Pairs each class name with its stripe class, so that a panel can be created from the name in its
// descriptor.
QList<QPair<QString, TtvStripeClass>> PersonPanelClasses()
{
    return {
        {QStringLiteral("TtvAlt13"), TtvAlt13::StaticStripeClass()},
        {QStringLiteral("TtvAlt14"), TtvAlt14::StaticStripeClass()},
        {QStringLiteral("TtvAlt15"), TtvAlt15::StaticStripeClass()},
        {QStringLiteral("TtvAlt47"), TtvAlt47::StaticStripeClass()},
        {QStringLiteral("TtvAlt52"), TtvAlt52::StaticStripeClass()},
    };
}

// --- 13

TtvAlt13::TtvAlt13(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc13)
{
    // Created here because the table has no row for it.
    tvTisztseg = new TtvTisztseg(this);
    tvTisztseg->setObjectName(QStringLiteral("tvTisztseg"));
    tvTisztseg->move(84, 194);
    // The lookup uses the full object name from sAlt13; renaming the row there means changing it
    // here too.
    tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1 =
        ControlAs<TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>(
            "tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1");
    WidenNoIdentifierBox(tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1,
                         tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->tvCheckBox2,
                         QStringLiteral("A képviseletre jogosult külföldi közteherviselési azonosítóval nem rendelkezik:"));
    tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        ControlAs<TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito>("tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1");
    tvNemTermSzemelyXAdoNincsKulfoldiAzonosito1->SetNoTaxIdCaption(
        QStringLiteral("A képviseletre jogosult szervezet külföldi közteherviselési azonosítóval nem rendelkezik:"));
    // The firm may start on a new page.
    ControlAs<TtvLabel>("tvLabel7")->SetMightBreakBefore(true);
    // The person stripe makes room for the certificate above its agent box.
    const int room = MakeRoomAboveAgentBox(tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1);
    // The certificate starts as a child of the frame, set at the place on the screen where it has
    // to appear, 2 pixels below the top of the new room. AfterConstruction then hands it to the
    // person stripe.
    tvDigitalSigningCertificate1 = new TtvDigitalSigningCertificate(this);
    tvDigitalSigningCertificate1->setObjectName(QStringLiteral("tvDigitalSigningCertificate1"));
    tvDigitalSigningCertificate1->move(tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1->x(), room + 2);
    // The box is tested first, since DeletedBox may return null.
    if (TtvCheckBox *box = DeletedBox())
        box->SetOnCheckChanged([this](QObject *) { tvCheckBox8CheckChanged(); });
    // Has to come last, because it works with the certificate and the agent box in their final
    // places.
    AfterConstruction();
}

// Puts the certificate's two buttons before the agent box in the tab order, to match where they
// are seen.
void TtvAlt13::AfterConstruction()
{
    auto *person = tvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito1;
    IncludeBeforeAgentBox(person, tvDigitalSigningCertificate1,
                          {tvDigitalSigningCertificate1->Button1, tvDigitalSigningCertificate1->Button2});
    SetContinueCheckbox(ContinueBox());
}

TAlrovat_13 *TtvAlt13::Alrovat13() const
{
    return FAlrovat13.data();
}

// The base class goes first, because the typed pointer is derived from the handler that
// NodeHandler() then returns. If there is none, or it is of another type, the pointer is null and
// AssignContent and AfterBinding do nothing.
void TtvAlt13::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvAltPanel::SetNodeHandler(Value);
    FAlrovat13 = SubEntryOf<TAlrovat_13>(NodeHandler());
}

// Binds the two controls that the table knows nothing about. The certificate's element lies under
// the person's, so it is looked up from there by its relative name.
void TtvAlt13::AssignContent()
{
    if (!FAlrovat13)
        return;
    tvTisztseg->SetNodeHandler(FAlrovat13->Tisztség);
    tvDigitalSigningCertificate1->SetNodeHandler(
        HandlerAt(FAlrovat13->TermészetesSzemély, QStringLiteral("AláíróTanúsítvány")));
}

// Works on the controls, not on the sub-entry, so it can run even when FAlrovat13 is already null.
void TtvAlt13::UnassignContent()
{
    tvDigitalSigningCertificate1->UnassignControls();
    // The selector lets go of the office's two elements when it loses its handler.
    tvTisztseg->SetNodeHandler(nullptr);
}

// Brings the demands for a tax identifier and a birth date into line with the sub-entry just
// bound. A change of the deletion box asks for the same two through the posted recheck.
void TtvAlt13::AfterBinding()
{
    if (!FAlrovat13)
        return;
    FAlrovat13->AdjustTaxIdNeeded(false);
    FAlrovat13->AdjustBirthdateNeeded(false);
}

// Names both checks explicitly, whereas sections 14 and 15 post without that argument and adjust
// only the tax identifier after binding.
void TtvAlt13::tvCheckBox8CheckChanged()
{
    // The sub-entry shown now: by the time the queue runs the frame may show another.
    PostDeletedChanged(FAlrovat13.data(), TDeletedRecheck::TaxIdAndBirthdate);
}

// --- 14

TtvAlt14::TtvAlt14(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc14)
{
    tvNemTermSzemelyX1 = ControlAs<TtvNemTermSzemelyX>("tvNemTermSzemelyX1");
    // The firm stripe serves several sections, so its captions are reworded here to speak of the
    // auditor.
    tvNemTermSzemelyX1->SetRegNoCaption(QStringLiteral("A könyvvizsgáló gazdálkodó szervezet cégjegyzékszáma:"));
    tvNemTermSzemelyX1->tvCheckBox3->SetCaption(QStringLiteral("A gazdálkodó szervezet EUID-val nem rendelkezik:"));
    tvTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        ControlAs<TtvTermSzemelyXAdoNincsKulfoldiAzonosito>("tvTermSzemelyXAdoNincsKulfoldiAzonosito1");
    WidenNoIdentifierBox(tvTermSzemelyXAdoNincsKulfoldiAzonosito1, tvTermSzemelyXAdoNincsKulfoldiAzonosito1->tvCheckBox2,
                         QStringLiteral("Közteherviselési azonosítóval nem rendelkezik:"));
    // The lambda reads FAlrovat14 when the box changes, not when the panel is built, so it reports
    // the sub-entry bound at that moment.
    if (TtvCheckBox *box = DeletedBox())
        box->SetOnCheckChanged([this](QObject *) { PostDeletedChanged(FAlrovat14.data()); });
}

TAlrovat_14 *TtvAlt14::Alrovat14() const
{
    return FAlrovat14.data();
}

// Same order as in section 13: the base class first, then the typed pointer from its handler.
void TtvAlt14::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvAltPanel::SetNodeHandler(Value);
    FAlrovat14 = SubEntryOf<TAlrovat_14>(NodeHandler());
}

// Only the tax identifier is adjusted here; no birth date is involved as in section 13.
void TtvAlt14::AfterBinding()
{
    if (FAlrovat14)
        FAlrovat14->AdjustTaxIdNeeded(false);
}

// --- 15

TtvAlt15::TtvAlt15(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc15)
{
    tvNemTermSzemelyX1 = ControlAs<TtvNemTermSzemelyX>("tvNemTermSzemelyX1");
    tvTermSzemelyXAdoNincsKulfoldiAzonosito1 =
        ControlAs<TtvTermSzemelyXAdoNincsKulfoldiAzonosito>("tvTermSzemelyXAdoNincsKulfoldiAzonosito1");
    // The table already leaves space for this growth: the person stripe has 866 - 444 = 422 pixels
    // before the next label, against 852 - 462 = 390 in section 14 for the same class.
    const int room = MakeRoomAboveAgentBox(tvTermSzemelyXAdoNincsKulfoldiAzonosito1);
    // Not to be confused with the person stripe's own tvCheckBox1, which is the agent box. This
    // one belongs to the panel and starts as a child of the frame.
    tvCheckBox1 = new TtvCheckBox(this);
    tvCheckBox1->setObjectName(QStringLiteral("tvCheckBox1"));
    tvCheckBox1->SetCaption(QStringLiteral("A felügyelő bizottsági tag munkavállalói küldött"));
    // These are the texts for the two states, the same pair the check box rows of sAlt13 use.
    tvCheckBox1->SetTxtChecked(QStringLiteral("igen"));
    tvCheckBox1->SetTxtUnchecked(QStringLiteral("nem"));
    tvCheckBox1->setGeometry(tvTermSzemelyXAdoNincsKulfoldiAzonosito1->x(), room + 4, 480, 22);
    if (TtvCheckBox *box = DeletedBox())
        box->SetOnCheckChanged([this](QObject *) { PostDeletedChanged(FAlrovat15.data()); });
}

TAlrovat_15 *TtvAlt15::Alrovat15() const
{
    return FAlrovat15.data();
}

// Refreshes the typed pointer on every call, so the methods below do not go on working with the
// previous sub-entry.
void TtvAlt15::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvAltPanel::SetNodeHandler(Value);
    FAlrovat15 = SubEntryOf<TAlrovat_15>(NodeHandler());
}

void TtvAlt15::AssignContent()
{
    // The box is moved into the stripe at the first call and only once, even if no sub-entry is
    // bound. After that it is a child of the stripe, and moving it again would start from the
    // wrong parent. The binding below is renewed on each call.
    if (!FDelegateBoxMoved) {
        FDelegateBoxMoved = true;
        IncludeBeforeAgentBox(tvTermSzemelyXAdoNincsKulfoldiAzonosito1, tvCheckBox1, {tvCheckBox1});
    }
    if (FAlrovat15)
        FAlrovat15->MunkavállalóiKüldött->SetXMLInputControl(tvCheckBox1);
}

// Lets go of the element only if it still holds this panel's box, so a control that another view
// has attached in the meantime stays connected.
void TtvAlt15::UnassignContent()
{
    if (FAlrovat15 && FAlrovat15->MunkavállalóiKüldött->XMLInputControl() == tvCheckBox1)
        FAlrovat15->MunkavállalóiKüldött->SetXMLInputControl(nullptr);
}

// As in section 14, the demand for a tax identifier is worked out anew for each sub-entry.
void TtvAlt15::AfterBinding()
{
    if (FAlrovat15)
        FAlrovat15->AdjustTaxIdNeeded(false);
}

// --- 47, 52

TtvAlt47::TtvAlt47(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc47)
{
    // The table does all the building and binding for this panel; only the caption of the
    // registration number is specific to the section.
    tvNemTermSzemely1 = ControlAs<TtvNemTermSzemely>("tvNemTermSzemely1");
    tvNemTermSzemely1->SetRegNoCaption(QStringLiteral("Az elismert vállalatcsoporthoz tartozó cég cégjegyzékszáma:"));
}

// Differs from TtvAlt47 only in its descriptor and caption, so a change to one usually concerns
// the other as well.
TtvAlt52::TtvAlt52(QWidget *AOwner) : TtvAltPanel(AOwner, sDesc52)
{
    tvNemTermSzemely1 = ControlAs<TtvNemTermSzemely>("tvNemTermSzemely1");
    tvNemTermSzemely1->SetRegNoCaption(
        QStringLiteral("Az összevont éves beszámoló készítésébe bevont cég cégjegyzékszáma:"));
}

} // namespace tv::request

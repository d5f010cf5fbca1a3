/*
 * Lets the user pick a firm in a modal dialog and hands it back as a copied TNTSzemély.
 * PickNTSzemély finds the document root and runs the dialog; on first showing, the base class asks
 * FillDocumentPersons for the document's firms and passes client base elements to
 * AddClientBaseEntry. Both sources end up as the same record type, so SelectPerson displays a firm
 * without caring where it came from. The record it stores is what the caller receives after OK.
 */
#include "founding/view/Utv4LONTSzemelyPicker.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

namespace {

using K = TtvPanelControl;

// These rows go below the two lists of the base class, which end at y = 96. The last memo ends at
// 334 + 44 = 378, above the buttons at 419 - 31 = 388. edtNySzam and tvfrnCegjegyzekszam share one
// place, since a firm is shown with one number at a time.
constexpr TtvPanelRow Rows[] = {
    {.Kind = K::Label, .ObjectName = "lblElnevezes", .Caption = "Elnevezés:", .Geometry = {8, 108, 300, 16}},
    {.Kind = K::Edit, .ObjectName = "ledtElnevezes", .Geometry = {8, 126, 605, 21}},
    {.Kind = K::Label, .ObjectName = "lblCjNySzam", .Caption = "Cégjegyzékszám:", .Geometry = {8, 160, 130, 16}},
    {.Kind = K::Edit, .ObjectName = "edtNySzam", .Geometry = {140, 157, 200, 21}, .Hidden = true},
    {.Kind = K::FirmRegNo, .ObjectName = "tvfrnCegjegyzekszam", .Geometry = {140, 154, 0, 0}},
    {.Kind = K::Label, .ObjectName = "lblSzekhely", .Caption = "Székhely:", .Geometry = {8, 188, 300, 16}},
    {.Kind = K::Memo, .ObjectName = "memSzekhely", .Geometry = {8, 206, 605, 30}},
    {.Kind = K::BoldLabel, .ObjectName = "lblKepviseletreJogosult", .Caption = "Képviseletre jogosult:",
     .Geometry = {8, 246, 300, 16}},
    {.Kind = K::Label, .ObjectName = "lblKepviseletreJogosultNev", .Caption = "Név:", .Geometry = {8, 268, 300, 16}},
    {.Kind = K::Edit, .ObjectName = "ledtKepviseletreJogosultNev", .Geometry = {8, 286, 605, 21}},
    {.Kind = K::Label, .ObjectName = "lblKepviseletreJogosultLakcim", .Caption = "Lakcím:",
     .Geometry = {8, 316, 300, 16}},
    {.Kind = K::Memo, .ObjectName = "memKepviseletreJogosultCim", .Geometry = {8, 334, 605, 44}},
};

// Gives null when name or type does not match a direct child. The constructor uses the results
// unchecked, so its names and types must follow Rows.
template<typename T>
T *Child(QWidget *Form, const char *Name)
{
    return Form->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// Works on a copy because replace changes the string in place: "a\r\nb" becomes "a\nb".
QString Lines(const QString &Text)
{
    return QString(Text).replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

// Looks at direct children and compares local names, so a namespace prefix does not matter. A
// missing element leaves its field cleared; for a repeated text element the last one wins.
void ReadClientBaseFirm(const IXMLNode &Entry, TNTSzemély &Személy)
{
    // The caller may pass a used record; without this, fields absent from the entry would keep the
    // previous firm's values.
    Személy.Clear();
    for (IXMLNode child = Entry.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.NodeType() != ntElement)
            continue;
        const QString name = child.LocalName();
        if (name == u"Név"_s)
            Személy.Elnevezés = child.Text().trimmed();
        else if (name == u"NyilvántartásiSzám"_s)
            Személy.NyilvántartásiSzám = child.Text().trimmed();
        else if (name == u"Cégjegyzékszám"_s)
            Személy.Cégjegyzékszám = child.Text().trimmed();
        else if (name == u"TagoltCím"_s)
            ReadAddressNode(child, Személy.Székhely);
    }
}

// The base constructor has already built Rows at a dialog height of 419 when this body runs, so
// the lookups find their controls.
TtvLONTSzemelyPicker::TtvLONTSzemelyPicker(QWidget *AOwner, TLétesítőOkirat *ALétesítőOkirat)
    : TtvLOSzemelyPickerOf(AOwner, ALétesítőOkirat, u"Nem természetes személy kiválasztása"_s, Rows, 419)
{
    setObjectName(u"tvLONTSzemelyPicker"_s);
    lblElnevezes = Child<TtvLabel>(this, "lblElnevezes");
    ledtElnevezes = Child<TtvEdit>(this, "ledtElnevezes");
    lblCjNySzam = Child<TtvLabel>(this, "lblCjNySzam");
    edtNySzam = Child<TtvEdit>(this, "edtNySzam");
    tvfrnCegjegyzekszam = Child<TtvFirmRegNo>(this, "tvfrnCegjegyzekszam");
    lblSzekhely = Child<TtvLabel>(this, "lblSzekhely");
    memSzekhely = Child<TtvMemo>(this, "memSzekhely");
    lblKepviseletreJogosult = Child<TtvLabel>(this, "lblKepviseletreJogosult");
    lblKepviseletreJogosultNev = Child<TtvLabel>(this, "lblKepviseletreJogosultNev");
    ledtKepviseletreJogosultNev = Child<TtvEdit>(this, "ledtKepviseletreJogosultNev");
    lblKepviseletreJogosultLakcim = Child<TtvLabel>(this, "lblKepviseletreJogosultLakcim");
    memKepviseletreJogosultCim = Child<TtvMemo>(this, "memKepviseletreJogosultCim");
    // The fields only display the choice: the result comes from FNTSzemély, and text typed here
    // would not reach it.
    for (TtvEdit *e : {ledtElnevezes, edtNySzam, ledtKepviseletreJogosultNev})
        e->setReadOnly(true);
    for (TtvMemo *m : {memSzekhely, memKepviseletreJogosultCim})
        m->setReadOnly(true);
    tvfrnCegjegyzekszam->setEnabled(false);
}

// Rebuilds the list from the start; without a document it stays empty. Skipped elements leave no
// gap: of three firms with the second unnamed, the first and third get positions 0 and 1.
void TtvLONTSzemelyPicker::FillDocumentPersons()
{
    FOkiratSzemelyekList.clear();
    TLétesítőOkirat *root = LétesítőOkirat();
    if (!root)
        return;
    // The list holds general handlers, so the firm's data is reached by a cast to the INTSzemély
    // interface; elements that do not implement it are passed over.
    for (TtvNodeHandler *h : root->NemTermészetesSzemélyekNHList()) {
        auto *firm = dynamic_cast<INTSzemély *>(h);
        if (!firm)
            continue;
        TNTSzemély record;
        firm->GetNTSzemély(record);
        if (!record.Elnevezés.isEmpty())
            FOkiratSzemelyekList.append(record);
    }
}

// The base class compares this with the local name of each element it visits, so case and accents
// must match exactly.
QString TtvLONTSzemelyPicker::ClientBaseEntryName() const
{
    return u"CégAzonosító"_s;
}

// Runs once for each matching element and appends; the base class clears the list before its walk
// begins.
void TtvLONTSzemelyPicker::AddClientBaseEntry(const IXMLNode &Entry)
{
    TNTSzemély record;
    ReadClientBaseFirm(Entry, record);
    if (!record.Elnevezés.isEmpty())
        FAdatbazisSzemelyekList.append(record);
}

void TtvLONTSzemelyPicker::SelectPerson(bool FromDocument, int Index)
{
    // A copy is kept, so the choice does not depend on the list afterwards.
    FNTSzemély = Listed(FromDocument, Index);
    ledtElnevezes->SetText(FNTSzemély.Elnevezés);
    // True when there is no Cégjegyzékszám. A firm having both numbers is therefore shown with its
    // Cégjegyzékszám.
    const bool registered = FNTSzemély.Cégjegyzékszám.isEmpty();
    if (registered) {
        lblCjNySzam->setText(u"Nyilvántartási szám:"_s);
        edtNySzam->SetText(FNTSzemély.NyilvántartásiSzám);
    } else {
        lblCjNySzam->setText(u"Cégjegyzékszám:"_s);
        tvfrnCegjegyzekszam->SetXMLValue(FNTSzemély.Cégjegyzékszám);
    }
    // The two number controls lie on the same spot, so exactly one of them may be visible.
    edtNySzam->setVisible(registered);
    tvfrnCegjegyzekszam->setVisible(!registered);
    memSzekhely->setPlainText(FNTSzemély.Székhely.AsString());
    ledtKepviseletreJogosultNev->SetText(FNTSzemély.KépviseletreJogosult.Név);
    memKepviseletreJogosultCim->setPlainText(Lines(FNTSzemély.KépviseletreJogosult.CímekAsString()));
}

// Chosen is written only after OK; on both false returns it keeps what the caller put in it.
bool PickNTSzemély(TtvNodeHandler *Handler, TNTSzemély &Chosen)
{
    TLétesítőOkirat *root = RootOf(Handler);
    if (!root)
        return false;
    TtvLONTSzemelyPicker picker(MainWindow(), root);
    if (DialogService().Exec(picker) != QDialog::Accepted)
        return false;
    // The picker is a local object, so its record must be copied out before the function returns.
    Chosen = picker.NTSzemély();
    return true;
}

} // namespace tv::founding

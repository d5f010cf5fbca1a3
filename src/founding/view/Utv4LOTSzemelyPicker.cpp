/*
 * Lets the user choose a natural person and returns a copy of the record. PickTSzemély finds the
 * document's root, runs the dialog and reads the choice after acceptance. The base class shows the
 * lists, while the overrides here fill them with named records and report a selection back by its
 * index. Both sources end in the same record type, so SelectPerson treats them alike.
 */
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

namespace {

using K = TtvPanelControl;

constexpr TtvPanelRow Rows[] = {
    {.Kind = K::Label, .ObjectName = "lblNev", .Caption = "Név:", .Geometry = {8, 108, 300, 16}},
    {.Kind = K::Edit, .ObjectName = "ledtNev", .Geometry = {8, 126, 605, 21}},
    {.Kind = K::Label, .ObjectName = "lblLakcim", .Caption = "Lakcím:", .Geometry = {8, 156, 300, 16}},
    {.Kind = K::Memo, .ObjectName = "memLakcim", .Geometry = {8, 174, 605, 56}},
};

// The constructor uses the results unchecked, so names and types must match the table above.
template<typename T>
T *Child(QWidget *Form, const char *Name)
{
    return Form->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

QString Lines(const QString &Text)
{
    return QString(Text).replace(u"\r\n"_s, u"\n"_s);
}

} // namespace

// Starts from a cleared record, so nothing of an earlier entry remains. Non-element children are
// skipped, and a name of blanks alone becomes empty, which makes AddClientBaseEntry drop the
// entry.
void ReadClientBasePerson(const IXMLNode &Entry, TTSzemély &Személy)
{
    Személy.Clear();
    for (IXMLNode child = Entry.FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.NodeType() != ntElement)
            continue;
        const QString name = child.LocalName();
        if (name == u"Név"_s) {
            Személy.Név = child.Text().trimmed();
        } else if (name == u"Lakóhely"_s || name == u"KülföldiLakóhely"_s) {
            TCím cím;
            ReadAddressNode(child, cím);
            if (!cím.IsEmpty())
                Személy.AddCím(cím);
        }
    }
}

TtvLOTSzemelyPicker::TtvLOTSzemelyPicker(QWidget *AOwner, TLétesítőOkirat *ALétesítőOkirat)
    : TtvLOSzemelyPickerOf(AOwner, ALétesítőOkirat, u"Természetes személy kiválasztása"_s, Rows, 271)
{
    setObjectName(u"tvLOTSzemelyPicker"_s);
    lblNev = Child<TtvLabel>(this, "lblNev");
    ledtNev = Child<TtvEdit>(this, "ledtNev");
    lblLakcim = Child<TtvLabel>(this, "lblLakcim");
    memLakcim = Child<TtvMemo>(this, "memLakcim");
    ledtNev->setReadOnly(true);
    memLakcim->setReadOnly(true);
}

void TtvLOTSzemelyPicker::FillDocumentPersons()
{
    // Cleared first, so a second filling does not double the persons. Nameless ones are left out,
    // hence an index refers to this list and not to the root's.
    FOkiratSzemelyekList.clear();
    TLétesítőOkirat *root = LétesítőOkirat();
    if (!root)
        return;
    for (TtvNodeHandler *h : root->TermészetesSzemélyekNHList()) {
        auto *person = dynamic_cast<ITSzemély *>(h);
        if (!person)
            continue;
        TTSzemély record;
        person->GetTSzemély(record);
        if (!record.Név.isEmpty())
            FOkiratSzemelyekList.append(record);
    }
}

QString TtvLOTSzemelyPicker::ClientBaseEntryName() const
{
    return u"Személymutató"_s;
}

void TtvLOTSzemelyPicker::AddClientBaseEntry(const IXMLNode &Entry)
{
    TTSzemély record;
    ReadClientBasePerson(Entry, record);
    if (!record.Név.isEmpty())
        FAdatbazisSzemelyekList.append(record);
}

// Index must lie within the chosen list. The record is copied, so the choice no longer depends on
// the lists.
void TtvLOTSzemelyPicker::SelectPerson(bool FromDocument, int Index)
{
    FTSzemély = Listed(FromDocument, Index);
    ledtNev->SetText(FTSzemély.Név);
    memLakcim->setPlainText(Lines(FTSzemély.CímekAsString()));
}

bool PickTSzemély(TtvNodeHandler *Handler, TTSzemély &Chosen)
{
    TLétesítőOkirat *root = RootOf(Handler);
    if (!root)
        return false;
    TtvLOTSzemelyPicker picker(MainWindow(), root);
    if (DialogService().Exec(picker) != QDialog::Accepted)
        return false;
    // Copied while the dialog still exists; on the false returns Chosen keeps its old value.
    Chosen = picker.TSzemély();
    return true;
}

} // namespace tv::founding

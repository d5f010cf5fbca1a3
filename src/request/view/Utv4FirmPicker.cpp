/*
 * Offers firms from the request document and the client base in pick lists and shows the chosen
 * one in a firm panel. FormShow fills the lists, a change in a list's edit goes to the shared
 * tvEditWithListChange, and FillFromList copies an entry into the panel. The dual picker adds a
 * third list from a second document, whose kind decides both how its lines are gathered and how a
 * chosen entry is read.
 */
#include "request/view/Utv4FirmPicker.h"

#include "core/clients/ClientBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/UDocUtils.h"
#include "request/view/Utv4NemTermSzemely.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::request {

namespace {

constexpr int cDualExtra = 30;

} // namespace

TtvFirmPickerBase::TtvFirmPickerBase(QWidget *Parent)
    : TtvPickerForm(Parent, u"Nem természetes személy kiválasztása"_s, 590)
{
    setObjectName(u"tvFirmPicker"_s);
    tvNemTermSzemelyXAdo1 = new TtvNemTermSzemelyXAdo(this);
    tvNemTermSzemelyXAdo1->setObjectName(u"tvNemTermSzemelyXAdo1"_s);
    tvNemTermSzemelyXAdo1->tvCheckBox1->hide();
    tvNemTermSzemelyXAdo1->Tools->Button1->hide();
    PlacePanel(tvNemTermSzemelyXAdo1, 104);
    tvNemTermSzemelyXAdo1->tvAddress1->SetHungarian();
    // A virtual call made in a constructor runs this class's own version, even when a
    // TtvFirmDualPicker is being built. FList1 and FDBList are therefore attached here, and the
    // derived class has to attach its extra list itself.
    AttachHandler(FList1);
    AttachHandler(FDBList);
}

// Lists are told apart by address, so a list that is neither of these two is left unattached.
void TtvFirmPickerBase::AttachHandler(TtvPickList &List)
{
    if (&List == &FList1)
        Attach(List, [this](QObject *s) { tvEditWithList1Change(s); });
    else if (&List == &FDBList)
        Attach(List, [this](QObject *s) { tvEDBPersonsChange(s); });
}

// The first call is virtual, so in the dual picker it fills the second document's list as well.
void TtvFirmPickerBase::FormShow()
{
    FillRequestFirmList();
    FillDatabaseFirmList();
}

// Publish runs even without a document, so an empty list replaces the earlier lines.
void TtvFirmPickerBase::FillRequestFirmList()
{
    FList1.Lines.Clear();
    if (!XML().IsNull())
        AddFirmLines(XML().DocumentElement(), FList1.Lines);
    FList1.Publish();
}

void TtvFirmPickerBase::FillDatabaseFirmList()
{
    FDBList.Lines.Clear();
    AddFirmLines(ClientBaseDocument().DocumentElement(), FDBList.Lines);
    FDBList.Publish();
}

// Here the source list makes no difference, as both lists hold entries of the same form; the
// parameter serves the override in the dual picker.
void TtvFirmPickerBase::FillFromList(TtvPickList &List, const IXMLNode &Element)
{
    Q_UNUSED(List);
    FillFieldsFromXMLNode(Element);
}

void TtvFirmPickerBase::FillFieldsFromXMLNode(const IXMLNode &Node)
{
    tvNemTermSzemelyXAdo1->ReadEntry(Node);
}

// A founding document's firm has other element names than ReadEntry takes, so the fields are set
// one by one. Those with no source here are emptied, or they would still show the firm chosen
// before.
void TtvFirmPickerBase::FillFieldsFromFoundingFirm(const IXMLNode &Node)
{
    TtvNemTermSzemelyXAdo *p = tvNemTermSzemelyXAdo1;
    p->tvFirmRegNo1->SetXMLValue(NamedText(Node, u"Cégjegyzékszám"_s));
    p->tvEdit1->SetText(NamedText(Node, u"NyilvántartásiSzám"_s));
    p->tvMemo2->SetXMLValue(NamedText(Node, u"Elnevezés"_s));
    const IXMLNode seat = FindChildElement(FindChildElement(Node, u"Székhely"_s), u"TagoltCím"_s);
    // Cleared before the test, so a firm without a structured seat address doesn't keep the
    // previous one.
    p->tvAddress1->Clear();
    if (!seat.IsNull())
        p->tvAddress1->FillFromXMLNode(seat);
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    for (TtvEdit *e : {p->tvEdit2, p->tvEdit5, p->tvEdit3, p->tvEdit4, static_cast<TtvEdit *>(p->tvEditWithList1)})
        e->SetText(QString());
    p->tvMemo1->SetXMLValue(QString());
    p->tvCheckBox3->SetXMLValue(QString());
}

// Each number is trimmed before the test, so a field of blanks counts as empty: with "  " in the
// first and " 123 " in the second, the result is "123". It is empty when all three are.
QString TtvFirmPickerBase::GetCjszOrNysz()
{
    TtvNemTermSzemelyXAdo *p = tvNemTermSzemelyXAdo1;
    QString number = p->tvFirmRegNo1->GetXMLValue().trimmed();
    if (number.isEmpty())
        number = p->tvEdit1->text().trimmed();
    if (number.isEmpty())
        number = p->tvEdit2->text().trimmed();
    return number;
}

TtvFirmPicker::TtvFirmPicker(QWidget *Parent) : TtvFirmPickerBase(Parent) {}

TtvFirmDualPicker::TtvFirmDualPicker(QWidget *Parent) : TtvFirmPicker(Parent)
{
    AddDualList(cDualExtra);
    Label2 = FLabel2;
    tvEditWithList2 = FList2.Edit;
    // By now the override below is in force, so FList2 finds its branch; the base constructor
    // could not have reached it.
    AttachHandler(FList2);
}

void TtvFirmDualPicker::AttachHandler(TtvPickList &List)
{
    if (&List == &FList1)
        Attach(List, [this](QObject *s) { tvEditWithList1Change(s); });
    else if (&List == &FList2)
        Attach(List, [this](QObject *s) { tvEditWithList2Change(s); });
    else
        TtvFirmPicker::AttachHandler(List);
}

// A second document of neither kind leaves FList2 empty, and it is still published to remove old
// lines.
void TtvFirmDualPicker::FillRequestFirmList()
{
    TtvFirmPicker::FillRequestFirmList();
    FList2.Lines.Clear();
    const IXMLDocument second = FirmPickerSecondDocument();
    if (IsModelContractDocument(second))
        AddFirmLines(second.DocumentElement(), FList2.Lines);
    else if (IsFoundingDocument(second))
        AddFoundingFirmLines(second.DocumentElement(), FList2.Lines);
    FList2.Publish();
}

void TtvFirmDualPicker::FillFromList(TtvPickList &List, const IXMLNode &Element)
{
    // The document's kind is asked again at the moment of choice, so the second document must
    // still be the one FList2 was filled from; otherwise the entry would be read by the wrong
    // field names.
    if (&List == &FList2 && IsFoundingDocument(FirmPickerSecondDocument()))
        FillFieldsFromFoundingFirm(Element);
    else
        TtvFirmPicker::FillFromList(List, Element);
}

// Only a choice from the client base is treated specially; for the other lists the inherited rule
// decides.
QList<TtvPickList *> TtvFirmDualPicker::ListsEmptiedBy(TtvPickList &List)
{
    if (&List == &FDBList)
        return {&FList1};
    return TtvFirmPicker::ListsEmptiedBy(List);
}

} // namespace tv::request

/*
 * Builds and runs the dialog that turns a picked person and three typed numbers or words into a
 * signature specimen. FormShow fills the list from FXML, so SetXML has to be called before
 * ShowModal. Each change of the list's text goes through tvEditWithListChange, which looks the
 * person up in FLines and has FillFieldsFromXMLNode show the data and store them in FPerson.
 * Button1Click lets the dialog close only when the three inputs are filled; ShowModal then
 * generates the document from what Signatory puts together.
 */
#include "templates/view/Utv4SubscriberPicker.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "request/view/Utv4StripeTools.h"
#include "request/view/Utv4TermSzemely.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::templates {

using request::TtvAddress;

namespace {

// The four rows start at 329, 359, 389 and 419; the last, 22 high, ends at 441, above the buttons
// at 500 - 31 = 469.
constexpr int cRowsTop = 329;
constexpr int cRowPitch = 30;
constexpr int cInputLeft = 232;

TtvLabel *MakeCaption(QWidget *Parent, const char *Name, const QString &Text, int Top, const QFont &Font)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setText(Text);
    l->setFont(Font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    // The caption is 232 - 12 = 220 wide and ends at 228, four pixels before the input column.
    l->setGeometry(8, Top, cInputLeft - 12, 22);
    return l;
}

// A false Upper does not mean unfiltered: the text is then turned to lower case.
TtvEdit *MakeInput(QWidget *Parent, const char *Name, int Top, bool Upper)
{
    auto *e = new TtvEdit(Parent);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(cInputLeft, Top, 200, 22);
    if (Upper)
        e->SetInputFilter([](const QString &Text) { return Text.toUpper(); });
    else
        e->SetInputFilter([](const QString &Text) { return Text.toLower(); });
    return e;
}

// A null parent gives a null child, so lookups can be nested without a check at each level.
IXMLNode Child(const IXMLNode &Parent, const char16_t *Name)
{
    return Parent.IsNull() ? IXMLNode() : FindChildElement(Parent, QString::fromUtf16(Name));
}

// A missing element reads as an empty text, which empties the box instead of leaving the previous
// person's data in it.
QString ChildText(const IXMLNode &Parent, const char16_t *Name)
{
    const IXMLNode c = Child(Parent, Name);
    return c.IsNull() ? QString() : c.Text();
}

} // namespace

TtvSubscriberPicker::TtvSubscriberPicker(QWidget *Parent)
    : TtvTemplateForm(Parent, u"Személy kiválasztása"_s, 621, 500)
{
    setObjectName(u"tvSubscriberPicker"_s);
    tvEditWithList1 = new TtvEditWithList(this);
    tvEditWithList1->setObjectName(u"tvEditWithList1"_s);
    tvEditWithList1->SetReadOnly(true);
    tvEditWithList1->setGeometry(8, 8, 605, 22);

    tvTermSzemelyX1 = new request::TtvTermSzemelyX(this);
    tvTermSzemelyX1->setObjectName(u"tvTermSzemelyX1"_s);
    tvTermSzemelyX1->move(8, 38);
    // Display only: nothing here picks, saves or adds an agent.
    tvTermSzemelyX1->tvCheckBox1->hide();
    // The tool strip and the buttons are each checked for null before they are hidden.
    if (tvTermSzemelyX1->Tools && tvTermSzemelyX1->Tools->Button1)
        tvTermSzemelyX1->Tools->Button1->hide();
    if (tvTermSzemelyX1->Button1)
        tvTermSzemelyX1->Button1->hide();
    tvTermSzemelyX1->tvAddress1->SetTitle(u"Cím:"_s);
    tvTermSzemelyX1->tvAddress2->SetTitle(u"Külföldi cím:"_s);
    for (TtvAddress *a : {tvTermSzemelyX1->tvAddress1, tvTermSzemelyX1->tvAddress2})
        if (a->Button1)
            a->Button1->hide();
    // Disabling the frame disables its child widgets too, so the user cannot edit the copies while
    // code can still fill them.
    tvTermSzemelyX1->setEnabled(false);
    // FormCreate: each frame takes its kind of address.
    tvTermSzemelyX1->tvAddress1->SetHungarian();
    tvTermSzemelyX1->tvAddress2->SetForeign();

    const QFont caption = CaptionFont();
    MakeCaption(this, "Label1", u"Tisztség megnevezése:"_s, cRowsTop, caption);
    tvLabel5 = new TtvLabel(this);
    tvLabel5->setObjectName(u"tvLabel5"_s);
    QFont office(u"Arial"_s);
    office.setPixelSize(16);
    tvLabel5->setFont(office);
    // The width is 621 - 232 - 8 = 381, so the label ends at 613, level with the person list
    // above.
    tvLabel5->setGeometry(cInputLeft, cRowsTop, 621 - cInputLeft - 8, 22);
    MakeCaption(this, "Label2", u"Személyi igazolvány száma:"_s, cRowsTop + cRowPitch, caption);
    tvEdit1 = MakeInput(this, "tvEdit1", cRowsTop + cRowPitch, true);
    MakeCaption(this, "Label3", u"Állampolgársága:"_s, cRowsTop + 2 * cRowPitch, caption);
    tvEdit2 = MakeInput(this, "tvEdit2", cRowsTop + 2 * cRowPitch, false);
    tvEdit2->SetText(u"magyar"_s);
    MakeCaption(this, "Label4", u"Lakcímkártya száma:"_s, cRowsTop + 3 * cRowPitch, caption);
    tvEdit3 = MakeInput(this, "tvEdit3", cRowsTop + 3 * cRowPitch, true);

    setTabOrder(tvEditWithList1, tvEdit1);
    setTabOrder(tvEdit1, tvEdit2);
    setTabOrder(tvEdit2, tvEdit3);
    setTabOrder(tvEdit3, Button1);
    setTabOrder(Button1, Button2);
    // textChanged, unlike textEdited, is also emitted for text set by code, so FormShow's own
    // choice takes the same path as the user's.
    GuardedConnect(tvEditWithList1, &QLineEdit::textChanged, this, [this] { tvEditWithListChange(); });
}

// A single candidate is chosen at once and the focus goes to the first input; with none or
// several, OK stays disabled until a line is picked.
void TtvSubscriberPicker::FormShow()
{
    FillPersonList();
    if (FLines.Count() == 1) {
        tvEditWithList1->SetText(FLines.Texts().first());
        tvEdit1->setFocus();
    }
}

// FLines pairs each summary with its person element. It is emptied first so that a repeated call
// adds no duplicates, and the box gets the same texts that are later used for the lookup.
void TtvSubscriberPicker::FillPersonList()
{
    FLines.Clear();
    for (const TPersonCandidate &c : SignatureSpecimenCandidates(FXML))
        FLines.Add(c.Summary, c.NaturalPerson);
    tvEditWithList1->SetLines(FLines.Texts());
    tvEditWithList1->SetButtonVisible(true);
}

// A text that belongs to no line returns early and leaves the person shown as it was.
void TtvSubscriberPicker::tvEditWithListChange()
{
    const IXMLNode person = FLines.ElementOf(tvEditWithList1->text());
    if (person.IsNull())
        return;
    Button1->setEnabled(true);
    // A long line is read from its start.
    tvEditWithList1->setCursorPosition(0);
    FillFieldsFromXMLNode(person);
}

void TtvSubscriberPicker::FillFieldsFromXMLNode(const IXMLNode &NaturalPerson)
{
    const IXMLNode s = Child(NaturalPerson, u"Személymutató");
    request::TtvTermSzemelyX *p = tvTermSzemelyX1;
    // These are the frame's own boxes, not this dialog's tvEdit1 and tvEdit2; what the user typed
    // there survives a change of person.
    p->tvEdit1->SetText(ChildText(s, u"Név"));
    p->tvEdit2->SetText(ChildText(s, u"AnyjaNeve"));
    // Both addresses are cleared first because each is filled only when the person has it;
    // otherwise the previous person's address would stay.
    p->tvAddress1->Clear();
    p->tvAddress2->Clear();
    if (const IXMLNode a = Child(Child(s, u"Lakóhely"), u"TagoltCím"); !a.IsNull())
        p->tvAddress1->FillFromXMLNode(a);
    if (const IXMLNode a = Child(Child(s, u"KülföldiLakóhely"), u"TagoltCím"); !a.IsNull())
        p->tvAddress2->FillFromXMLNode(a);

    // The signatory is taken from the texts shown, not from the boxes showing them: a
    // box may not hold every text (a country longer than its code, a postal code the
    // framed boxes refuse).
    FPerson = ReadSpecimenPerson(NaturalPerson);
    FAddressToUse = FPerson.UseForeign ? request::atForeign : request::atHungarian;
    sTisztségMegnevezése = FPerson.Office;
    QFont f = tvLabel5->font();
    // Italics mark the placeholder. It goes into the label only: sTisztségMegnevezése stays empty,
    // and that is what Signatory passes on.
    f.setItalic(sTisztségMegnevezése.isEmpty());
    tvLabel5->setFont(f);
    tvLabel5->setText(sTisztségMegnevezése.isEmpty() ? u"(kézi kitöltés a generált dokumentumban)"_s
                                                     : sTisztségMegnevezése);
}

// Joins the stored person with the inputs as they stand at the moment of the call, so it can
// follow the closing of the dialog.
TProcurator TtvSubscriberPicker::Signatory() const
{
    TProcurator p = SpecimenSignatory(FPerson, tvEdit1->text(), tvEdit2->text(), tvEdit3->text());
    p.OfficeName = sTisztségMegnevezése;
    return p;
}

// An input that TrimmedRtf reduces to nothing counts as missing. Only accept() makes RunModal
// return mrOk, so no specimen is written before all three are given.
void TtvSubscriberPicker::Button1Click()
{
    // Only the first missing input is reported; the dialog stays open with its inputs.
    if (TrimmedRtf(tvEdit1->text()).isEmpty())
        ShowIdCardNumberRequired();
    else if (TrimmedRtf(tvEdit2->text()).isEmpty())
        ShowCitizenshipRequired();
    else if (TrimmedRtf(tvEdit3->text()).isEmpty())
        ShowAddressCardNumberRequired();
    else
        accept();
}

int TtvSubscriberPicker::ShowModal()
{
    ModalResult = RunModal();
    if (ModalResult == mrOk)
        SaveGeneratedRtfText(GenerateSignatureSpecimen(FXML, Signatory(), Lawyer));
    return ModalResult;
}

} // namespace tv::templates

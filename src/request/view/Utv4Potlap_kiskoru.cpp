/*
 * Collects the data of one legal representative of a minor together with that representative's own
 * delivery agent. One row table both creates the simple fields and later binds them. These fields
 * and the two home addresses go through a binding list, while the agent's person and firm stripes
 * are bound directly, and this difference decides what unbinding releases. The tick box for a
 * missing tax number governs the tax number edit, and its rule runs on every change of the box and
 * once more after binding.
 */
#include "request/view/Utv4Potlap_kiskoru.h"

#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4PersonPicker.h"
#include "request/view/Utv4TermSzemely.h"
#include "request/view/Utv4TermSzemelyAdo.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::request {

namespace {

using K = TtvPanelControl;

// Rows with a path are bound to that child of the representative; the label rows give none and are
// passed over. The object names are the keys by which the constructor and the binding find the
// controls, so a name changed here has to change in the constructor's lookups too.
const TtvPanelRow sKiskoru[] = {
    {K::Label, "lblName", "Neve:", QRect(5, 31, 120, 18)},
    {K::Edit, "tvEdit1", "Név", QRect(130, 28, 410, 22), "Név", 200},
    {K::Label, "lblMother", "Anyja neve:", QRect(5, 59, 120, 18)},
    {K::Edit, "tvEdit2", "Anyja neve", QRect(130, 56, 455, 22), "AnyjaNeve", 200},
    {K::Label, "lblTaxId", "Adóazonosító jele:", QRect(5, 87, 140, 18)},
    {K::Edit, "tvEdit3", "Adóazonosító jel", QRect(150, 84, 100, 22), "AdóazonosítóJel"},
    {K::CheckBox, "tvCheckBox1", "Nem rendelkezik adóazonosító jellel", QRect(5, 112, 420, 22), "NincsAdóazonosítóJel", 0,
     "true"},
};

TtvLabel *BoldLabel(QWidget *Parent, const char *Name, const QRect &Geometry)
{
    auto *l = new TtvLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setGeometry(Geometry);
    return l;
}

} // namespace

TtvPotlapKiskoru::TtvPotlapKiskoru(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvPotlapKiskoru"_s);
    resize(595, 925);
    Frame.Build(this);
    // The templates are kept with their placeholder, so the captions can be filled again later
    // with a different name.
    FCaption3 = u"Kiskorú %1törvényes képviselőjének adatai:"_s;
    FCaption4 = u"Kiskorú %1törvényes képviselője kézbesítési megbízottjának adatai:"_s;
    tvLabel3 = BoldLabel(this, "tvLabel3", QRect(5, 4, 500, 18));
    // The last argument leaves out the menu entry for saving, so picking a person is the one
    // action to supply.
    Tools = new TtvStripeTools(this, QPoint(547, 2), false);
    Button1 = Tools->Button1;
    PopupMenu1 = Tools->PopupMenu1;
    Tools->OnPick = [this] { LaunchPersonPicker(); };
    // Has to come before the lookups below, which search for the controls it creates by name.
    BuildPanel(this, sKiskoru);
    tvEdit1 = Control<TtvEdit>(this, "tvEdit1");
    tvEdit2 = Control<TtvEdit>(this, "tvEdit2");
    tvEdit3 = Control<TtvEdit>(this, "tvEdit3");
    tvEdit3->setAlignment(Qt::AlignCenter);
    InstallTaxNumberFilter(tvEdit3, cPersonTaxIdLength);
    tvCheckBox1 = Control<TtvCheckBox>(this, "tvCheckBox1");
    tvCheckBox1->SetAlignment(taLeftJustify);
    tvCheckBox1->SetOnCheckChanged([this](QObject *) { tvCheckBox1CheckChanged(); });
    tvAddress1 = new TtvAddress(this);
    tvAddress1->setObjectName(u"tvAddress1"_s);
    tvAddress1->move(5, 140);
    tvAddress1->SetTitle(u"Lakóhely:"_s);
    tvAddress2 = new TtvAddress(this);
    tvAddress2->setObjectName(u"tvAddress2"_s);
    tvAddress2->move(5, 236);
    tvLabel4 = BoldLabel(this, "tvLabel4", QRect(5, 336, 585, 18));
    tvTermSzemelyAdoNincsAdoazonosito1 = new TtvTermSzemelyAdoNincsAdoazonosito(this);
    tvTermSzemelyAdoNincsAdoazonosito1->setObjectName(u"tvTermSzemelyAdoNincsAdoazonosito1"_s);
    tvTermSzemelyAdoNincsAdoazonosito1->setGeometry(5, 360, 585, 275);
    tvLabel5 = BoldLabel(this, "tvLabel5", QRect(5, 640, 585, 18));
    tvLabel5->setText(u"A nem természetes személy adatai:"_s);
    tvNemTermSzemely1 = new TtvNemTermSzemely(this);
    tvNemTermSzemely1->setObjectName(u"tvNemTermSzemely1"_s);
    tvNemTermSzemely1->setGeometry(5, 662, 585, 232);
    tvNemTermSzemely1->tvLabel1->setText(u"Cég esetén cégjegyzékszám:"_s);
    FormatCaptions(QString());
    const QList<QWidget *> order{Button1, tvEdit1, tvEdit2, tvEdit3, tvCheckBox1, tvAddress1, tvAddress2,
                                 tvTermSzemelyAdoNincsAdoazonosito1, tvNemTermSzemely1};
    // Links each control to the one before it, hence the start at 1: nine controls give eight
    // links.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TtvPotlapKiskoru::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    Frame.Fit(this);
}

// The argument has to bring its own trailing blank, because the templates have none after the
// placeholder. An empty one gives the neutral "Kiskorú törvényes képviselőjének adatai:".
void TtvPotlapKiskoru::FormatCaptions(const QString &Which)
{
    tvLabel3->setText(FCaption3.arg(Which));
    tvLabel4->setText(FCaption4.arg(Which));
}

TKépviselőAdatai *TtvPotlapKiskoru::KépviselőAdatai() const
{
    return dynamic_cast<TKépviselőAdatai *>(FKépviselőAdatai.data());
}

void TtvPotlapKiskoru::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    FKépviselőAdatai = Value;
    TKépviselőAdatai *rep = KépviselőAdatai();
    if (!rep)
        return;
    FBindings.BindRows(this, sKiskoru, rep);
    // BindAddress adds the last path step itself, so only the name of the enclosing element is
    // passed. Each of these two stripes is fixed to one kind of address, unlike the agent's
    // address below, which takes both.
    FBindings.BindAddress(tvAddress1, atHungarian, rep, u"Lakóhely"_s);
    FBindings.BindAddress(tvAddress2, atForeign, rep, u"KülföldiLakóhely"_s);
    TtvTermSzemelyAdoNincsAdoazonosito *person = tvTermSzemelyAdoNincsAdoazonosito1;
    person->SetNodeHandler(rep->KézbesítésiMegbízott->Személymutató);
    person->tvAddress1->UnassignControls();
    person->tvAddress1->SetMixedForeignHungarian();
    person->tvAddress1->SetNodeHandler(rep->KézbesítésiMegbízott->Személymutató->Lakóhely->TagoltCím);
    tvNemTermSzemely1->SetAddressType(atBoth);
    tvNemTermSzemely1->SetNodeHandler(rep->KézbesítésiMegbízott->CégAzonosító);
    // Called directly so that the tax number edit matches the loaded box even if loading it raised
    // no change event.
    tvCheckBox1CheckChanged();
}

// The controls are released while the list still knows their handlers; the base class comes last
// here and first in SetNodeHandler.
void TtvPotlapKiskoru::UnassignControls()
{
    // The embedded agent stripes keep their handlers: they go with the sheet.
    FBindings.Unbind();
    FKépviselőAdatai = nullptr;
    TtvStripe::UnassignControls();
}

// Ticking the box disables the tax number and erases it. Unticking only enables the edit again;
// the erased number does not come back.
void TtvPotlapKiskoru::tvCheckBox1CheckChanged()
{
    const bool none = tvCheckBox1->Checked();
    tvEdit3->setEnabled(!none);
    // The test for existing text spares an empty edit a needless write, which matters for the call
    // at the end of binding.
    if (none && !tvEdit3->text().isEmpty())
        tvEdit3->SetText(QString());
}

void TtvPotlapKiskoru::Button1Click()
{
    Tools->Button1Click();
}

// The picked data is copied from control to control, and nothing is written to the
// representative's handler directly. The stripes of the delivery agent further down are not
// touched.
void TtvPotlapKiskoru::LaunchPersonPicker()
{
    RunPersonPicker(this, atBoth, [this](TtvPersonPickerBase &Picker) {
        TtvTermSzemelyXSzuletesiIdoAdo *p = Picker.tvTermSzemelyXSzuletesiIdoAdo1;
        tvEdit1->SetText(p->tvEdit1->text());
        tvEdit2->SetText(p->tvEdit2->text());
        tvEdit3->SetText(p->tvEdit3->text());
        tvAddress1->CopyFrom(p->tvAddress1);
        tvAddress2->CopyFrom(p->tvAddress2);
    });
}

} // namespace tv::request

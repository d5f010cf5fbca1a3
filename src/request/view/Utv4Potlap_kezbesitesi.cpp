/*
 * Combines two embedded stripes, one for a natural person and one for a firm, into the delivery
 * agent's sheet with a thin frame around it. Binding hands each stripe its own part of a single
 * agent handler, so both halves are bound at the same time. The frame lines are placed by hand, so
 * they have to be fitted again whenever the sheet changes size. Unbinding takes the steps of
 * binding in reverse order.
 */
#include "request/view/Utv4Potlap_kezbesitesi.h"

#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Shape.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4TermSzemely.h"

#include <QPen>

using namespace Qt::Literals::StringLiterals;

namespace tv::request {

namespace {

tvShape *Line(QWidget *Sheet, const char *Name)
{
    auto *s = new tvShape(Sheet);
    s->setObjectName(QString::fromLatin1(Name));
    s->SetShape(stRectangle);
    s->SetPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    s->SetBrush(QColor(0xC0, 0xC0, 0xC0));
    return s;
}

} // namespace

void TtvSheetFrame::Build(QWidget *Sheet)
{
    tvShape1 = Line(Sheet, "tvShape1");
    tvShape2 = Line(Sheet, "tvShape2");
    tvShape3 = Line(Sheet, "tvShape3");
    tvShape4 = Line(Sheet, "tvShape4");
    Fit(Sheet);
}

// The far lines sit one pixel inside the size: a 595 by 649 sheet gets its right line at x 594 and
// its bottom line at y 648. Build must have run, since all four shapes are dereferenced.
void TtvSheetFrame::Fit(QWidget *Sheet)
{
    const int w = Sheet->width();
    const int h = Sheet->height();
    tvShape1->setGeometry(0, 0, w, 1);
    tvShape2->setGeometry(0, 0, 1, h);
    tvShape3->setGeometry(w - 1, 0, 1, h);
    tvShape4->setGeometry(0, h - 1, w, 1);
}

TtvPotlapKezbesitesi::TtvPotlapKezbesitesi(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvPotlapKezbesitesi"_s);
    // Sized before the frame is built, so that the first Fit sees the final size. Qt holds back
    // the resize event of a widget that is not yet shown, so resizeEvent does not run before the
    // shapes exist.
    resize(595, 649);
    Frame.Build(this);
    tvLabel3 = new TtvLabel(this);
    tvLabel3->setObjectName(u"tvLabel3"_s);
    tvLabel3->setText(u"Kézbesítési megbízott adatai:"_s);
    QFont bold = tvLabel3->font();
    bold.setBold(true);
    tvLabel3->setFont(bold);
    tvLabel3->setGeometry(5, 4, 400, 18);
    tvTermSzemelyAdoNincsAdoazonosito1 = new TtvTermSzemelyAdoNincsAdoazonosito(this);
    tvTermSzemelyAdoNincsAdoazonosito1->setObjectName(u"tvTermSzemelyAdoNincsAdoazonosito1"_s);
    tvTermSzemelyAdoNincsAdoazonosito1->setGeometry(5, 26, 585, 275);
    tvLabel4 = new TtvLabel(this);
    tvLabel4->setObjectName(u"tvLabel4"_s);
    tvLabel4->setText(
        u"Nem természetes személy vagy szakmai tevékenysége keretein belül eljáró természetes személy adatai:"_s);
    tvLabel4->setWordWrap(true);
    tvLabel4->setGeometry(5, 304, 585, 40);
    tvNemTermSzemelyKezbesitesiMegbizott1 = new TtvNemTermSzemelyKezbesitesiMegbizott(this);
    tvNemTermSzemelyKezbesitesiMegbizott1->setObjectName(u"tvNemTermSzemelyKezbesitesiMegbizott1"_s);
    tvNemTermSzemelyKezbesitesiMegbizott1->setGeometry(5, 348, 585, 263);
}

void TtvPotlapKezbesitesi::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    Frame.Fit(this);
}

// Null both while nothing is bound and when the bound handler is of another type.
TKézbesítésiMegbízott *TtvPotlapKezbesitesi::KézbesítésiMegbízott() const
{
    return dynamic_cast<TKézbesítésiMegbízott *>(FKézbesítésiMegbízott.data());
}

void TtvPotlapKezbesitesi::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    // Stored before the type check; with an unsuitable value the method ends below and the inner
    // stripes are left as they were.
    FKézbesítésiMegbízott = Value;
    TKézbesítésiMegbízott *agent = KézbesítésiMegbízott();
    if (!agent)
        return;
    TtvTermSzemelyAdoNincsAdoazonosito *person = tvTermSzemelyAdoNincsAdoazonosito1;
    person->SetNodeHandler(agent->Személymutató);
    // Releases whatever binding the address stripe has at this point, then switches it to accept
    // foreign and Hungarian addresses before it gets the address handler directly.
    person->tvAddress1->UnassignControls();
    person->tvAddress1->SetMixedForeignHungarian();
    person->tvAddress1->SetNodeHandler(agent->Személymutató->Lakóhely->TagoltCím);
    tvNemTermSzemelyKezbesitesiMegbizott1->SetAddressType(atBoth);
    tvNemTermSzemelyKezbesitesiMegbizott1->SetNodeHandler(agent->CégAzonosító);
}

void TtvPotlapKezbesitesi::UnassignControls()
{
    tvNemTermSzemelyKezbesitesiMegbizott1->UnassignControls();
    tvTermSzemelyAdoNincsAdoazonosito1->UnassignControls();
    FKézbesítésiMegbízott = nullptr;
    TtvStripe::UnassignControls();
}

} // namespace tv::request

/*
 * Fits the request's person picker to the contract: it retitles the list, switches on two controls
 * of the person panel before the base form shows, and fills the panel from the XML element behind
 * the chosen list line.
 */
#include "contract/view/Utv4SZMPersonPicker.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "request/view/Utv4TermSzemely.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::contract::view {

TtvSZMPersonPicker::TtvSZMPersonPicker(QWidget *Parent) : request::TtvPersonPickerBase(Parent)
{
    setObjectName(u"tvSZMPersonPicker"_s);
    lblEL1Description->setText(u"Szerződésminta személyek:"_s);
}

void TtvSZMPersonPicker::FormShow()
{
    request::TtvTermSzemelyXSzuletesiIdoAdo *person = tvTermSzemelyXSzuletesiIdoAdo1;
    for (QWidget *w : {static_cast<QWidget *>(person->tvLabel7), static_cast<QWidget *>(person->tvEdit5)}) {
        w->setEnabled(true);
        w->setVisible(true);
    }
    request::TtvPersonPickerBase::FormShow();
}

void TtvSZMPersonPicker::tvEditWithList1Change(QObject *Sender)
{
    if (Sender != tvEditWithList1)
        return;
    const IXMLNode element = FList1.Lines.ElementOf(tvEditWithList1->text());
    // Text that matches no line gives a null element, and the panel and Button1 then stay as they
    // were.
    if (element.IsNull())
        return;
    Button1->setEnabled(true);
    tvEditWithList1->setCursorPosition(0);
    FillFieldsFromXMLNode2(element);
}

} // namespace tv::contract::view

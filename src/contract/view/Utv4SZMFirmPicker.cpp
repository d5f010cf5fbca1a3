/*
 * Fills a row that names a firm from a picker dialog. RunSZMFirmPicker gives the dialog the
 * document of the row's address element and calls back on acceptance; FirmPicked then copies the
 * answer into the row's controls. The picker is a local of RunSZMFirmPicker, so the callback must
 * take what it needs before it returns.
 */
#include "contract/view/Utv4SZMFirmPicker.h"

#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/editor/UDialogService.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "request/view/Utv4NemTermSzemely.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace tv::contract::view {

namespace {

// Writes Text as the user's input would reach the control's element.
void SetControlText(QWidget *Control, const QString &Text)
{
    // The first matching class wins; a null control or one of another class is left unchanged.
    if (auto *edit = qobject_cast<TtvEdit *>(Control))
        edit->SetText(Text);
    else if (auto *line = qobject_cast<QLineEdit *>(Control))
        line->setText(Text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(Control))
        memo->setPlainText(Text);
}

} // namespace

TtvSZMFirmPicker::TtvSZMFirmPicker(QWidget *Parent) : request::TtvFirmPickerBase(Parent)
{
    setObjectName(u"tvSZMFirmPicker"_s);
    lblEL1Description->setText(u"Szerződésminta személyek:"_s);
}

void RunSZMFirmPicker(TtvSZM_Address_field *Field, const std::function<void(TtvSZMFirmPicker &)> &Picked)
{
    // Without a main window the field's own window is the parent; with neither, the dialog has
    // none.
    QWidget *parent = MainWindow() ? MainWindow() : (Field ? Field->window() : nullptr);
    TtvSZMFirmPicker picker(parent);
    // A missing field, address or node only skips SetXML; the picker still opens.
    if (TSZM_TagoltCím *cím = Field ? Field->TagoltCím() : nullptr; cím && !cím->XMLNode().IsNull())
        picker.SetXML(cím->XMLNode().OwnerDocument());
    // Picked may be empty: the choice is then dropped, as calling an empty std::function would
    // throw.
    if (DialogService().Exec(picker) == QDialog::Accepted && Picked)
        Picked(picker);
}

void FirmPicked(request::TtvFirmPickerBase &Picker, QWidget *NameControl, QWidget *RegNoControl,
                TtvSZM_Address_field *Field)
{
    request::TtvNemTermSzemelyXAdo *firm = Picker.tvNemTermSzemelyXAdo1;
    if (NameControl)
        SetControlText(NameControl, firm->tvMemo2->toPlainText());
    if (RegNoControl)
        SetControlText(RegNoControl, Picker.GetCjszOrNysz());
    SaveAddressIntoField(firm->tvAddress1, Field);
}

} // namespace tv::contract::view

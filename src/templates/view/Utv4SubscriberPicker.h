#pragma once

// The signature specimen's dialog: the user picks one of the request's complete natural
// persons entitled to represent, sees the person as the request has it and types the
// ID-card number, the nationality and the address-card number the request does not
// hold. On OK the specimen is filled, saved and opened. The person's data are shown as
// copies of their texts: nothing is bound to the request, nothing written back.

#include "request/view/Utv4Address.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/UTemplateServices.h"
#include "templates/view/Utv4TemplateForm.h"

#include "core/editor/Utv4PickLines.h"

namespace tv {
class TtvEdit;
class TtvEditWithList;
class TtvLabel;
} // namespace tv

namespace tv::request {
class TtvTermSzemelyX;
}

namespace tv::templates {

class TtvSubscriberPicker : public TtvTemplateForm, public TtvSubscriberPickerIntf
{
    Q_OBJECT

public:
    explicit TtvSubscriberPicker(QWidget *Parent = nullptr);

    void SetXML(const IXMLDocument &Value) override { FXML = Value; }
    IXMLDocument XML() const { return FXML; }
    // Shows the dialog; on OK writes the specimen.
    int ShowModal() override;

    // Refills the person list from the request.
    virtual void FillPersonList();
    // Shows the person (a TermészetesSzemély element) in the dialog.
    virtual void FillFieldsFromXMLNode(const IXMLNode &NaturalPerson);
    // The signatory as the dialog shows it.
    TProcurator Signatory() const;

    TtvEditWithList *tvEditWithList1 = nullptr;
    request::TtvTermSzemelyX *tvTermSzemelyX1 = nullptr;
    TtvLabel *tvLabel5 = nullptr;
    TtvEdit *tvEdit1 = nullptr; // ID-card number, upper case
    TtvEdit *tvEdit2 = nullptr; // nationality, lower case
    TtvEdit *tvEdit3 = nullptr; // address-card number, upper case

    // The office shown; empty: filled in by hand in the document.
    QString sTisztségMegnevezése;

protected:
    void FormShow() override;
    void Button1Click() override;

private:
    void tvEditWithListChange();

    IXMLDocument FXML;
    // Which of the two addresses is the signatory's.
    request::TAddressType FAddressToUse = request::atHungarian;
    TSpecimenPerson FPerson;
    TtvPickLines FLines;
};

} // namespace tv::templates

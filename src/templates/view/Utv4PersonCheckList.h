#pragma once

// The declarations' dialog: the request's persons for whom the company form and the
// person's office give a template, one line each, all ticked; the user unticks those
// not wanted. The ticked persons' copies are joined into one document, a page each.

#include "templates/URTFGeneratorTV.h"
#include "templates/UTemplateServices.h"
#include "templates/view/Utv4TemplateForm.h"

class QListWidget;
class QToolButton;

namespace tv::templates {

class TtvPersonCheckList : public TtvTemplateForm, public TtvPersonCheckListIntf
{
    Q_OBJECT

public:
    explicit TtvPersonCheckList(QWidget *Parent = nullptr);

    // Also takes the request's company form.
    void SetXML(const IXMLDocument &Value) override;
    IXMLDocument XML() const { return FXML; }
    TFirmTypeID Cégforma() const { return FCégforma; }
    int ShowModal() override;

    void FillChecklistForGt23() override { FillChecklist(TDeclarationKind::Gt23); }
    void FillChecklistForElected() override { FillChecklist(TDeclarationKind::Acceptance); }
    void FillChecklistForSupervisor() override { FillChecklist(TDeclarationKind::Supervisory); }
    void GenerateGt23() override { Generate(TDeclarationKind::Gt23); }
    void GenerateElected() override { Generate(TDeclarationKind::Acceptance); }
    void GenerateSupervisor() override { Generate(TDeclarationKind::Supervisory); }

    // The entries of the ticked lines, in list order.
    QList<IXMLNode> TickedEntries() const;

    QListWidget *CheckListBox1 = nullptr;
    QToolButton *BitBtn1 = nullptr; // ticks every line
    QToolButton *BitBtn2 = nullptr; // unticks every line

private:
    void FillChecklist(TDeclarationKind Kind);
    void Generate(TDeclarationKind Kind);
    void TickAll(bool Ticked);
    void CheckListBox1ClickCheck();

    IXMLDocument FXML;
    TFirmTypeID FCégforma = 0;
    // The person entry of each line.
    QList<IXMLNode> FEntries;
};

} // namespace tv::templates

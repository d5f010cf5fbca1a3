#pragma once

// The property-usage declaration's dialog: the representative who signs and the
// property (one of the request's seat, site and branch addresses). A registration
// request with one representative and one property needs no choice and is declared
// without showing it.

#include "templates/URTFGeneratorTV.h"
#include "templates/UTemplateServices.h"
#include "templates/view/Utv4TemplateForm.h"

class QComboBox;

namespace tv::templates {

class TtvPropertyUsage : public TtvTemplateForm, public TtvPropertyUsageIntf
{
    Q_OBJECT

public:
    explicit TtvPropertyUsage(QWidget *Parent = nullptr);

    void InitForm() override;
    bool ChoicesAvailable() override;
    int ShowModal() override;
    void GeneratePropertyUsage() override;
    // The chosen property's TagoltCím element; null when none is chosen.
    IXMLNode GetPropertyNode() const;
    // The request the root set belongs to.
    IXMLDocument RequestXML() const;

    QComboBox *ComboBox1 = nullptr; // the signing representative
    QComboBox *ComboBox2 = nullptr; // the property

private:
    bool IsChange() const { return VáltozásbejegyzésiKérelem && !CégbejegyzésiKérelem; }
    void UpdateOkButton();

    QList<IXMLNode> FPropertyNodes;
};

} // namespace tv::templates

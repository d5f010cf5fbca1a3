#pragma once

// What the nine dialogs of a company's founding documents share: one or two drop-down
// lists of persons taken from the open model contract or founding document, OK enabled
// while every list has a selection, and the candidates of each list by one rule of a
// table. A dialog whose every list holds exactly one person is not shown.

#include "platform/xml/XMLDoc.h"
#include "templates/UTemplateServices.h"
#include "templates/view/Utv4TemplateForm.h"

#include <QComboBox>
#include <QList>

#include <array>
#include <type_traits>

namespace tv::contract {
class TSzerződésminta;
}
namespace tv::founding {
class TLétesítőOkirat;
class TLOParentedNodeHandler;
} // namespace tv::founding

namespace tv::templates {

// A drop-down list that says when its list closed and when a key was pressed in it.
class TtvChoiceComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
    void hidePopup() override;

signals:
    void CloseUp();
    void KeyPressed();

protected:
    void keyPressEvent(QKeyEvent *Event) override;
};

// One person offered: its text and, by the document it comes from, the Személymutató
// element of a model contract or the handler of a founding document.
struct TFoundingChoice
{
    QString Text;
    IXMLNode Node;
    founding::TLOParentedNodeHandler *Handler = nullptr;
};

enum class TCandidateRule : std::uint8_t {
    KktChairman,   // Kkt members with a name
    KktManager,    // every Kkt member
    BtChairman,    // general partners with a name
    SzmSignatory,  // by the contract's type: Bt general partners or Kkt members with a name
    KftChairman,   // Kft members whose natural person has a name
    KftManager,    // Kft managing directors with a name
    EKftManager,   // the single-member Kft's managing directors with a name
    LoManager,     // by the founding document's type: KftManager or EKftManager
    LoSignatory,   // Kft members' or the single founder's natural person with a name
};

// The candidates of a rule, in document order. It may raise: each dialog decides what a
// failure leaves in its list.
void AddFoundingCandidates(TCandidateRule Rule, const contract::TSzerződésminta *Contract,
                           const founding::TLétesítőOkirat *Founding, QList<TFoundingChoice> &Into);

struct TFoundingListLayout
{
    const char *LabelName;
    const char *ComboName;
    const char16_t *Caption;
    TCandidateRule Rule;
};

enum class TFillFailure : std::uint8_t {
    KeepAdded, // the candidates added before the failure stay (model contracts)
    EmptyList, // the list is emptied (founding documents)
    Raise      // the failure reaches the caller
};

struct TFoundingDialogLayout
{
    const char *ObjectName;
    const char16_t *Caption;
    int ListCount;
    std::array<TFoundingListLayout, 2> Lists;
    const char *OkName;
    const char *CancelName;
    TFillFailure OnFailure;
};

class TtvFoundingChoiceForm : public TtvTemplateForm
{
    Q_OBJECT

public:
    TtvFoundingChoiceForm(QWidget *Parent, const TFoundingDialogLayout &Layout);

    // Fills every list from its rule and selects each list's first person.
    void FillLists(const contract::TSzerződésminta *Contract, const founding::TLétesítőOkirat *Founding);
    // False exactly when every list holds one person.
    bool HasChoices() const;
    int RunDialog();
    // The selected person of a list; null when none is selected.
    const TFoundingChoice *Selected(int List) const;

    void ComboBoxCloseUp() { UpdateOkButton(); }
    void ComboBoxKeyPress() { UpdateOkButton(); }

    QList<TtvChoiceComboBox *> Combos;

private:
    void UpdateOkButton();

    const TFoundingDialogLayout &FLayout;
    std::array<QList<TFoundingChoice>, 2> FChoices;
};

// The XML document of a model contract's root; null without one.
IXMLDocument ContractXML(const contract::TSzerződésminta *Contract);

// A dialog of the table over the interface the main window drives (TIntf): the model is
// the interface's root, set before InitForm.
template<class TIntf>
class TtvFoundingDialog : public TtvFoundingChoiceForm, public TIntf
{
public:
    TtvFoundingDialog(QWidget *Parent, const TFoundingDialogLayout &Layout) : TtvFoundingChoiceForm(Parent, Layout) {}

    void InitForm() override { FillLists(Contract(), Founding()); }
    bool ChoicesAvailable() override { return HasChoices(); }
    int ShowModal() override
    {
        this->ModalResult = RunDialog();
        return this->ModalResult;
    }

protected:
    const contract::TSzerződésminta *Contract() const
    {
        if constexpr (std::is_base_of_v<TtvSZMDialogIntf, TIntf>)
            return this->FSzerződésminta;
        else
            return nullptr;
    }
    const founding::TLétesítőOkirat *Founding() const
    {
        if constexpr (std::is_base_of_v<TtvLODialogIntf, TIntf>)
            return this->FLétesítőOkirat;
        else
            return nullptr;
    }
    // The selected person's handler as the writer takes it; null when none is selected.
    template<class T>
    const T *SelectedHandler(int List) const
    {
        const TFoundingChoice *c = Selected(List);
        return c ? dynamic_cast<const T *>(c->Handler) : nullptr;
    }
    IXMLNode SelectedNode(int List) const
    {
        const TFoundingChoice *c = Selected(List);
        return c ? c->Node : IXMLNode();
    }
};

} // namespace tv::templates

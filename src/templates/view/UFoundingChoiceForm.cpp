/*
 * Runs the dialogs whose drop-down lists offer persons from a model contract's XML or a founding
 * document's handlers. The constructor builds the lists from a layout, then FillLists collects
 * each list's persons through AddFoundingCandidates into FChoices, and the combo items carry only
 * an index into that store. Selected follows the index back to the person. FillLists has to run
 * before HasChoices, because a list not yet filled has no rows and counts as a choice still to be
 * made.
 */
#include "templates/view/UFoundingChoiceForm.h"

#include "contract/Utv4SZM_XMLGenerator.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/model/UDocUtils.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "templates/URTFGeneratorTV.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tv::templates {

using namespace founding;

void TtvChoiceComboBox::hidePopup()
{
    // The base call comes first, so listeners are told once the list has closed; the signal is
    // also sent when it closes without a new pick.
    QComboBox::hidePopup();
    emit CloseUp();
}

void TtvChoiceComboBox::keyPressEvent(QKeyEvent *Event)
{
    // The base class handles the key first, so a listener that reads the current index sees the
    // selection the key made.
    QComboBox::keyPressEvent(Event);
    emit KeyPressed();
}

IXMLDocument ContractXML(const contract::TSzerződésminta *Contract)
{
    return Contract ? Contract->XMLNode().OwnerDocument() : IXMLDocument();
}

namespace {

// The Alrovat entries of a section of CégformátólFüggőAdatok, each with its person's
// Személymutató; Named keeps only those whose trimmed name is not blank.
void AddContractMembers(const contract::TSzerződésminta *Contract, QStringView Section, bool Named,
                        QList<TFoundingChoice> &Into)
{
    const IXMLDocument doc = ContractXML(Contract);
    if (!doc)
        return;
    const IXMLNode list = PathByLocalNames(doc.DocumentElement(), QString(u"CégformátólFüggőAdatok/"_s + Section));
    if (!list)
        return;
    for (IXMLNode entry = list.FirstChild(); entry; entry = entry.NextSibling()) {
        // Text and comment nodes between the entries are passed over.
        if (entry.NodeType() != ntElement || entry.LocalName() != u"Alrovat")
            continue;
        const IXMLNode person = PathByLocalNames(entry, u"TermészetesSzemély/Személymutató");
        const QString name = TextAt(person, u"Név");
        // The trimmed name serves only this test: a name of blanks is dropped when Named is set,
        // while " Anna " is kept with its spaces.
        if (Named && name.trimmed().isEmpty())
            continue;
        // The handler stays null because contract persons are read from XML; callers get at them
        // through the node.
        Into.append({name, person, nullptr});
    }
}

// A natural person with a filled name, as the document's readers ask: without side effects.
bool Named(const TTermészetesSzemély *Person)
{
    return Person && Person->Név && Person->Név->HasData();
}

// Call it only after Named has returned true, since Név is dereferenced unchecked. Item becomes
// the Handler that a later typed lookup casts.
TFoundingChoice PersonChoice(const TTermészetesSzemély *Person, TLOParentedNodeHandler *Item)
{
    return {Person->Név->NodeText(), Person->XMLNode(), Item};
}

// PersonAsItem decides whether the natural person or the whole member is stored as handler. It
// must match the type the dialog later asks for, or the dynamic_cast in SelectedHandler gives
// null.
void AddKftMembers(const TKftTársaságiSzerződés *Kft, bool PersonAsItem, QList<TFoundingChoice> &Into)
{
    if (!Kft || !Kft->Tagok || !Kft->Tagok->Tag)
        return;
    for (TLOParentedNodeHandler *item : *Kft->Tagok->Tag) {
        auto *member = dynamic_cast<TKFTTag *>(item);
        // A member without a natural person ends up null here and is left out by Named.
        TTermészetesSzemély *person =
            member && member->SzemélyAdatok ? member->SzemélyAdatok->TermészetesSzemély : nullptr;
        if (Named(person))
            Into.append(PersonChoice(person, PersonAsItem ? static_cast<TLOParentedNodeHandler *>(person) : member));
    }
}

void AddManagers(const TKFTÜgyvezetés *Management, QList<TFoundingChoice> &Into)
{
    if (!Management || !Management->Ügyvezető)
        return;
    for (TLOParentedNodeHandler *item : *Management->Ügyvezető) {
        auto *manager = dynamic_cast<TKFTÜgyvezető *>(item);
        if (manager && Named(manager->TermészetesSzemély))
            Into.append(PersonChoice(manager->TermészetesSzemély, manager));
    }
}

TLOType TypeOf(const TLétesítőOkirat *Founding)
{
    return Founding ? Founding->LOType() : tlotUnknown;
}

// The captions are sized for Tahoma; where another face stands in and is wider, the
// caption steps down in size rather than run under its list.
void FitCaption(QLabel *Label)
{
    QFont f = Label->font();
    // The label needs its final width before this runs. A caption too wide at 11 pixels is tried
    // at 10, 9 and 8, and stays at 8 even if still too wide. A font sized in points reports -1 and
    // is left alone.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(Label->text()) > Label->width()) {
        f.setPixelSize(f.pixelSize() - 1);
        Label->setFont(f);
    }
}

} // namespace

// Only appends, so the caller clears Into beforehand; persons added before an exception remain in
// it.
void AddFoundingCandidates(TCandidateRule Rule, const contract::TSzerződésminta *Contract,
                           const TLétesítőOkirat *Founding, QList<TFoundingChoice> &Into)
{
    const TKftTársaságiSzerződés *kft = Founding ? Founding->KftTársaságiSzerződés : nullptr;
    const TEgyszemélyesKftAlapítóOkirat *ekft = Founding ? Founding->ESzKftAlapítóOkirat : nullptr;
    switch (Rule) {
    case TCandidateRule::KktChairman: AddContractMembers(Contract, u"KözkeresetiTársaságTagjai", true, Into); break;
    case TCandidateRule::KktManager: AddContractMembers(Contract, u"KözkeresetiTársaságTagjai", false, Into); break;
    case TCandidateRule::BtChairman: AddContractMembers(Contract, u"BetétiTársaságBeltagja", true, Into); break;
    case TCandidateRule::SzmSignatory:
        // The contract's own type picks the rule, and any type other than Bt or Kkt adds nobody.
        switch (GetSZMType(ContractXML(Contract))) {
        case tvSZMBt: AddFoundingCandidates(TCandidateRule::BtChairman, Contract, Founding, Into); break;
        case tvSZMKkt: AddFoundingCandidates(TCandidateRule::KktChairman, Contract, Founding, Into); break;
        default: break;
        }
        break;
    case TCandidateRule::KftChairman: AddKftMembers(kft, false, Into); break;
    case TCandidateRule::KftManager: AddManagers(kft ? kft->ÜgyvezetésKépviselet : nullptr, Into); break;
    case TCandidateRule::EKftManager: AddManagers(ekft ? ekft->ÜgyvezetésKépviselet : nullptr, Into); break;
    case TCandidateRule::LoManager:
        // A missing founding document has type tlotUnknown, which matches neither branch and
        // leaves the list empty.
        if (TypeOf(Founding) == tlotKftTársaságiSzerződés)
            AddFoundingCandidates(TCandidateRule::KftManager, Contract, Founding, Into);
        else if (TypeOf(Founding) == tlotEgyszemélyesKftAlapítóOkirat)
            AddFoundingCandidates(TCandidateRule::EKftManager, Contract, Founding, Into);
        break;
    case TCandidateRule::LoSignatory:
        if (TypeOf(Founding) == tlotKftTársaságiSzerződés) {
            // Unlike KftChairman, this stores the natural person as handler, which matches what
            // the single founder's branch stores.
            AddKftMembers(kft, true, Into);
        } else if (TypeOf(Founding) == tlotEgyszemélyesKftAlapítóOkirat && ekft && ekft->Alapító
                   && ekft->Alapító->SzemélyAdatok) {
            TTermészetesSzemély *founder = ekft->Alapító->SzemélyAdatok->TermészetesSzemély;
            if (Named(founder))
                Into.append(PersonChoice(founder, founder));
        }
        break;
    }
}

// The second row lies 29 pixels below the first (8 and 37), hence the height of 99 instead of 70.
// FLayout is a reference, so the layout must outlive the form.
TtvFoundingChoiceForm::TtvFoundingChoiceForm(QWidget *Parent, const TFoundingDialogLayout &Layout)
    : TtvTemplateForm(Parent, QString::fromUtf16(Layout.Caption), 438, Layout.ListCount == 2 ? 99 : 70), FLayout(Layout)
{
    setObjectName(QString::fromLatin1(Layout.ObjectName));
    Button1->setObjectName(QString::fromLatin1(Layout.OkName));
    Button2->setObjectName(QString::fromLatin1(Layout.CancelName));
    QWidget *previous = nullptr;
    // ListCount may not exceed 2, the size of both Lists and FChoices.
    for (int i = 0; i < Layout.ListCount; ++i) {
        const TFoundingListLayout &l = Layout.Lists[size_t(i)];
        const int top = i == 0 ? 8 : 37;
        auto *label = new TtvLabel(this);
        label->setObjectName(QString::fromLatin1(l.LabelName));
        label->setText(QString::fromUtf16(l.Caption));
        label->setGeometry(8, top + 3, 118, 16);
        FitCaption(label);
        auto *combo = new TtvChoiceComboBox(this);
        combo->setObjectName(QString::fromLatin1(l.ComboName));
        combo->setEditable(false);
        combo->setGeometry(128, top, 300, 21);
        GuardedConnect(combo, &TtvChoiceComboBox::CloseUp, this, [this] { ComboBoxCloseUp(); });
        GuardedConnect(combo, &TtvChoiceComboBox::KeyPressed, this, [this] { ComboBoxKeyPress(); });
        if (previous)
            setTabOrder(previous, combo);
        previous = combo;
        Combos.append(combo);
    }
    setTabOrder(previous, Button1);
    setTabOrder(Button1, Button2);
}

void TtvFoundingChoiceForm::FillLists(const contract::TSzerződésminta *Contract, const TLétesítőOkirat *Founding)
{
    for (int i = 0; i < Combos.size(); ++i) {
        QList<TFoundingChoice> &choices = FChoices[size_t(i)];
        // Refilling starts from an empty store, so repeated calls add no duplicates; pointers
        // handed out earlier by Selected no longer hold.
        choices.clear();
        switch (FLayout.OnFailure) {
        case TFillFailure::Raise: AddFoundingCandidates(FLayout.Lists[size_t(i)].Rule, Contract, Founding, choices); break;
        case TFillFailure::KeepAdded:
        case TFillFailure::EmptyList:
            try {
                AddFoundingCandidates(FLayout.Lists[size_t(i)].Rule, Contract, Founding, choices);
            } catch (const std::exception &) {
                // If the third of five members raises, KeepAdded still offers the first two and
                // EmptyList offers none. Either way the next list is filled as usual.
                if (FLayout.OnFailure == TFillFailure::EmptyList)
                    choices.clear();
            }
            break;
        }
        TtvChoiceComboBox *combo = Combos[i];
        combo->clear();
        // The item data is the position in choices, which Selected uses, so persons with equal
        // names stay distinct.
        for (int k = 0; k < choices.size(); ++k)
            combo->addItem(choices[k].Text, k);
        // An empty list gets index -1, which keeps OK disabled.
        combo->setCurrentIndex(choices.isEmpty() ? -1 : 0);
    }
    UpdateOkButton();
}

bool TtvFoundingChoiceForm::HasChoices() const
{
    // An empty list counts as a choice too: sizes 1 and 1 give false, 1 and 3 or 1 and 0 give
    // true. When the result is false, the first row FillLists selected stands as the answer.
    for (const TtvChoiceComboBox *c : Combos)
        if (c->count() != 1)
            return true;
    return false;
}

int TtvFoundingChoiceForm::RunDialog()
{
    return RunModal();
}

const TFoundingChoice *TtvFoundingChoiceForm::Selected(int List) const
{
    if (List < 0 || List >= Combos.size())
        return nullptr;
    // Without a selection the data is an invalid QVariant and the result is null. Otherwise the
    // pointer leads into FChoices and holds until the next FillLists.
    const QVariant k = Combos[List]->currentData();
    const QList<TFoundingChoice> &choices = FChoices[size_t(List)];
    return k.isValid() && k.toInt() >= 0 && k.toInt() < choices.size() ? &choices[k.toInt()] : nullptr;
}

void TtvFoundingChoiceForm::UpdateOkButton()
{
    // One list without a selection is enough to disable OK, so a confirmed dialog has a person for
    // each list.
    bool all = true;
    for (const TtvChoiceComboBox *c : Combos)
        all = all && c->currentIndex() >= 0;
    Button1->setEnabled(all);
}

} // namespace tv::templates

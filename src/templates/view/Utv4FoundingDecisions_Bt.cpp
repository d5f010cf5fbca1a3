/*
 * Writes the founding minutes of a Bt from the contract XML, two people picked in the dialog and
 * the member lists read at generation time. If the member lists can't be read, nothing is saved.
 */
#include "templates/view/Utv4FoundingDecisions_Bt.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorSZM.h"

namespace tv::templates {

namespace {
// Both choices use the same candidate rule, so one person can qualify for either role.
const TFoundingDialogLayout Layout = {"tvFoundingDecisions_Bt", u"Tagok kiválasztása", 2,
                                   {{{"Label1", "ComboBox1", u"Levezető elnök:", TCandidateRule::BtChairman},
                                     {"Label2", "ComboBox2", u"Ügyvezető:", TCandidateRule::BtChairman}}},
                                   "Button1", "Button2", TFillFailure::KeepAdded};
} // namespace

TtvFoundingDecisions_Bt::TtvFoundingDecisions_Bt(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvFoundingDecisions_Bt::GenerateFoundingDecision()
{
    TTagLista<TBtTag> members;
    const IXMLDocument doc = ContractXML(Contract());
    if (!ReadMemberLists(doc, members))
        return;
    // The order is reversed against the dialog: the manager, choice 1, goes before the chairman,
    // choice 0.
    SaveGeneratedRtfText(GenerateBtFoundingMinutes(doc, SelectedNode(1), SelectedNode(0), members, Lawyer));
}

} // namespace tv::templates

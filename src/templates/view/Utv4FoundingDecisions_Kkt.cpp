/*
 * Writes the founding minutes of a Kkt from the contract XML, the chairman and manager chosen in
 * the dialog and a freshly read member list. An unreadable member list stops it before any file is
 * saved.
 */
#include "templates/view/Utv4FoundingDecisions_Kkt.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorSZM.h"

namespace tv::templates {

namespace {
// Each role has its own candidate rule here, so the two lists may differ.
const TFoundingDialogLayout Layout = {"tvFoundingDecisions_KKT", u"Tagok kiválasztása", 2,
                                   {{{"Label1", "ComboBox1", u"Levezető elnök:", TCandidateRule::KktChairman},
                                     {"Label2", "ComboBox2", u"Ügyvezető:", TCandidateRule::KktManager}}},
                                   "Button1", "Button2", TFillFailure::KeepAdded};
} // namespace

TtvFoundingDecisions_KKT::TtvFoundingDecisions_KKT(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvFoundingDecisions_KKT::GenerateFoundingDecision()
{
    // The list and its records go when this returns, whatever the user answered.
    TTagLista<TKktTag> members;
    const IXMLDocument doc = ContractXML(Contract());
    if (!ReadMemberLists(doc, members))
        return;
    // Choice 1, the manager, is passed before choice 0, the chairman; exchanging them would swap
    // the roles in the minutes.
    SaveGeneratedRtfText(GenerateKktFoundingMinutes(doc, SelectedNode(1), SelectedNode(0), members, Lawyer));
}

} // namespace tv::templates

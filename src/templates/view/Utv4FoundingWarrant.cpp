/*
 * Produces the power of attorney of a model contract for the signatory picked in the dialog. The
 * selection is an XML node of the contract, passed to the generator together with the document and
 * Lawyer.
 */
#include "templates/view/Utv4FoundingWarrant.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorSZM.h"

namespace tv::templates {

namespace {
// One choice only, read back below as SelectedNode(0).
const TFoundingDialogLayout Layout = {"tvFoundingWarrant", u"Cégjegyzésre jogosult kiválasztása", 1,
                                   {{{"lblCegjegyzesreJogosult", "cbxCegjegyzesreJogosult", u"Cégjegyzésre jogosult:", TCandidateRule::SzmSignatory},
                                     {}}},
                                   "btnOK", "btnCancel", TFillFailure::KeepAdded};
} // namespace

TtvFoundingWarrant::TtvFoundingWarrant(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvFoundingWarrant::GenerateFoundingWarrant()
{
    SaveGeneratedRtfText(GenerateSzmPowerOfAttorney(ContractXML(Contract()), SelectedNode(0), Lawyer));
}

} // namespace tv::templates

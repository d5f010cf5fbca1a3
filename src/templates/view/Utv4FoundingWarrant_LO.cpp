/*
 * Produces the power of attorney of a founding document for the signatory picked in the dialog.
 * The whole root goes to the generator, not one company form's branch, so a single method serves
 * both forms.
 */
#include "templates/view/Utv4FoundingWarrant_LO.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorLO.h"
#include "founding/Utv4LOXMLCommon.h"

namespace tv::templates {

namespace {
// This layout asks for Raise when filling fails, where the sibling dialogs use EmptyList or
// KeepAdded.
const TFoundingDialogLayout Layout = {"tvFoundingWarrant_LO", u"Cégjegyzésre jogosult kiválasztása", 1,
                                   {{{"lblCegjegyzesreJogosult", "cbxCegjegyzesreJogosult", u"Cégjegyzésre jogosult:", TCandidateRule::LoSignatory},
                                     {}}},
                                   "btnOK", "btnCancel", TFillFailure::Raise};
} // namespace

TtvFoundingWarrant_LO::TtvFoundingWarrant_LO(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvFoundingWarrant_LO::GenerateFoundingWarrant()
{
    // The choice is read as a natural person, not as a TKFTÜgyvezető.
    SaveGeneratedRtfText(
        GenerateLoPowerOfAttorney(Founding(), SelectedHandler<founding::TTermészetesSzemély>(0), Lawyer));
}

} // namespace tv::templates

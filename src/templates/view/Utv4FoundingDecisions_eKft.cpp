/*
 * Turns a single-member Kft's founding document into the founder's decision, with one managing
 * director picked in the dialog. With no founding document, or one without the ESzKftAlapítóOkirat
 * branch, it saves nothing.
 */
#include "templates/view/Utv4FoundingDecisions_eKft.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorLO.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLVezetes.h"

namespace tv::templates {

namespace {
// There is no chairman to choose, so the manager sits at index 0, not at 1 as in the Kft minutes.
const TFoundingDialogLayout Layout = {"tvFoundingDecisions_eKft", u"Tagok kiválasztása", 1,
                                   {{{"lblUgyvezeto", "cbxUgyvezeto", u"Ügyvezető:", TCandidateRule::EKftManager},
                                     {}}},
                                   "btnOK", "btnCancel", TFillFailure::EmptyList};
} // namespace

TtvFoundingDecisions_eKft::TtvFoundingDecisions_eKft(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvFoundingDecisions_eKft::GenerateFoundingDecision()
{
    // Lawyer is not passed on here, unlike in the other founding dialogs.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->ESzKftAlapítóOkirat)
        SaveGeneratedRtfText(
            GenerateEKftFoundingDecision(root->ESzKftAlapítóOkirat, SelectedHandler<founding::TKFTÜgyvezető>(0)));
}

} // namespace tv::templates

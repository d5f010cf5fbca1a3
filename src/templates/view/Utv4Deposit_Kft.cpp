/*
 * Produces the deposit statement of a founding document in the name of the managing director
 * picked in the dialog. One layout serves both company forms, because the choice is the same and
 * only the branch handed to the generator differs. The caller has to call the Generate method that
 * fits the document, since the other one finds its branch null and saves nothing.
 */
#include "templates/view/Utv4Deposit_Kft.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorLO.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLVezetes.h"

namespace tv::templates {

namespace {
// One choice is declared, so index 0 is the only one the Generate methods may ask for.
const TFoundingDialogLayout Layout = {"tvDeposit_Kft", u"Tagok kiválasztása", 1,
                                   {{{"lblUgyvezeto", "cbxUgyvezeto", u"Ügyvezető:", TCandidateRule::LoManager},
                                     {}}},
                                   "btnOK", "btnCancel", TFillFailure::EmptyList};
} // namespace

TtvDeposit_Kft::TtvDeposit_Kft(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvDeposit_Kft::GenerateDepositKft()
{
    // A null root or a null contract branch ends the call quietly, before the selection is read.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->KftTársaságiSzerződés)
        SaveGeneratedRtfText(GenerateKftDepositStatement(root->KftTársaságiSzerződés,
                                                         SelectedHandler<founding::TKFTÜgyvezető>(0), Lawyer));
}

void TtvDeposit_Kft::GenerateDepositeKft()
{
    // Reads the ESzKftAlapítóOkirat branch instead, with the same selection and Lawyer.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->ESzKftAlapítóOkirat)
        SaveGeneratedRtfText(GenerateEKftDepositStatement(root->ESzKftAlapítóOkirat,
                                                          SelectedHandler<founding::TKFTÜgyvezető>(0), Lawyer));
}

} // namespace tv::templates

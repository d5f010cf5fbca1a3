/*
 * Asks for a managing director and turns the founding document into a contribution-in-kind
 * statement, saved as RTF. The layout describes the single choice to the shared dialog base, which
 * supplies Founding(), Lawyer and the selected handler. Each Generate method serves one branch of
 * the founding document and does nothing when that branch is absent.
 */
#include "templates/view/Utv4Apport_Kft.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorLO.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLVezetes.h"

namespace tv::templates {

namespace {
// The 1 matches the single filled choice, and the second slot stays empty. The button names start
// with a capital B, unlike those of the sibling Kft dialogs, and Qt compares object names
// case-sensitively.
const TFoundingDialogLayout Layout = {"tvApport_Kft", u"Tagok kiválasztása", 1,
                                   {{{"lblUgyvezeto", "cbxUgyvezeto", u"Ügyvezető:", TCandidateRule::LoManager},
                                     {}}},
                                   "BtnOK", "BtnCancel", TFillFailure::EmptyList};
} // namespace

TtvApport_Kft::TtvApport_Kft(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvApport_Kft::GenerateApportKft()
{
    // The root is tested before its branch is read, and without either no file is saved.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->KftTársaságiSzerződés)
        SaveGeneratedRtfText(GenerateKftApportStatement(root->KftTársaságiSzerződés,
                                                        SelectedHandler<founding::TKFTÜgyvezető>(0), Lawyer));
}

void TtvApport_Kft::GenerateApporteKft()
{
    // Same path for the ESzKftAlapítóOkirat branch; choice 0 is still read as a TKFTÜgyvezető.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->ESzKftAlapítóOkirat)
        SaveGeneratedRtfText(GenerateEKftApportStatement(root->ESzKftAlapítóOkirat,
                                                         SelectedHandler<founding::TKFTÜgyvezető>(0), Lawyer));
}

} // namespace tv::templates

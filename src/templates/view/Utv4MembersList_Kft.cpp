/*
 * Generates the members list of a founding document, signed by the managing director picked in the
 * dialog. Both Generate methods share the layout and the selection at index 0, and differ in the
 * branch they read and the generator they call. A call that doesn't match the document's form
 * saves nothing.
 */
#include "templates/view/Utv4MembersList_Kft.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorLO.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLVezetes.h"

namespace tv::templates {

namespace {
// The count of 1 goes with the one filled row; a second choice would need both changed.
const TFoundingDialogLayout Layout = {"tvMembersList_Kft", u"Tagok kiválasztása", 1,
                                   {{{"lblUgyvezeto", "cbxUgyvezeto", u"Ügyvezető:", TCandidateRule::LoManager},
                                     {}}},
                                   "btnOK", "btnCancel", TFillFailure::EmptyList};
} // namespace

TtvMembersList_Kft::TtvMembersList_Kft(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvMembersList_Kft::GenerateMembersListKft()
{
    // Both pointers are tested before use, so a missing document or contract saves no file.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->KftTársaságiSzerződés)
        SaveGeneratedRtfText(GenerateKftMembersList(root->KftTársaságiSzerződés,
                                                    SelectedHandler<founding::TKFTÜgyvezető>(0), Lawyer));
}

void TtvMembersList_Kft::GenerateMembersListeKft()
{
    // The single-member form takes its data from ESzKftAlapítóOkirat, with the selection read the
    // same way.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->ESzKftAlapítóOkirat)
        SaveGeneratedRtfText(GenerateEKftMembersList(root->ESzKftAlapítóOkirat,
                                                     SelectedHandler<founding::TKFTÜgyvezető>(0), Lawyer));
}

} // namespace tv::templates

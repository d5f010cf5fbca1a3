/*
 * Builds the founding minutes of a Kft from its contract branch, a chairman and a managing
 * director. Unlike the Bt and Kkt minutes, it works on typed handlers rather than XML nodes, so
 * each choice is read back as the class its role calls for.
 */
#include "templates/view/Utv4FoundingDecisions_Kft.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "templates/URTFGeneratorLO.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"

namespace tv::templates {

namespace {
// The position here is the index used later: 0 is the chairman, 1 the manager. Swapping the rows
// means swapping the SelectedHandler calls too.
const TFoundingDialogLayout Layout = {"tvFoundingDecisions_Kft", u"Tagok kiválasztása", 2,
                                   {{{"lblElnok", "cbxElnok", u"Levezető elnök:", TCandidateRule::KftChairman},
                                     {"lblUgyvezeto", "cbxUgyvezeto", u"Ügyvezető:", TCandidateRule::KftManager}}},
                                   "btnOK", "btnCancel", TFillFailure::EmptyList};
} // namespace

TtvFoundingDecisions_Kft::TtvFoundingDecisions_Kft(QWidget *Parent) : TtvFoundingDialog(Parent, Layout) {}

void TtvFoundingDecisions_Kft::GenerateFoundingDecision()
{
    // Without a root or a Kft contract nothing is saved.
    const founding::TLétesítőOkirat *root = Founding();
    if (root && root->KftTársaságiSzerződés)
        SaveGeneratedRtfText(GenerateKftFoundingMinutes(root->KftTársaságiSzerződés,
                                                        SelectedHandler<founding::TKFTÜgyvezető>(1),
                                                        SelectedHandler<founding::TKFTTag>(0), Lawyer));
}

} // namespace tv::templates

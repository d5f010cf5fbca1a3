#include "request/view/Utv4TaxPages.h"

#include "core/model/UsrMessages.h"

#include <algorithm>

namespace tv::request {

namespace {

using K = TtvPanelControl;

const TtvPanelRow s8C[] = {
    {K::BoldLabel, "tvLabel1", "i) A kisvállalati adózás (KIVA) választásával kapcsolatos nyilatkozat", {10, 4, 660, 18}},
    {K::Label, "tvLabel2", "–", {26, 28, 10, 18}},
    {K::CheckBox, "tvCheckBox1",
     "A kisadózó vállalkozások tételes adójáról és a kisvállalati adóról szóló 2012. évi CXLVII. törvény 19. § (9) "
     "bekezdése alapján bejelentkezünk a kisvállalati adó hatálya alá",
     {37, 26, 633, 40}, "ÁfaNyilatkozat/i-pont", 0, "X"},
};

const TtvPanelRow s8T[] = {
    {K::BoldLabel, "tvLabel1", "j) Társasági adó devizában történő megfizetésével kapcsolatos nyilatkozat", {10, 4, 660, 18}},
    {K::Label, "tvLabel2", "–", {26, 28, 10, 18}},
    {K::CheckBox, "tvCheckBox2",
     "A társasági adó fizetési kötelezettségünket az adóévben amerikai dollárban teljesítjük. (USD)", {37, 26, 633, 24},
     "ÁfaNyilatkozat/m-pont-1", 0, "X"},
    {K::Label, "tvLabel3", "–", {26, 56, 10, 18}},
    {K::CheckBox, "tvCheckBox3", "A társasági adó fizetési kötelezettségünket az adóévben euróban teljesítjük. (EUR)",
     {37, 54, 633, 24}, "ÁfaNyilatkozat/m-pont-2", 0, "X"},
};

// The company forms that may choose the small-business tax.
constexpr TFirmTypeID sKivaForms[] = {2, 3, 4, 7, 8, 10, 14, 16, 17, 20};

} // namespace

TtvAdatlap8C::TtvAdatlap8C(QWidget *AOwner) : TtvSection(AOwner)
{
    resize(680, 70);
    BuildPanel(this, s8C);
    tvCheckBox1 = findChild<TtvCheckBox *>(QStringLiteral("tvCheckBox1"));
    tvCheckBox1->SetWordWrap(true);
}

void TtvAdatlap8C::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvSection::SetNodeHandler(Value);
    FFirmTypeID = 0;
    if (Value) {
        TDocumentInformation info;
        GetDocumentInformation(Value->XMLNode().OwnerDocument(), info);
        FFirmTypeID = info.FirmTypeID;
    }
}

void TtvAdatlap8C::AssignControls()
{
    TtvSection::AssignControls();
    AssignPanel(this, s8C, NodeHandler());
    if (std::find(std::begin(sKivaForms), std::end(sKivaForms), FFirmTypeID) == std::end(sKivaForms))
        MakeNonFillable();
}

void TtvAdatlap8C::MakeNonFillable()
{
    tvCheckBox1->SetOnClick([](QObject *) { ShowNotFillableForForm(); });
    const TCheckEvent refuse = [](QObject *, bool &AllowChange) { AllowChange = false; };
    tvCheckBox1->SetOnCheckedTrue(refuse);
    tvCheckBox1->SetOnCheckedFalse(refuse);
}

void TtvAdatlap8C::UnassignControls()
{
    UnassignPanel(this, s8C, NodeHandler());
    tvCheckBox1->SetOnClick(nullptr);
    tvCheckBox1->SetOnCheckedTrue(nullptr);
    tvCheckBox1->SetOnCheckedFalse(nullptr);
    TtvSection::UnassignControls();
}

TtvAdatlap8T::TtvAdatlap8T(QWidget *AOwner) : TtvSection(AOwner)
{
    resize(680, 86);
    BuildPanel(this, s8T);
}

void TtvAdatlap8T::AssignControls()
{
    TtvSection::AssignControls();
    AssignPanel(this, s8T, NodeHandler());
}

void TtvAdatlap8T::UnassignControls()
{
    UnassignPanel(this, s8T, NodeHandler());
    TtvSection::UnassignControls();
}

} // namespace tv::request

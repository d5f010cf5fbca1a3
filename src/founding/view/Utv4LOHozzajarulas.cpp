#include "founding/view/Utv4LOHozzajarulas.h"

#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

constexpr int cMoney = 330;
constexpr const char *cDeadlineHint = "A határidő naptári nap szerint meghatározandó úgy, \n"
                                      "hogy az ne legyen későbbi, mint a törzstőke \n"
                                      "befizetése kapcsán meghatározott határidő. ";

#define TV_CASH_ROWS                                                                                                   \
    {.Kind = K::Label, .ObjectName = "tvlblPenzbeliVagyoniBetet", .Caption = "A pénzbeli vagyoni betét összege ",     \
     .Geometry = {6, 7, 0, 0}},                                                                                        \
        {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypePenzbeliVagyoniBetet", .Geometry = {cMoney, 2, 430, 27},       \
         .Path = "Összeg", .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},                                  \
        {.Kind = K::WrapLabel, .ObjectName = "tvlblBejegyzesigSzolgaltatando",                                        \
         .Caption = "A cégbejegyzésig szolgáltatandó pénzbeli vagyoni betét összege ", .Geometry = {6, 33, 310, 30}},  \
        {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypeBejegyzesigSzolgaltatando", .Geometry = {cMoney, 32, 430, 27}, \
         .Path = "BejegyzésigSzolgáltatandóÖsszeg", .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},         \
        {.Kind = K::Label, .ObjectName = "tvlblBefizetesHatarideje", .Caption = "A befizetés határideje ",             \
         .Geometry = {6, 71, 0, 0}},                                                                                   \
        {.Kind = K::DateSimple, .ObjectName = "tvdatesBefizetesHatarideje", .Caption = "A befizetés határideje",       \
         .Geometry = {cMoney, 67, 0, 0}, .Path = "FennmaradóÖsszegBefizetésiHatáridő"},                                \
        {.Kind = K::Info, .ObjectName = "tvInfoBefizetesHatarideje", .Caption = cDeadlineHint,                          \
         .Geometry = {770, 71, 0, 0}}

const TtvPanelRow sPenzbeliVagyoniBetet[] = {TV_CASH_ROWS};

const TtvPanelRow sPenzbeliVagyoniBetetBefizetesHelyevel[] = {
    TV_CASH_ROWS,
    {.Kind = K::Shape, .ObjectName = "shpBefizetesHelyeHiba", .Geometry = {cMoney - 4, 96, 260, 27}},
    {.Kind = K::Label, .ObjectName = "tvlblBefizetesHelye", .Caption = "A befizetés helye ", .Geometry = {6, 103, 0, 0}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgBefizetesHelye", .Geometry = {}, .Path = "BefizetésHelye"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbPenzforgalmiSzamla", .Caption = "Pénzforgalmi számla ",
     .Geometry = {cMoney, 99, 140, 21}, .TxtChecked = "PénzforgalmiSzámla", .Group = "tvrgBefizetesHelye"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbHaziPenztar", .Caption = "Házipénztár ",
     .Geometry = {cMoney + 145, 99, 110, 21}, .TxtChecked = "HáziPénztár", .Group = "tvrgBefizetesHelye"},
    {.Kind = K::Info, .ObjectName = "tvInfoBefizetesHelye", .Caption = "Valamelyik kötelezően jelölendő",
     .Geometry = {770, 103, 0, 0}},
};

#undef TV_CASH_ROWS

const TtvPanelRow sPenzbeliVagyoniBetetRendelkezesreBocsatassal[] = {
    {.Kind = K::Label, .ObjectName = "tvlblOsszeg", .Caption = "A pénzbeli vagyoni hozzájárulás összege ",
     .Geometry = {6, 7, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypeOsszeg", .Geometry = {cMoney, 2, 430, 27}, .Path = "Összeg",
     .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},
    {.Kind = K::Shape, .ObjectName = "shpBefizetesHelyeHiba", .Geometry = {cMoney - 4, 32, 260, 27}},
    {.Kind = K::Label, .ObjectName = "tvlblBefizetesHelye", .Caption = "A befizetés helye ", .Geometry = {6, 39, 0, 0}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgBefizetesHelye", .Geometry = {}, .Path = "BefizetésHelye"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbPenzforgalmiSzamla", .Caption = "Pénzforgalmi számla ",
     .Geometry = {cMoney, 35, 140, 21}, .TxtChecked = "PénzforgalmiSzámla", .Group = "tvrgBefizetesHelye"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbHaziPenztar", .Caption = "Házipénztár ",
     .Geometry = {cMoney + 145, 35, 110, 21}, .TxtChecked = "HáziPénztár", .Group = "tvrgBefizetesHelye"},
    {.Kind = K::Info, .ObjectName = "tvInfoBefizetesHelye", .Caption = "Valamelyik kötelezően jelölendő",
     .Geometry = {770, 39, 0, 0}},
    {.Kind = K::Label, .ObjectName = "tvlblRendelkezesreBocsatas", .Caption = "A rendelkezésre bocsátás ideje ",
     .Geometry = {6, 71, 0, 0}},
    {.Kind = K::DateSimple, .ObjectName = "tvdsRendelkezesreBocsatas", .Caption = "A rendelkezésre bocsátás ideje",
     .Geometry = {cMoney, 67, 0, 0}, .Path = "RendelkezésreBocsátás"},
    {.Kind = K::Info, .ObjectName = "tvInfoRendelkezesreBocsatas", .Caption = "Naptári nap szerint meghatározandó",
     .Geometry = {770, 71, 0, 0}},
};

// The place of payment is missing from a cash part that must be given or holds data, and
// that shows its status.
bool PlaceMissing(TLOParentedNodeHandler *Cash, TLOParentedNodeHandler *Place)
{
    return Cash && Place && Cash->StatusDisplayEnabled() && (Cash->Mandatory() || Cash->HasData())
        && !Place->HasData();
}

} // namespace

TtvLOHozzajarulasPenzbeliVagyoniBetet::TtvLOHozzajarulasPenzbeliVagyoniBetet(QWidget *AOwner)
    : TtvLOHozzajarulasPenzbeliVagyoniBetet(AOwner, sPenzbeliVagyoniBetet, QSize(860, 96))
{
}

TtvLOHozzajarulasPenzbeliVagyoniBetet::TtvLOHozzajarulasPenzbeliVagyoniBetet(QWidget *AOwner, TtvPanelTable Rows,
                                                                             const QSize &Size)
    : TtvLOCommonStripe(AOwner, Rows, Size)
{
    setObjectName(u"tvLOHozzajarulasPenzbeliVagyoniBetet"_s);
    FindControls();
}

void TtvLOHozzajarulasPenzbeliVagyoniBetet::FindControls()
{
    tvlblPenzbeliVagyoniBetet = Control<TtvLabel>("tvlblPenzbeliVagyoniBetet");
    tvLOMoneyTypePenzbeliVagyoniBetet = Control<TtvLOCommonMoneyType>("tvLOMoneyTypePenzbeliVagyoniBetet");
    tvlblBejegyzesigSzolgaltatando = Control<TtvLabel>("tvlblBejegyzesigSzolgaltatando");
    tvLOMoneyTypeBejegyzesigSzolgaltatando = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeBejegyzesigSzolgaltatando");
    tvlblBefizetesHatarideje = Control<TtvLabel>("tvlblBefizetesHatarideje");
    tvdatesBefizetesHatarideje = Control<TtvDateSimple>("tvdatesBefizetesHatarideje");
    tvInfoBefizetesHatarideje = Control<TtvInfo>("tvInfoBefizetesHatarideje");
}

void TtvLOHozzajarulasPenzbeliVagyoniBetet::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FPénzbeliVagyoniBetét = dynamic_cast<TPénzbeliVagyoniBetét *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetet::AssignControls()
{
    if (!FPénzbeliVagyoniBetét)
        return;
    AssignRows(FPénzbeliVagyoniBetét);
    FControlsAssigned = true;
}

void TtvLOHozzajarulasPenzbeliVagyoniBetet::UnassignControls()
{
    FControlsAssigned = false;
    if (FPénzbeliVagyoniBetét)
        UnassignRows(FPénzbeliVagyoniBetét);
    FPénzbeliVagyoniBetét = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel(
    QWidget *AOwner)
    : TtvLOHozzajarulasPenzbeliVagyoniBetet(AOwner, sPenzbeliVagyoniBetetBefizetesHelyevel, QSize(860, 126))
{
    setObjectName(u"tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel"_s);
    tvlblBefizetesHelye = Control<TtvLabel>("tvlblBefizetesHelye");
    tvrbPenzforgalmiSzamla = Control<TtvRadioButton>("tvrbPenzforgalmiSzamla");
    tvrbHaziPenztar = Control<TtvRadioButton>("tvrbHaziPenztar");
    tvInfoBefizetesHelye = Control<TtvInfo>("tvInfoBefizetesHelye");
    shpBefizetesHelyeHiba = Control<QWidget>("shpBefizetesHelyeHiba");
    shpBefizetesHelyeHiba->setVisible(false);
}

TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::~TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel()
{
    if (FHooked && FPénzbeliVagyoniBetétBefizetésHelyével)
        FPénzbeliVagyoniBetétBefizetésHelyével->SetOnQueryState(nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOHozzajarulasPenzbeliVagyoniBetet::SetNodeHandler(Value);
    FPénzbeliVagyoniBetétBefizetésHelyével =
        dynamic_cast<TPénzbeliVagyoniBetétBefizetésHelyével *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::AssignControls()
{
    if (!FPénzbeliVagyoniBetétBefizetésHelyével)
        return;
    TtvLOHozzajarulasPenzbeliVagyoniBetet::AssignControls();
    FPénzbeliVagyoniBetétBefizetésHelyével->SetOnQueryState(
        [this](ItvXMLHandlerComponent *) { UpdateBefizetesHelyeHiba(); });
    FHooked = true;
    UpdateBefizetesHelyeHiba();
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UnassignControls()
{
    FHooked = false;
    if (FPénzbeliVagyoniBetétBefizetésHelyével)
        FPénzbeliVagyoniBetétBefizetésHelyével->SetOnQueryState(nullptr);
    UpdateBefizetesHelyeHiba();
    FPénzbeliVagyoniBetétBefizetésHelyével = nullptr;
    TtvLOHozzajarulasPenzbeliVagyoniBetet::UnassignControls();
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel::UpdateBefizetesHelyeHiba()
{
    TPénzbeliVagyoniBetétBefizetésHelyével *cash = FPénzbeliVagyoniBetétBefizetésHelyével.data();
    shpBefizetesHelyeHiba->setVisible(FHooked && cash && PlaceMissing(cash, cash->BefizetésHelye));
}

TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::
    TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sPenzbeliVagyoniBetetRendelkezesreBocsatassal, QSize(860, 96))
{
    setObjectName(u"tvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal"_s);
    tvlblOsszeg = Control<TtvLabel>("tvlblOsszeg");
    tvLOMoneyTypeOsszeg = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeOsszeg");
    tvlblBefizetesHelye = Control<TtvLabel>("tvlblBefizetesHelye");
    tvrbPenzforgalmiSzamla = Control<TtvRadioButton>("tvrbPenzforgalmiSzamla");
    tvrbHaziPenztar = Control<TtvRadioButton>("tvrbHaziPenztar");
    tvInfoBefizetesHelye = Control<TtvInfo>("tvInfoBefizetesHelye");
    shpBefizetesHelyeHiba = Control<QWidget>("shpBefizetesHelyeHiba");
    tvlblRendelkezesreBocsatas = Control<TtvLabel>("tvlblRendelkezesreBocsatas");
    tvdsRendelkezesreBocsatas = Control<TtvDateSimple>("tvdsRendelkezesreBocsatas");
    tvInfoRendelkezesreBocsatas = Control<TtvInfo>("tvInfoRendelkezesreBocsatas");
    shpBefizetesHelyeHiba->setVisible(false);
}

TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::
    ~TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal()
{
    if (FHooked && FPénzbeliVagyoniBetétRendelkezésreBocsátással)
        FPénzbeliVagyoniBetétRendelkezésreBocsátással->SetOnQueryState(nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FPénzbeliVagyoniBetétRendelkezésreBocsátással =
        dynamic_cast<TPénzbeliVagyoniBetétRendelkezésreBocsátással *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::AssignControls()
{
    if (!FPénzbeliVagyoniBetétRendelkezésreBocsátással)
        return;
    AssignRows(FPénzbeliVagyoniBetétRendelkezésreBocsátással);
    FPénzbeliVagyoniBetétRendelkezésreBocsátással->SetOnQueryState(
        [this](ItvXMLHandlerComponent *) { UpdateBefizetesHelyeHiba(); });
    FHooked = true;
    FControlsAssigned = true;
    UpdateBefizetesHelyeHiba();
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UnassignControls()
{
    FControlsAssigned = false;
    FHooked = false;
    if (FPénzbeliVagyoniBetétRendelkezésreBocsátással) {
        FPénzbeliVagyoniBetétRendelkezésreBocsátással->SetOnQueryState(nullptr);
        UnassignRows(FPénzbeliVagyoniBetétRendelkezésreBocsátással);
    }
    FPénzbeliVagyoniBetétRendelkezésreBocsátással = nullptr;
    UpdateBefizetesHelyeHiba();
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOHozzajarulasPenzbeliVagyoniBetetRendelkezesreBocsatassal::UpdateBefizetesHelyeHiba()
{
    TPénzbeliVagyoniBetétRendelkezésreBocsátással *cash = FPénzbeliVagyoniBetétRendelkezésreBocsátással.data();
    shpBefizetesHelyeHiba->setVisible(FHooked && cash && PlaceMissing(cash, cash->BefizetésHelye));
}

} // namespace tv::founding::view

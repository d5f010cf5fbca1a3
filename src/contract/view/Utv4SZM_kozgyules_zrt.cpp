/*
 * Lays out the general meeting chapter as one constant row table and lets the table panel base
 * build the controls from it. Rows refer to each other by object name: a choice names its group,
 * and the alternative rows at the end name the choice, the input and the underline that act
 * together. The constructor then adds by hand the one rule kept outside the table, that the choice
 * of the seat and a given address exclude each other. It finds both controls by name, so it relies
 * on the base having created them first.
 */
#include "contract/view/Utv4SZM_kozgyules_zrt.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/Utv4SZM_Address.h"
#include "core/editor/Utv4Memo.h"

namespace tv::contract::view {

namespace {

using K = TtvPanelControl;

// Builds a row that ties a choice to other controls of the same table, all given by object name;
// nullptr leaves that tie out. So altPeriodic links tvCheckText11 with the months in tvNumEdit1
// and the line tvShape1, while altOnce has only something to clear.
constexpr TtvPanelRow Alt(const char *Name, const char *Choice, const char *Target, const char *Clears,
                          const char *Shows)
{
    // The choice travels in the Group field, which in an alternative row holds the name of a
    // single check text and not of a group. Designated initializers must keep the order in which
    // the struct declares its fields.
    return {.Kind = K::Alternative, .ObjectName = Name, .Geometry = QRect(), .Group = Choice,
            .Factory = &MakeAlternativeRow, .Target = Target, .Clears = Clears, .Shows = Shows};
}

// Object names are the keys here: renaming a control means renaming it in the alternative rows and
// in the lookups of the constructor and Address() too. The third argument of a choice is its
// caption and the fourth its value, and the two may differ, as with "vezérigazgató/" and "a
// vezérigazgató", so rewording a caption must not touch the value. The choices with an empty
// caption are 30 wide and end at 94, just before the input at 96 that completes them. Each hidden
// underline lies on the last pixel row of its label: 66 + 18 - 1 = 83 and 132 + 18 - 1 = 149.
const TtvPanelRow sRows[] = {
    SZMLabel("tvlblClause1", "10.1.", QRect(0, 0, 40, 18)),
    SZMLabel("tvLabel1", "A közgyűlés a társaság legfőbb szerve.", QRect(44, 0, 0, 18)),

    SZMLabel("tvlblClause2", "10.2.", QRect(0, 24, 40, 18)),
    SZMLabel("tvLabel2", "A közgyűlést évente", QRect(44, 24, 0, 18)),
    // a) with the months stands below b).
    SZMGroup("tvCheckTextGroup2", "KözgyűlésPeriódus/Érték", "megadott gyakorisággal"),
    SZMChoice("tvCheckText11", "tvCheckTextGroup2", "", "hónapi gyakorisággal", QRect(64, 66, 30, 18), 0),
    SZMChoice("tvCheckText3", "tvCheckTextGroup2", "legalább egyszer", "legalább egyszer", QRect(64, 44, 580, 18), 0),
    {.Kind = K::NumEdit, .ObjectName = "tvNumEdit1", .Geometry = QRect(96, 64, 36, 20),
     .Path = "KözgyűlésPeriódus/Hónapok", .MaxLength = 2},
    SZMLabel("tvLabel3", "hónapi gyakorisággal", QRect(136, 66, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(136, 83, 140, 1)},
    SZMLabel("tvLabel4", "össze kell hívni a részvénytársaság", QRect(44, 90, 0, 18)),
    SZMGroup("tvCheckTextGroup3", "KözgyűlésHelyszíne/Érték", "megadott címre"),
    SZMChoice("tvCheckText4", "tvCheckTextGroup3", "székhelyére vagy telephelyére.", "székhelyére vagy telephelyére",
           QRect(64, 110, 580, 18), 0),
    SZMChoice("tvCheckText12", "tvCheckTextGroup3", "", "címre.", QRect(64, 132, 30, 18), 0),
    {.Kind = K::Stripe, .ObjectName = "tvSZM_Address_field1", .Geometry = QRect(96, 130, 480, 27),
     .Path = "KözgyűlésHelyszíne/TagoltCím", .StripeClass = TtvSZM_Address_field::StaticStripeClass()},
    SZMLabel("tvLabel5", "címre.", QRect(580, 132, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape2", .Geometry = QRect(580, 149, 44, 1)},

    SZMLabel("tvlblClause3", "10.3.", QRect(0, 164, 40, 18)),
    SZMText("tvLabel6",
         "A közgyűlést a közgyűlés kezdő napját legalább 15 nappal megelőzően a részvényeseknek küldött meghívó "
         "útján kell összehívni. A közgyűlést a ",
         QRect(44, 164, 606, 18)),
    SZMGroup("tvCheckTextGroup1", "KözgyűléstÖsszehívja/Érték"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "vezérigazgató/", "a vezérigazgató", QRect(44, 188, 110, 18),
           rfUnnumbered),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1", "igazgatóság", "az igazgatóság", QRect(156, 188, 90, 18),
           rfUnnumbered),
    SZMLabel("tvLabel7", " hívja össze.", QRect(248, 188, 0, 18)),
    SZMLabel("tvLabel8", "A meghívót", QRect(44, 212, 0, 18)),
    SZMGroup("tvCheckTextGroup4", "MeghívásMódja/Érték"),
    SZMChoice("tvCheckText5", "tvCheckTextGroup4", "postai úton", "postai úton", QRect(64, 232, 580, 18), 0),
    SZMChoice("tvCheckText6", "tvCheckTextGroup4", "elektronikus úton", "elektronikus úton", QRect(64, 252, 580, 18), 0),
    SZMLabel("tvLabel9", "kell megküldeni.", QRect(44, 274, 0, 18)),

    SZMLabel("tvlblClause4", "10.4.", QRect(0, 298, 40, 18)),
    SZMLabel("tvLabel10", "A közgyűlés", QRect(44, 298, 0, 18)),
    SZMGroup("tvCheckTextGroup5", "HatározatMódja/Érték"),
    SZMChoice("tvCheckText7", "tvCheckTextGroup5", "ülés tartásával", "ülés tartásával", QRect(64, 318, 580, 18), 0),
    SZMChoice("tvCheckText8", "tvCheckTextGroup5", "írásbeli döntéshozatallal", "írásbeli döntéshozatallal",
           QRect(64, 338, 580, 18), 0),
    SZMLabel("tvLabel11", "is határozhat.", QRect(44, 360, 0, 18)),

    SZMLabel("tvlblClause5", "10.5.", QRect(0, 384, 40, 18)),
    SZMText("tvLabel12",
         "A közgyűlésen az a részvényes, illetve részvényesi meghatalmazott vehet részt, akit a közgyűlés "
         "megkezdéséig a részvénykönyvbe bejegyeztek. A részvény a névértékével arányos mértékű szavazati jogot "
         "biztosít. A közgyűlésen a részvényesi jogok gyakorlására az a személy jogosult, akinek a nevét a "
         "részvénykönyv tartalmazza.",
         QRect(44, 384, 606, 18)),

    SZMLabel("tvlblClause6", "10.6.", QRect(0, 408, 40, 18)),
    SZMText("tvLabel13",
         "A közgyűlés határozatképes, ha azon a szavazásra jogosító részvények által megtestesített szavazatok több "
         "mint felét képviselő részvényes jelen van. Ha a közgyűlés nem határozatképes, a megismételt közgyűlés az "
         "eredeti napirenden szereplő ügyekben a jelenlévők által képviselt szavazati jog mértékétől függetlenül "
         "határozatképes. A megismételt közgyűlés",
         QRect(44, 408, 606, 18)),
    SZMGroup("tvCheckTextGroup6", "Megismételt"),
    SZMChoice("tvCheckText9", "tvCheckTextGroup6", "a közgyűlés napjára is összehívható.",
           "a közgyűlés napjára is összehívható.", QRect(64, 430, 586, 18)),
    SZMChoice("tvCheckText10", "tvCheckTextGroup6",
           "az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze.",
           "az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze.",
           QRect(64, 450, 586, 18)),
    SZMChoice("tvCheckText13", "tvCheckTextGroup6",
           "az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze.",
           "az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze.",
           QRect(64, 470, 586, 18)),

    SZMLabel("tvlblClause7", "10.7.", QRect(0, 496, 40, 18)),
    SZMText("tvLabel14", "A közgyűlés határozatait egyszerű többségével hozza, amennyiben a Ptk. másként nem rendelkezik.",
         QRect(44, 496, 606, 18)),

    // Months typed choose the periodic meeting and "legalább egyszer" empties them; the
    // chosen alternatives with a value are underlined.
    Alt("altPeriodic", "tvCheckText11", "tvNumEdit1", nullptr, "tvShape1"),
    Alt("altOnce", "tvCheckText3", nullptr, "tvNumEdit1", nullptr),
    Alt("altAddress", "tvCheckText12", nullptr, nullptr, "tvShape2"),
};

} // namespace

// The base receives the table, the size and a check that accepts a TKözgyűlés element. The lookups
// in the body work only because the base constructor has run by then.
TtvSZM_kozgyules_zrt::TtvSZM_kozgyules_zrt(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sRows, QSize(666, 623), &IsSZMElement<TKözgyűlés>)
{
    // Both controls are needed for the rule below; if either lookup fails, the panel goes on
    // without the two connections.
    auto *seat = Control<TtvCheckText>("tvCheckText4");
    TtvSZM_Address_field *address = Address();
    if (!seat || !address)
        return;
    // The seat or a site clears a given address; an address given unchooses them.
    connect(seat, &TtvCheckText::CheckedChanged, this, [seat, address] {
        // Acts only on the change to checked and only while the address field is bound, so a
        // change of the mark on an unbound panel clears nothing. If clearing empties the memo, the
        // handler below sees blank text and leaves the seat chosen, so the two do not chase each
        // other.
        if (seat->Checked() && address->NodeHandler())
            address->Clear();
    });
    connect(address->Memo(), &QPlainTextEdit::textChanged, this, [seat, address] {
        // Blank text does not count as an address: typing two spaces keeps the seat chosen, the
        // first letter unchooses it. The resulting change to unchecked is ignored by the handler
        // above, which ends the exchange.
        if (address->NodeHandler() && !address->Memo()->toPlainText().trimmed().isEmpty() && seat->Checked())
            seat->SetChecked(false);
    });
}

// Looks the field up by its object name on each call and keeps no pointer. The result can be null
// if the table has no such control, which is why the constructor tests it.
TtvSZM_Address_field *TtvSZM_kozgyules_zrt::Address() const
{
    return Control<TtvSZM_Address_field>("tvSZM_Address_field1");
}

const std::vector<TtvStripeClass> &SZMGeneralMeetingClasses()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // returned reference.
    static const std::vector<TtvStripeClass> classes{TtvSZM_kozgyules_zrt::StaticStripeClass()};
    return classes;
}

} // namespace tv::contract::view

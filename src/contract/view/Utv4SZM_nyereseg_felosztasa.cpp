/*
 * Lays out the profit-distribution chapter for six company forms, and the share rows for three of
 * them, from tables that give each control a kind, a name, a place and often a path in the
 * document. A panel class passes its table and size to TtvSZMNyeresegFelosztasaBase, which hands
 * them to the common table panel and then finds controls by their names, so a name in a table is
 * also a key for the code and for other rows. Binding a panel may add a second share to the list,
 * and assigning its controls then renumbers the share rows.
 */
#include "contract/view/Utv4SZM_nyereseg_felosztasa.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"

namespace tv::contract::view {

namespace {

using K = TtvPanelControl;

// The picker writes to the control named in Target, so a table that uses this row must also hold a
// "tvMemo1". The button is left out of print; both share tables therefore put a label with the
// same words in the same place, which is what the paper shows.
constexpr TtvPanelRow NameButton(const char *Caption, QRect Geometry)
{
    // The button is always called "Button1", so a table can hold only one such row without two
    // controls sharing a name.
    return {.Kind = K::NameButton, .ObjectName = "Button1", .Caption = Caption, .Geometry = Geometry,
            .Printable = false, .Factory = &MakeSZMNameButton, .Target = "tvMemo1",
            .PickerKind = pkSimpleMemberName};
}

// Geometry has the size of one row of the class in Rows: 616 by 92 for the partnerships, 666 by 89
// for the Kft. If a row class is resized, the rectangle passed here has to change with it. Minimum
// is 2 for the partnerships and 1 for the Kft, where a single differing member can stand alone.
constexpr TtvPanelRow Shares(QRect Geometry, TtvStripeClass Rows, int Minimum)
{
    // AssignControls looks the container up by this object name to renumber its rows; under
    // another name the lookup gives null and the renumbering is silently skipped.
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry,
            .Path = "Felsorolás", .StripeClass = Rows, .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer,
            .Minimum = Minimum};
}

// One text serves the first clause of both partnerships, so a change of wording here reaches the
// Bt and the Kkt alike.
constexpr char cNoIncrease[] =
    "Egyik tag sem köteles vagyoni hozzájárulását a társasági szerződésben meghatározott összeget meghaladóan "
    "növelni, vagy veszteség esetén azt kiegészíteni. A tag a vagyoni hozzájárulását vagy annak értékét a "
    "társaság, illetve a tagsági jogviszony fennállása alatt nem követelheti vissza.";
// Serves as both the caption and the stored value of alternative b). Rewording it for the screen
// therefore also changes what is written to the document and what existing documents are compared
// with.
constexpr char cShareB[] = "az alábbi arányban oszlik meg azzal, hogy a nyereségből vagy a veszteség viseléséből "
                           "egyik tagot sem lehet kizárni:";

// --- the partnerships' share rows

#define TV_PARTNER_SHARE_ROWS                                                                                \
    SZMLabel("tvLabel1", "Név (Cégnév): ", QRect(0, 6, 0, 18)), NameButton("Név (Cégnév):", QRect(0, 2, 112, 26)), \
        {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(116, 2, 466, 26), .Path = "Név"},       \
        SZMLabel("tvLabel2", "nyereség megosztásának aránya: ", QRect(0, 36, 0, 18)),                             \
        {.Kind = K::Edit, .ObjectName = "tvEdit1", .Geometry = QRect(236, 34, 60, 22), .Path = "Arány"},     \
        SZMLabel("tvLabel3", " %", QRect(298, 36, 0, 18)),                                                        \
        SZMLabel("tvLabel4", "veszteség viselésének aránya:", QRect(0, 64, 0, 18)),                               \
        {.Kind = K::Edit, .ObjectName = "tvEdit2", .Geometry = QRect(236, 62, 60, 22), .Path = "VeszteségArány"}, \
        SZMLabel("tvLabel5", " %", QRect(298, 64, 0, 18))

// The Bt and Kkt row classes share this table, so their rows can't differ unless one gets a table
// of its own. Profit and loss are bound separately, to "Arány" and "VeszteségArány": a member may
// take 60 % of the profit and bear 40 % of the loss. Nothing here checks that the shares of the
// members add up to 100.
const TtvPanelRow sPartnerShare[] = {TV_PARTNER_SHARE_ROWS};

#undef TV_PARTNER_SHARE_ROWS

// Unlike the partnership row, this one holds a single share, "Arány", and no separate share of
// loss. "tvLabel4" is the percent sign that the row's constructor ties to "tvEdit1", so these two
// names have to stay in step with that call. The label of a) lies under the button at the same
// left edge, 16.
const TtvPanelRow sKftShare[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel1",
     .Caption = "4.sorszám. A tagot megillető, a törzsbetét arányától eltérő részesedés:  ",
     .Geometry = QRect(0, 2, 620, 18)},
    SZMLabel("tvLabel2", "a) A tag neve (elnevezése) ", QRect(16, 28, 0, 18)),
    NameButton("a) A tag neve (elnevezése) ", QRect(16, 24, 190, 26)),
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(210, 24, 420, 26), .Path = "Név"},
    SZMLabel("tvLabel3", "b) A tag részesedésének mértéke ", QRect(16, 60, 0, 18)),
    {.Kind = K::NumEdit, .ObjectName = "tvEdit1", .Caption = "Százalékos adattal megadva",
     .Geometry = QRect(250, 58, 60, 22), .Path = "Arány"},
    SZMLabel("tvLabel4", "% ", QRect(312, 60, 0, 18)),
    SZMInfo("tvInfo1", "Százalékos adattal megadva", QRect(336, 60, 0, 16)),
};

// --- the panels

const TtvPanelRow sBt[] = {
    SZMLabel("tvLabel1", "10.1.", QRect(0, 0, 40, 18)),
    SZMText("tvLabel2", cNoIncrease, QRect(44, 0, 606, 18)),
    SZMLabel("tvLabel3", "10.2.", QRect(0, 26, 40, 18)),
    SZMLabel("tvLabel4", "A nyereség és a veszteség a tagok között", QRect(44, 26, 0, 18)),
    SZMGroup("tvCheckTextGroup1", "Érték"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "a vagyoni hozzájárulásuk arányában oszlik meg.",
           "a vagyoni hozzájárulásuk arányában oszlik meg,", QRect(64, 46, 586, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1", cShareB, cShareB, QRect(64, 66, 586, 18)),
    Shares(QRect(34, 90, 616, 92), TtvSZMRS_nyereseg_felosztasa_bt::StaticStripeClass(), 2),
};

// Differs from the Bt table in the clause numbers, the row class and the caption of a), which ends
// in a comma here and in a full stop there. The stored value of a) ends in a comma in both, so the
// caption can't be used in place of the value.
const TtvPanelRow sKkt[] = {
    SZMLabel("tvLabel1", "9.1.", QRect(0, 0, 40, 18)),
    SZMText("tvLabel2", cNoIncrease, QRect(44, 0, 606, 18)),
    SZMLabel("tvLabel3", "9.2.", QRect(0, 26, 40, 18)),
    SZMLabel("tvLabel4", "A nyereség és a veszteség a tagok között", QRect(44, 26, 0, 18)),
    SZMGroup("tvCheckTextGroup1", "Érték"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "a vagyoni hozzájárulásuk arányában oszlik meg,",
           "a vagyoni hozzájárulásuk arányában oszlik meg,", QRect(64, 46, 586, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1", cShareB, cShareB, QRect(64, 66, 586, 18)),
    Shares(QRect(34, 90, 616, 92), TtvSZMRS_nyereseg_felosztasa_kkt::StaticStripeClass(), 2),
};

// The text speaks of members in the plural; the single-member Kft has its own copy below, so a
// change to the payout rule has to be made in both.
constexpr char cKftPayout[] =
    "A társaság saját tőkéjéből a tagok javára, azok tagsági jogviszonyára figyelemmel kifizetést a társaság "
    "fennállása alatt kizárólag az előző üzleti évi adózott eredménnyel kiegészített szabad eredménytartalékból "
    "teljesíthet. Nem kerülhet sor kifizetésre, ha a társaság helyesbített saját tőkéje nem éri el vagy a "
    "kifizetés következtében nem érné el a társaság törzstőkéjét, továbbá, ha a kifizetés veszélyeztetné a "
    "társaság fizetőképességét.";
// The same rule as above, worded for one member ("a tag javára, annak"). It is a whole literal of
// its own rather than one assembled from parts, because the differing words stand in the middle of
// the sentence.
constexpr char cEgyszKftPayout[] =
    "A társaság saját tőkéjéből a tag javára, annak tagsági jogviszonyára figyelemmel kifizetést a társaság "
    "fennállása alatt kizárólag az előző üzleti évi adózott eredménnyel kiegészített szabad eredménytartalékból "
    "teljesíthet. Nem kerülhet sor kifizetésre, ha a társaság helyesbített saját tőkéje nem éri el vagy a "
    "kifizetés következtében nem érné el a társaság törzstőkéjét, továbbá, ha a kifizetés veszélyeztetné a "
    "társaság fizetőképességét. ";
// The hint beside the Kft's clauses that offer a choice, also used in the interim dividend rows
// and so in the single-member form.
constexpr char cOneOf[] = "Valamelyik pont jelölendő ";

// The interim dividend clause for both Kft forms, placed relative to Y: with 324 the alternatives
// lie at 346 and 368, with 26 at 48 and 70. The object names are fixed, so the table that expands
// it must not use "tvLabel60", "tvInfo6" or "tvCheckText3" itself. Only the short "jogosult" or
// "nem jogosult" is stored; the rest of the caption is display text.
#define TV_INTERIM_ROWS(Clause, Y)                                                                           \
    SZMLabel("tvLabel60", Clause, QRect(0, Y, 16, 18)), SZMLabel("tvLabel61", "Az ügyvezető ", QRect(16, Y, 0, 18)),   \
        SZMInfo("tvInfo6", cOneOf, QRect(120, Y, 0, 16)), SZMGroup("tvCheckTextGroup3", "OsztalékelőlegHatározat"), \
        SZMChoice("tvCheckText3", "tvCheckTextGroup3",                                                          \
               "- ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság jóváhagyása mellett - "     \
               "jogosult osztalékelőleg fizetéséről határozni. ",                                            \
               "jogosult", QRect(36, Y + 22, 614, 18)),                                                      \
        SZMChoice("tvCheckText4", "tvCheckTextGroup3", "nem jogosult osztalékelőleg fizetéséről határozni. ",    \
               "nem jogosult", QRect(36, Y + 44, 614, 18))

// Three choice groups live side by side, each bound to its own path: how the result is shared, who
// is entitled to the dividend, and the interim dividend. The texts of the first group differ
// between screen and document: b) shows that the result is not shared by capital, but stores "az
// alábbi arányban oszlik meg:". Alternative b) of clause 5 is one sentence made of a tick, two
// edits and labels, and the underline shapes sit 17 below the top of the labels they belong to,
// such as 293 for 276.
const TtvPanelRow sKft[] = {
    SZMLabel("tvlblClause1", "1. ", QRect(0, 0, 16, 18)),
    SZMText("tvlblText1", cKftPayout, QRect(16, 0, 634, 18)),
    SZMLabel("tvlblClause2", "2. ", QRect(0, 24, 16, 18)),
    SZMText("tvlblText2",
         "A tagot a társaságnak a tag javára történő kifizetések céljából felosztható és a taggyűlés által "
         "felosztani rendelt saját tőkéjéből meghatározott összeg illeti meg.",
         QRect(16, 24, 634, 18)),
    SZMLabel("tvLabel30", "3. ", QRect(0, 48, 16, 18)),
    SZMLabel("tvLabel31", "Az eredmény a tagok között ", QRect(16, 48, 0, 18)),
    SZMInfo("tvInfo3", cOneOf, QRect(210, 48, 0, 16)),
    SZMGroup("tvCheckTextGroup1", "Érték"),
    SZMChoice("tvCheckTextA", "tvCheckTextGroup1", "a törzsbetétek arányában oszlik meg. ",
           "a törzsbetétek arányában oszlik meg.", QRect(36, 70, 614, 18)),
    SZMChoice("tvCheckTextB", "tvCheckTextGroup1", "nem a törzsbetétek arányban oszlik meg. ",
           "az alábbi arányban oszlik meg:", QRect(36, 90, 614, 18)),
    SZMLabel("tvLabel40", "4. ", QRect(0, 114, 16, 18)),
    SZMLabel("tvLabel41", "Az eredmény felosztása: ", QRect(16, 114, 0, 18)),
    SZMInfo("tvInfo4", "Kitöltése a X. pont 3. alpont b) pontja választása esetén kötelező. ",
         QRect(190, 114, 0, 16)),
    Shares(QRect(0, 136, 666, 89), TtvSZMRS_nyereseg_felosztasa_kft::StaticStripeClass(), 1),
    SZMLabel("tvLabel50", "5. ", QRect(0, 232, 16, 18)),
    SZMLabel("tvLabel51", "Osztalékra az a tag jogosult, aki ", QRect(16, 232, 0, 18)),
    SZMInfo("tvInfo5", cOneOf, QRect(250, 232, 0, 16)),
    SZMGroup("tvCheckTextGroup2", "OsztalékraJogosultTag/Érték"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup2",
           "az osztalékfizetésről szóló döntés meghozatalának időpontjában a társasággal szemben a tagsági jogai "
           "gyakorlására jogosult.",
           "az osztalékfizetésről szóló döntés meghozatalának időpontjában", QRect(36, 254, 614, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup2", "a tárgyév", "a tárgyév", QRect(36, 276, 96, 18), 0),
    {.Kind = K::Edit, .ObjectName = "tvEdit1", .Caption = "A hónap megnevezésével vagy számával megadva",
     .Geometry = QRect(134, 274, 70, 20), .Path = "OsztalékraJogosultTag/Hónap"},
    SZMLabel("tvLabel7", "hónap ", QRect(206, 276, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(206, 293, 37, 1)},
    {.Kind = K::NumEdit, .ObjectName = "tvNumEdit1", .Caption = "Számmal megadva",
     .Geometry = QRect(246, 274, 30, 20), .Path = "OsztalékraJogosultTag/Nap"},
    SZMLabel("tvLabel10", "napjáig a társasággal szemben a tagsági jogai gyakorlására ", QRect(278, 276, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape2", .Geometry = QRect(278, 293, 351, 1)},
    SZMLabel("tvLabel8", "jogosult volt. ", QRect(36, 298, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape3", .Geometry = QRect(36, 315, 78, 1)},
    // a) empties month and day; typing either (a blank too) chooses b), which shows the
    // underlines; its mark makes its words bold.
    {.Kind = K::Alternative, .ObjectName = "altA", .Geometry = QRect(), .Group = "tvCheckText1", .Factory = &MakeAlternativeRow,
     .Clears = "tvEdit1, tvNumEdit1"},
    {.Kind = K::Alternative, .ObjectName = "altB", .Geometry = QRect(), .Group = "tvCheckText2", .Factory = &MakeAlternativeRow,
     .Target = "tvEdit1, tvNumEdit1", .Shows = "tvShape1, tvShape2, tvShape3",
     .Bolds = "tvEdit1, tvNumEdit1, tvLabel7, tvLabel8, tvLabel10"},
    TV_INTERIM_ROWS("6. ", 324),
};

// With one member there is nothing to divide, so this table has no sharing choice, no share list
// and no dividend date. The lookups by name in the base class find nothing for these and skip
// their work.
const TtvPanelRow sEgyszKft[] = {
    SZMLabel("tvlblClause1", "1. ", QRect(0, 0, 16, 18)),
    SZMText("tvlblText1", cEgyszKftPayout, QRect(16, 0, 634, 18)),
    TV_INTERIM_ROWS("2. ", 26),
};

#undef TV_INTERIM_ROWS

// Refers to the Civil Code by its abbreviation only, whereas the single-shareholder text below
// spells out the act and introduces the abbreviation. The two are therefore not interchangeable.
constexpr char cZrtPayout[] =
    "A részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára tekintettel kifizetést a "
    "társaság fennállása alatt a Ptk.-ban meghatározott esetekben és az előző üzleti évi adózott eredménnyel "
    "kiegészített szabad eredménytartalékból teljesíthet. A felosztható és a közgyűlés által felosztani rendelt "
    "eredményből a részvényest a részvénye névértékével arányos osztalék illeti meg.";
// Introduces the abbreviation "Ptk." along with the full title of the act; the rest of the rule
// matches the text above.
constexpr char cEgyszZrtPayout[] =
    "A részvénytársaság saját tőkéjéből a részvényes javára, annak tagsági jogviszonyára tekintettel kifizetést a "
    "társaság fennállása alatt a Polgári Törvénykönyvről szóló 2013. évi V. törvényben (Ptk.) meghatározott "
    "esetekben és az előző üzleti évi adózott eredménnyel kiegészített szabad eredménytartalékból teljesíthet. A "
    "felosztható és a közgyűlés által felosztani rendelt eredményből a részvényest a részvénye névértékével "
    "arányos osztalék illeti meg.";

// Puts both choices and the end of the sentence on one line: "jogosult/" spans 44 to 116, "nem
// jogosult" starts at 118 and ends at 214, and the closing words start at 218. A longer caption
// would need all three moved. The slash belongs to the caption only and is not stored.
// "tvCheckTextGroup1" is bound to "OsztalékelőlegHatározat" here, while in the Bt, Kkt and Kft
// tables the same name stands for "Érték", so code can't tell the meaning from the name.
#define TV_ZRT_INTERIM_ROWS(Clause, Subject, Y)                                                              \
    SZMLabel("tvLabel30", Clause, QRect(0, Y, 40, 18)), SZMText("tvLabel31", Subject, QRect(44, Y, 606, 18)),        \
        SZMGroup("tvCheckTextGroup1", "OsztalékelőlegHatározat"),                                               \
        SZMChoice("tvCheckText1", "tvCheckTextGroup1", "jogosult/", "jogosult", QRect(44, Y + 22, 72, 18),      \
               rfUnnumbered),                                                                                \
        SZMChoice("tvCheckText2", "tvCheckTextGroup1", "nem jogosult", "nem jogosult", QRect(118, Y + 22, 96, 18), \
               rfUnnumbered),                                                                                \
        SZMLabel("tvLabel32", "osztalékelőleg fizetéséről határozni.", QRect(218, Y + 22, 0, 18))

// The third clause starts at 48, which puts its choices at 70. The body that decides is passed in
// as text, since here it is the board and in the single-shareholder form the management.
const TtvPanelRow sZrt[] = {
    SZMLabel("tvlblClause1", "9.1.", QRect(0, 0, 40, 18)),
    SZMText("tvlblText1", cZrtPayout, QRect(44, 0, 606, 18)),
    SZMLabel("tvlblClause2", "9.2.", QRect(0, 24, 40, 18)),
    SZMText("tvlblText2",
         "Osztalékra az a részvényes jogosult, aki az osztalékfizetésről döntő közgyűlés időpontjában a "
         "részvénykönyvben szerepel. A részvényes az osztalékra csak a már teljesített vagyoni hozzájárulása "
         "arányában jogosult.",
         QRect(44, 24, 606, 18)),
    TV_ZRT_INTERIM_ROWS("9.3.",
                        "Az igazgatóság – ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság "
                        "jóváhagyása mellett – ",
                        48),
};

// Has no clause on the share register, so the interim dividend follows directly as 7.2, at 24 with
// its choices at 46.
const TtvPanelRow sEgyszZrt[] = {
    SZMLabel("tvlblClause1", "7.1.", QRect(0, 0, 40, 18)),
    SZMText("tvlblText1", cEgyszZrtPayout, QRect(44, 0, 606, 18)),
    TV_ZRT_INTERIM_ROWS("7.2.",
                        "Az ügyvezetés – ha a társaságnál felügyelőbizottság működik, a felügyelőbizottság "
                        "jóváhagyása mellett – ",
                        24),
};

#undef TV_ZRT_INTERIM_ROWS

} // namespace

// --- rows

TtvSZMRS_nyereseg_felosztasa_bt::TtvSZMRS_nyereseg_felosztasa_bt(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sPartnerShare)
{
    // Same size as the container's rectangle in the Bt table; the lowest edit ends at 84, within
    // the 92.
    resize(616, 92);
}

TtvSZMRS_nyereseg_felosztasa_kkt::TtvSZMRS_nyereseg_felosztasa_kkt(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sPartnerShare)
{
    // Has to agree with the rectangle in the Kkt table, separately from the Bt row, even though
    // both rows show the same controls.
    resize(616, 92);
}

TtvSZMRS_nyereseg_felosztasa_kft::TtvSZMRS_nyereseg_felosztasa_kft(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sKftShare)
{
    // As wide as the Kft panel itself, because its container starts at the left edge, while the
    // partnership rows are indented by 34.
    resize(666, 89);
    // An empty share prints without its sign.
    FollowPercentSign(this, "tvEdit1", "tvLabel4");
}

// Reached when the panel has its container renumber the list. A row that is not bound to an entry
// has no position to show, so it keeps its caption as it is.
void TtvSZMRS_nyereseg_felosztasa_kft::UpdateSorszám()
{
    // The base version runs only with an entry present; without this test it would be asked to
    // number a row that has none.
    if (AlrovatNode())
        TtvSZMTableRow::UpdateSorszám();
}

// --- panels

TtvSZMNyeresegFelosztasaBase::TtvSZMNyeresegFelosztasaBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size,
                                                           bool Continue)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TNyereségFelosztása>), FContinue(Continue)
{
    // Unticking b) of the dividend clause empties its month and day, as choosing a) does.
    auto *dated = Control<TtvCheckText>("tvCheckText2");
    // The base constructor has already received the table, so the controls can be looked up here.
    // Of the six tables only the Kft's has all three names; in the others at least one pointer is
    // null and no connection is made.
    auto *month = Control<TtvEdit>("tvEdit1");
    // Read as a TtvEdit although its row is a NumEdit, since the handler needs nothing beyond
    // SetText.
    auto *day = Control<TtvEdit>("tvNumEdit1");
    if (dated && month && day)
        connect(dated, &TtvCheckText::CheckedChanged, this, [dated, month, day] {
            // Reacts only to the loss of the tick. Typing a month ticks b) and so also fires this
            // signal; clearing then would wipe out what was just typed.
            if (!dated->Checked()) {
                month->SetText(QString());
                day->SetText(QString());
            }
        });
}

// Binding can change the document itself: in the Bt and Kkt panels a list with one share leaves
// here with two. Binding the same element again adds nothing, as the count is then no longer 1.
void TtvSZMNyeresegFelosztasaBase::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Goes first, because Element() below has to answer for the new handler and not for the
    // previous one.
    TtvSZMTablePanel::SetNodeHandler(Value);
    // Yields null when there is no element or one of another type, and the list is then left
    // alone.
    auto *profit = dynamic_cast<TNyereségFelosztása *>(Element());
    // Exactly one entry is continued. An empty list stays empty at this point, and a list of two
    // or more is already long enough.
    if (FContinue && profit && profit->Felsorolás->AlrovatCount() == 1)
        profit->Felsorolás->ContinueAlrovat(profit->Felsorolás->GetAlrovat(0));
}

// The renumbering follows the base call, so that the rows are bound to their entries by then;
// UpdateSorszám of the Kft row passes over unbound rows.
void TtvSZMNyeresegFelosztasaBase::AssignControls()
{
    TtvSZMTablePanel::AssignControls();
    // Null in the single-member Kft and both Zrt panels, whose tables have no share list.
    if (auto *shares = Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1"))
        shares->SorszámFrissítés();
}

// Passes true for Continue, in line with the minimum of 2 in its table: a partnership's shares are
// listed for at least two members.
TtvSZM_nyereseg_felosztasa_bt::TtvSZM_nyereseg_felosztasa_bt(QWidget *AOwner)
    : TtvSZMNyeresegFelosztasaBase(AOwner, sBt, QSize(666, 238), true)
{
}

TtvSZM_nyereseg_felosztasa_kkt::TtvSZM_nyereseg_felosztasa_kkt(QWidget *AOwner)
    : TtvSZMNyeresegFelosztasaBase(AOwner, sKkt, QSize(666, 237), true)
{
}

// Continue is false, so a list with one differing member stays as it was read.
TtvSZM_nyereseg_felosztasa_kft::TtvSZM_nyereseg_felosztasa_kft(QWidget *AOwner)
    : TtvSZMNyeresegFelosztasaBase(AOwner, sKft, QSize(666, 539), false)
{
}

// The table shows no list, and with Continue false binding doesn't extend one in the element
// either.
TtvSZM_nyereseg_felosztasa_egysz_kft::TtvSZM_nyereseg_felosztasa_egysz_kft(QWidget *AOwner)
    : TtvSZMNyeresegFelosztasaBase(AOwner, sEgyszKft, QSize(650, 189), false)
{
}

TtvSZM_nyereseg_felosztasa_zrt::TtvSZM_nyereseg_felosztasa_zrt(QWidget *AOwner)
    : TtvSZMNyeresegFelosztasaBase(AOwner, sZrt, QSize(650, 214), false)
{
}

TtvSZM_nyereseg_felosztasa_egysz_zrt::TtvSZM_nyereseg_felosztasa_egysz_zrt(QWidget *AOwner)
    : TtvSZMNyeresegFelosztasaBase(AOwner, sEgyszZrt, QSize(650, 149), false)
{
}

// Gathers the panels and the row classes alike. A new class in this chapter has to be added here
// by hand, since defining it doesn't enter it in the list.
const std::vector<TtvStripeClass> &SZMProfitClasses()
{
    // Built on the first call rather than at program start, so it doesn't depend on the order in
    // which static objects of other units are initialised.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_nyereseg_felosztasa_bt::StaticStripeClass(),
        TtvSZM_nyereseg_felosztasa_kkt::StaticStripeClass(),
        TtvSZM_nyereseg_felosztasa_kft::StaticStripeClass(),
        TtvSZM_nyereseg_felosztasa_egysz_kft::StaticStripeClass(),
        TtvSZM_nyereseg_felosztasa_zrt::StaticStripeClass(),
        TtvSZM_nyereseg_felosztasa_egysz_zrt::StaticStripeClass(),
        TtvSZMRS_nyereseg_felosztasa_bt::StaticStripeClass(),
        TtvSZMRS_nyereseg_felosztasa_kkt::StaticStripeClass(),
        TtvSZMRS_nyereseg_felosztasa_kft::StaticStripeClass(),
    };
    // The reference stays valid until static objects are destroyed, so callers needn't copy the
    // vector.
    return classes;
}

} // namespace tv::contract::view

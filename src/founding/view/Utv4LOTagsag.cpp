/*
 * Lays out the editors of a member, shareholder or owner for several forms of company and connects
 * their sections to the member's nodes. Row tables place an icon, a caption, often a hint, and a
 * panel or control for each section; BuildPanel turns a table into widgets, and TLOMemberSections
 * walks the same table to bind and release them by path. SetNodeHandler checks the node's type
 * through Accepts and hands out the child nodes, so it must run before AssignControls. The list
 * panels repeat a member row, while single founders and the owner use a plain panel.
 */
#include "founding/view/Utv4LOTagsag.h"

#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/ULOStripes.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOFelosztas.h"
#include "founding/view/Utv4LOGyules.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// A section: its line (icon, caption, hint), then its content below.
constexpr int cLine = 26;
constexpr int cGap = 6;
// Rows leave the right edge to their buttons; a contribution panel keeps the full width,
// its non-cash rows having their buttons there.
constexpr int cRowWidth = 648;
constexpr int cPanelWidth = LOStripeWidth;
constexpr int cInfo = 642;

// The designed heights of the sub-panels; one made at another height moves what lies
// below it.
constexpr int hSzemely = 25;
constexpr int hHozzajarulas = 24;
constexpr int hOnallo = 27;
constexpr int hReszesedes = 27;
constexpr int hNyeresegVeszteseg = 56;
constexpr int hSzavazat = 27;
constexpr int hBTUgyvezetes = 112;
// Used twice: as the height of the bailiff's person panel itself and as the space that the member
// tables keep for it. The assertion below its table checks that the contents fit.
constexpr int hVHISzemelyAdatok = 216;
constexpr int hSzavazatszam = 27;

// A sub-panel of its own height, the width of its band; one named by its class comes from
// the registry, which knows the panels of the other chapters' units.
QWidget *MakeSubPanel(QWidget *Frame, const TtvPanelRow &Row)
{
    // Made apart and settled at its own height first: what its controls do while it is
    // built must not reach the frame.
    TtvStripe *panel =
        Row.ClassName ? CreateLOPanel(QString::fromLatin1(Row.ClassName)) : Row.StripeClass->Create(nullptr);
    // Only the width is taken from the row. The height in the row's geometry is the designed one,
    // and the panel keeps the height it was made with.
    panel->resize(Row.Geometry.width(), panel->height());
    panel->setParent(Frame);
    SetAnchors(panel, akLeft | akTop | akRight);
    return panel;
}

// The kind says label, but the factory makes a status icon, and IsIconRow recognises the row by
// that factory. Target goes into the path and names the node whose state is shown, not one to
// bind; an empty target means the member itself. The icon covers 4 to 23 of the section's line of
// 26.
TtvPanelRow IconRow(const char *Name, int Top, const char *Target)
{
    return {.Kind = K::Label, .ObjectName = Name, .Geometry = QRect(2, Top + 4, 19, 19), .Path = Target,
            .Factory = &MakeLOStateIcon};
}

// Starts at 26, clear of the icon, which ends at 2 + 19 = 21. The caption has no path, so binding
// passes over it.
TtvPanelRow CaptionRow(const char *Name, const char *Caption, int Top)
{
    return {.Kind = K::BoldLabel, .ObjectName = Name, .Caption = Caption, .Geometry = QRect(26, Top + 5, 0, 0)};
}

// The hint stands at the right end of the caption's line, above the panel, so it takes no width
// from the panel.
TtvPanelRow HintRow(const char *Name, const char *Hint, int Top)
{
    return {.Kind = K::Info, .ObjectName = Name, .Caption = Hint, .Geometry = QRect(cInfo, Top + 6, 0, 0)};
}

// The panel begins below the caption line: a section at 59 has its panel at 85. Height should be
// the same constant that is given to Next for this section, or the sections below will not line up
// with the designed layout.
TtvPanelRow PanelRow(const char *Name, int Top, int Width, int Height, const char *Path, TtvStripeClass Class)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = QRect(0, Top + cLine, Width, Height), .Path = Path,
            .StripeClass = Class, .Factory = &MakeSubPanel, .Flags = rfOwnSize | rfBand};
}

// For panels of other units: the class is given by its registered name, so this unit needs no
// declaration of it. StripeClass stays unset, and MakeSubPanel chooses the registry because
// ClassName is set.
TtvPanelRow RegisteredPanelRow(const char *Name, int Top, int Width, int Height, const char *Path,
                               const char *ClassName)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = QRect(0, Top + cLine, Width, Height), .Path = Path,
            .Factory = &MakeSubPanel, .Flags = rfOwnSize | rfBand, .ClassName = ClassName};
}

// Where the section after one of Height starting at Top begins.
constexpr int Next(int Top, int Height)
{
    // A section at 2 with a panel of 25 takes 26 for its line, 25 for the panel and 6 as the gap,
    // so the next one begins at 59.
    return Top + cLine + Height + cGap;
}

constexpr const char *cHintHozzajarulas = "Kötelezően kitöltendő. ";
constexpr const char *cHintSzavazat = "Kötelezően kitöltendő. \nA szavazatszámot számmal, a szavazati \n"
                                      "arányt százalékos adattal kell megadni. ";
constexpr const char *cHintOnallo = "Önálló üzletrész esetén kötelezően kitöltendő. ";
constexpr const char *cHintReszesedes = "Ha az eredmény a tagok között nem a törzsbetétek \n"
                                        "arányában oszlik meg, kötelezően kitöltendő. ";
constexpr const char *cHintBTUgyvezetes = "Ha a társaság ügyvezetésére nem minden beltag  \n"
                                          "jogosult és a tag jogosult a társaság ügyvezetésére, \n"
                                          "kötelezően kitöltendő. ";
constexpr const char *cHintKKTUgyvezetes = "Ha a társaság ügyvezetésére nem minden tag  \n"
                                           "jogosult és a tag jogosult a társaság ügyvezetésére, \n"
                                           "kötelezően kitöltendő. ";

// --- a partner of a Bt or a member of a Kkt

constexpr int tBTSzemely = 2;
// The chain gives 59 for the contribution, 115 for the vote, 174 for the share and 262 for the
// management, and a whole row of 406. Since each start is computed from the one before, a changed
// panel height moves the later sections and the row's height by itself.
constexpr int tBTTorzsBetet = Next(tBTSzemely, hSzemely);
constexpr int tBTSzavazat = Next(tBTTorzsBetet, hHozzajarulas);
constexpr int tBTReszesedes = Next(tBTSzavazat, hSzavazatszam);
constexpr int tBTUgyvezetes = Next(tBTReszesedes, hNyeresegVeszteseg);
constexpr int hBTTag = Next(tBTUgyvezetes, hBTUgyvezetes);

// One layout for both kinds of partnership; the flag changes the hint, name and class of the
// management panel, and nothing else. Both panels are given the same height, which is why the two
// rows can share hBTTag.
template<bool Kkt>
TtvPanelTable PartnerRows()
{
    // Static, so the table is built at the first call and still exists while the rows made from it
    // use it. Each value of the flag has its own table.
    static const TtvPanelRow rows[] = {
        IconRow("tvstSzemelyAdatok", tBTSzemely, "SzemélyAdatok"),
        CaptionRow("tvlblSzemelyAdatok", "A tag adatai ", tBTSzemely),
        PanelRow("tvLOCommonSzemely", tBTSzemely, cRowWidth, hSzemely, "SzemélyAdatok",
                 TtvLOCommonSzemely::StaticStripeClass()),
        IconRow("tvstTorzsBetet", tBTTorzsBetet, "TörzsBetét"),
        CaptionRow("tvlblTorzsBetet", "A tag törzsbetétje ", tBTTorzsBetet),
        HintRow("tvInfoTorzsBetet", cHintHozzajarulas, tBTTorzsBetet),
        RegisteredPanelRow("tvLOHozzajarulasVagyoniHozzajarulas", tBTTorzsBetet, cPanelWidth, hHozzajarulas,
                           "TörzsBetét", "TtvLOHozzajarulasVagyoniHozzajarulas"),
        IconRow("tvstSzavazatSzam", tBTSzavazat, "SzavazatSzám"),
        CaptionRow("tvlblSzavazat", "A tag szavazata ", tBTSzavazat),
        HintRow("tvInfoSzavazat", cHintSzavazat, tBTSzavazat),
        {.Kind = K::Label, .ObjectName = "tvlblSzavazatszam", .Caption = "Tagok gyűlésén a tag szavazatszáma: ",
         .Geometry = QRect(6, tBTSzavazat + cLine + 4, 0, 0)},
        {.Kind = K::NumEdit, .ObjectName = "tvneSzavazatszam", .Caption = "Számmal megadva",
         .Geometry = QRect(300, tBTSzavazat + cLine, 60, 23), .Path = "SzavazatSzám"},
        IconRow("tvstReszesedes", tBTReszesedes, "Részesedés"),
        CaptionRow("tvlblReszesedes", "A tag törzsbetét arányától eltérő részesedése ", tBTReszesedes),
        HintRow("tvInfoReszesedes", cHintReszesedes, tBTReszesedes),
        PanelRow("tvLOFelosztasNyeresegVeszteseg", tBTReszesedes, cRowWidth, hNyeresegVeszteseg, "Részesedés",
                 TtvLOFelosztasNyeresegVeszteseg::StaticStripeClass()),
        IconRow("tvstUgyvezetes", tBTUgyvezetes, "Ügyvezetés"),
        CaptionRow("tvlblUgyvezetes", "Az ügyvezetés és képviselet ", tBTUgyvezetes),
        HintRow("tvInfoUgyvezetes", Kkt ? cHintKKTUgyvezetes : cHintBTUgyvezetes, tBTUgyvezetes),
        PanelRow(Kkt ? "tvLOVezetesKKTUgyvezetes" : "tvLOVezetesBTUgyvezetes", tBTUgyvezetes, cRowWidth,
                 hBTUgyvezetes, "Ügyvezetés",
                 Kkt ? TtvLOVezetesKKTUgyvezetes::StaticStripeClass() : TtvLOVezetesBTUgyvezetes::StaticStripeClass()),
    };
    return rows;
}

// --- a member of a Kft

constexpr int tKFTSzemely = 2;
// The sections start at 2, 59, 115, 174 and 233, and the row is 292 high.
constexpr int tKFTTorzsBetet = Next(tKFTSzemely, hSzemely);
constexpr int tKFTUzletresz = Next(tKFTTorzsBetet, hHozzajarulas);
constexpr int tKFTReszesedes = Next(tKFTUzletresz, hOnallo);
constexpr int tKFTSzavazat = Next(tKFTReszesedes, hReszesedes);
constexpr int hKFTTag = Next(tKFTSzavazat, hSzavazat);

// The first icon has an empty target and so shows the state of the whole member, while the other
// icons follow the node of their own section. The contribution and the business share come from
// the registry, the other panels from their classes.
TtvPanelTable KFTRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tKFTSzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A tag adatai ", tKFTSzemely),
        PanelRow("tvLOCommonSzemely", tKFTSzemely, cRowWidth, hSzemely, "SzemélyAdatok",
                 TtvLOCommonSzemely::StaticStripeClass()),
        IconRow("tvstTorzsBetet", tKFTTorzsBetet, "TörzsBetét"),
        CaptionRow("tvlblTorzsBetet", "A tag törzsbetétje ", tKFTTorzsBetet),
        HintRow("tvInfoTorzsBetet", cHintHozzajarulas, tKFTTorzsBetet),
        RegisteredPanelRow("tvLOHozzajarulasTorzsBetet", tKFTTorzsBetet, cPanelWidth, hHozzajarulas, "TörzsBetét",
                           "TtvLOHozzajarulasTorzsBetet"),
        IconRow("tvstUzletresz", tKFTUzletresz, "Üzletrész"),
        CaptionRow("tvlblUzletresz", "A tag önálló üzletrésze ", tKFTUzletresz),
        HintRow("tvInfoUzletresz", cHintOnallo, tKFTUzletresz),
        RegisteredPanelRow("tvLOUzletreszOnallo", tKFTUzletresz, cRowWidth, hOnallo, "Üzletrész",
                           "TtvLOUzletreszOnallo"),
        IconRow("tvstReszesedes", tKFTReszesedes, "Részesedés"),
        CaptionRow("tvlblReszesedes", "A tag törzsbetét arányától eltérő részesedése ", tKFTReszesedes),
        HintRow("tvInfoReszesedes", cHintReszesedes, tKFTReszesedes),
        PanelRow("tvLOFelosztasReszesedes", tKFTReszesedes, cRowWidth, hReszesedes, "Részesedés",
                 TtvLOFelosztasReszesedes::StaticStripeClass()),
        IconRow("tvstSzavazat", tKFTSzavazat, "Szavazat"),
        CaptionRow("tvlblSzavazat", "A tag szavazata ", tKFTSzavazat),
        HintRow("tvInfoSzavazat", cHintSzavazat, tKFTSzavazat),
        PanelRow("tvLOGyulesSzavazat", tKFTSzavazat, cRowWidth, hSzavazat, "Szavazat",
                 TtvLOGyulesSzavazat::StaticStripeClass()),
    };
    return rows;
}

// --- a member of a bailiff's office: the vote before the business share

constexpr int tVHISzemely = 2;
// The tall person panel pushes the contribution down to 250, where the other member rows have it
// at 59. The vote follows at 306, the business share at 365 and the profit share at 424, which
// makes the row 483 high.
constexpr int tVHITorzsBetet = Next(tVHISzemely, hVHISzemelyAdatok);
constexpr int tVHISzavazat = Next(tVHITorzsBetet, hHozzajarulas);
constexpr int tVHIUzletresz = Next(tVHISzavazat, hSzavazat);
constexpr int tVHIReszesedes = Next(tVHIUzletresz, hOnallo);
constexpr int hVHITag = Next(tVHIReszesedes, hReszesedes);

// The paths are those of a Kft member; what differs is the person panel and the order of the
// sections. Unassign goes through the table backwards, so the order here also decides the order of
// release.
TtvPanelTable VHIRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tVHISzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A tag adatai ", tVHISzemely),
        PanelRow("tvLOTagsagVHISzemelyAdatok", tVHISzemely, cRowWidth, hVHISzemelyAdatok, "SzemélyAdatok",
                 TtvLOTagsagVHISzemelyAdatok::StaticStripeClass()),
        IconRow("tvstTorzsBetet", tVHITorzsBetet, "TörzsBetét"),
        CaptionRow("tvlblTorzsBetet", "A tag törzsbetétje ", tVHITorzsBetet),
        HintRow("tvInfoTorzsBetet", cHintHozzajarulas, tVHITorzsBetet),
        RegisteredPanelRow("tvLOHozzajarulasTorzsBetet", tVHITorzsBetet, cPanelWidth, hHozzajarulas, "TörzsBetét",
                           "TtvLOHozzajarulasTorzsBetet"),
        IconRow("tvstSzavazat", tVHISzavazat, "Szavazat"),
        CaptionRow("tvlblSzavazat", "A tag szavazata ", tVHISzavazat),
        HintRow("tvInfoSzavazat", cHintSzavazat, tVHISzavazat),
        PanelRow("tvLOGyulesSzavazat", tVHISzavazat, cRowWidth, hSzavazat, "Szavazat",
                 TtvLOGyulesSzavazat::StaticStripeClass()),
        IconRow("tvstUzletresz", tVHIUzletresz, "Üzletrész"),
        CaptionRow("tvlblUzletresz", "A tag önálló üzletrésze ", tVHIUzletresz),
        HintRow("tvInfoUzletresz", cHintOnallo, tVHIUzletresz),
        RegisteredPanelRow("tvLOUzletreszOnallo", tVHIUzletresz, cRowWidth, hOnallo, "Üzletrész",
                           "TtvLOUzletreszOnallo"),
        IconRow("tvstReszesedes", tVHIReszesedes, "Részesedés"),
        CaptionRow("tvlblReszesedes", "A tag törzsbetét arányától eltérő részesedése ", tVHIReszesedes),
        HintRow("tvInfoReszesedes", cHintReszesedes, tVHIReszesedes),
        PanelRow("tvLOFelosztasReszesedes", tVHIReszesedes, cRowWidth, hReszesedes, "Részesedés",
                 TtvLOFelosztasReszesedes::StaticStripeClass()),
    };
    return rows;
}

// --- a shareholder of a Zrt

constexpr int tZRTSzemely = 2;
// With neither a vote nor a business share, the profit share follows the contribution at once, at
// 115, and the row is 174 high.
constexpr int tZRTTorzsBetet = Next(tZRTSzemely, hSzemely);
constexpr int tZRTReszesedes = Next(tZRTTorzsBetet, hHozzajarulas);
constexpr int hZRTTag = Next(tZRTReszesedes, hReszesedes);

// The names of the person and contribution panels differ from those in the other tables, and the
// constructor of the row looks them up under exactly these names. The contribution panel is also
// of another registered class.
TtvPanelTable ZRTRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tZRTSzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A részvényes adatai ", tZRTSzemely),
        PanelRow("tvLOCSZSzemelyAdatok", tZRTSzemely, cRowWidth, hSzemely, "SzemélyAdatok",
                 TtvLOCommonSzemely::StaticStripeClass()),
        IconRow("tvstTorzsBetet", tZRTTorzsBetet, "TörzsBetét"),
        CaptionRow("tvlblTorzsBetet", "A részvényes vagyoni hozzájárulása ", tZRTTorzsBetet),
        HintRow("tvInfoTorzsBetet", cHintHozzajarulas, tZRTTorzsBetet),
        RegisteredPanelRow("tvLOHJZVHTorzsBetet", tZRTTorzsBetet, cPanelWidth, hHozzajarulas, "TörzsBetét",
                           "TtvLOHozzajarulasZrtVagyoniHozzajarulas"),
        IconRow("tvstReszesedes", tZRTReszesedes, "Részesedés"),
        CaptionRow("tvlblReszesedes", "Részesedés", tZRTReszesedes),
        HintRow("tvInfoReszesedes", cHintReszesedes, tZRTReszesedes),
        PanelRow("tvLOFelosztasReszesedes", tZRTReszesedes, cRowWidth, hReszesedes, "Részesedés",
                 TtvLOFelosztasReszesedes::StaticStripeClass()),
    };
    return rows;
}

// --- the single founders and the owner

constexpr int tESzemely = 4;
// The first section starts at 4 here, so the contribution begins at 61 and the Kft founder's panel
// is 117 high. The Zrt founder has the person section alone, and its panel ends at 61.
constexpr int tETorzsBetet = Next(tESzemely, hSzemely);
constexpr int hEKFTTag = Next(tETorzsBetet, hHozzajarulas);
constexpr int hEZRTTag = Next(tESzemely, hSzemely);

// These panels are not repeated and have no row buttons, so the person panel may take the full
// width and not just cRowWidth.
TtvPanelTable EKFTRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tESzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A tag adatai ", tESzemely),
        PanelRow("tvLOCommonSzemely", tESzemely, cPanelWidth, hSzemely, "SzemélyAdatok",
                 TtvLOCommonSzemely::StaticStripeClass()),
        IconRow("tvstTorzsBetet", tETorzsBetet, "TörzsBetét"),
        CaptionRow("tvlblTorzsBetet", "A tag törzsbetétje ", tETorzsBetet),
        HintRow("tvInfoTorzsBetet", cHintHozzajarulas, tETorzsBetet),
        RegisteredPanelRow("tvLOHozzajarulasETorzsBetet", tETorzsBetet, cPanelWidth, hHozzajarulas, "TörzsBetét",
                           "TtvLOHozzajarulasETorzsBetet"),
    };
    return rows;
}

// The founder's contribution has no section here, so the icon and the person panel are the whole
// binding.
TtvPanelTable EZRTRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tESzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A részvényes adatai ", tESzemely),
        PanelRow("tvLOCommonSzemely", tESzemely, cPanelWidth, hSzemely, "SzemélyAdatok",
                 TtvLOCommonSzemely::StaticStripeClass()),
    };
    return rows;
}

// 4 + 26 + 216 + 6 gives 252 for the contribution, and the whole panel is 308 high.
constexpr int tEVHITorzsBetet = Next(tESzemely, hVHISzemelyAdatok);
constexpr int hEVHITag = Next(tEVHITorzsBetet, hHozzajarulas);

// Combines the bailiff's person panel with the single founder's contribution panel. The latter is
// the class used for the Kft founder but has its own object name, which the constructor relies on.
TtvPanelTable EVHIRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tESzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A tag adatai ", tESzemely),
        PanelRow("tvLOTagsagVHISzemelyAdatok", tESzemely, cPanelWidth, hVHISzemelyAdatok, "SzemélyAdatok",
                 TtvLOTagsagVHISzemelyAdatok::StaticStripeClass()),
        IconRow("tvstTorzsBetet", tEVHITorzsBetet, "TörzsBetét"),
        CaptionRow("tvlblTorzsBetet", "A tag törzsbetétje ", tEVHITorzsBetet),
        HintRow("tvInfoTorzsBetet", cHintHozzajarulas, tEVHITorzsBetet),
        RegisteredPanelRow("tvLOETorzsBetet", tEVHITorzsBetet, cPanelWidth, hHozzajarulas, "TörzsBetét",
                           "TtvLOHozzajarulasETorzsBetet"),
    };
    return rows;
}

// The owner's natural person, then the mother's name and the registration number.
constexpr int tECAnyjaNeve = tESzemely + cLine + 89 + 4;
// The person panel of 89 ends at 119, so the mother's name stands at 123 and the registration
// number 30 lower, at 153.
constexpr int tECNyilvantartasiSzam = tECAnyjaNeve + 30;

// The person panel is bound two levels below the member. The two plain inputs have no panel of
// their own, so Assign binds them directly to their nodes, and the single icon at the top follows
// the whole member.
TtvPanelTable ECRows()
{
    static const TtvPanelRow rows[] = {
        IconRow("tvstTag", tESzemely, ""),
        CaptionRow("tvlblSzemelyAdatok", "A tag adatai ", tESzemely),
        PanelRow("tvLOCommonTermeszetesSzemely", tESzemely, cPanelWidth, 89, "SzemélyAdatok/TermészetesSzemély",
                 TtvLOCommonTermeszetesSzemely::StaticStripeClass()),
        {.Kind = K::Label, .ObjectName = "tvlblAnyjaNeve", .Caption = "Anyja neve: ",
         .Geometry = QRect(6, tECAnyjaNeve + 4, 0, 0)},
        {.Kind = K::Memo, .ObjectName = "tvmemAnyjaNeve", .Caption = "Anyja neve",
         .Geometry = QRect(170, tECAnyjaNeve, 490, 24), .Path = "SzemélyAdatok/AnyjaNeve"},
        {.Kind = K::Label, .ObjectName = "tvlblNyilvantartasiSzam", .Caption = "Nyilvántartási szám: ",
         .Geometry = QRect(6, tECNyilvantartasiSzam + 4, 0, 0)},
        {.Kind = K::Edit, .ObjectName = "tvedtNyilvantartasiSzam", .Caption = "Nyilvántartási szám",
         .Geometry = QRect(170, tECNyilvantartasiSzam, 240, 23), .Path = "SzemélyAdatok/NyilvántartásiSzám",
         .MaxLength = 50},
    };
    return rows;
}
// 30 below the registration number's top, so 183; its edit is 23 high, which leaves 7 under it.
constexpr int hECTag = tECNyilvantartasiSzam + 30;

// --- the bailiff's person data

constexpr int tSzolgalatiHely = 93;
// The service place stands at 93, just below the person panel of 89, the office address at 123 and
// the extension at 155.
constexpr int tHivatalCime = tSzolgalatiHely + 30;
constexpr int tKiterjesztes = tHivatalCime + 32;

// The paths start at the person data node and not at the member. This table is bound by AssignRows
// of the common stripe, not by TLOMemberSections, and it has no icons: the member's tables provide
// the one for this section.
const TtvPanelRow sVHISzemelyAdatok[] = {
    {.Kind = K::Stripe, .ObjectName = "tvLOCommonTermeszetesSzemely", .Geometry = QRect(0, 0, cPanelWidth, 89),
     .Path = "TermészetesSzemély", .StripeClass = TtvLOCommonTermeszetesSzemely::StaticStripeClass()},
    {.Kind = K::Label, .ObjectName = "tvlblSzolgalatiHely", .Caption = "Szolgálati hely: ",
     .Geometry = QRect(6, tSzolgalatiHely + 4, 0, 0)},
    {.Kind = K::Memo, .ObjectName = "tvmemSzolgalatiHely", .Caption = "Szolgálati hely",
     .Geometry = QRect(170, tSzolgalatiHely, 440, 24), .Path = "SzolgálatiHely"},
    {.Kind = K::Info, .ObjectName = "tvInfoSzolgalatiHely",
     .Caption = "Kitöltése kötelező. Annak a járásbíróságnak a \nmegnevezése, amelyre kinevezték.",
     .Geometry = QRect(cInfo, tSzolgalatiHely + 4, 0, 0)},
    {.Kind = K::Label, .ObjectName = "tvlblHivatalCime", .Caption = "Hivatali helyiség címe ",
     .Geometry = QRect(6, tHivatalCime + 4, 0, 0)},
    {.Kind = K::Stripe, .ObjectName = "tvloaiHivatalCime", .Geometry = QRect(170, tHivatalCime, 440, 27),
     .Path = "HivatalCíme/TagoltCím", .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoHivatalCime", .Caption = "Kitöltése kötelező. ",
     .Geometry = QRect(cInfo, tHivatalCime + 4, 0, 0)},
    {.Kind = K::WrapLabel, .ObjectName = "tvlblKiterjesztes", .Caption = "Illetékességi terület kiterjesztése és terjedelme ",
     .Geometry = QRect(6, tKiterjesztes + 2, 160, 56)},
    {.Kind = K::Memo, .ObjectName = "tvmemKiterjesztes", .Caption = "Illetékességi terület kiterjesztése és terjedelme",
     .Geometry = QRect(170, tKiterjesztes, 440, 24), .Path = "Kiterjesztés"},
    {.Kind = K::Info, .ObjectName = "tvInfoKiterjesztes", .Caption = "Szükség esetén kitöltendő",
     .Geometry = QRect(cInfo, tKiterjesztes + 4, 0, 0)},
};
// The extension starts at 155 and needs 60 for its wrapped label, so 215 of the 216 are used.
// Anything added or made taller above it must raise hVHISzemelyAdatok as well, and the bailiff
// tables then follow through Next.
static_assert(tKiterjesztes + 60 <= hVHISzemelyAdatok);

// An icon row and a caption can both be of the label kind, so the factory is the reliable mark.
// Assign and Unassign cast the object of such a row to TtvStatusThumbnail without a check, so this
// factory must go on making that class.
bool IsIconRow(const TtvPanelRow &Row)
{
    return Row.Factory == &MakeLOStateIcon;
}

} // namespace

QWidget *MakeLOStateIcon(QWidget *Frame, const TtvPanelRow &Row)
{
    Q_UNUSED(Row);
    // The frame becomes the icon's parent and so its owner. What the icon follows is settled
    // later, in Assign.
    return new TtvStatusThumbnail(Frame);
}

// ---------------------------------------------------------------------------------------
// TLOMemberSections

void TLOMemberSections::SetMember(TtvNodeHandler *Member)
{
    // Hands the nodes out but binds nothing yet; that is left to Assign. A null member takes the
    // nodes away from the panels, which Assign then skips.
    FMember = Member;
    for (const TtvPanelRow &row : FRows) {
        // An icon's path names a node to watch, so it must not be treated as a panel's path. The
        // test reads the first character, so a path may be empty but never null.
        if (IsIconRow(row) || !*row.Path)
            continue;
        // Only stripes get a node here. A plain input such as the number of votes is not a stripe,
        // and Assign looks up its node when it binds it.
        if (auto *panel = qobject_cast<TtvStripe *>(PanelRowObject(FFrame, row)))
            panel->SetNodeHandler(Member ? HandlerAt(Member, QString::fromUtf8(row.Path)) : nullptr);
    }
}

// Goes through the table from the top, and there an icon stands before the panel of its section,
// so it is already listening when the panel's binding changes the state. Without a member nothing
// is bound, so SetMember has to come first.
void TLOMemberSections::Assign()
{
    TtvNodeHandler *member = FMember.data();
    if (!member)
        return;
    for (const TtvPanelRow &row : FRows) {
        QObject *object = PanelRowObject(FFrame, row);
        if (!object)
            continue;
        if (IsIconRow(row)) {
            // For example, tvstTag with its empty path follows the member, while tvstTorzsBetet
            // follows the node at TörzsBetét.
            TtvNodeHandler *target = *row.Path ? HandlerAt(member, QString::fromUtf8(row.Path)) : member;
            auto *icon = static_cast<TtvStatusThumbnail *>(object);
            if (target) {
                target->StateChangeNotification(icon);
                // Remembered so that Unassign can let go of exactly this node, without looking it
                // up by path again, when the member may already have changed or gone.
                FSubscribed.emplace_back(icon, target);
            }
            continue;
        }
        if (!*row.Path)
            continue;
        if (auto *panel = qobject_cast<TtvStripe *>(object)) {
            // A panel whose path led to no node in SetMember has nothing to bind and is left
            // alone.
            if (panel->NodeHandler())
                panel->AssignControls();
        } else if (auto *control = dynamic_cast<ItvXMLInputControl *>(object)) {
            // The branch for plain inputs, such as the number of votes of a partner or the
            // mother's name of the owner.
            if (TtvNodeHandler *handler = HandlerAt(member, QString::fromUtf8(row.Path))) {
                handler->SetXMLInputControl(control);
                // Counted as an input from now on: its own errors show on the control.
                handler->ChildNodeChanged();
            }
        }
    }
}

// Undoes Assign from the bottom of the table up, so a section's panel is released while its icon
// still listens. It also works when the member is already gone: panels and icons are let go
// through what they hold themselves, and plain inputs are passed over. A second call finds no
// subscription left.
void TLOMemberSections::Unassign()
{
    TtvNodeHandler *member = FMember.data();
    for (auto it = FRows.rbegin(); it != FRows.rend(); ++it) {
        const TtvPanelRow &row = *it;
        QObject *object = PanelRowObject(FFrame, row);
        if (!object)
            continue;
        if (IsIconRow(row)) {
            // The icons let go in the reverse order of their registration.
            auto *icon = static_cast<TtvStatusThumbnail *>(object);
            for (auto s = FSubscribed.rbegin(); s != FSubscribed.rend(); ++s)
                if (s->first == icon) {
                    // The node may have been destroyed since Assign; then there is nothing to
                    // unsubscribe from, but the entry is still removed.
                    if (TtvNodeHandler *target = s->second.data())
                        target->RemoveStateChangeNotification(icon);
                    // A reverse iterator's base points one element further on, so it is advanced
                    // first to erase the element it stands for. With three entries and s on the
                    // last, this erases index 2. The erasure makes s unusable, hence the immediate
                    // break.
                    FSubscribed.erase(std::next(s).base());
                    break;
                }
            continue;
        }
        if (!*row.Path)
            continue;
        if (auto *panel = qobject_cast<TtvStripe *>(object)) {
            if (panel->NodeHandler())
                panel->UnassignControls();
        } else if (auto *control = dynamic_cast<ItvXMLInputControl *>(object); control && member) {
            // The node is looked up again by path, as plain inputs keep no record of it. It is
            // released only if this control is still the one bound to it, so a control that took
            // over in the meantime keeps its binding.
            TtvNodeHandler *handler = HandlerAt(member, QString::fromUtf8(row.Path));
            if (handler && handler->XMLInputControl() == control)
                handler->SetXMLInputControl(nullptr);
        }
    }
    // Drops entries whose icon was not found while going through the table, so the next member
    // starts with an empty list.
    FSubscribed.clear();
    FMember = nullptr;
}

// ---------------------------------------------------------------------------------------
// TtvLORSTagsagTag

TtvLORSTagsagTag::TtvLORSTagsagTag(QWidget *AOwner, TtvPanelTable Rows, int Height)
    : TtvLORepeatStripe(AOwner), FSections(this, Rows)
{
    // Height comes from the same chain of constants as the positions in Rows, so a table must be
    // passed together with its own height. FSections gets the frame and the table before any
    // control exists, and looks the controls up only when a member is set.
    resize(LOStripeWidth, Height);
    BuildPanel(this, Rows);
    // Comes after the build, when the panels that leave room for the buttons are in place.
    PlaceButtons();
}

void TtvLORSTagsagTag::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLORepeatStripe::SetNodeHandler(Value);
    // A null Value or a node of another type ends as a null member: the cast or Accepts refuses
    // it, the sections lose their nodes, and AssignControls does nothing. Accepts is virtual, so
    // the concrete row decides which member type it edits.
    auto *member = dynamic_cast<TLOParentedNodeHandler *>(Value);
    FMember = Accepts(member) ? member : nullptr;
    FSections.SetMember(FMember.data());
}

void TtvLORSTagsagTag::AssignControls()
{
    if (FMember)
        FSections.Assign();
}

void TtvLORSTagsagTag::UnassignControls()
{
    // The sections are released while the base class still has its node; the member pointer and
    // the base follow.
    FSections.Unassign();
    FMember = nullptr;
    TtvLORepeatStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOTagsagTagPanel

TtvLOTagsagTagPanel::TtvLOTagsagTagPanel(QWidget *AOwner, TtvPanelTable Rows, int Height)
    : TtvStripe(AOwner), FSections(this, Rows)
{
    // Works as the repeated row does, with the same sections helper, but stands alone: it places
    // no row buttons and paints its own ground.
    resize(LOStripeWidth, Height);
    SetPaperGround(this);
    BuildPanel(this, Rows);
}

void TtvLOTagsagTagPanel::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    auto *member = dynamic_cast<TLOParentedNodeHandler *>(Value);
    // The same filter as in the repeated rows: a node that the concrete panel does not accept
    // leaves it unbound.
    FMember = Accepts(member) ? member : nullptr;
    FSections.SetMember(FMember.data());
}

void TtvLOTagsagTagPanel::AssignControls()
{
    if (FMember)
        FSections.Assign();
}

void TtvLOTagsagTagPanel::UnassignControls()
{
    // Called without testing FMember, because panels and icons may still have to be released after
    // the member itself has gone.
    FSections.Unassign();
    FMember = nullptr;
    TtvStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// member rows

TtvLORSTagsagBTTag::TtvLORSTagsagBTTag(QWidget *AOwner) : TtvLORSTagsagBTTag(AOwner, PartnerRows<false>())
{
    setObjectName(u"tvLORSTagsagBTTag"_s);
    // Looked up here and not in the shared constructor, because the management panel of a Kkt has
    // another name and class.
    tvLOVezetesBTUgyvezetes = Control<TtvLOVezetesBTUgyvezetes>("tvLOVezetesBTUgyvezetes");
}

// Shared by the Bt and the Kkt row, so it looks up just the controls that both tables contain. The
// number edit is used at once without a check, so its name has to stay the same in the table.
TtvLORSTagsagBTTag::TtvLORSTagsagBTTag(QWidget *AOwner, TtvPanelTable Rows)
    : TtvLORSTagsagTag(AOwner, Rows, hBTTag)
{
    tvstSzemelyAdatok = Control<TtvStatusThumbnail>("tvstSzemelyAdatok");
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
    tvstTorzsBetet = Control<TtvStatusThumbnail>("tvstTorzsBetet");
    // Held as a plain stripe, since the registry made it from its class name and this unit does
    // not know the class.
    tvLOHozzajarulasVagyoniHozzajarulas = Control<TtvStripe>("tvLOHozzajarulasVagyoniHozzajarulas");
    tvstSzavazatSzam = Control<TtvStatusThumbnail>("tvstSzavazatSzam");
    tvneSzavazatszam = Control<TtvNumEdit>("tvneSzavazatszam");
    tvstReszesedes = Control<TtvStatusThumbnail>("tvstReszesedes");
    tvLOFelosztasNyeresegVeszteseg = Control<TtvLOFelosztasNyeresegVeszteseg>("tvLOFelosztasNyeresegVeszteseg");
    tvstUgyvezetes = Control<TtvStatusThumbnail>("tvstUgyvezetes");
    tvneSzavazatszam->setAlignment(Qt::AlignCenter);
}

// A null handler gives false too, as the cast of null is null.
bool TtvLORSTagsagBTTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TBTTag *>(Handler) != nullptr;
}

// Goes to the shared constructor with the Kkt table, past the Bt one, which would build the Bt
// management panel.
TtvLORSTagsagKKTTag::TtvLORSTagsagKKTTag(QWidget *AOwner) : TtvLORSTagsagBTTag(AOwner, PartnerRows<true>())
{
    setObjectName(u"tvLORSTagsagKKTTag"_s);
    tvLOVezetesKKTUgyvezetes = Control<TtvLOVezetesKKTUgyvezetes>("tvLOVezetesKKTUgyvezetes");
    // The inherited pointer is aimed at the Kkt panel, so code that works with the row as a Bt row
    // finds the management panel there as well.
    tvLOVezetesBTUgyvezetes = tvLOVezetesKKTUgyvezetes;
}

// Replaces the test of the Bt row, so the derived row is filled by Kkt members.
bool TtvLORSTagsagKKTTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TKKTTag *>(Handler) != nullptr;
}

TtvLORSTagsagKFTTag::TtvLORSTagsagKFTTag(QWidget *AOwner) : TtvLORSTagsagTag(AOwner, KFTRows(), hKFTTag)
{
    setObjectName(u"tvLORSTagsagKFTTag"_s);
    // The names looked up here are those given in KFTRows; renaming a row in the table means
    // renaming it here too.
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
    tvstTorzsBetet = Control<TtvStatusThumbnail>("tvstTorzsBetet");
    tvLOHozzajarulasTorzsBetet = Control<TtvStripe>("tvLOHozzajarulasTorzsBetet");
    tvstUzletresz = Control<TtvStatusThumbnail>("tvstUzletresz");
    // From the registry, like the contribution panel, and therefore known just as a stripe.
    tvLOUzletreszOnallo = Control<TtvStripe>("tvLOUzletreszOnallo");
    tvstReszesedes = Control<TtvStatusThumbnail>("tvstReszesedes");
    tvLOFelosztasReszesedes = Control<TtvLOFelosztasReszesedes>("tvLOFelosztasReszesedes");
    tvstSzavazat = Control<TtvStatusThumbnail>("tvstSzavazat");
    tvLOGyulesSzavazat = Control<TtvLOGyulesSzavazat>("tvLOGyulesSzavazat");
}

bool TtvLORSTagsagKFTTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TKFTTag *>(Handler) != nullptr;
}

TtvLORSTagsagVHITag::TtvLORSTagsagVHITag(QWidget *AOwner) : TtvLORSTagsagTag(AOwner, VHIRows(), hVHITag)
{
    setObjectName(u"tvLORSVHITag"_s);
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    // The bailiff's own person panel takes the place of the common one, so this row has no
    // tvLOCommonSzemely.
    tvLOTagsagVHISzemelyAdatok = Control<TtvLOTagsagVHISzemelyAdatok>("tvLOTagsagVHISzemelyAdatok");
    tvstTorzsBetet = Control<TtvStatusThumbnail>("tvstTorzsBetet");
    tvLOHozzajarulasTorzsBetet = Control<TtvStripe>("tvLOHozzajarulasTorzsBetet");
    tvstSzavazat = Control<TtvStatusThumbnail>("tvstSzavazat");
    tvLOGyulesSzavazat = Control<TtvLOGyulesSzavazat>("tvLOGyulesSzavazat");
    tvstUzletresz = Control<TtvStatusThumbnail>("tvstUzletresz");
    tvLOUzletreszOnallo = Control<TtvStripe>("tvLOUzletreszOnallo");
    tvstReszesedes = Control<TtvStatusThumbnail>("tvstReszesedes");
    tvLOFelosztasReszesedes = Control<TtvLOFelosztasReszesedes>("tvLOFelosztasReszesedes");
}

bool TtvLORSTagsagVHITag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TVHITag *>(Handler) != nullptr;
}

TtvLORSTagsagZrtTag::TtvLORSTagsagZrtTag(QWidget *AOwner) : TtvLORSTagsagTag(AOwner, ZRTRows(), hZRTTag)
{
    setObjectName(u"tvLORSTagsagZrtTag"_s);
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    // A common person panel as in the Kft row, but under the name that ZRTRows gives it.
    tvLOCSZSzemelyAdatok = Control<TtvLOCommonSzemely>("tvLOCSZSzemelyAdatok");
    tvstTorzsBetet = Control<TtvStatusThumbnail>("tvstTorzsBetet");
    tvLOHJZVHTorzsBetet = Control<TtvStripe>("tvLOHJZVHTorzsBetet");
    tvstReszesedes = Control<TtvStatusThumbnail>("tvstReszesedes");
    tvLOFelosztasReszesedes = Control<TtvLOFelosztasReszesedes>("tvLOFelosztasReszesedes");
    // The same panel class serves the members of a Kft and of a bailiff's office, so its label is
    // reworded here for a shareholder. The change affects this row's own instance and has to wait
    // until BuildPanel has made it.
    tvLOFelosztasReszesedes->tvlblReszesedes->setText(u"A részvényes részesedésének mértéke: "_s);
}

bool TtvLORSTagsagZrtTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TZRTTag *>(Handler) != nullptr;
}

// ---------------------------------------------------------------------------------------
// single founders and the owner

TtvLOTagsagEKFTTag::TtvLOTagsagEKFTTag(QWidget *AOwner) : TtvLOTagsagTagPanel(AOwner, EKFTRows(), hEKFTTag)
{
    setObjectName(u"tvLOTagsagEKFTTag"_s);
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    // The same person panel as in the repeated rows, here at full width. Binding it is left to the
    // base class, so this constructor just builds and looks up.
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
    tvstTorzsBetet = Control<TtvStatusThumbnail>("tvstTorzsBetet");
    tvLOHozzajarulasETorzsBetet = Control<TtvStripe>("tvLOHozzajarulasETorzsBetet");
}

bool TtvLOTagsagEKFTTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TEKFTTag *>(Handler) != nullptr;
}

// The table has one section, so the icon and the person panel are all there is to look up.
TtvLOTagsagEZRTTag::TtvLOTagsagEZRTTag(QWidget *AOwner) : TtvLOTagsagTagPanel(AOwner, EZRTRows(), hEZRTTag)
{
    setObjectName(u"tvLOTagsagEZRTTag"_s);
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    tvLOCommonSzemely = Control<TtvLOCommonSzemely>("tvLOCommonSzemely");
}

bool TtvLOTagsagEZRTTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TEZRTTag *>(Handler) != nullptr;
}

TtvloTagsagEVHITag::TtvloTagsagEVHITag(QWidget *AOwner) : TtvLOTagsagTagPanel(AOwner, EVHIRows(), hEVHITag)
{
    setObjectName(u"tvloTagsagEVHITag"_s);
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    tvLOTagsagVHISzemelyAdatok = Control<TtvLOTagsagVHISzemelyAdatok>("tvLOTagsagVHISzemelyAdatok");
    tvstTorzsBetet = Control<TtvStatusThumbnail>("tvstTorzsBetet");
    // The registered class is the one the Kft founder uses, but EVHIRows names the panel
    // differently, so the lookup must use this name.
    tvLOETorzsBetet = Control<TtvStripe>("tvLOETorzsBetet");
}

bool TtvloTagsagEVHITag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TEVHITag *>(Handler) != nullptr;
}

TtvLOTagsagECTag::TtvLOTagsagECTag(QWidget *AOwner) : TtvLOTagsagTagPanel(AOwner, ECRows(), hECTag)
{
    setObjectName(u"tvLOTagsagECTag"_s);
    tvstTag = Control<TtvStatusThumbnail>("tvstTag");
    // The natural person's panel directly, not the common person panel of the other founders: EC's
    // table binds it one level deeper, below the person data.
    tvLOCommonTermeszetesSzemely = Control<TtvLOCommonTermeszetesSzemely>("tvLOCommonTermeszetesSzemely");
    tvlblAnyjaNeve = Control<TtvLabel>("tvlblAnyjaNeve");
    tvmemAnyjaNeve = Control<TtvMemo>("tvmemAnyjaNeve");
    tvlblNyilvantartasiSzam = Control<TtvLabel>("tvlblNyilvantartasiSzam");
    tvedtNyilvantartasiSzam = Control<TtvEdit>("tvedtNyilvantartasiSzam");
    // The memo is a single line of 24, where a scroll bar would take room from the text.
    tvmemAnyjaNeve->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

bool TtvLOTagsagECTag::Accepts(TtvNodeHandler *Handler) const
{
    return dynamic_cast<TECTag *>(Handler) != nullptr;
}

// ---------------------------------------------------------------------------------------
// TtvLOTagsagVHISzemelyAdatok

TtvLOTagsagVHISzemelyAdatok::TtvLOTagsagVHISzemelyAdatok(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sVHISzemelyAdatok, QSize(cPanelWidth, hVHISzemelyAdatok))
{
    setObjectName(u"tvLOTagsagVHISzemelyAdatok"_s);
    tvLOCommonTermeszetesSzemely = Control<TtvLOCommonTermeszetesSzemely>("tvLOCommonTermeszetesSzemely");
    tvlblSzolgalatiHely = Control<TtvLabel>("tvlblSzolgalatiHely");
    tvmemSzolgalatiHely = Control<TtvMemo>("tvmemSzolgalatiHely");
    tvInfoSzolgalatiHely = Control<TtvInfo>("tvInfoSzolgalatiHely");
    tvlblHivatalCime = Control<TtvLabel>("tvlblHivatalCime");
    tvloaiHivatalCime = Control<TtvLOAddressInput>("tvloaiHivatalCime");
    tvInfoHivatalCime = Control<TtvInfo>("tvInfoHivatalCime");
    tvlblKiterjesztes = Control<TtvLabel>("tvlblKiterjesztes");
    tvmemKiterjesztes = Control<TtvMemo>("tvmemKiterjesztes");
    tvInfoKiterjesztes = Control<TtvInfo>("tvInfoKiterjesztes");
    // The embedded panel follows the width of this one, which MakeSubPanel sets to cRowWidth in a
    // member row and to the full width for a single founder. The other controls here get no
    // anchors from this constructor.
    SetAnchors(tvLOCommonTermeszetesSzemely, akLeft | akTop | akRight);
    for (TtvMemo *memo : {tvmemSzolgalatiHely, tvmemKiterjesztes})
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TtvLOTagsagVHISzemelyAdatok::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // A node of any other type leaves the pointer null, and AssignControls then binds nothing.
    FVHISzemélyAdatok = dynamic_cast<TVHISzemélyAdatok *>(Value);
}

void TtvLOTagsagVHISzemelyAdatok::AssignControls()
{
    if (!FVHISzemélyAdatok)
        return;
    // Binds the table's rows with paths below the person data node. The flag is raised afterwards,
    // so it does not report controls as assigned while the binding is still going on.
    AssignRows(FVHISzemélyAdatok);
    FControlsAssigned = true;
}

void TtvLOTagsagVHISzemelyAdatok::UnassignControls()
{
    // Lowered before the rows are released, so nothing that happens during the release finds the
    // controls marked as assigned. The rows need the node, which is why the pointer is cleared
    // after them.
    FControlsAssigned = false;
    if (FVHISzemélyAdatok)
        UnassignRows(FVHISzemélyAdatok);
    FVHISzemélyAdatok = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// member lists

TtvLOTagsagBTTagok::TtvLOTagsagBTTagok(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(LOStripeWidth, hBTTag), "tvLORSCTag",
                         TtvLORSTagsagBTTag::StaticStripeClass(), "tvLORSTagsagBTTag", u"A tag"_s)
{
    setObjectName(u"tvLOTagsagBTTagok"_s);
    tvLORSCTag = Container();
    // The row class passed to the base makes this cast valid; the two must be changed together.
    // The panel starts at the height of one row, 406.
    tvLORSTagsagBTTag = static_cast<TtvLORSTagsagBTTag *>(FirstRow());
}

// Tells the base which sequence of the node its rows repeat. A null or foreign node gives null,
// meaning there is nothing to repeat.
TNamedSequence *TtvLOTagsagBTTagok::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TBTTagok *>(Handler);
    return e ? e->Tag : nullptr;
}

TtvLOTagsagKFTTagok::TtvLOTagsagKFTTagok(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(LOStripeWidth, hKFTTag), "tvLORSCTag",
                         TtvLORSTagsagKFTTag::StaticStripeClass(), "tvLORSTagsagKFTTag", u"A tag"_s)
{
    setObjectName(u"tvLOTagsagKFTTagok"_s);
    tvLORSCTag = Container();
    // Starts at 292, the height of one Kft row; the class in the cast is again the one passed to
    // the base.
    tvLORSTagsagKFTTag = static_cast<TtvLORSTagsagKFTTag *>(FirstRow());
}

TNamedSequence *TtvLOTagsagKFTTagok::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TKFTTagok *>(Handler);
    return e ? e->Tag : nullptr;
}

TtvLOTagsagKKTTagok::TtvLOTagsagKKTTagok(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(LOStripeWidth, hBTTag), "tvLORSCTag",
                         TtvLORSTagsagKKTTag::StaticStripeClass(), "tvLORSTagsagKKTTag", u"A tag"_s)
{
    setObjectName(u"tvLOTagsagKKTTagok"_s);
    tvLORSCTag = Container();
    // The Kkt row has the same height as the Bt row, so hBTTag serves both lists.
    tvLORSTagsagKKTTag = static_cast<TtvLORSTagsagKKTTag *>(FirstRow());
}

TNamedSequence *TtvLOTagsagKKTTagok::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TKKTTagok *>(Handler);
    return e ? e->Tag : nullptr;
}

TtvLOTagsagZRTTagok::TtvLOTagsagZRTTagok(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(LOStripeWidth, hZRTTag), "tvLORSCZRTTagok",
                         TtvLORSTagsagZrtTag::StaticStripeClass(), "tvLORSTagsagZrtTag", u"A részvényes"_s)
{
    setObjectName(u"tvLOTagsagZRTTagok"_s);
    tvLORSCZRTTagok = Container();
    // The text given to the base names a shareholder here, where the other lists name a member.
    tvLORSTagsagZrtTag = static_cast<TtvLORSTagsagZrtTag *>(FirstRow());
}

TNamedSequence *TtvLOTagsagZRTTagok::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TZRTTagok *>(Handler);
    // The repeated element is Részvényes in this list, while the other four lists repeat Tag.
    return e ? e->Részvényes : nullptr;
}

TtvLOTagsagVHITagok::TtvLOTagsagVHITagok(QWidget *AOwner)
    : TtvLOSequencePanel(AOwner, QSize(LOStripeWidth, hVHITag), "tvLORSCVHITag",
                         TtvLORSTagsagVHITag::StaticStripeClass(), "tvLORSVHITag", u"A tag"_s)
{
    setObjectName(u"tvLOTagsagVHITagok"_s);
    tvLORSCVHITag = Container();
    // The row keeps the name tvLORSVHITag, which its own constructor sets as well. One bailiff row
    // is 483 high, and the list starts with that height.
    tvLORSVHITag = static_cast<TtvLORSTagsagVHITag *>(FirstRow());
}

TNamedSequence *TtvLOTagsagVHITagok::SequenceOf(TLOParentedNodeHandler *Handler) const
{
    auto *e = dynamic_cast<TVHITagok *>(Handler);
    return e ? e->Tag : nullptr;
}

} // namespace tv::founding::view

/*
 * Lays out the meeting chapters of the Bt, Kkt and Kft contracts as static row tables and adds the
 * behaviour that the tables leave to code. Each chapter's constructor hands its table to
 * TtvSZMMeetingBase, which finds the controls again by object name, so names and paths in the
 * tables must agree with the constructor arguments. SetNodeHandler brings a lone vote entry up to
 * two, and AssignControls raises FBinding so that the seat and address handlers stay quiet while
 * stored values are shown. The layout helpers run in the constructor bodies, after the base has
 * built the controls they measure.
 */
#include "contract/view/Utv4SZM_tagok_gyulese.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMClauseTexts.h"
#include "contract/view/Utv4SZM_Address.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;
using W = TSZMOwnWording;

// Makes a row that links controls already named in the same table and has no place of its own,
// hence the empty geometry. Target is the edit whose typed value ticks Choice, Clears the edit
// emptied when Choice is ticked, and Shows the underline that goes with it; nullptr leaves that
// part out. For example altMonths ties tvNumEdit1 to the monthly choice, and altOnce empties the
// same edit when "at least once" is ticked.
constexpr TtvPanelRow Alt(const char *Name, const char *Choice, const char *Target, const char *Clears,
                          const char *Shows)
{
    // Group holds the name of a check text here, not of a tvCheckTextGroup as the other choice
    // rows have it.
    return {.Kind = K::Alternative, .ObjectName = Name, .Geometry = QRect(), .Group = Choice,
            .Factory = &MakeAlternativeRow, .Flags = rfTrimValue, .Target = Target, .Clears = Clears,
            .Shows = Shows};
}

// The picker's Target is fixed to "tvMemo1", so a row table that uses this button needs its name
// memo under exactly that name. The button is left out of print; each table therefore also has a
// label with the same words at the same place.
constexpr TtvPanelRow NameButton(const char *Caption, QRect Geometry)
{
    return {.Kind = K::NameButton, .ObjectName = "Button1", .Caption = Caption, .Geometry = Geometry,
            .Printable = false, .Factory = &MakeSZMNameButton, .Target = "tvMemo1",
            .PickerKind = pkSimpleMemberName};
}

// Path must be the same as the VotesPath that the chapter's constructor gives to
// TtvSZMMeetingBase: this one binds the container, the other one finds the list to be filled up.
TtvPanelRow Votes(QRect Geometry, const char *Path, TtvStripeClass Rows)
{
    // The object name is the one TtvSZMMeetingBase::Votes() looks for. Minimum = 2 goes with
    // SetNodeHandler, which continues a list of one entry to two; change the two together.
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry, .Path = Path,
            .StripeClass = Rows, .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = 2};
}

// The address is a nested stripe and not a plain edit, so altAddress names no Target and no
// altOnce-like row clears it. TtvSZMMeetingBase connects both directions itself, and finds the
// stripe by this object name.
TtvPanelRow AddressField(QRect Geometry)
{
    // The path is relative to the chapter's element, and it is the same in the partnerships' and
    // the Kft's chapter.
    return {.Kind = K::Stripe, .ObjectName = "tvSZM_Address_field1", .Geometry = Geometry, .Path = "TagoltCím",
            .StripeClass = TtvSZM_Address_field::StaticStripeClass()};
}

// --- vote rows

const TtvPanelRow sPartnerVote[] = {
    SZMLabel("tvLabel1", "Név (Cégnév): ", QRect(0, 6, 0, 18)),
    NameButton("Név (Cégnév):", QRect(0, 2, 112, 26)),
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(116, 2, 466, 26), .Path = "Név"},
    SZMLabel("tvLabel2", "szavazat száma: ", QRect(0, 36, 0, 18)),
    SZMEdit("tvEdit1", QRect(116, 34, 60, 22), "SzavazatSzám"),
};

// The only one of the vote tables with a Numbering row, whose caption holds the place of the
// ordinal. "tvEdit2" and "tvLabel5" are named again in the row's constructor, which ties the
// percent sign to the ratio, so rename them in both places.
const TtvPanelRow sKftVote[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel1", .Caption = "5.sorszám. A tag szavazata ",
     .Geometry = QRect(0, 2, 0, 18)},
    SZMLabel("tvLabel2", "a) Név (Elnevezés) ", QRect(16, 28, 0, 18)),
    NameButton("a) Név (Elnevezés)", QRect(16, 24, 150, 26)),
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(170, 24, 460, 26), .Path = "Név"},
    SZMLabel("tvLabel3", "aa) szavazatszám ", QRect(32, 58, 0, 18)),
    {.Kind = K::NumEdit, .ObjectName = "tvEdit1", .Caption = "Számmal megadva", .Geometry = QRect(200, 56, 60, 22),
     .Path = "SzavazatSzám"},
    SZMLabel("tvLabel4", "ab) szavazati arány ", QRect(32, 84, 0, 18)),
    {.Kind = K::NumEdit, .ObjectName = "tvEdit2", .Caption = "Százalékos adattal megadva",
     .Geometry = QRect(200, 82, 60, 22), .Path = "Arány"},
    SZMLabel("tvLabel5", "% ", QRect(262, 84, 0, 18)),
};

// --- the partnerships' panel: C is the chapter number

#define TV_PARTNERS_MEETING_ROWS(C, Rows)                                                                    \
    SZMLabel("tvlblClause1", C ".1.", QRect(0, 0, 40, 18)),                                                  \
        SZMLabel("tvLabel1", "A társaság legfőbb szerve a tagok gyűlése. A tagok gyűlését évente",          \
                 QRect(44, 0, 0, 18)),                                                                       \
        SZMGroup("tvCheckTextGroup1", "Gyakoriság"),                                                         \
        SZMChoice("tvCheckText1", "tvCheckTextGroup1", "legalább egyszer", "legalább egyszer",              \
                  QRect(64, 20, 586, 18), 0),                                                                \
        SZMChoice("tvCheckText2", "tvCheckTextGroup1", " ", "hónapi gyakorisággal", QRect(64, 42, 30, 18), 0), \
        {.Kind = K::NumEdit, .ObjectName = "tvNumEdit1", .Geometry = QRect(96, 40, 36, 20), .Path = "Hónap",  \
         .MaxLength = 2},                                                                                    \
        SZMLabel("tvLabel14", "hónapi gyakorisággal", QRect(136, 42, 0, 18)),                                \
        {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(136, 59, 140, 1)},          \
        SZMLabel("tvLabel2", "össze kell hívni a társaság", QRect(44, 66, 0, 18)),                           \
        SZMGroup("tvCheckTextGroup2", "Helyszín"),                                                           \
        SZMChoice("tvCheckText3", "tvCheckTextGroup2", "székhelyére vagy telephelyére.",                     \
                  "székhelyére vagy telephelyére.", QRect(64, 86, 586, 18), 0),                              \
        SZMChoice("tvCheckText4", "tvCheckTextGroup2", " ", "címre.", QRect(64, 108, 30, 18), 0),            \
        AddressField(QRect(96, 106, 480, 27)),                                                               \
        SZMLabel("tvLabel18", "címre.", QRect(580, 108, 0, 18)),                                             \
        {.Kind = K::HiddenUnderline, .ObjectName = "tvShape2", .Geometry = QRect(580, 125, 44, 1)},          \
        SZMLabel("tvlblClause2", C ".2.", QRect(0, 140, 40, 18)),                                            \
        SZMLabel("tvLabel3", "A tagok gyűlése határozatképes, ha azon a leadható szavazatok ",               \
                 QRect(44, 140, 0, 18)),                                                                     \
        SZMGroup("tvCheckTextGroup3", "Határozatképesség"),                                                  \
        SZMChoice("tvCheckText5", "tvCheckTextGroup3", "több mint felét képviselő szavazásra jogosult tag",  \
                  "több mint felét képviselő szavazásra jogosult tag", QRect(64, 160, 586, 18), 0),          \
        SZMChoice("tvCheckText6", "tvCheckTextGroup3", "", "%-át képviselő szavazásra jogosult tag",         \
                  QRect(64, 182, 30, 18), 0),                                                                \
        {.Kind = K::NumEdit, .ObjectName = "tvNumEdit2", .Geometry = QRect(96, 180, 36, 20),                 \
         .Path = "HatározatképességSzázalék", .MaxLength = 3},                                               \
        SZMLabel("tvLabel10", "%-át képviselő szavazásra jogosult tag", QRect(136, 182, 0, 18)),             \
        {.Kind = K::HiddenUnderline, .ObjectName = "tvShape3", .Geometry = QRect(136, 199, 260, 1)},         \
        SZMLabel("tvLabel4", "részt vesz.", QRect(44, 206, 0, 18)),                                          \
        SZMLabel("tvlblClause3", C ".3.", QRect(0, 230, 40, 18)),                                            \
        SZMText("tvLabel5", SZMOwnText(W::PartnersMeetingConvening), QRect(44, 230, 606, 18)),              \
        SZMLabel("tvlblClause4", C ".4.", QRect(0, 254, 40, 18)),                                            \
        SZMText("tvLabel6", SZMOwnText(W::PartnersMeetingResolutions), QRect(44, 254, 606, 18)),            \
        SZMLabel("tvlblClause5", C ".5.", QRect(0, 278, 40, 18)),                                            \
        SZMText("tvLabel7", SZMOwnText(W::PartnersMeetingMinutes), QRect(44, 278, 606, 18)),                \
        SZMLabel("tvlblClause6", C ".6.", QRect(0, 302, 40, 18)),                                            \
        SZMLabel("tvLabel8", "A döntések meghozatalakor", QRect(44, 302, 0, 18)),                            \
        SZMGroup("tvCheckTextGroup4", "SzavazatMegosztása/Érték"),                                           \
        SZMChoice("tvCheckText7", "tvCheckTextGroup4", "minden tagnak azonos mértékű szavazata van.",        \
                  "minden tagnak azonos mértékű szavazata van.", QRect(64, 322, 586, 18)),                   \
        SZMChoice("tvCheckText8", "tvCheckTextGroup4", cVotesB, cVotesB, QRect(64, 342, 586, 18)),          \
        Votes(QRect(34, 366, 616, 62), "SzavazatMegosztása/Felsorolás", Rows),                               \
        /* Typed months or percentage choose b), which shows its underline; a) empties them. */              \
        Alt("altMonths", "tvCheckText2", "tvNumEdit1", nullptr, "tvShape1"),                                 \
        Alt("altOnce", "tvCheckText1", nullptr, "tvNumEdit1", nullptr),                                      \
        Alt("altAddress", "tvCheckText4", nullptr, nullptr, "tvShape2"),                                     \
        Alt("altPercent", "tvCheckText6", "tvNumEdit2", nullptr, "tvShape3"),                                \
        Alt("altHalf", "tvCheckText5", nullptr, "tvNumEdit2", nullptr)

// Has to stand before sBt and sKkt, where the macro is expanded, not before the macro's
// definition. It serves as both caption and stored value of tvCheckText8, so an edit to the
// wording also changes the value that goes with the choice.
constexpr char cVotesB[] = "a tagok az alábbi szavazati joggal rendelkeznek azzal, hogy minden tagnak legalább egy "
                           "szavazata van:";

// The chapter number must be a string literal, because the macro joins it to the clause number by
// literal concatenation: "11" and ".1." give "11.1.", up to "11.6.". A choice followed by an edit
// has a blank caption, since its words stand in a separate label behind the edit, while its value
// still carries the full words.
const TtvPanelRow sBt[] = {TV_PARTNERS_MEETING_ROWS("11", TtvSZMRS_tagok_gyulese_bt::StaticStripeClass())};
// Differs from sBt only in the chapter number, giving "10.1." to "10.6.", and in the class of the
// vote rows; a change to the macro reaches both chapters.
const TtvPanelRow sKkt[] = {TV_PARTNERS_MEETING_ROWS("10", TtvSZMRS_tagok_gyulese_kkt::StaticStripeClass())};

#undef TV_PARTNERS_MEETING_ROWS

// --- the Kft's members' general meeting

constexpr char cOneOf[] = "Valamelyik pont jelölendő ";
// Marks the clauses that must be filled in, the votes (tvInfo5) and the repeated meeting
// (tvInfo6); the trailing space belongs to the text.
constexpr char cMandatory[] = "Kötelezően kitöltendő. ";

// Unlike the partnerships' table, the votes hang directly on "SzavazatMegosztása" with no
// "/Felsorolás" below it, and the quorum is a fixed text, so there is no percentage alternative.
// Group and control numbers don't follow the clauses: tvCheckTextGroup2 belongs to clause 7.
// Positions are absolute, so a new clause shifts every row below it and the panel height of 530;
// the votes, for instance, end at 256 + 110 = 366 and clause 6 starts at 372.
const TtvPanelRow sKft[] = {
    SZMLabel("tvlblClause1", "1. ", QRect(0, 0, 16, 18)),
    SZMLabel("tvLabel1", "A taggyűlés a társaság legfőbb szerve. ", QRect(16, 0, 0, 18)),

    SZMLabel("tvlblClause2", "2. ", QRect(0, 24, 16, 18)),
    SZMLabel("tvLabel2", "A társaság a taggyűlés kizárólagos hatáskörébe tartozó ügyekben ", QRect(16, 24, 0, 18)),
    SZMInfo("tvInfo1", cOneOf, QRect(480, 24, 0, 16)),
    SZMGroup("tvCheckTextGroup1", "HatározatMódja/Érték"),
    SZMChoice("tvCheckText1", "tvCheckTextGroup1", "taggyűlés tartásával határozhat. ", "taggyűlés tartásával",
              QRect(36, 46, 614, 18)),
    SZMChoice("tvCheckText2", "tvCheckTextGroup1",
              "taggyűlés tartása nélküli (írásbeli) döntéshozatallal is határozhat. ",
              "írásbeli döntéshozatallal is", QRect(36, 66, 614, 18)),

    SZMLabel("tvlblClause3", "3. ", QRect(0, 90, 16, 18)),
    SZMLabel("tvLabel3", "A taggyűlést évente ", QRect(16, 90, 0, 18)),
    SZMInfo("tvInfo2", cOneOf, QRect(170, 90, 0, 16)),
    SZMGroup("tvCheckTextGroup3", "Gyakoriság"),
    SZMChoice("tvCheckText3", "tvCheckTextGroup3", "legalább egyszer össze kell hívni. ", "legalább egyszer",
              QRect(36, 112, 614, 18), 0),
    SZMChoice("tvCheckText4", "tvCheckTextGroup3", " ", "hónapi gyakorisággal", QRect(36, 134, 30, 18), 0),
    {.Kind = K::NumEdit, .ObjectName = "tvNumEdit1", .Caption = "Számmal jelölendő", .Geometry = QRect(68, 132, 36, 20),
     .Path = "Hónap", .MaxLength = 2},
    SZMLabel("tvLabel4", "hónapi gyakorisággal össze kell hívni. ", QRect(108, 134, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape1", .Geometry = QRect(108, 151, 250, 1)},

    SZMLabel("tvlblClause4", "4. ", QRect(0, 158, 16, 18)),
    SZMLabel("tvLabel5", "A taggyűlést ", QRect(16, 158, 0, 18)),
    SZMInfo("tvInfo3", cOneOf, QRect(120, 158, 0, 16)),
    SZMGroup("tvCheckTextGroup4", "Helyszín"),
    SZMChoice("tvCheckText5", "tvCheckTextGroup4", "székhelyére vagy telephelyére kell összehívni. ",
              "székhelyére vagy telephelyére.", QRect(36, 180, 614, 18), 0),
    SZMChoice("tvCheckText6", "tvCheckTextGroup4", " ", "címre.", QRect(36, 202, 30, 18), 0),
    AddressField(QRect(68, 200, 360, 27)),
    SZMLabel("tvLabel6", "címre kell összehívni. ", QRect(432, 202, 0, 18)),
    {.Kind = K::HiddenUnderline, .ObjectName = "tvShape2", .Geometry = QRect(432, 219, 150, 1)},
    SZMInfo("tvInfo4", "Csak belföldi cím adható meg ", QRect(600, 202, 0, 16)),

    SZMLabel("tvlblClause5", "5. ", QRect(0, 234, 16, 18)),
    SZMLabel("tvLabel7", "Az egyes tagokat megillető szavazatok megoszlás: ", QRect(16, 234, 0, 18)),
    SZMInfo("tvInfo5", cMandatory, QRect(380, 234, 0, 16)),
    Votes(QRect(0, 256, 666, 110), "SzavazatMegosztása", TtvSZMRS_tarsasag_taggyulese_kft::StaticStripeClass()),

    SZMLabel("tvlblClause6", "6. ", QRect(0, 372, 16, 18)),
    SZMText("tvLabel8", SZMOwnText(W::KftMeetingQuorum), QRect(16, 372, 634, 18)),

    SZMLabel("tvlblClause7", "7. ", QRect(0, 396, 16, 18)),
    SZMLabel("tvLabel9", "A megismételt taggyűlés ", QRect(16, 396, 0, 18)),
    SZMInfo("tvInfo6", cMandatory, QRect(190, 396, 0, 16)),
    SZMGroup("tvCheckTextGroup2", "Megismételt"),
    SZMChoice("tvCheckText7", "tvCheckTextGroup2", "a taggyűlés napjára is összehívható. ",
              "a taggyűlés napjára is összehívható.", QRect(36, 418, 614, 18)),
    SZMChoice("tvCheckText8", "tvCheckTextGroup2",
              "az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze. ",
              "az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze.",
              QRect(36, 438, 614, 18)),
    SZMChoice("tvCheckText9", "tvCheckTextGroup2",
              "az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze. ",
              "az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze.",
              QRect(36, 458, 614, 18)),

    SZMLabel("tvlblClause8", "8. ", QRect(0, 482, 16, 18)),
    SZMText("tvLabel10", SZMOwnText(W::KftMeetingMajority), QRect(16, 482, 634, 18)),

    SZMLabel("tvlblClause9", "9. ", QRect(0, 506, 16, 18)),
    SZMLabel("tvLabel11", "A taggyűlést az ügyvezető hívja össze.", QRect(16, 506, 0, 18)),

    Alt("altMonths", "tvCheckText4", "tvNumEdit1", nullptr, "tvShape1"),
    Alt("altOnce", "tvCheckText3", nullptr, "tvNumEdit1", nullptr),
    Alt("altAddress", "tvCheckText6", nullptr, nullptr, "tvShape2"),
};

// Searches direct children only, because names repeat between a chapter and its vote rows:
// "tvLabel4" is a label of the Kft chapter and also of each of its rows. Yields null when there is
// no such child or it has another type.
template<class T>
T *Child(const QWidget *Frame, const QString &Name)
{
    return Frame->findChild<T *>(Name, Qt::FindDirectChildrenOnly);
}

} // namespace

// --- rows

TtvSZMRS_tagok_gyulese_bt::TtvSZMRS_tagok_gyulese_bt(QWidget *AOwner) : TtvSZMTableRow(AOwner, sPartnerVote)
{
    // The same size as the votes container in the partnerships' table, 616 by 62, so that one row
    // fills it exactly.
    resize(616, 62);
}

TtvSZMRS_tagok_gyulese_kkt::TtvSZMRS_tagok_gyulese_kkt(QWidget *AOwner) : TtvSZMTableRow(AOwner, sPartnerVote)
{
    // Must stay equal to the Bt row's size, as both chapters take the container's geometry from
    // the same macro.
    resize(616, 62);
}

TtvSZMRS_tarsasag_taggyulese_kft::TtvSZMRS_tarsasag_taggyulese_kft(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sKftVote)
{
    // Matches the votes container of sKft, 666 by 110; the lowest edit ends at 82 + 22 = 104.
    resize(666, 110);
    // Needs both controls to exist, so it can only come after the base constructor has built the
    // table.
    FollowPercentSign(this, "tvEdit2", "tvLabel5");
}

// --- panels

TtvSZMMeetingBase::TtvSZMMeetingBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size, TAccepts Accepts,
                                     const char *VotesPath, const char *Seat, const char *Address)
    : TtvSZMTablePanel(AOwner, Rows, Size, Accepts), FVotesPath(VotesPath)
{
    // Seat and Address are object names from the chapter's own table. If either choice or the
    // address stripe is not found, neither connection is made and the place's alternatives don't
    // influence the address.
    auto *seat = Control<TtvCheckText>(Seat);
    auto *given = Control<TtvCheckText>(Address);
    // The this-> is needed: the constructor's parameter Address hides the method of the same name.
    TtvSZM_Address_field *address = this->Address();
    if (!seat || !given || !address)
        return;
    // The seat or a site empties a given address; an address given chooses its alternative.
    connect(seat, &TtvCheckText::CheckedChanged, this, [this, seat, address] {
        // CheckedChanged may also tell of a) being unticked, so Checked() is asked: only ticking
        // a) empties the address, and one just typed survives the switch to b). An address without
        // a node handler is left alone, as is one being shown during binding.
        if (!FBinding && seat->Checked() && address->NodeHandler())
            address->Clear();
    });
    // Ticks b) at the first character that is not white space; an entry of blanks alone chooses
    // nothing, and neither does the emptied memo after a) has cleared it. Once b) is ticked,
    // further typing doesn't set it again. Without the FBinding test, merely showing a stored
    // address would make the choice.
    connect(address->Memo(), &QPlainTextEdit::textChanged, this, [this, given, address] {
        if (!FBinding && address->NodeHandler() && !given->Checked() &&
            !address->Memo()->toPlainText().trimmed().isEmpty())
            given->SetChecked(true);
    });
}

// The name is the one AddressField() gives. The constructor checks the result for null, and other
// callers should as well.
TtvSZM_Address_field *TtvSZMMeetingBase::Address() const
{
    return Control<TtvSZM_Address_field>("tvSZM_Address_field1");
}

// Finds the container made by the file's own Votes() row function, which shares this method's name
// but is a different thing.
TtvRepeatStripeContainer *TtvSZMMeetingBase::Votes() const
{
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

// The base comes first, so that Element() belongs to the new handler when the list is looked up.
// Only a count of exactly one is continued, from its first entry: an empty list stays empty, and
// two or more are untouched. If the path leads to no TFelsorolásBase, the cast gives null and
// nothing happens. Binding can therefore add an entry to the contract's data.
void TtvSZMMeetingBase::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // The path is decoded as UTF-8 in the lookup that follows because it has accented letters,
    // unlike the plain object names that the layout helpers read as Latin-1.
    TtvSZMTablePanel::SetNodeHandler(Value);
    // Votes are shared between two members at least, before the rows are made.
    if (auto *list = dynamic_cast<TFelsorolásBase *>(HandlerAt(Element(), QString::fromUtf8(FVotesPath))))
        if (list->AlrovatCount() == 1)
            list->ContinueAlrovat(list->GetAlrovat(0));
}

// Filling the controls fires the same signals as typing does, so the flag spans exactly the base
// call. With it down, showing a stored address could tick b), and showing a ticked a) could clear
// the address.
void TtvSZMMeetingBase::AssignControls()
{
    FBinding = true;
    TtvSZMTablePanel::AssignControls();
    FBinding = false;
    // Comes after the base call so that it works on the assigned rows; it matters to the Kft's
    // rows, which carry a number. A chapter without the container skips it.
    if (TtvRepeatStripeContainer *votes = Votes())
        votes->SorszámFrissítés();
}

// The votes path repeats the one in the macro's Votes row, and tvCheckText3 and tvCheckText4 are
// the seat and address choices of its "Helyszín" group.
TtvSZM_tagok_gyulese_bt::TtvSZM_tagok_gyulese_bt(QWidget *AOwner)
    : TtvSZMMeetingBase(AOwner, sBt, QSize(666, 434), &IsSZMElement<TTagokGyűlése>, "SzavazatMegosztása/Felsorolás",
                        "tvCheckText3", "tvCheckText4")
{
    // The widths in the table (140, 44 and 260) are only starting values; here each underline
    // takes the width of its label.
    SZMFitUnderlines(this, {{"tvShape1", "tvLabel14"}, {"tvShape2", "tvLabel18"}, {"tvShape3", "tvLabel10"}});
}

// Takes the same element type, size, paths and control names as the Bt chapter, since both tables
// come from one macro; keep the two constructors alike.
TtvSZM_tagok_gyulese_kkt::TtvSZM_tagok_gyulese_kkt(QWidget *AOwner)
    : TtvSZMMeetingBase(AOwner, sKkt, QSize(666, 434), &IsSZMElement<TTagokGyűlése>, "SzavazatMegosztása/Felsorolás",
                        "tvCheckText3", "tvCheckText4")
{
    SZMFitUnderlines(this, {{"tvShape1", "tvLabel14"}, {"tvShape2", "tvLabel18"}, {"tvShape3", "tvLabel10"}});
}

// Accepts a different element type from the partnerships' chapters. Here the place is chosen by
// tvCheckText5 and tvCheckText6, because the clause on how decisions are made puts two more check
// texts ahead of it.
TtvSZM_tarsasag_taggyulese_kft::TtvSZM_tarsasag_taggyulese_kft(QWidget *AOwner)
    : TtvSZMMeetingBase(AOwner, sKft, QSize(666, 530), &IsSZMElement<TTársaságTaggyűlése>, "SzavazatMegosztása",
                        "tvCheckText5", "tvCheckText6")
{
    // Two pairs only, as this chapter has no percentage alternative and so no tvShape3.
    SZMFitUnderlines(this, {{"tvShape1", "tvLabel4"}, {"tvShape2", "tvLabel6"}});
    // The glyphs' x positions in the table are provisional; each one is moved to the end of its
    // caption here, whatever width that has.
    SZMFollowCaptions(this, {{"tvInfo1", "tvLabel2"}, {"tvInfo2", "tvLabel3"}, {"tvInfo3", "tvLabel5"},
                          {"tvInfo4", "tvLabel6"}, {"tvInfo5", "tvLabel7"}, {"tvInfo6", "tvLabel9"}});
}

// Measures once, at the call, and connects nothing: if a label is resized later, its underline
// stays as it was until the helper is called again.
void SZMFitUnderlines(QWidget *Frame, std::initializer_list<std::pair<const char *, const char *>> Pairs)
{
    for (const auto &[shape, label] : Pairs) {
        auto *s = Child<QWidget>(Frame, QString::fromLatin1(shape));
        auto *l = Child<QWidget>(Frame, QString::fromLatin1(label));
        // QRect::bottom() is the last row of pixels inside the label, hence the + 1. A label at y
        // 182 with height 18 has bottom() 199, so its line lies at y 200. A pair with a missing
        // control is skipped.
        if (s && l)
            s->setGeometry(l->x(), l->geometry().bottom() + 1, l->width(), 1);
    }
}

// Like SZMFitUnderlines it works once on the current geometry, so the captions must have their
// final width by then.
void SZMFollowCaptions(QWidget *Frame, std::initializer_list<std::pair<const char *, const char *>> Pairs)
{
    for (const auto &[info, label] : Pairs) {
        auto *i = Child<QWidget>(Frame, QString::fromLatin1(info));
        auto *l = Child<QWidget>(Frame, QString::fromLatin1(label));
        // QRect::right() is the last column inside the label, so + 4 leaves three free pixels: a
        // caption at x 16 and 100 wide ends at 115, and its glyph starts at 119. The glyph keeps
        // its own y.
        if (i && l)
            i->move(l->geometry().right() + 4, i->y());
    }
}

// Lists the chapter and vote row classes together; a new class of either kind needs its own entry
// here to be found through this list.
const std::vector<TtvStripeClass> &SZMMeetingClasses()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and the list doesn't depend on the initialisation order of other source files.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_tagok_gyulese_bt::StaticStripeClass(),       TtvSZM_tagok_gyulese_kkt::StaticStripeClass(),
        TtvSZM_tarsasag_taggyulese_kft::StaticStripeClass(), TtvSZMRS_tagok_gyulese_bt::StaticStripeClass(),
        TtvSZMRS_tagok_gyulese_kkt::StaticStripeClass(),    TtvSZMRS_tarsasag_taggyulese_kft::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

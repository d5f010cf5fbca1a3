/*
 * Edits meeting rules and a member's votes in panels laid out by static row tables, which tie
 * controls to XML paths. A common panel covers decisions outside a meeting, convening and venue;
 * derived panels append rows below it and keep a second, more specific pointer to the same
 * element. SetNodeHandler must precede AssignControls, which fills the controls before it hooks
 * the element's state query, so that later changes redraw the error frames. FHooked separates the
 * user's edits from loading and unloading. The vote panel is simpler, with neither hook nor
 * frames.
 */
#include "founding/view/Utv4LOGyules.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Left edge of the column of controls. An error frame starts 4 pixels before it and is cFrameWidth
// wide, so it spans 246 to 626 and ends just short of the info icons at 630.
constexpr int cControls = 250;
constexpr int cInfo = 630;
constexpr int cFrameWidth = 380;
// Lines whose choices are too long for the column stand below their caption.
constexpr int cWideLeft = 20;
// A frame around wide lines starts at 20 - 4 = 16 and is 600 + 10 wide, so it ends at 626 like the
// frames of the narrow column. Changing one width means changing the other.
constexpr int cWideWidth = 600;

// A radio button has no path of its own: it names its group, the group's path leads to the
// element, and TxtChecked is the value that button stands for. The address stripe has no path
// either, because SetNodeHandler and AssignControls of the panel bind it by hand.
const TtvPanelRow sTagokGyulese[] = {
    {.Kind = K::Shape, .ObjectName = "shpDonteshozatalHiba", .Geometry = {cControls - 4, 0, cFrameWidth, 27}},
    {.Kind = K::Label, .ObjectName = "tvlblDonteshozatal", .Caption = "Döntéshozatal gyűlésen kívül ",
     .Geometry = {6, 6, 0, 0}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgDonteshozatalModja", .Geometry = {}, .Path = "DöntéshozatalGyűlésenKivülIs"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbDonteshozatalModjaIrasbeli", .Caption = "lehetséges",
     .Geometry = {cControls, 3, 130, 21}, .TxtChecked = "true", .Group = "tvrgDonteshozatalModja"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbDonteshozatalModjaTaggyules", .Caption = "nem lehetséges",
     .Geometry = {cControls + 140, 3, 180, 21}, .TxtChecked = "false", .Group = "tvrgDonteshozatalModja"},
    {.Kind = K::Info, .ObjectName = "tvInfoDonteshozatal", .Caption = "Valamelyik pont jelölendő",
     .Geometry = {cInfo, 6, 0, 0}},

    {.Kind = K::Shape, .ObjectName = "shpOsszehivasHiba", .Geometry = {cControls - 4, 30, cFrameWidth, 56}},
    {.Kind = K::Label, .ObjectName = "tvlblOsszehivas", .Caption = "A gyűlést évente ", .Geometry = {6, 37, 0, 0}},
    {.Kind = K::CheckBox, .ObjectName = "tvcbOsszehivasLegalabbEgy", .Caption = "legalább egyszer össze kell hívni",
     .Geometry = {cControls, 33, 360, 22}, .Path = "Összehívás/ÉventeEgyszer", .TxtChecked = "true",
     .TxtUnchecked = ""},
    {.Kind = K::NumEdit, .ObjectName = "tvneOsszehivasGyakorisagEvente", .Caption = "Számmal megadva",
     .Geometry = {cControls + 18, 58, 36, 23}, .Path = "Összehívás/GyakoriságÉvente"},
    {.Kind = K::Label, .ObjectName = "tvlblOsszehivasGyakorisag", .Caption = " hónapi gyakorisággal össze kell hívni ",
     .Geometry = {cControls + 58, 62, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoOsszehivas", .Caption = "Valamelyik pont jelölendő",
     .Geometry = {cInfo, 37, 0, 0}},

    {.Kind = K::Shape, .ObjectName = "shpHelyszinHiba", .Geometry = {cControls - 4, 89, cFrameWidth, 60}},
    {.Kind = K::Label, .ObjectName = "tvlblHelyszin", .Caption = "A gyűlés helyszíne ", .Geometry = {6, 96, 0, 0}},
    {.Kind = K::CheckBox, .ObjectName = "tvcbHelyszinSzekhely", .Caption = "székhely vagy telephely",
     .Geometry = {cControls, 92, 360, 22}, .Path = "Helyszín/Székhely", .TxtChecked = "true", .TxtUnchecked = ""},
    {.Kind = K::Label, .ObjectName = "tvlblHelyszinCim", .Caption = "címe: ", .Geometry = {cControls + 18, 123, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvloaiHelyszinCim", .Geometry = {cControls + 66, 118, cFrameWidth - 74, 27},
     .StripeClass = TtvLOAddressInput::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoHelyszin", .Caption = "Valamelyik pont kötelezően választandó. ",
     .Geometry = {cInfo, 96, 0, 0}},
};
// The last frame ends at 89 + 60 = 149, and 3 more pixels keep the usual gap between blocks. The
// derived panels' rows start at this height, so a line added above must raise it.
constexpr int cTagokGyuleseHeight = 152;

// The repeated meeting, below the base's lines: its caption, then the three choices.
constexpr int cMegismetelt = cTagokGyuleseHeight;
// The caption takes the first 24 pixels of the block, which puts the first choice at 152 + 24 =
// 176.
constexpr int cChoices = cMegismetelt + 24;
// The positions are counted from the top of the whole panel, with the base's height already in
// them. Two derived panels share this table, so a change of path or value here needs an element of
// that name in both of their element types.
const TtvPanelRow sMegismeteltTaggyules[] = {
    {.Kind = K::Label, .ObjectName = "tvlblMegismetelt", .Caption = "A megismételt taggyűlés ",
     .Geometry = {6, cMegismetelt + 4, 0, 0}},
    {.Kind = K::Shape, .ObjectName = "shpMegismeteltTaggyulesHiba",
     .Geometry = {cWideLeft - 4, cChoices - 3, cWideWidth + 10, 104}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgMegismetelt", .Geometry = {}, .Path = "MegismételtTaggyűlésNapja"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbTaggyulesNapja", .Caption = "a taggyűlés napjára is összehívható",
     .Geometry = {cWideLeft, cChoices, cWideWidth, 21}, .TxtChecked = "Aznap", .Group = "tvrgMegismetelt"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbEredeti15",
     .Caption = "az eredeti időpontot legfeljebb tizenöt nappal követő időpontra hívható össze",
     .Geometry = {cWideLeft, cChoices + 23, cWideWidth, 36}, .TxtChecked = "Max15NappalKésőbb",
     .Group = "tvrgMegismetelt", .Flags = rfWordWrap},
    {.Kind = K::RadioButton, .ObjectName = "tvrbEredeti315",
     .Caption = "az eredeti időpontot legalább három és legfeljebb tizenöt nappal követő időpontra hívható össze",
     .Geometry = {cWideLeft, cChoices + 61, cWideWidth, 36}, .TxtChecked = "Min3Max15NappalKésőbb",
     .Group = "tvrgMegismetelt", .Flags = rfWordWrap},
    {.Kind = K::Info, .ObjectName = "tvInfoMegismetelt", .Caption = "Valamelyik pont kötelezően választandó. ",
     .Geometry = {cInfo, cMegismetelt + 4, 0, 0}},
};
// The frame runs from 173 to 277, and the block ends at 152 + 128 = 280, again 3 pixels lower.
constexpr int cMegismeteltHeight = 128;

// 152 + 128 = 280: these rows fit only below the repeated meeting block and would leave a hole
// without it.
constexpr int cErtekhatar = cMegismetelt + cMegismeteltHeight;
const TtvPanelRow sErtekhatar[] = {
    {.Kind = K::Label, .ObjectName = "tvlblErtekhatar",
     .Caption = "Értékhatár, mely felett a döntés a taggyűlés kizárólagos hatáskörébe tartozik ",
     .Geometry = {6, cErtekhatar + 4, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvLOMoneyTypeErtekhatar", .Geometry = {0, cErtekhatar + 24, 624, 27},
     .Path = "Értékhatár", .StripeClass = TtvLOCommonMoneyType::StaticStripeClass()},
    {.Kind = K::Info, .ObjectName = "tvInfoErtekhatar",
     .Caption = "Kötelezően kitöltendő. \nAz összeget számmal és betűvel, a \npénznemet rövidítéssel kiírva kell megadni. ",
     .Geometry = {cInfo, cErtekhatar + 29, 0, 0}},
};
// The money stripe ends at 280 + 24 + 27 = 331; with this height the panel is 336 pixels tall.
constexpr int cErtekhatarHeight = 56;

// The general meeting's repeated meeting and invitations.
constexpr int cMeghivo = cMegismetelt + cMegismeteltHeight;
// Repeats some object names of sMegismeteltTaggyules, such as tvrgMegismetelt, with another path
// and other day limits. The two tables must therefore not be built into one panel, where a lookup
// by name could find the wrong control.
const TtvPanelRow sKozgyules[] = {
    {.Kind = K::Label, .ObjectName = "tvlblMegismetelt", .Caption = "A megismételt közgyűlés ",
     .Geometry = {6, cMegismetelt + 4, 0, 0}},
    {.Kind = K::Shape, .ObjectName = "shpMegismeteltKozgyulesHiba",
     .Geometry = {cWideLeft - 4, cChoices - 3, cWideWidth + 10, 104}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgMegismetelt", .Geometry = {}, .Path = "MegismételtKözgyűlésNapja"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbTaggyulesNapja", .Caption = "a közgyűlés napjára is összehívható",
     .Geometry = {cWideLeft, cChoices, cWideWidth, 21}, .TxtChecked = "Aznap", .Group = "tvrgMegismetelt"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbEredeti21",
     .Caption = "az eredeti időpontot legfeljebb huszonegy nappal követő időpontra hívható össze",
     .Geometry = {cWideLeft, cChoices + 23, cWideWidth, 36}, .TxtChecked = "Max21NappalKésőbb",
     .Group = "tvrgMegismetelt", .Flags = rfWordWrap},
    {.Kind = K::RadioButton, .ObjectName = "tvrbEredeti321",
     .Caption = "az eredeti időpontot legalább három és legfeljebb huszonegy nappal követő időpontra hívható össze",
     .Geometry = {cWideLeft, cChoices + 61, cWideWidth, 36}, .TxtChecked = "Min3Max21NappalKésőbb",
     .Group = "tvrgMegismetelt", .Flags = rfWordWrap},
    {.Kind = K::Info, .ObjectName = "tvInfoMegismetelt", .Caption = "Valamelyik pont kötelezően választandó. ",
     .Geometry = {cInfo, cMegismetelt + 4, 0, 0}},

    {.Kind = K::Shape, .ObjectName = "shpElektronikusMeghivoHiba",
     .Geometry = {cControls - 4, cMeghivo, cFrameWidth, 27}},
    {.Kind = K::Label, .ObjectName = "tvlblElektronikusMeghivo", .Caption = "A közgyűlési meghívó megküldése ",
     .Geometry = {6, cMeghivo + 6, 0, 0}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgElektronikusMeghivo", .Geometry = {}, .Path = "ElektronikusMeghívó"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbElektronikusUtonIs", .Caption = "elektronikus úton is",
     .Geometry = {cControls, cMeghivo + 3, 180, 21}, .TxtChecked = "true", .Group = "tvrgElektronikusMeghivo"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbPostaiUton", .Caption = "kizárólag postai úton",
     .Geometry = {cControls + 186, cMeghivo + 3, 186, 21}, .TxtChecked = "false", .Group = "tvrgElektronikusMeghivo"},
    {.Kind = K::Info, .ObjectName = "tvInfoElektronikusMeghivo", .Caption = "Valamelyik pont jelölendő",
     .Geometry = {cInfo, cMeghivo + 6, 0, 0}},
};
// The invitation line starts at 280 and its frame is 27 high; 128 + 30 brings the panel to 310,
// which leaves the 3 pixel gap below it.
constexpr int cKozgyulesHeight = cMegismeteltHeight + 30;

// The number of votes takes whole numbers; the ratio at most five characters with two
// decimal digits.
const TtvPanelRow sSzavazat[] = {
    {.Kind = K::Label, .ObjectName = "tvlblSzavazatszam", .Caption = "Taggyűlés során a tag szavazatszáma: ",
     .Geometry = {6, 6, 0, 0}},
    {.Kind = K::NumEdit, .ObjectName = "tvneSzavazatszam", .Caption = "Számmal megadva", .Geometry = {300, 2, 60, 23},
     .Path = "SzavazatSzám"},
    {.Kind = K::Label, .ObjectName = "tvlblSzavazatiArany", .Caption = "szavazati aránya: ", .Geometry = {374, 6, 0, 0}},
    {.Kind = K::NumEdit, .ObjectName = "tvneSzavazatiArany", .Caption = "Százalékos adattal megadva",
     .Geometry = {514, 2, 50, 23}, .Path = "SzavazatiArány", .MaxLength = 5, .Flags = rfDecimal},
    {.Kind = K::Label, .ObjectName = "tvlblSzavazatiAranySzazalek", .Caption = "% ", .Geometry = {568, 6, 0, 0}},
};

// Looks among the direct children alone, so a group of the same name inside an embedded stripe is
// not picked up. The result is null when the panel has no such group.
TtvRadioButtonGroup *GroupNamed(QWidget *Frame, const QString &Name)
{
    return Frame->findChild<TtvRadioButtonGroup *>(Name, Qt::FindDirectChildrenOnly);
}

// Each bound element reports a change, so its control shows its state at once.
void Touch(std::initializer_list<TtvNodeHandler *> Handlers)
{
    // Null entries are skipped, so a caller may list elements without testing them first.
    for (TtvNodeHandler *h : Handlers)
        if (h)
            h->ChildNodeChanged();
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOGyulesTagokGyulese

TtvLOGyulesTagokGyulese::TtvLOGyulesTagokGyulese(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sTagokGyulese, QSize(666, cTagokGyuleseHeight))
{
    setObjectName(u"tvLOGyulesTagokGyulese"_s);
    tvlblDonteshozatal = Control<TtvLabel>("tvlblDonteshozatal");
    tvrgDonteshozatalModja = GroupNamed(this, u"tvrgDonteshozatalModja"_s);
    tvrbDonteshozatalModjaIrasbeli = Control<TtvRadioButton>("tvrbDonteshozatalModjaIrasbeli");
    tvrbDonteshozatalModjaTaggyules = Control<TtvRadioButton>("tvrbDonteshozatalModjaTaggyules");
    tvInfoDonteshozatal = Control<TtvInfo>("tvInfoDonteshozatal");
    shpDonteshozatalHiba = Control<QWidget>("shpDonteshozatalHiba");
    tvlblOsszehivas = Control<TtvLabel>("tvlblOsszehivas");
    tvcbOsszehivasLegalabbEgy = Control<TtvCheckBox>("tvcbOsszehivasLegalabbEgy");
    tvneOsszehivasGyakorisagEvente = Control<TtvNumEdit>("tvneOsszehivasGyakorisagEvente");
    tvlblOsszehivasGyakorisag = Control<TtvLabel>("tvlblOsszehivasGyakorisag");
    tvInfoOsszehivas = Control<TtvInfo>("tvInfoOsszehivas");
    shpOsszehivasHiba = Control<QWidget>("shpOsszehivasHiba");
    tvlblHelyszin = Control<TtvLabel>("tvlblHelyszin");
    tvcbHelyszinSzekhely = Control<TtvCheckBox>("tvcbHelyszinSzekhely");
    tvlblHelyszinCim = Control<TtvLabel>("tvlblHelyszinCim");
    tvloaiHelyszinCim = Control<TtvLOAddressInput>("tvloaiHelyszinCim");
    tvInfoHelyszin = Control<TtvInfo>("tvInfoHelyszin");
    shpHelyszinHiba = Control<QWidget>("shpHelyszinHiba");
    // The lookups above depend on the base constructor having built the rows; this line already
    // uses one of the results.
    tvneOsszehivasGyakorisagEvente->setAlignment(Qt::AlignCenter);

    // Once a year or every so many months; the seat or an address: entering one empties
    // the other. An emptied number or address is shown, which is no typing.
    tvcbOsszehivasLegalabbEgy->SetOnCheckedTrue([this](QObject *, bool &) {
        // FHooked is still false while AssignControls loads the stored values, so a box ticked by
        // loading does not erase a stored number.
        if (FHooked && FTagokGyűlése)
            FTagokGyűlése->Összehívás->GyakoriságÉvente->Clear();
    });
    // textChanged also fires when the program sets the text. Ticking the box empties the number
    // element, and the edit then shows the empty value; without the SettingXMLValue test that
    // change would count as typing and clear the box just ticked.
    GuardedConnect(tvneOsszehivasGyakorisagEvente, &QLineEdit::textChanged, this, [this] {
        if (FHooked && FTagokGyűlése && !tvneOsszehivasGyakorisagEvente->SettingXMLValue())
            FTagokGyűlése->Összehívás->ÉventeEgyszer->Clear();
    });
    // The opposite direction, an address emptying the seat, is set up in AssignControls and not
    // here.
    tvcbHelyszinSzekhely->SetOnCheckedTrue([this](QObject *, bool &) {
        if (FHooked && FTagokGyűlése)
            tvloaiHelyszinCim->Clear();
    });
}

// The state query hook captures this panel, so an element that outlives it would call into a
// destroyed object. Normally UnassignControls has removed the hook already and FHooked is false
// here.
TtvLOGyulesTagokGyulese::~TtvLOGyulesTagokGyulese()
{
    if (FHooked && FTagokGyűlése)
        FTagokGyűlése->SetOnQueryState(nullptr);
}

// Only stores the typed element and passes the structured address on; the panel's own rows are not
// bound before AssignControls. A null handler, or a component of another type, leaves the pointer
// null, and the address stripe gets null as well.
void TtvLOGyulesTagokGyulese::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FTagokGyűlése = dynamic_cast<TTagokGyűlése *>(Value ? Value->GetComponent() : nullptr);
    tvloaiHelyszinCim->SetNodeHandler(FTagokGyűlése ? FTagokGyűlése->Helyszín->Cím->TagoltCím : nullptr);
}

void TtvLOGyulesTagokGyulese::AssignControls()
{
    TTagokGyűlése *g = FTagokGyűlése;
    // FControlsAssigned stays as it was, and the derived panels test it to see whether this part
    // was bound.
    if (!g)
        return;
    AssignPanel(this, sTagokGyulese, g);
    tvloaiHelyszinCim->AssignControls();
    // The address is missing from this list because its own stripe was assigned separately just
    // above.
    Touch({g->DöntéshozatalGyűlésenKivülIs, g->Összehívás->ÉventeEgyszer, g->Összehívás->GyakoriságÉvente,
           g->Helyszín->Székhely});
    // The hook calls the virtual UpdateErrorFrames, so a change in the element also refreshes the
    // frames a derived panel adds.
    g->SetOnQueryState([this](ItvXMLHandlerComponent *Sender) { UpdateErrorFrames(Sender); });
    // Set after the loading above, since from here on the change handlers treat an entry as the
    // user's and clear its alternative.
    FHooked = true;
    FControlsAssigned = true;
    // The qualified call keeps to this class's three frames. A derived panel has not bound its own
    // rows yet, and it makes the full update itself once it has.
    TtvLOGyulesTagokGyulese::UpdateErrorFrames(g);
    // Installed last, so that filling the memo with the stored address does not erase a stored
    // seat choice.
    tvloaiHelyszinCim->SetOnMemoFilled([this](QObject *) {
        if (FHooked && FTagokGyűlése)
            FTagokGyűlése->Helyszín->Székhely->Clear();
    });
}

// Undoes AssignControls with the reactions switched off first: both callbacks are removed and
// FHooked is false before the controls are unbound, so a control emptied on the way is not taken
// for an edit that should clear the other alternative. It can be called with no element bound; the
// unbinding is then skipped.
void TtvLOGyulesTagokGyulese::UnassignControls()
{
    FControlsAssigned = false;
    tvloaiHelyszinCim->SetOnMemoFilled(nullptr);
    FHooked = false;
    if (TTagokGyűlése *g = FTagokGyűlése) {
        g->SetOnQueryState(nullptr);
        if (tvloaiHelyszinCim->NodeHandler())
            tvloaiHelyszinCim->UnassignControls();
        UnassignPanel(this, sTagokGyulese, g);
    }
    FTagokGyűlése = nullptr;
    // With the pointer already null FramesShown is false, so this call hides the three frames. It
    // is qualified because the derived panels hide their own frames after this method returns.
    TtvLOGyulesTagokGyulese::UpdateErrorFrames(nullptr);
    TtvLOCommonStripe::UnassignControls();
}

// The common condition for error frames, here and in the derived panels: loading is finished, an
// element is bound and its status display is enabled. A true result also means FTagokGyűlése is
// not null, which the callers rely on when they read from it.
bool TtvLOGyulesTagokGyulese::FramesShown() const
{
    return FHooked && FTagokGyűlése && FTagokGyűlése->StatusDisplayEnabled();
}

// Recomputes the frames from the element's present data and ignores the sender, so it may be
// called at any time, also with null. The elements are read after the test of shown, which keeps a
// null pointer from being followed.
void TtvLOGyulesTagokGyulese::UpdateErrorFrames(ItvXMLHandlerComponent *)
{
    TTagokGyűlése *g = FTagokGyűlése;
    const bool shown = FramesShown();
    shpDonteshozatalHiba->setVisible(shown && !g->DöntéshozatalGyűlésenKivülIs->HasData());
    // Exactly one alternative must be given. Equal answers mean an error: neither filled in (false
    // and false) or both (true and true) shows the frame, while a ticked box with no number (true
    // and false) hides it.
    shpOsszehivasHiba->setVisible(shown
                                  && g->Összehívás->ÉventeEgyszer->HasData()
                                         == g->Összehívás->GyakoriságÉvente->HasData());
    // The same rule for the venue. It asks the whole address element for data, not just the
    // structured part that the stripe edits.
    shpHelyszinHiba->setVisible(shown && g->Helyszín->Székhely->HasData() == g->Helyszín->Cím->HasData());
}

void TtvLOGyulesTagokGyulese::SetCaptions(const QString &Decision, const QString &Convening, const QString &Place)
{
    tvlblDonteshozatal->setText(Decision);
    tvlblOsszehivas->setText(Convening);
    tvlblHelyszin->setText(Place);
}

// Enlarges the panel and builds further rows in it, then turns the new Shape rows into error
// frames. The rows carry final positions, so Height does not shift them; it has to match the block
// the table covers. Two calls in a row add up: 152 + 128 + 56 gives 336.
void TtvLOGyulesTagokGyulese::AddRows(TtvPanelTable Rows, int Height)
{
    resize(width(), height() + Height);
    BuildPanel(this, Rows);
    for (const TtvPanelRow &row : Rows)
        if (row.Kind == TtvPanelControl::Shape)
            MakeErrorFrame(Control<QWidget>(row.ObjectName));
}

// ---------------------------------------------------------------------------------------
// TtvLOGyulesTaggyules

TtvLOGyulesTaggyules::TtvLOGyulesTaggyules(QWidget *AOwner) : TtvLOGyulesTagokGyulese(AOwner)
{
    setObjectName(u"tvLOGyulesTaggyules"_s);
    SetCaptions(u"Döntéshozatal taggyűlésen kívül "_s, u"A taggyűlést évente "_s, u"A taggyűlés helyszíne "_s);
    // The rows must exist before the lookups below can find their controls.
    AddRows(sMegismeteltTaggyules, cMegismeteltHeight);
    tvlblMegismetelt = Control<TtvLabel>("tvlblMegismetelt");
    tvrgMegismetelt = GroupNamed(this, u"tvrgMegismetelt"_s);
    tvrbTaggyulesNapja = Control<TtvRadioButton>("tvrbTaggyulesNapja");
    tvrbEredeti15 = Control<TtvRadioButton>("tvrbEredeti15");
    tvrbEredeti315 = Control<TtvRadioButton>("tvrbEredeti315");
    tvInfoMegismetelt = Control<TtvInfo>("tvInfoMegismetelt");
    shpMegismeteltTaggyulesHiba = Control<QWidget>("shpMegismeteltTaggyulesHiba");
}

void TtvLOGyulesTaggyules::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOGyulesTagokGyulese::SetNodeHandler(Value);
    // A second pointer to the element the base holds, cast to the specific type. If the element is
    // merely of the base's type, this one stays null: the common lines work and the added lines
    // remain unbound.
    FTaggyűlés = dynamic_cast<TTaggyűlés *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOGyulesTaggyules::AssignControls()
{
    // The base goes first, because it installs the hook and sets FControlsAssigned, which is
    // tested next.
    TtvLOGyulesTagokGyulese::AssignControls();
    TTaggyűlés *g = FTaggyűlés;
    if (!g || !FControlsAssigned)
        return;
    AssignPanel(this, sMegismeteltTaggyules, g);
    Touch({g->MegismételtTaggyűlésNapja});
    // The base updated just its own frames, so the one for the repeated meeting gets its first
    // state here.
    UpdateErrorFrames(g);
}

void TtvLOGyulesTaggyules::UnassignControls()
{
    // The added rows are unbound while the element is still known; the base's call afterwards
    // drops its own pointer and the common rows.
    if (TTaggyűlés *g = FTaggyűlés)
        UnassignPanel(this, sMegismeteltTaggyules, g);
    FTaggyűlés = nullptr;
    TtvLOGyulesTagokGyulese::UnassignControls();
    // Hidden by hand, since the base's final update does not reach this class's override.
    shpMegismeteltTaggyulesHiba->hide();
}

// Reached through the hook as well as from AssignControls. The own pointer is tested besides
// FramesShown, because the base may be bound to an element that is not a TTaggyűlés.
void TtvLOGyulesTaggyules::UpdateErrorFrames(ItvXMLHandlerComponent *Sender)
{
    TtvLOGyulesTagokGyulese::UpdateErrorFrames(Sender);
    TTaggyűlés *g = FTaggyűlés;
    shpMegismeteltTaggyulesHiba->setVisible(FramesShown() && g && !g->MegismételtTaggyűlésNapja->HasData());
}

// ---------------------------------------------------------------------------------------
// TtvLOGyulesVHITaggyules

TtvLOGyulesVHITaggyules::TtvLOGyulesVHITaggyules(QWidget *AOwner) : TtvLOGyulesTagokGyulese(AOwner)
{
    setObjectName(u"tvLOGyulesVHITaggyules"_s);
    // SetCaptions is not called, so the base's general wording stays. The order of the two blocks
    // follows their fixed positions, 152 for the repeated meeting and 280 for the value limit.
    AddRows(sMegismeteltTaggyules, cMegismeteltHeight);
    AddRows(sErtekhatar, cErtekhatarHeight);
    tvlblMegismetelt = Control<TtvLabel>("tvlblMegismetelt");
    tvrgMegismetelt = GroupNamed(this, u"tvrgMegismetelt"_s);
    tvrbTaggyulesNapja = Control<TtvRadioButton>("tvrbTaggyulesNapja");
    tvrbEredeti15 = Control<TtvRadioButton>("tvrbEredeti15");
    tvrbEredeti315 = Control<TtvRadioButton>("tvrbEredeti315");
    tvInfoMegismetelt = Control<TtvInfo>("tvInfoMegismetelt");
    shpMegismeteltTaggyulesHiba = Control<QWidget>("shpMegismeteltTaggyulesHiba");
    tvlblErtekhatar = Control<TtvLabel>("tvlblErtekhatar");
    tvLOMoneyTypeErtekhatar = Control<TtvLOCommonMoneyType>("tvLOMoneyTypeErtekhatar");
    tvInfoErtekhatar = Control<TtvInfo>("tvInfoErtekhatar");
}

void TtvLOGyulesVHITaggyules::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOGyulesTagokGyulese::SetNodeHandler(Value);
    FVHITaggyűlés = dynamic_cast<TVHITaggyűlés *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOGyulesVHITaggyules::AssignControls()
{
    TtvLOGyulesTagokGyulese::AssignControls();
    TVHITaggyűlés *g = FVHITaggyűlés;
    if (!g || !FControlsAssigned)
        return;
    AssignPanel(this, sMegismeteltTaggyules, g);
    // The money stripe is bound through the path in its row, so unlike the address stripe it needs
    // no call of its own here or in SetNodeHandler.
    AssignPanel(this, sErtekhatar, g);
    Touch({g->MegismételtTaggyűlésNapja});
    UpdateErrorFrames(g);
}

void TtvLOGyulesVHITaggyules::UnassignControls()
{
    if (TVHITaggyűlés *g = FVHITaggyűlés) {
        // The blocks are released in the reverse order of their binding, and both before the
        // pointer is cleared.
        UnassignPanel(this, sErtekhatar, g);
        UnassignPanel(this, sMegismeteltTaggyules, g);
    }
    FVHITaggyűlés = nullptr;
    TtvLOGyulesTagokGyulese::UnassignControls();
    shpMegismeteltTaggyulesHiba->hide();
}

void TtvLOGyulesVHITaggyules::UpdateErrorFrames(ItvXMLHandlerComponent *Sender)
{
    TtvLOGyulesTagokGyulese::UpdateErrorFrames(Sender);
    TVHITaggyűlés *g = FVHITaggyűlés;
    // The value limit has no frame in its table, so an empty limit is not marked here; the choice
    // of day is.
    shpMegismeteltTaggyulesHiba->setVisible(FramesShown() && g && !g->MegismételtTaggyűlésNapja->HasData());
}

// ---------------------------------------------------------------------------------------
// TtvLOGyulesKozGyules

TtvLOGyulesKozGyules::TtvLOGyulesKozGyules(QWidget *AOwner) : TtvLOGyulesTagokGyulese(AOwner)
{
    setObjectName(u"tvLOGyulesKozGyules"_s);
    SetCaptions(u"Döntéshozatal közgyűlésen kívül "_s, u"A közgyűlést évente "_s, u"A közgyűlés helyszíne "_s);
    // 158 pixels for the repeated meeting and the invitation line together, which a single table
    // holds.
    AddRows(sKozgyules, cKozgyulesHeight);
    tvlblMegismetelt = Control<TtvLabel>("tvlblMegismetelt");
    tvrgMegismetelt = GroupNamed(this, u"tvrgMegismetelt"_s);
    tvrbTaggyulesNapja = Control<TtvRadioButton>("tvrbTaggyulesNapja");
    tvrbEredeti21 = Control<TtvRadioButton>("tvrbEredeti21");
    tvrbEredeti321 = Control<TtvRadioButton>("tvrbEredeti321");
    tvInfoMegismetelt = Control<TtvInfo>("tvInfoMegismetelt");
    shpMegismeteltKozgyulesHiba = Control<QWidget>("shpMegismeteltKozgyulesHiba");
    tvlblElektronikusMeghivo = Control<TtvLabel>("tvlblElektronikusMeghivo");
    tvrgElektronikusMeghivo = GroupNamed(this, u"tvrgElektronikusMeghivo"_s);
    tvrbElektronikusUtonIs = Control<TtvRadioButton>("tvrbElektronikusUtonIs");
    tvrbPostaiUton = Control<TtvRadioButton>("tvrbPostaiUton");
    tvInfoElektronikusMeghivo = Control<TtvInfo>("tvInfoElektronikusMeghivo");
    shpElektronikusMeghivoHiba = Control<QWidget>("shpElektronikusMeghivoHiba");
}

void TtvLOGyulesKozGyules::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOGyulesTagokGyulese::SetNodeHandler(Value);
    FKözgyűlés = dynamic_cast<TKözgyűlés *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOGyulesKozGyules::AssignControls()
{
    TtvLOGyulesTagokGyulese::AssignControls();
    TKözgyűlés *g = FKözgyűlés;
    if (!g || !FControlsAssigned)
        return;
    AssignPanel(this, sKozgyules, g);
    // Both are radio groups of this panel's own table; the base has already reported the common
    // elements.
    Touch({g->MegismételtKözgyűlésNapja, g->ElektronikusMeghívó});
    UpdateErrorFrames(g);
}

void TtvLOGyulesKozGyules::UnassignControls()
{
    if (TKözgyűlés *g = FKözgyűlés)
        UnassignPanel(this, sKozgyules, g);
    FKözgyűlés = nullptr;
    TtvLOGyulesTagokGyulese::UnassignControls();
    // Both added frames are outside the base's final update and would otherwise stay visible on an
    // unbound panel.
    shpMegismeteltKozgyulesHiba->hide();
    shpElektronikusMeghivoHiba->hide();
}

void TtvLOGyulesKozGyules::UpdateErrorFrames(ItvXMLHandlerComponent *Sender)
{
    TtvLOGyulesTagokGyulese::UpdateErrorFrames(Sender);
    TKözgyűlés *g = FKözgyűlés;
    // Holds the null test for both lines below, which read from g only when it is true.
    const bool shown = FramesShown() && g;
    shpMegismeteltKozgyulesHiba->setVisible(shown && !g->MegismételtKözgyűlésNapja->HasData());
    shpElektronikusMeghivoHiba->setVisible(shown && !g->ElektronikusMeghívó->HasData());
}

// ---------------------------------------------------------------------------------------
// TtvLOGyulesSzavazat

TtvLOGyulesSzavazat::TtvLOGyulesSzavazat(QWidget *AOwner) : TtvLOCommonStripe(AOwner, sSzavazat, QSize(666, 27))
{
    setObjectName(u"tvLOGyulesSzavazat"_s);
    tvlblSzavazatszam = Control<TtvLabel>("tvlblSzavazatszam");
    tvneSzavazatszam = Control<TtvNumEdit>("tvneSzavazatszam");
    tvlblSzavazatiArany = Control<TtvLabel>("tvlblSzavazatiArany");
    tvneSzavazatiArany = Control<TtvNumEdit>("tvneSzavazatiArany");
    tvlblSzavazatiAranySzazalek = Control<TtvLabel>("tvlblSzavazatiAranySzazalek");
    tvneSzavazatszam->setAlignment(Qt::AlignCenter);
    tvneSzavazatiArany->setAlignment(Qt::AlignCenter);
    // With the five characters the row allows, 33.33 just fits and so does 100, while 100.00 would
    // need six.
    tvneSzavazatiArany->SetMaxFracDigits(2);
}

void TtvLOGyulesSzavazat::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FSzavazat = dynamic_cast<TSzavazat *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOGyulesSzavazat::AssignControls()
{
    // Without an element nothing is bound and FControlsAssigned is not set.
    if (!FSzavazat)
        return;
    AssignRows(FSzavazat);
    FControlsAssigned = true;
}

void TtvLOGyulesSzavazat::UnassignControls()
{
    FControlsAssigned = false;
    // Needs the element, so the pointer is cleared afterwards. No hook has to be removed, because
    // this panel never installs one.
    if (FSzavazat)
        UnassignRows(FSzavazat);
    FSzavazat = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

} // namespace tv::founding::view

/*
 * Builds five panels on dividends and on members' shares of profit and loss from constant tables,
 * and binds their controls to XML elements. Four of them tie controls to elements through paths in
 * the tables; the last translates three buttons into two elements by itself. In each,
 * SetNodeHandler comes first, AssignControls does nothing without a matching element, and
 * FControlsAssigned is raised at the end of binding and lowered at the start of unbinding. The
 * second panel extends the first and adds two mutually exclusive entries, guarded by its own
 * FHooked flag so that loading a file does not clear anything.
 */
#include "founding/view/Utv4LOFelosztas.h"

#include "core/editor/Utv4CRBase.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateMonthDay.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"

#include <utility>

namespace tv::founding::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// Called through the Factory field of a table row. The input has no caption of its own, so the
// row's caption becomes its tooltip; the frame is its parent and deletes it.
QWidget *MakeMonthDay(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *input = new TtvDateMonthDay(Frame);
    input->setToolTip(QString::fromUtf8(Row.Caption));
    return input;
}

// Both buttons belong to one group, and the path stands on the group: ticking one gives the
// element "true", ticking the other "false". With neither ticked the question is open.
const TtvPanelRow sOsztalekEloleg[] = {
    {.Kind = K::Label, .ObjectName = "tvlblOsztalekEloleg", .Caption = "Az ügyvezető osztalékelőleg fizetéséről ",
     .Geometry = {6, 6, 0, 0}},
    {.Kind = K::RadioGroup, .ObjectName = "tvrgOsztalekEloleg", .Geometry = {}, .Path = "OsztalékelőlegrőlÜgyvezetésHatározhat"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbHatarozhat", .Caption = "határozhat", .Geometry = {300, 3, 130, 21},
     .TxtChecked = "true", .Group = "tvrgOsztalekEloleg"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbNemHatarozhat", .Caption = "nem határozhat",
     .Geometry = {436, 3, 180, 21}, .TxtChecked = "false", .Group = "tvrgOsztalekEloleg"},
    {.Kind = K::Info, .ObjectName = "tvInfoOsztalekEloleg", .Caption = "Valamelyik pont jelölendő",
     .Geometry = {630, 6, 0, 0}},
};
// Height of the first question alone. The larger panel reuses this part and starts its own rows at
// 35, below it.
constexpr int cOsztalekElolegHeight = 28;

// Added by the heir to the panel its base has already built, so the tops count from the top of the
// whole panel. The frame spans 54 to 114 and encloses both ways of answering: the box at 57 and
// the month and day at 84. It starts hidden and is shown by UpdateOsztalekraJogosultHiba.
const TtvPanelRow sOsztalekraJogosult[] = {
    {.Kind = K::Label, .ObjectName = "tvlblOsztalekraJogosult", .Caption = "Osztalékra az a tag jogosult, aki ",
     .Geometry = {6, 35, 0, 0}},
    {.Kind = K::Shape, .ObjectName = "shpOsztalekraJogosultHiba", .Geometry = {16, 54, 610, 60}, .Hidden = true},
    {.Kind = K::CheckBox, .ObjectName = "tvcbOsztalekraJogosult",
     .Caption = "döntéskor a tagsági jogai gyakorlására jogosult", .Geometry = {20, 57, 420, 22},
     .Path = "OsztalékraJogosult/DöntéskorTagságiJog", .TxtChecked = "true", .TxtUnchecked = ""},
    {.Kind = K::Label, .ObjectName = "tvlblTargyev", .Caption = "a tárgyév ", .Geometry = {38, 89, 0, 0}},
    {.Kind = K::DateSimple, .ObjectName = "tvdmdOsztalekraJogosult", .Caption = "Hónap és nap",
     .Geometry = {112, 84, 0, 0}, .Path = "OsztalékraJogosult/DátumigTagságiJog", .Factory = &MakeMonthDay},
    {.Kind = K::Label, .ObjectName = "tvlblIgJogosult", .Caption = "-ig a tagsági jogai gyakorlására jogosult ",
     .Geometry = {178, 89, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoOsztalekraJogosult", .Caption = "Valamelyik pont jelölendő. ",
     .Geometry = {630, 60, 0, 0}},
    {.Kind = K::Info, .ObjectName = "tvInfoTargyev",
     .Caption = "Tárgyév esetén a hónap és a nap két-két számjeggyel írandó. ", .Geometry = {630, 89, 0, 0}},
};
// Leaves 4 below the frame, which ends at 54 + 60 = 114.
constexpr int cNyeresegFelosztasHeight = 118;

// The three answers map to two elements: the first sets OsztalékelőlegNemAdható, the second sets
// OsztalékelőlegrőlÜgyvezetésHatározhat to true, the third sets it to false. The texts "1" to "3"
// merely tell the buttons apart; the panel's code asks which button is ticked and does not read
// them.
const TtvPanelRow sECNyeresegFelosztas[] = {
    {.Kind = K::Label, .ObjectName = "tvlblOsztalekeloleg", .Caption = "Osztalékelőleg ", .Geometry = {6, 6, 0, 0}},
    // Not bound: the three buttons stand for two elements, which the panel writes itself.
    {.Kind = K::RadioGroup, .ObjectName = "tvrgNyeresegFelosztas", .Geometry = {}},
    {.Kind = K::RadioButton, .ObjectName = "tvrbNemAdhato", .Caption = "nem adható ", .Geometry = {150, 3, 300, 21},
     .TxtChecked = "1", .Group = "tvrgNyeresegFelosztas"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbUgyvezetesHatarozhat", .Caption = "ügyvezetés határozhat róla ",
     .Geometry = {150, 27, 300, 21}, .TxtChecked = "2", .Group = "tvrgNyeresegFelosztas"},
    {.Kind = K::RadioButton, .ObjectName = "tvrbUgyvezetesNemHatarozhat", .Caption = "ügyvezetés nem határozhat róla ",
     .Geometry = {150, 51, 300, 21}, .TxtChecked = "3", .Group = "tvrgNyeresegFelosztas"},
    {.Kind = K::Info, .ObjectName = "tvInfoNyeresegFelosztas", .Caption = "Valamelyik pont jelölendő",
     .Geometry = {630, 6, 0, 0}},
};

// A member's percentages: at most five characters with two decimal digits, centred.
constexpr int cPercentMaxLength = 5;
// Left edge of the percentage boxes, shared by both tables so that they line up. A box is 50 wide
// and its percent sign follows at 300 + 54 = 354, a gap of 4.
constexpr int cPercentBox = 300;
constexpr const char *cPercentHint = "Százalékos adattal megadva";

const TtvPanelRow sReszesedes[] = {
    {.Kind = K::Label, .ObjectName = "tvlblReszesedes", .Caption = "A tag részesedésének mértéke: ",
     .Geometry = {6, 6, 0, 0}},
    {.Kind = K::NumEdit, .ObjectName = "tvneReszesedes", .Caption = cPercentHint,
     .Geometry = {cPercentBox, 2, 50, 23}, .Path = "Arány", .MaxLength = cPercentMaxLength, .Flags = rfDecimal},
    {.Kind = K::Label, .ObjectName = "tvlblReszesedesSzazalek", .Caption = "% ",
     .Geometry = {cPercentBox + 54, 6, 0, 0}},
};

// The second line repeats the first 28 lower: its box starts at 30 and ends at 53, within the
// panel height of 56.
const TtvPanelRow sNyeresegVeszteseg[] = {
    {.Kind = K::Label, .ObjectName = "tvlblNyeresegArany", .Caption = "A nyereség megosztásának aránya: ",
     .Geometry = {6, 6, 0, 0}},
    {.Kind = K::NumEdit, .ObjectName = "tvneNyeresegArany", .Caption = cPercentHint,
     .Geometry = {cPercentBox, 2, 50, 23}, .Path = "NyereségArány", .MaxLength = cPercentMaxLength,
     .Flags = rfDecimal},
    {.Kind = K::Label, .ObjectName = "tvlblNyeresegAranySzazalek", .Caption = "% ",
     .Geometry = {cPercentBox + 54, 6, 0, 0}},
    {.Kind = K::Label, .ObjectName = "tvlblVesztesegArany", .Caption = "A veszteség viselésének aránya: ",
     .Geometry = {6, 34, 0, 0}},
    {.Kind = K::NumEdit, .ObjectName = "tvneVesztesegArany", .Caption = cPercentHint,
     .Geometry = {cPercentBox, 30, 50, 23}, .Path = "VeszteségArány", .MaxLength = cPercentMaxLength,
     .Flags = rfDecimal},
    {.Kind = K::Label, .ObjectName = "tvlblVesztesegAranySzazalek", .Caption = "% ",
     .Geometry = {cPercentBox + 54, 34, 0, 0}},
};

// Sets what the table rows leave out. With two decimal digits and five characters, a value such as
// 33.33 just fits, and 100 fits when written without decimals.
void MakePercentBox(TtvNumEdit *Edit)
{
    Edit->SetMaxFracDigits(2);
    Edit->setAlignment(Qt::AlignCenter);
}

} // namespace

// ---------------------------------------------------------------------------------------
// TtvLOFelosztasEgyszemelyesNyeresegFelosztas

TtvLOFelosztasEgyszemelyesNyeresegFelosztas::TtvLOFelosztasEgyszemelyesNyeresegFelosztas(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sOsztalekEloleg, QSize(666, cOsztalekElolegHeight))
{
    setObjectName(u"tvLOFelosztasEgyszemelyesNyeresegFelosztas"_s);
    tvlblOsztalekEloleg = Control<TtvLabel>("tvlblOsztalekEloleg");
    // The group is searched among the direct children by its table name, which the two buttons
    // also give as their Group.
    tvrgOsztalekEloleg = findChild<TtvRadioButtonGroup *>(u"tvrgOsztalekEloleg"_s, Qt::FindDirectChildrenOnly);
    tvrbHatarozhat = Control<TtvRadioButton>("tvrbHatarozhat");
    tvrbNemHatarozhat = Control<TtvRadioButton>("tvrbNemHatarozhat");
    tvInfoOsztalekEloleg = Control<TtvInfo>("tvInfoOsztalekEloleg");
}

void TtvLOFelosztasEgyszemelyesNyeresegFelosztas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // The cast is made on the component behind the handler, and a null handler is caught before
    // GetComponent is called on it. The heir makes the same cast to its own type and keeps a
    // second pointer.
    FNyereségfelosztás = dynamic_cast<TEgyszemélyesNyereségFelosztás *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOFelosztasEgyszemelyesNyeresegFelosztas::AssignControls()
{
    if (!FNyereségfelosztás)
        return;
    AssignPanel(this, sOsztalekEloleg, FNyereségfelosztás.data());
    // Counted as an input from now on: its own errors show on the control.
    FNyereségfelosztás->OsztalékelőlegrőlÜgyvezetésHatározhat->ChildNodeChanged();
    // The heir reads this flag to learn whether the base part was really bound, so it has to stay
    // false on the early return above.
    FControlsAssigned = true;
}

void TtvLOFelosztasEgyszemelyesNyeresegFelosztas::UnassignControls()
{
    FControlsAssigned = false;
    // The controls are released while the pointer is still set; once it is null the element could
    // no longer be reached.
    if (FNyereségfelosztás)
        UnassignPanel(this, sOsztalekEloleg, FNyereségfelosztás.data());
    FNyereségfelosztás = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOFelosztasNyeresegFelosztas

TtvLOFelosztasNyeresegFelosztas::TtvLOFelosztasNyeresegFelosztas(QWidget *AOwner)
    : TtvLOFelosztasEgyszemelyesNyeresegFelosztas(AOwner)
{
    // Replaces the name the base constructor has just set, so the object is known by its final
    // class.
    setObjectName(u"tvLOFelosztasNyeresegFelosztas"_s);
    // Grows the panel from 28 to 118 and keeps the width the base gave it, before the second table
    // adds its controls.
    resize(width(), cNyeresegFelosztasHeight);
    BuildPanel(this, sOsztalekraJogosult);
    tvlblOsztalekraJogosult = Control<TtvLabel>("tvlblOsztalekraJogosult");
    tvcbOsztalekraJogosult = Control<TtvCheckBox>("tvcbOsztalekraJogosult");
    tvlblTargyev = Control<TtvLabel>("tvlblTargyev");
    tvdmdOsztalekraJogosult = Control<TtvDateMonthDay>("tvdmdOsztalekraJogosult");
    tvlblIgJogosult = Control<TtvLabel>("tvlblIgJogosult");
    tvInfoOsztalekraJogosult = Control<TtvInfo>("tvInfoOsztalekraJogosult");
    tvInfoTargyev = Control<TtvInfo>("tvInfoTargyev");
    shpOsztalekraJogosultHiba = Control<QWidget>("shpOsztalekraJogosultHiba");
    MakeErrorFrame(shpOsztalekraJogosultHiba);

    // At the decision or up to a day: entering one empties the other. The emptied
    // month-day is shown, which is no typing: the box stays ticked.
    tvcbOsztalekraJogosult->SetOnCheckedTrue([this](QObject *, bool &) {
        // FHooked is still false while AssignControls fills the controls, so a tick that comes
        // from the file does not empty the month and day. A file holding both entries keeps both
        // and gets the frame.
        if (FHooked && FNyereségFelosztásFull) {
            // Clearing the element empties the month-day input, which reports a change of its own.
            // The flag makes the handler below ignore it; otherwise ticking the box would clear
            // the day, and that in turn would clear the box just ticked. The former value is put
            // back afterwards, so a nested call does not lower the flag too early.
            const bool clearing = std::exchange(FClearingMonthDay, true);
            FNyereségFelosztásFull->OsztalékraJogosult->DátumigTagságiJog->Clear();
            FClearingMonthDay = clearing;
        }
    });
    tvdmdOsztalekraJogosult->SetOnChange([this](QObject *) {
        // Reached when the user enters or alters the day: the entry for the decision is dropped,
        // and the two stay exclusive in this direction as well.
        if (FHooked && !FClearingMonthDay && FNyereségFelosztásFull)
            FNyereségFelosztásFull->OsztalékraJogosult->DöntéskorTagságiJog->Clear();
    });
}

TtvLOFelosztasNyeresegFelosztas::~TtvLOFelosztasNyeresegFelosztas()
{
    // The element's callback captures this panel, so it must not outlive it. The flag confines the
    // removal to a callback set by this panel.
    if (FHooked && FNyereségFelosztásFull)
        FNyereségFelosztásFull->SetOnQueryState(nullptr);
}

void TtvLOFelosztasNyeresegFelosztas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOFelosztasEgyszemelyesNyeresegFelosztas::SetNodeHandler(Value);
    // Both pointers come from the same component. When it has just the simpler type, this one is
    // null and the added rows stay unbound, while the base part still works.
    FNyereségFelosztásFull = dynamic_cast<TNyereségFelosztás *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOFelosztasNyeresegFelosztas::AssignControls()
{
    TtvLOFelosztasEgyszemelyesNyeresegFelosztas::AssignControls();
    TNyereségFelosztás *n = FNyereségFelosztásFull;
    // Needs both casts to have succeeded: FControlsAssigned shows that the base bound its part,
    // and n that the added elements exist.
    if (!n || !FControlsAssigned)
        return;
    AssignPanel(this, sOsztalekraJogosult, n);
    // Both entries are counted as inputs from here on, so that each can show its own errors on its
    // control.
    n->OsztalékraJogosult->DöntéskorTagságiJog->ChildNodeChanged();
    n->OsztalékraJogosult->DátumigTagságiJog->ChildNodeChanged();
    n->SetOnQueryState([this](ItvXMLHandlerComponent *) { UpdateOsztalekraJogosultHiba(); });
    // Raised after the controls are filled, as this opens the two exclusion handlers set up in the
    // constructor, and before the frame update, which hides the frame while it is false.
    FHooked = true;
    UpdateOsztalekraJogosultHiba();
}

void TtvLOFelosztasNyeresegFelosztas::UnassignControls()
{
    // Lowered before anything is unbound, so a change reported by a control on its way out does
    // not clear an element in the document.
    FHooked = false;
    if (TNyereségFelosztás *n = FNyereségFelosztásFull) {
        n->SetOnQueryState(nullptr);
        UnassignPanel(this, sOsztalekraJogosult, n);
    }
    FNyereségFelosztásFull = nullptr;
    // Hides the frame, since neither flag nor element is left.
    UpdateOsztalekraJogosultHiba();
    // The base part goes last, in the reverse of the order in AssignControls.
    TtvLOFelosztasEgyszemelyesNyeresegFelosztas::UnassignControls();
}

void TtvLOFelosztasNyeresegFelosztas::UpdateOsztalekraJogosultHiba()
{
    TNyereségFelosztás *n = FNyereségFelosztásFull;
    // Exactly one of the two entries has to be filled, so equal answers mean an error. Both empty
    // or both filled shows the frame; the box alone or the day alone hides it. The null test
    // stands before every use of n.
    const bool show = FHooked && n && n->DisplaysStatus()
                      && n->OsztalékraJogosult->DöntéskorTagságiJog->HasData()
                             == n->OsztalékraJogosult->DátumigTagságiJog->HasData();
    shpOsztalekraJogosultHiba->setVisible(show);
}

// ---------------------------------------------------------------------------------------
// TtvLOFelosztasReszesedes

TtvLOFelosztasReszesedes::TtvLOFelosztasReszesedes(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sReszesedes, QSize(666, 27))
{
    setObjectName(u"tvLOFelosztasReszesedes"_s);
    tvlblReszesedes = Control<TtvLabel>("tvlblReszesedes");
    tvneReszesedes = Control<TtvNumEdit>("tvneReszesedes");
    tvlblReszesedesSzazalek = Control<TtvLabel>("tvlblReszesedesSzazalek");
    MakePercentBox(tvneReszesedes);
}

void TtvLOFelosztasReszesedes::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    // Null for a missing or differently typed component, which leaves the percentage box unbound.
    FRészesedés = dynamic_cast<TRészesedés *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOFelosztasReszesedes::AssignControls()
{
    if (!FRészesedés)
        return;
    // Binds the constructor's table through its paths; here that is the single path "Arány", taken
    // from the element.
    AssignRows(FRészesedés);
    FControlsAssigned = true;
}

void TtvLOFelosztasReszesedes::UnassignControls()
{
    // Lowered first, so during unbinding the panel already counts as unassigned.
    FControlsAssigned = false;
    if (FRészesedés)
        UnassignRows(FRészesedés);
    FRészesedés = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOFelosztasNyeresegVeszteseg

TtvLOFelosztasNyeresegVeszteseg::TtvLOFelosztasNyeresegVeszteseg(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sNyeresegVeszteseg, QSize(666, 56))
{
    setObjectName(u"tvLOFelosztasNyeresegVeszteseg"_s);
    tvlblNyeresegArany = Control<TtvLabel>("tvlblNyeresegArany");
    tvneNyeresegArany = Control<TtvNumEdit>("tvneNyeresegArany");
    tvlblNyeresegAranySzazalek = Control<TtvLabel>("tvlblNyeresegAranySzazalek");
    tvlblVesztesegArany = Control<TtvLabel>("tvlblVesztesegArany");
    tvneVesztesegArany = Control<TtvNumEdit>("tvneVesztesegArany");
    tvlblVesztesegAranySzazalek = Control<TtvLabel>("tvlblVesztesegAranySzazalek");
    // Both boxes get the same limits, so profit and loss take percentages in the same form.
    MakePercentBox(tvneNyeresegArany);
    MakePercentBox(tvneVesztesegArany);
}

void TtvLOFelosztasNyeresegVeszteseg::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FNyereségVeszteség = dynamic_cast<TNyereségVeszteség *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOFelosztasNyeresegVeszteseg::AssignControls()
{
    if (!FNyereségVeszteség)
        return;
    // One call binds both boxes, each to its own child element: "NyereségArány" and
    // "VeszteségArány".
    AssignRows(FNyereségVeszteség);
    FControlsAssigned = true;
}

void TtvLOFelosztasNyeresegVeszteseg::UnassignControls()
{
    FControlsAssigned = false;
    // Skipped when no element was bound, so the method can also be called on a panel that never
    // received one.
    if (FNyereségVeszteség)
        UnassignRows(FNyereségVeszteség);
    FNyereségVeszteség = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

// ---------------------------------------------------------------------------------------
// TtvLOFelosztasECNyeresegFelosztas

TtvLOFelosztasECNyeresegFelosztas::TtvLOFelosztasECNyeresegFelosztas(QWidget *AOwner)
    : TtvLOCommonStripe(AOwner, sECNyeresegFelosztas, QSize(666, 76))
{
    setObjectName(u"tvLOFelosztasECNyeresegFelosztas"_s);
    tvlblOsztalekeloleg = Control<TtvLabel>("tvlblOsztalekeloleg");
    // The group is found like the bound ones, but its row has no path, so nothing reaches the
    // document through it.
    tvrgNyeresegFelosztas = findChild<TtvRadioButtonGroup *>(u"tvrgNyeresegFelosztas"_s, Qt::FindDirectChildrenOnly);
    tvrbNemAdhato = Control<TtvRadioButton>("tvrbNemAdhato");
    tvrbUgyvezetesHatarozhat = Control<TtvRadioButton>("tvrbUgyvezetesHatarozhat");
    tvrbUgyvezetesNemHatarozhat = Control<TtvRadioButton>("tvrbUgyvezetesNemHatarozhat");
    tvInfoNyeresegFelosztas = Control<TtvInfo>("tvInfoNyeresegFelosztas");
    // One handler serves all three buttons. Each passes itself as the sender, and the handler
    // needs it to tell a tick from an untick.
    for (TtvRadioButton *b : {tvrbNemAdhato, tvrbUgyvezetesHatarozhat, tvrbUgyvezetesNemHatarozhat})
        b->SetOnCheckChanged([this](QObject *Sender) { OnCheckChanged(static_cast<TCRBase *>(Sender)); });
}

void TtvLOFelosztasECNyeresegFelosztas::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvLOCommonStripe::SetNodeHandler(Value);
    FECNyereségFelosztás = dynamic_cast<TECNyereségFelosztás *>(Value ? Value->GetComponent() : nullptr);
}

void TtvLOFelosztasECNyeresegFelosztas::AssignControls()
{
    TECNyereségFelosztás *e = FECNyereségFelosztás;
    if (!e)
        return;
    // The buttons show the file as it is, before the handler may write: a file holding
    // both elements keeps both and shows its error.
    for (TtvRadioButton *b : {tvrbNemAdhato, tvrbUgyvezetesHatarozhat, tvrbUgyvezetesNemHatarozhat})
        b->SetChecked(false);
    // The two elements are tested apart from each other, as a file may hold either, both or
    // neither. With both empty no button is ticked, because an empty second element is neither
    // true nor false.
    if (e->OsztalékelőlegNemAdható->HasData())
        tvrbNemAdhato->SetChecked(true);
    if (e->OsztalékelőlegrőlÜgyvezetésHatározhat->IsTrue())
        tvrbUgyvezetesHatarozhat->SetChecked(true);
    else if (e->OsztalékelőlegrőlÜgyvezetésHatározhat->IsFalse())
        tvrbUgyvezetesNemHatarozhat->SetChecked(true);
    // Raised last: until now OnCheckChanged returned early, so ticking the buttons above wrote
    // nothing back to the file.
    FControlsAssigned = true;
}

void TtvLOFelosztasECNyeresegFelosztas::UnassignControls()
{
    // The buttons were never bound to the element, so there is no row to release; dropping the
    // flag and the pointer is enough to stop OnCheckChanged from writing.
    FControlsAssigned = false;
    FECNyereségFelosztás = nullptr;
    TtvLOCommonStripe::UnassignControls();
}

void TtvLOFelosztasECNyeresegFelosztas::OnCheckChanged(TCRBase *Sender)
{
    TECNyereségFelosztás *e = FECNyereségFelosztás;
    // Unticking a button is the first half of ticking another: the choice is written
    // once, for the button ticked.
    if (!FControlsAssigned || !e || !Sender->GetChecked())
        return;
    // Each choice writes both elements, so the one not chosen never keeps an old value. Going from
    // the first button to the second, the untick is ignored; the tick then clears
    // OsztalékelőlegNemAdható and sets the other element to true. Going back sets the first and
    // clears the second.
    if (tvrbNemAdhato->GetChecked()) {
        e->OsztalékelőlegNemAdható->SetTrue();
        e->OsztalékelőlegrőlÜgyvezetésHatározhat->Clear();
    } else {
        e->OsztalékelőlegNemAdható->Clear();
        // True and false are both answers here: the third button writes false, which differs from
        // clearing the element.
        if (tvrbUgyvezetesHatarozhat->GetChecked())
            e->OsztalékelőlegrőlÜgyvezetésHatározhat->SetTrue();
        else if (tvrbUgyvezetesNemHatarozhat->GetChecked())
            e->OsztalékelőlegrőlÜgyvezetésHatározhat->SetFalse();
        else
            e->OsztalékelőlegrőlÜgyvezetésHatározhat->Clear();
    }
    // Reported once both elements are written, so the change is announced for the finished pair
    // and not for a half-made choice.
    e->ChildNodeChanged();
}

} // namespace tv::founding::view

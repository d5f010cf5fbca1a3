/*
 * Builds the panels and repeat rows in which a contract's signing rights are edited, both for
 * those who sign alone and for those who sign jointly. Row tables describe the controls;
 * BuildPanel creates them, AssignPanel binds them to the contract's nodes and UnassignPanel
 * releases them. SetNodeHandler has to run before AssignControls, because it stores the section to
 * bind and may first extend its lists. In the Kft form a call-back travels from the panel through
 * the rows, so that one changed number refreshes all the letters. Children are found by object
 * name, so the tables and the lookups must agree on names.
 */
#include "contract/view/USZMCegjegyzes.h"

#include "contract/view/USZMFont.h"
#include "contract/view/USZMTablePanel.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/Utv4Common.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QToolButton>

namespace tv::contract::view {

namespace {

using K = TtvPanelControl;

TSZMNamePicker &Picker()
{
    // One picker serves the whole program. Until SetSZMNamePicker installs another, it returns
    // false, and a click on a name button leaves its memo as it was.
    static TSZMNamePicker picker = [](QWidget *, int, QString &) { return false; };
    return picker;
}

constexpr const char *cClosing = "együttesen jogosultak cégjegyzésre.";

constexpr TtvPanelRow Lbl(const char *Name, const char *Caption, QRect Geometry)
{
    return {.Kind = K::Label, .ObjectName = Name, .Caption = Caption, .Geometry = Geometry};
}

constexpr TtvPanelRow NameButton(const char *Name, QRect Geometry, const char *Target)
{
    // Target is the object name of a memo in the same table, and that text is the only link
    // between the two. If a memo is renamed, its button's Target must change with it.
    return {.Kind = K::NameButton, .ObjectName = Name, .Caption = "Név:", .Geometry = Geometry,
            .Printable = false, .Factory = &MakeSZMNameButton, .Target = Target, .PickerKind = pkComplexName};
}

constexpr TtvPanelRow NameMemo(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Memo, .ObjectName = Name, .Geometry = Geometry, .Path = Path};
}

constexpr TtvPanelRow Names(const char *Name, QRect Geometry, const char *Path, TtvStripeClass Rows, int Minimum)
{
    // Path selects the list below the node the table is bound to, Rows the class created for its
    // items. Maximum keeps its default, since none of these lists sets one.
    return {.Kind = K::Container, .ObjectName = Name, .Geometry = Geometry, .Path = Path, .StripeClass = Rows,
            .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer, .Minimum = Minimum};
}

const TtvPanelRow sNev[] = {
    NameButton("Button1", QRect(0, 4, 50, 26), "tvMemo1"),
    NameMemo("tvMemo1", QRect(54, 4, 525, 26), "Név"),
};

// Both memos end at x 579 (80 + 499), as in the single-name row (54 + 525), which leaves 37 of the
// row's 616 pixels free on the right.
const TtvPanelRow sEgyuttes[] = {
    {.Kind = K::Numbering, .ObjectName = "tvLabel5", .Caption = "sorszám)", .Geometry = QRect(0, 8, 24, 18),
     .Flags = rfIndexLetters},
    NameButton("Button1", QRect(26, 4, 50, 26), "tvMemo1"),
    NameMemo("tvMemo1", QRect(80, 4, 499, 26), "EgyikJegyző"),
    Lbl("tvLabel1", "és", QRect(26, 33, 40, 18)),
    NameButton("Button2", QRect(26, 52, 50, 26), "tvMemo2"),
    NameMemo("tvMemo2", QRect(80, 52, 499, 26), "MásikJegyző"),
    Lbl("tvLabel2", cClosing, QRect(26, 78, 400, 16)),
};

// Label and button share the same place and later the same text; the button is marked as not
// printable. These widths are only a start: RefreshLabel recalculates them from the text.
const TtvPanelRow sNevKft[] = {
    Lbl("tvLabel1", "", QRect(0, 8, 150, 18)),
    NameButton("Button1", QRect(0, 4, 147, 26), "tvMemo1"),
    NameMemo("tvMemo1", QRect(150, 4, 483, 26), "Név"),
};

// The nested container's rows stop short of the group's own buttons.
TtvPanelTable EgyuttesKftRows()
{
    // Being local to the function, the table is built on the first call, so StaticStripeClass() is
    // not run during static initialisation. Every joint group then shares it.
    static const TtvPanelRow rows[] = {
        Names("tvRepeatStripeContainer1", QRect(0, 0, 632, 34), "EgyüttJegyzők",
              TtvSZMRS_cegjegyzes_nev_kft::StaticStripeClass(), 2),
        Lbl("tvLabel1", cClosing, QRect(0, 40, 400, 18)),
    };
    return rows;
}

QString Utf8(const char *Text)
{
    return Text ? QString::fromUtf8(Text) : QString();
}

} // namespace

void SetSZMNamePicker(TSZMNamePicker Value)
{
    // An empty function is replaced by one that chooses nothing, so the click handler can call the
    // picker without testing it first.
    Picker() = Value ? std::move(Value) : [](QWidget *, int, QString &) { return false; };
}

const TSZMNamePicker &SZMNamePicker()
{
    return Picker();
}

// Creates the container and its first row together, because the row class decides the height. A
// row without a StripeClass gives a container with no first child and the size from the table.
QWidget *MakeSZMContainer(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *container = new TtvRepeatStripeContainer(Frame);
    container->resize(Row.Geometry.size());
    container->SetMinimumStripeCount(Row.Minimum);
    container->SetMaximumStripeCount(Row.Maximum);
    container->SetButtonsVisible(!(Row.Flags & rfNoButtons));
    if (Row.StripeClass)
        if (auto *first = qobject_cast<TtvRepeatRowBase *>(Row.StripeClass->Create(nullptr))) {
            // The width comes from the table and the height from the row class. A nested Kft name,
            // 651 wide by its own constructor, is narrowed to 632 here and keeps its height of 34,
            // which the container then takes over.
            first->resize(Row.Geometry.width(), first->height());
            container->SetFirstChild(first);
            container->resize(container->width(), first->height());
        }
    return container;
}

void BindSZMContainer(QObject *Object, const TtvPanelRow &, TtvNodeHandler *Handler)
{
    auto *container = qobject_cast<TtvRepeatStripeContainer *>(Object);
    if (!container)
        return;
    // A numbered list and a plain section are attached through different setters. A null handler
    // fails the cast and so goes to SetNodeHandler as null. AssignControls follows in both cases,
    // once the source is set.
    if (auto *list = dynamic_cast<TFelsorolásBase *>(Handler))
        container->SetFelsorolás(list);
    else
        container->SetNodeHandler(Handler);
    container->AssignControls();
}

QWidget *MakeSZMNameButton(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *button = new QPushButton(Utf8(Row.Caption), Frame);
    const QString target = QString::fromLatin1(Row.Target);
    const int kind = Row.PickerKind;
    // The lambda holds the frame weakly and looks up the memo at the time of the click, so a table
    // may list a button before the memo it fills.
    QPointer<QWidget> frame(Frame);
    QObject::connect(button, &QPushButton::clicked, button, [frame, target, kind] {
        if (!frame)
            return;
        auto *memo = frame->findChild<TtvMemo *>(target, Qt::FindDirectChildrenOnly);
        QString name;
        // The memo's text is replaced only when the picker returns true; a cancelled choice leaves
        // the old name standing.
        if (memo && SZMNamePicker()(memo, kind, name))
            memo->setPlainText(name);
    });
    return button;
}

// --- rows

TtvSZMTableRow::TtvSZMTableRow(QWidget *AOwner, TtvPanelTable Rows) : TtvRepeatStripe(AOwner), FRows(Rows)
{
    // The controls must exist before they can take the font, and the texts are fitted last because
    // their extent depends on that font. Derived constructors rely on the children being there
    // when their own bodies run.
    BuildPanel(this, Rows);
    ApplySZMFont(this);
    FitSZMTexts(this, Rows);
}

void TtvSZMTableRow::AssignControls()
{
    // The base row is bound before the table's controls, and UnassignControls goes the other way
    // round. Paths such as "Név" are resolved from the row's own item.
    TtvRepeatStripe::AssignControls();
    AssignPanel(this, FRows, AlrovatNode());
}

void TtvSZMTableRow::UnassignControls()
{
    UnassignPanel(this, FRows, AlrovatNode());
    TtvRepeatStripe::UnassignControls();
}

TtvSZMRS_cegjegyzes_nev::TtvSZMRS_cegjegyzes_nev(QWidget *AOwner) : TtvSZMTableRow(AOwner, sNev)
{
    resize(616, 34);
}

TtvSZMRS_cegjegyzes_egyuttes::TtvSZMRS_cegjegyzes_egyuttes(QWidget *AOwner) : TtvSZMTableRow(AOwner, sEgyuttes)
{
    resize(616, 94);
}

void TtvSZMTableRow::UpdateSorszám()
{
    TAlrovat *item = AlrovatNode();
    // Position and count come from the list that is the item's direct parent. A row without an
    // item, or with an item elsewhere, keeps its numbering labels unchanged.
    auto *list = item ? dynamic_cast<TFelsorolásBase *>(item->ParentNode()) : nullptr;
    if (!list)
        return;
    // A missing number node gives 0, and so does text that is not a whole number, since toInt
    // returns 0 on failure.
    const int serial = item->Sorszám() ? item->Sorszám()->XMLNode().Text().toInt() : 0;
    FillNumbering(this, FRows, serial, list->IndexOf(item), list->AlrovatCount());
}

TtvSZMRS_cegjegyzes_nev_kft::TtvSZMRS_cegjegyzes_nev_kft(QWidget *AOwner) : TtvSZMTableRow(AOwner, sNevKft)
{
    resize(651, 34);
    // Lays out the row before it has an item; LabelText then works with number 0.
    RefreshLabel();
}

QString TtvSZMRS_cegjegyzes_nev_kft::LabelText() const
{
    const TAlrovat *item = AlrovatNode();
    const int number = item && item->Sorszám() ? item->Sorszám()->XMLNode().Text().toInt() : 0;
    return NumberToLetterLabel(number) + QStringLiteral(") Név (Elnevezés) ");
}

void TtvSZMRS_cegjegyzes_nev_kft::RefreshLabel()
{
    auto *label = findChild<TtvLabel *>(QStringLiteral("tvLabel1"), Qt::FindDirectChildrenOnly);
    auto *button = findChild<QPushButton *>(QStringLiteral("Button1"), Qt::FindDirectChildrenOnly);
    auto *memo = findChild<TtvMemo *>(QStringLiteral("tvMemo1"), Qt::FindDirectChildrenOnly);
    // The three controls are placed relative to one another, so nothing is moved unless all of
    // them are found.
    if (!label || !button || !memo)
        return;
    const QString text = LabelText();
    label->setText(text);
    const int width = QFontMetrics(label->font()).horizontalAdvance(text);
    label->resize(width, label->height());
    button->setText(text.trimmed());
    // The button stays 3 pixels narrower than the label, as in the table (147 against 150). The
    // lower limit of 0 keeps a very short text from giving a negative width.
    button->resize(std::max(0, width - 3), button->height());
    // The name runs from the label's end to a pixel before the add button.
    const int left = label->x() + width;
    // With the label at x 0, a text 140 wide and the add button at x 600, the memo starts at 140
    // and is 600 - 1 - 140 = 459 wide.
    memo->setGeometry(left, memo->y(), std::max(0, btnAdd()->x() - 1 - left), memo->height());
}

void TtvSZMRS_cegjegyzes_nev_kft::UpdateSorszám()
{
    // Inside a panel the call-back refreshes the other rows' letters as well; a row without one
    // can refresh only itself.
    if (FOnNumbering)
        FOnNumbering();
    else
        RefreshLabel();
}

TtvSZMRS_cegjegyzes_egyuttes_kft::TtvSZMRS_cegjegyzes_egyuttes_kft(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, EgyuttesKftRows())
{
    resize(652, 62);
    // The call-back is still empty here. The lambda reads FOnNumbering each time the names change,
    // so a name added later receives whatever the panel has set by then.
    if (TtvRepeatStripeContainer *names = Names())
        names->SetOnStripesChanged([this](QObject *) { SetOnNumbering(FOnNumbering); });
}

TtvRepeatStripeContainer *TtvSZMRS_cegjegyzes_egyuttes_kft::Names() const
{
    return findChild<TtvRepeatStripeContainer *>(QStringLiteral("tvRepeatStripeContainer1"),
                                                 Qt::FindDirectChildrenOnly);
}

void TtvSZMRS_cegjegyzes_egyuttes_kft::AssignControls()
{
    // A group names at least two signatories.
    if (auto *group = dynamic_cast<TAlrovat_Együttes *>(AlrovatNode()))
        if (group->EgyüttJegyzők->AlrovatCount() == 1)
            group->EgyüttJegyzők->ContinueAlrovat(group->EgyüttJegyzők->GetAlrovat(0));
    // The second signatory has to be in the list before this call, which binds the nested
    // container to it. An empty list, or one with two or more names, is left as it is.
    TtvSZMTableRow::AssignControls();
    SetOnNumbering(FOnNumbering);
    UpdateSorszám();
}

void TtvSZMRS_cegjegyzes_egyuttes_kft::SetOnNumbering(std::function<void()> Value)
{
    // Value is a copy, so the class can pass its own FOnNumbering to this method to hand it on to
    // rows that have appeared since.
    FOnNumbering = std::move(Value);
    if (TtvRepeatStripeContainer *names = Names())
        for (TtvRepeatRowBase *row : names->RepeatStripes())
            if (auto *name = qobject_cast<TtvSZMRS_cegjegyzes_nev_kft *>(row))
                name->SetOnNumbering(FOnNumbering);
}

void TtvSZMRS_cegjegyzes_egyuttes_kft::UpdateSorszám()
{
    if (FOnNumbering)
        FOnNumbering();
    else if (TtvRepeatStripeContainer *names = Names())
        for (TtvRepeatRowBase *row : names->RepeatStripes())
            if (auto *name = qobject_cast<TtvSZMRS_cegjegyzes_nev_kft *>(row))
                name->RefreshLabel();
}

// --- panels

namespace {

// Panels keep a reference to their layout, so these objects must outlive them. The clause numbers
// repeat the chapter number in the chapter tables: signing is chapter 14 for the Bt, hence 14.1.
// and 14.2. If a chapter is renumbered, both places must change.
const TSZMSigningLayout lBt{"TtvSZM_cegjegyzes_bt", "14.1.", "14.2.", false, 2, 2, true, true};
const TSZMSigningLayout lKkt{"TtvSZM_cegjegyzes_kkt", "13.1.", "13.2.", false, 2, 2, true, true};
const TSZMSigningLayout lZrt{"TtvSZM_cegjegyzes_zrt", "13.1.", "13.2.", false, 2, 2, true, true};
const TSZMSigningLayout lEgyszZrt{"TtvSZM_cegjegyzes_egysz_zrt", "11.1.", "11.2.", false, 2, 2,
                                  true, true};
// Here one joint pair is enough: the second minimum is 1 and the joint list is not extended, while
// the list of sole signatories still goes to two.
const TSZMSigningLayout lEc{"TtvSZM_cegjegyzes_ec", "8.1.", "8.2.", false, 2, 1, true, false};
// Neither list is extended by the panel, because each joint group brings its own names up to two
// in AssignControls.
const TSZMSigningLayout lKft{"TtvSZM_cegjegyzes_kft", "1. Az önálló cégjegyzésre jogosultak ",
                             "2. Az együttes cégjegyzési joggal rendelkezők ", true, 1, 1, false,
                             false};

// Both forms must keep the container names ending in 1 for sole and 2 for joint signatories, since
// Önálló() and Együttes() find them by these names whichever form was built.
std::vector<TtvPanelRow> PanelRows(const TSZMSigningLayout &L)
{
    std::vector<TtvPanelRow> rows;
    if (L.Kft) {
        rows = {
            Lbl("tvLabel1", L.Clause1, QRect(0, 6, 300, 18)),
            {.Kind = K::Info, .ObjectName = "tvInfo1", .Caption = "Önálló cégjegyzésre jogosult esetén kitöltendő ",
             .Geometry = QRect(300, 5, 0, 0)},
            Names("tvRepeatStripeContainer1", QRect(0, 28, 651, 34), "Önálló",
                  TtvSZMRS_cegjegyzes_nev_kft::StaticStripeClass(), L.Minimum1),
            Lbl("tvLabel2", L.Clause2, QRect(0, 70, 340, 18)),
            {.Kind = K::Info, .ObjectName = "tvInfo2",
             .Caption = "Együttes cégjegyzési jogosultak esetén kitöltendő. \nTöbb együttes cégjegyzés is megadható. ",
             .Geometry = QRect(340, 69, 0, 0)},
            Names("tvRepeatStripeContainer2", QRect(0, 92, 652, 62), "Együttes",
                  TtvSZMRS_cegjegyzes_egyuttes_kft::StaticStripeClass(), L.Minimum2),
        };
    } else {
        rows = {
            Lbl("tvLabel1", L.Clause1, QRect(0, 6, 40, 18)),
            Lbl("tvLabel2", "Az önálló cégjegyzésre jogosultak:", QRect(40, 6, 600, 18)),
            Names("tvRepeatStripeContainer1", QRect(34, 28, 616, 34), "Önálló",
                  TtvSZMRS_cegjegyzes_nev::StaticStripeClass(), L.Minimum1),
            Lbl("tvLabel3", L.Clause2, QRect(0, 70, 40, 18)),
            Lbl("tvLabel4", "Az együttes cégjegyzési joggal rendelkezők:", QRect(40, 70, 600, 18)),
            Names("tvRepeatStripeContainer2", QRect(34, 92, 616, 94), "Együttes",
                  TtvSZMRS_cegjegyzes_egyuttes::StaticStripeClass(), L.Minimum2),
        };
    }
    return rows;
}

void ContinueToTwo(TFelsorolásBase *List)
{
    // Only a list of exactly one item is extended, with that item as the one to continue from. An
    // empty list stays empty, and a second call changes nothing once there are two.
    if (List && List->AlrovatCount() == 1)
        List->ContinueAlrovat(List->GetAlrovat(0));
}

} // namespace

TtvSZMCegjegyzesBase::TtvSZMCegjegyzesBase(QWidget *AOwner, const TSZMSigningLayout &Layout)
    : TtvStripe(AOwner), FLayout(Layout), FRows(PanelRows(Layout))
{
    setObjectName(QString::fromLatin1(Layout.ClassName));
    // The second container ends at 92 + 62 = 154 in the Kft form and at 92 + 94 = 186 in the
    // other, so both heights leave 6 pixels below it.
    resize(666, Layout.Kft ? 160 : 192);
    BuildPanel(this, FRows);
    // Only the panel's direct labels are set here; the rows inside the containers took the font in
    // their own constructors.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<TtvLabel *>(w))
            w->setFont(SZMFont());
}

TtvRepeatStripeContainer *TtvSZMCegjegyzesBase::Önálló() const
{
    return findChild<TtvRepeatStripeContainer *>(QStringLiteral("tvRepeatStripeContainer1"),
                                                 Qt::FindDirectChildrenOnly);
}

TtvRepeatStripeContainer *TtvSZMCegjegyzesBase::Együttes() const
{
    return findChild<TtvRepeatStripeContainer *>(QStringLiteral("tvRepeatStripeContainer2"),
                                                 Qt::FindDirectChildrenOnly);
}

void TtvSZMCegjegyzesBase::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    auto *signing = dynamic_cast<TCégjegyzés *>(Value);
    if (!signing)
        return;
    FCégjegyzés = signing;
    // The lists are extended now, ahead of AssignControls, so the containers already find both
    // items when they are bound.
    if (FLayout.Continue1)
        ContinueToTwo(signing->Önálló);
    if (FLayout.Continue2)
        ContinueToTwo(signing->Együttes);
}

void TtvSZMCegjegyzesBase::AssignControls()
{
    TtvStripe::AssignControls();
    AssignPanel(this, FRows, FCégjegyzés);
    // Rows exist once AssignPanel has run, so the hooks can reach them, and the refresh then
    // writes all Kft letters in one pass. The other forms have each container renumber its own
    // rows.
    if (FLayout.Kft) {
        HookNumbering();
        RefreshNumbers();
    } else
        for (TtvRepeatStripeContainer *c : {Önálló(), Együttes()})
            if (c)
                c->SorszámFrissítés();
}

void TtvSZMCegjegyzesBase::UnassignControls()
{
    UnassignPanel(this, FRows, FCégjegyzés);
    TtvStripe::UnassignControls();
}

void TtvSZMCegjegyzesBase::HookNumbering()
{
    // The call-backs hold the panel weakly and do nothing once it is gone.
    QPointer<TtvSZMCegjegyzesBase> self(this);
    const auto refresh = [self] {
        if (self)
            self->RefreshNumbers();
    };
    for (TtvRepeatStripeContainer *c : {Önálló(), Együttes()}) {
        if (!c)
            continue;
        // Sole signatories take the call-back directly; a joint group passes it on to its names
        // and watches its nested container itself. Running this again is harmless, as each setter
        // replaces the earlier call-back.
        for (TtvRepeatRowBase *row : c->RepeatStripes()) {
            if (auto *name = qobject_cast<TtvSZMRS_cegjegyzes_nev_kft *>(row))
                name->SetOnNumbering(refresh);
            else if (auto *group = qobject_cast<TtvSZMRS_cegjegyzes_egyuttes_kft *>(row))
                group->SetOnNumbering(refresh);
        }
        // Rows added later take the call-back too.
        c->SetOnStripesChanged([self](QObject *) {
            if (self)
                self->HookNumbering();
        });
    }
}

void TtvSZMCegjegyzesBase::RefreshNumbers()
{
    for (TtvRepeatStripeContainer *c : {Önálló(), Együttes()}) {
        if (!c)
            continue;
        for (TtvRepeatRowBase *row : c->RepeatStripes()) {
            // Calls RefreshLabel and not UpdateSorszám, which would invoke the call-back, come
            // back here and recurse without end.
            if (auto *name = qobject_cast<TtvSZMRS_cegjegyzes_nev_kft *>(row))
                name->RefreshLabel();
            else if (auto *group = qobject_cast<TtvSZMRS_cegjegyzes_egyuttes_kft *>(row))
                if (TtvRepeatStripeContainer *names = group->Names())
                    for (TtvRepeatRowBase *inner : names->RepeatStripes())
                        if (auto *n = qobject_cast<TtvSZMRS_cegjegyzes_nev_kft *>(inner))
                            n->RefreshLabel();
        }
    }
}

// Each panel class adds only its layout to the base; all behaviour stays in TtvSZMCegjegyzesBase.
#define TV_SZM_SIGNING_PANEL(T, L)                                                                           \
    T::T(QWidget *AOwner) : TtvSZMCegjegyzesBase(AOwner, L) {}

TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_bt, lBt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_kkt, lKkt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_zrt, lZrt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_egysz_zrt, lEgyszZrt)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_ec, lEc)
TV_SZM_SIGNING_PANEL(TtvSZM_cegjegyzes_kft, lKft)

#undef TV_SZM_SIGNING_PANEL

const std::vector<TtvStripeClass> &SZMSigningClasses()
{
    // A new panel or row class must be added here as well as declared, because chapter tables
    // refer to panels by class name in text and the compiler cannot notice a missing entry.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_cegjegyzes_bt::StaticStripeClass(),       TtvSZM_cegjegyzes_kkt::StaticStripeClass(),
        TtvSZM_cegjegyzes_zrt::StaticStripeClass(),      TtvSZM_cegjegyzes_egysz_zrt::StaticStripeClass(),
        TtvSZM_cegjegyzes_ec::StaticStripeClass(),       TtvSZM_cegjegyzes_kft::StaticStripeClass(),
        TtvSZMRS_cegjegyzes_nev::StaticStripeClass(),    TtvSZMRS_cegjegyzes_egyuttes::StaticStripeClass(),
        TtvSZMRS_cegjegyzes_nev_kft::StaticStripeClass(), TtvSZMRS_cegjegyzes_egyuttes_kft::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

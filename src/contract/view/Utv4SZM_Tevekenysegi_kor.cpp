/*
 * Shows and edits a company's activities: a main one and a list of further ones, each a TEÁOR code
 * box beside a text memo. Tables of panel rows give the layout and the XML path of the controls;
 * BuildPanel creates them, and AssignPanel and UnassignPanel bind and release them. A chapter
 * holds the main panel and a container whose rows wrap the same kind of panel. The plain and
 * numbered forms differ in their table, row class and FNumbered flag. Whether codes print is kept
 * in the chapter and passed down again when the rows change.
 */
#include "contract/view/Utv4SZM_Tevekenysegi_kor.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMFont.h"
#include "contract/view/USZMTablePanel.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/editor/Utv4TEAORToolbar.h"
#include "core/model/Utv4Common.h"

#include <QLabel>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The memo's left edge when there is no letter. The numbering label takes this same place, and the
// memo moves right of it while a letter is shown.
constexpr int cMemoLeft = 98;

QWidget *MakeTEAOR(QWidget *Frame, const TtvPanelRow &)
{
    return new TtvTEAOR(Frame);
}

// The code boxes do not print unless the chapter says so.
const TtvPanelRow sPanel[] = {
    {.Kind = K::Stripe, .ObjectName = "tvTEAOR1", .Geometry = {0, 2, 0, 0}, .Path = "TEÁOR_08", .Printable = false,
     .Factory = &MakeTEAOR},
    {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = {cMemoLeft, 2, 502, 27},
     .Path = "TevékenységiKörMegnevezés"},
};

constexpr char cPrintHint[] = "Amennyiben szeretné, hogy a TEÁOR kódok szerepeljenek a nyomtatásban, kérjük, "
                              "jelölje be az 'Egyéb' menü 'TEÁOR nyomtatása szerződésmintára' pontját!";

// Both chapter forms bind their list to the same path with the same factory; only the place and
// the row class vary.
constexpr TtvPanelRow Activities(QRect Geometry, TtvStripeClass Rows)
{
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = Geometry,
            .Path = "Felsorolás", .StripeClass = Rows, .Factory = &MakeSZMContainer, .Bind = &BindSZMContainer};
}

// The plain and sole-proprietor forms.
const TtvPanelRow sChapter[] = {
    SZMLabel("tvLabel4", "3.1.", {0, 9, 45, 18}),
    SZMLabel("tvLabel2", "Főtevékenység:", {50, 9, 0, 18}),
    SZMLabel("tvLabel1", "3.2.", {0, 67, 45, 18}),
    SZMLabel("tvLabel3", "Egyéb tevékenységi kör(ök):", {50, 67, 0, 18}),
    {.Kind = K::WrapLabel, .ObjectName = "Label1", .Caption = cPrintHint, .Geometry = {148, 0, 501, 32},
     .Printable = false},
    {.Kind = K::Stripe, .ObjectName = "tvSZM_Tevekenysegi_kor_panel1", .Geometry = {50, 32, 600, 31},
     .Path = "Főtevékenység", .StripeClass = TtvSZM_Tevekenysegi_kor_panel::StaticStripeClass()},
    Activities({50, 92, 616, 34}, TtvSZMRS_tevekenysegi_kor::StaticStripeClass()),
};

// The limited companies' form.
const TtvPanelRow sChapterNumbered[] = {
    SZMLabel("tvLabel4", "1. ", {0, 0, 16, 18}),
    SZMLabel("tvLabel2", "Főtevékenység ", {16, 0, 0, 18}),
    SZMLabel("tvLabel1", "2. ", {0, 58, 16, 18}),
    SZMLabel("tvLabel3", "További tevékenységi kör(ök) ", {16, 58, 0, 18}),
    {.Kind = K::Info, .ObjectName = "tvInfo1",
     .Caption = "A TEÁOR számot nem kell feltüntetni \n(nyomtatásban nem jelenik meg), csak \n"
                "a könnyebb kitöltést segíti. \nA főtevékenység kitöltése kötelező. ",
     .Geometry = {114, 1, 0, 0}},
    {.Kind = K::Stripe, .ObjectName = "tvSZM_Tevekenysegi_kor_panel1", .Geometry = {0, 23, 650, 31},
     .Path = "Főtevékenység", .StripeClass = TtvSZM_Tevekenysegi_kor_panel::StaticStripeClass()},
    Activities({0, 83, 666, 34}, TtvSZMRS_tevekenysegi_kor_numbered::StaticStripeClass()),
};

// Searches direct children only, because object names recur deeper down: the panel inside each
// list row is also called tvSZM_Tevekenysegi_kor_panel1, and a recursive search could return it
// instead of the main one. Gives null when the table has no such control.
template<class T>
T *Named(const QWidget *Frame, const char *Name)
{
    return Frame->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// The activity chapter the panel's activity belongs to.
TCégTevékenységiKöre *ChapterOf(ItvXMLHandlerComponent *Handler)
{
    // Climbs from the handler itself through its parents, so it works for the main activity and
    // for list items at whatever depth they lie. A null handler, or one with no activity chapter
    // above it, gives null.
    for (auto *h = dynamic_cast<TtvNodeHandler *>(Handler); h; h = dynamic_cast<TtvNodeHandler *>(h->ParentNode()))
        if (auto *chapter = dynamic_cast<TCégTevékenységiKöre *>(h))
            return chapter;
    return nullptr;
}

void SetCodesPrintable(TtvSZM_Tevekenysegi_kor_panel *Panel, bool Value)
{
    if (Panel)
        Panel->tvTEAOR1->SetPrintable(Value);
}

} // namespace

// --- one activity

TtvSZM_Tevekenysegi_kor_panel::TtvSZM_Tevekenysegi_kor_panel(QWidget *AOwner)
    : TtvSZM_Tevekenysegi_kor_panel(AOwner, false)
{
}

TtvSZM_Tevekenysegi_kor_panel::TtvSZM_Tevekenysegi_kor_panel(QWidget *AOwner, bool Numbered) : TtvStripe(AOwner)
{
    setObjectName(Numbered ? u"tvSZM_Tevekenysegi_kor_panel_numbered"_s : u"tvSZM_Tevekenysegi_kor_panel"_s);
    resize(600, 31);
    // Has to come before the lookups below, which find the controls by the object names the table
    // gives them.
    BuildPanel(this, sPanel);
    ApplySZMFont(this);
    tvTEAOR1 = Named<TtvTEAOR>(this, "tvTEAOR1");
    tvMemo1 = Named<TtvMemo>(this, "tvMemo1");
    tvMemo1->SetAutoHeight(true);
    TEAORFiller1 = new TTEAORFiller(this);
    TEAORFiller1->setObjectName(u"TEAORFiller1"_s);
    TEAORFiller1->SetTEAOR(tvTEAOR1);
    TEAORFiller1->SetTextControl(tvMemo1);
    FTEAORCopy = new TTEAORCopy(this, [this](const QString &TEÁOR, const QString &Megnevezés) {
        // Both reach their elements through the controls' bindings.
        tvTEAOR1->SetXMLValue(TEÁOR);
        tvMemo1->setPlainText(Megnevezés);
    });
}

TtvSZM_Tevekenysegi_kor_panel::~TtvSZM_Tevekenysegi_kor_panel() = default;

void TtvSZM_Tevekenysegi_kor_panel::AssignControls()
{
    TtvStripe::AssignControls();
    AssignPanel(this, sPanel, dynamic_cast<TtvNodeHandler *>(NodeHandler()));
}

void TtvSZM_Tevekenysegi_kor_panel::UnassignControls()
{
    // The reverse order of AssignControls: the panel's controls are released first, and the base
    // class after them.
    UnassignPanel(this, sPanel, dynamic_cast<TtvNodeHandler *>(NodeHandler()));
    TtvStripe::UnassignControls();
}

TtvTEAORToolbar *TtvSZM_Tevekenysegi_kor_panel::TEAORToolbar() const
{
    return FTEAORCopy->Toolbar();
}

void TtvSZM_Tevekenysegi_kor_panel::LaunchTEAORPicker()
{
    FTEAORCopy->LaunchTEAORPicker();
}

void TtvSZM_Tevekenysegi_kor_panel::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    // The name takes what the code boxes (and a letter) leave.
    tvMemo1->resize(std::max(0, width() - tvMemo1->x()), tvMemo1->height());
}

void TtvSZM_Tevekenysegi_kor_panel::DoEnter()
{
    TtvStripe::DoEnter();
    FrameEnter();
}

void TtvSZM_Tevekenysegi_kor_panel::DoExit()
{
    FTEAORCopy->Exit();
    TtvStripe::DoExit();
}

void TtvSZM_Tevekenysegi_kor_panel::FrameEnter()
{
    // A panel that lies under no activity chapter does not start the code copying at all.
    THandlerPointer<TtvNodeHandler> chapter(ChapterOf(NodeHandler()));
    if (!chapter)
        return;
    // The callback can run after this method has returned, so it captures the handler pointer and
    // checks what it holds on each call. It gives the chapter the chance to alter the list of
    // activities on offer.
    FTEAORCopy->Enter([chapter](TTevékenységiKörList &List) {
        if (auto *held = dynamic_cast<TCégTevékenységiKöre *>(chapter.data()))
            held->RemoveFromTevékenységiKörList(List);
    });
}

TtvSZM_Tevekenysegi_kor_panel_numbered::TtvSZM_Tevekenysegi_kor_panel_numbered(QWidget *AOwner)
    : TtvSZM_Tevekenysegi_kor_panel(AOwner, true)
{
    tvlblNumbering = new TtvLabel(this);
    tvlblNumbering->setObjectName(u"tvlblNumbering"_s);
    tvlblNumbering->setFont(SZMFont());
    tvlblNumbering->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lies over the memo's left edge and stays hidden until SetSorszám moves the memo aside.
    tvlblNumbering->setGeometry(cMemoLeft, 2, 15, 27);
    tvlblNumbering->hide();
}

// Makes room for the letter or takes it back. In a panel 600 wide, a label 15 wide puts the memo
// at 98 + 15 + 3 = 116 and leaves it 484; with blank text the memo returns to 98 and gets 502.
void TtvSZM_Tevekenysegi_kor_panel_numbered::SetSorszám(const QString &Text)
{
    if (Text.trimmed().isEmpty()) {
        tvlblNumbering->clear();
        tvlblNumbering->hide();
        tvMemo1->move(tvlblNumbering->x(), tvMemo1->y());
    } else {
        tvlblNumbering->setText(Text);
        // The label is fitted to its text first, because the memo's new place is worked out from
        // the label's width.
        tvlblNumbering->resize(tvlblNumbering->sizeHint().width(), tvMemo1->height());
        tvMemo1->move(tvlblNumbering->x() + tvlblNumbering->width() + 3, tvMemo1->y());
        tvlblNumbering->show();
    }
    tvMemo1->resize(std::max(0, width() - tvMemo1->x()), tvMemo1->height());
}

// --- rows

TtvSZMRS_tevekenysegi_kor::TtvSZMRS_tevekenysegi_kor(QWidget *AOwner)
    : TtvSZMRS_tevekenysegi_kor(AOwner, new TtvSZM_Tevekenysegi_kor_panel(), 616)
{
}

// Takes a panel created without a parent and makes it the row's child, so the derived row can pass
// in its own kind. The panel is 18 narrower than the row: 598 for a width of 616, 648 for 666.
TtvSZMRS_tevekenysegi_kor::TtvSZMRS_tevekenysegi_kor(QWidget *AOwner, TtvSZM_Tevekenysegi_kor_panel *Panel,
                                                     int Width)
    : TtvRepeatStripe(AOwner), FPanel(Panel)
{
    resize(Width, 34);
    FPanel->setParent(this);
    FPanel->setObjectName(u"tvSZM_Tevekenysegi_kor_panel1"_s);
    FPanel->setGeometry(1, 1, Width - 18, 31);
}

void TtvSZMRS_tevekenysegi_kor::AssignControls()
{
    TtvRepeatStripe::AssignControls();
    // Only an activity item is passed on to the panel, so a panel may be left with no handler;
    // UnassignControls tests for that.
    if (auto *item = dynamic_cast<TAlrovat_CégTevékenységiKöre *>(AlrovatNode())) {
        FPanel->SetNodeHandler(item);
        FPanel->AssignControls();
    }
}

void TtvSZMRS_tevekenysegi_kor::UnassignControls()
{
    if (FPanel->NodeHandler())
        FPanel->UnassignControls();
    TtvRepeatStripe::UnassignControls();
}

TtvSZMRS_tevekenysegi_kor_numbered::TtvSZMRS_tevekenysegi_kor_numbered(QWidget *AOwner)
    : TtvSZMRS_tevekenysegi_kor(AOwner, new TtvSZM_Tevekenysegi_kor_panel_numbered(), 666)
{
}

void TtvSZMRS_tevekenysegi_kor_numbered::UpdateSorszám()
{
    // A single further activity carries no letter.
    QString label;
    TAlrovat *item = AlrovatNode();
    auto *list = item ? dynamic_cast<TFelsorolásBase *>(item->ParentNode()) : nullptr;
    // The number comes from the item's Sorszám element and is turned into a letter with a closing
    // bracket. In the other cases the label stays empty, which makes SetSorszám hide the numbering
    // and widen the memo.
    if (list && list->AlrovatCount() > 1 && item->Sorszám())
        label = NumberToLetterLabel(item->Sorszám()->XMLNode().Text().toInt()) + u')';
    if (auto *panel = qobject_cast<TtvSZM_Tevekenysegi_kor_panel_numbered *>(Panel())) {
        panel->SetSorszám(label);
        panel->tvMemo1->update();
    }
}

// --- the chapters

TtvSZMTevekenysegiKorBase::TtvSZMTevekenysegiKorBase(QWidget *AOwner, TtvPanelTable Rows, bool Numbered)
    : TtvStripe(AOwner), FRows(Rows), FNumbered(Numbered)
{
    // The height ends where the table's container ends: 83 + 34 = 117 in the numbered form, 92 +
    // 34 = 126 in the plain one. A container moved in the table needs a new height here.
    resize(666, Numbered ? 117 : 126);
    BuildPanel(this, Rows);
    ApplySZMFont(this);
    for (const char *name : {"tvLabel4", "tvLabel1"})
        if (auto *label = Named<TtvLabel>(this, name))
            label->setAlignment(Numbered ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignRight | Qt::AlignTop);
    // The print hint is the program's note, not the contract's words.
    if (auto *hint = Named<QLabel>(this, "Label1")) {
        hint->setFont(QFont());
        hint->setAutoFillBackground(true);
        QPalette p = hint->palette();
        p.setColor(QPalette::Window, Qt::yellow);
        p.setColor(QPalette::WindowText, Qt::black);
        hint->setPalette(p);
        hint->setAlignment(Qt::AlignCenter);
    }
    FitSZMTexts(this, Rows);
    // Brings the hint and the code boxes in line with the flag before a chapter is bound.
    SetPrintTEAOR(false);
}

TtvSZM_Tevekenysegi_kor_panel *TtvSZMTevekenysegiKorBase::MainPanel() const
{
    return Named<TtvSZM_Tevekenysegi_kor_panel>(this, "tvSZM_Tevekenysegi_kor_panel1");
}

TtvRepeatStripeContainer *TtvSZMTevekenysegiKorBase::Container() const
{
    return Named<TtvRepeatStripeContainer>(this, "tvRepeatStripeContainer1");
}

TCégTevékenységiKöre *TtvSZMTevekenysegiKorBase::CégTevékenységiKöre() const
{
    return dynamic_cast<TCégTevékenységiKöre *>(FCégTevékenységiKöre.data());
}

void TtvSZMTevekenysegiKorBase::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    // Null or another kind of handler leaves the chapter held so far, so UnassignControls can
    // still reach it.
    if (auto *chapter = dynamic_cast<TCégTevékenységiKöre *>(Value))
        FCégTevékenységiKöre = chapter;
}

void TtvSZMTevekenysegiKorBase::AssignControls()
{
    TtvStripe::AssignControls();
    TCégTevékenységiKöre *chapter = CégTevékenységiKöre();
    if (!chapter)
        return;
    AssignPanel(this, FRows, chapter);
    if (TtvRepeatStripeContainer *rows = Container()) {
        if (FNumbered)
            rows->SorszámFrissítés();
        // New rows take the chapter's print setting.
        rows->SetOnStripesChanged([this](QObject *) { SetPrintTEAOR(FPrintTEAOR); });
    }
    // Rows that came with AssignPanel were there before the callback was set, so the setting is
    // applied to them here.
    SetPrintTEAOR(FPrintTEAOR);
}

void TtvSZMTevekenysegiKorBase::UnassignControls()
{
    // The callback is taken off first, so that rows changing while the controls are released do
    // not call back into the chapter.
    if (TtvRepeatStripeContainer *rows = Container())
        rows->SetOnStripesChanged(nullptr);
    // Uses the kept chapter, the same node AssignControls bound, rather than asking for the
    // current handler.
    UnassignPanel(this, FRows, CégTevékenységiKöre());
    TtvStripe::UnassignControls();
}

// Keeps what was asked for and works out what the boxes get: in the numbered form they stay out of
// print even for true. The hint shows while printing is off; the numbered table has no Label1, so
// that step does nothing there.
void TtvSZMTevekenysegiKorBase::SetPrintTEAOR(bool Value)
{
    FPrintTEAOR = Value;
    const bool print = Value && !FNumbered;
    if (auto *hint = Named<QLabel>(this, "Label1"))
        hint->setVisible(!Value);
    SetCodesPrintable(MainPanel(), print);
    if (TtvRepeatStripeContainer *rows = Container())
        for (TtvRepeatRowBase *row : rows->RepeatStripes())
            if (auto *activity = qobject_cast<TtvSZMRS_tevekenysegi_kor *>(row))
                SetCodesPrintable(activity->Panel(), print);
}

// A chapter number of "4" turns the two headings into "4.1" and "4.2". Until a value differs from
// the empty start, the table's own captions stay.
void TtvSZMTevekenysegiKorBase::SetFejezet(const QString &Value)
{
    if (Value == FFejezet)
        return;
    FFejezet = Value;
    if (auto *label = Named<TtvLabel>(this, "tvLabel4"))
        label->setText(Value + u".1"_s);
    if (auto *label = Named<TtvLabel>(this, "tvLabel1"))
        label->setText(Value + u".2"_s);
}

TtvSZM_tevekenysegi_kor::TtvSZM_tevekenysegi_kor(QWidget *AOwner) : TtvSZMTevekenysegiKorBase(AOwner, sChapter, false)
{
    setObjectName(u"tvSZM_tevekenysegi_kor"_s);
}

TtvSZM_tevekenysegi_kor_ec::TtvSZM_tevekenysegi_kor_ec(QWidget *AOwner)
    : TtvSZMTevekenysegiKorBase(AOwner, sChapter, false)
{
    // Same table and behaviour as TtvSZM_tevekenysegi_kor; here only the class and the object name
    // tell the two apart.
    setObjectName(u"tvSZM_tevekenysegi_kor_ec"_s);
}

TtvSZM_tevekenysegi_kor_numbered::TtvSZM_tevekenysegi_kor_numbered(QWidget *AOwner)
    : TtvSZMTevekenysegiKorBase(AOwner, sChapterNumbered, true)
{
    setObjectName(u"tvSZM_tevekenysegi_kor_numbered"_s);
}

const std::vector<TtvStripeClass> &SZMActivityClasses()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. A new chapter, panel or row class has to be added to be listed.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_tevekenysegi_kor::StaticStripeClass(),
        TtvSZM_tevekenysegi_kor_ec::StaticStripeClass(),
        TtvSZM_tevekenysegi_kor_numbered::StaticStripeClass(),
        TtvSZM_Tevekenysegi_kor_panel::StaticStripeClass(),
        TtvSZM_Tevekenysegi_kor_panel_numbered::StaticStripeClass(),
        TtvSZMRS_tevekenysegi_kor::StaticStripeClass(),
        TtvSZMRS_tevekenysegi_kor_numbered::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

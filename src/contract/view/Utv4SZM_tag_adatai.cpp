/*
 * Builds the chapters that list a company's members and tells a listener when a member's name or
 * the number of members changes. The chapters share one base class and differ in their table,
 * their size and two flags: whether a lone entry is continued to two, and whether rows show
 * numbers. Binding continues the entries, assigning the controls sets the container's callbacks,
 * and HookRows() connects the name edits of each row. The listener may be set before or after
 * binding, because both paths end in HookRows(). The sole proprietor has no rows, so its panel
 * keeps a single connection of its own.
 */
#include "contract/view/Utv4SZM_tag_adatai.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_konyvvizsgalo.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Utv4Rovat.h"

#include <utility>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// A row uses this stripe twice, and only the object name tells them apart: tvSZM_nev_cim1 is the
// member, tvSZM_nev_cim2 the firm's representative. NameEditsOf() depends on that.
TtvPanelRow Person(const char *Name, QRect Geometry, const char *Path)
{
    return {.Kind = K::Stripe, .ObjectName = Name, .Geometry = Geometry, .Path = Path,
            .StripeClass = TtvSZM_nev_cim::StaticStripeClass()};
}

// Name and path are fixed, so a row table can hold one seat.
TtvPanelRow Seat(QRect Geometry)
{
    return {.Kind = K::Stripe, .ObjectName = "tvSZM_Address_field1", .Geometry = Geometry,
            .Path = "Cégmutató/CégAzonosító/TagoltCím", .StripeClass = TtvSZM_Address_field::StaticStripeClass()};
}

// The container is a chapter's whole table. Height is that of one row, and the default Maximum is
// the largest int, in effect no limit. Members() finds the container by the name given here.
TtvPanelRow List(const char *Section, TtvStripeClass Rows, int Height, int Minimum, int Maximum = 2147483647,
                 unsigned Flags = 0)
{
    return {.Kind = K::Container, .ObjectName = "tvRepeatStripeContainer1", .Geometry = QRect(0, 0, 666, Height),
            .Path = Section, .StripeClass = Rows, .Factory = &MakeSZMContainer, .Flags = Flags,
            .Bind = &BindSZMContainer, .Minimum = Minimum, .Maximum = Maximum};
}

// Where a row's name edits are bound, below its entry.
constexpr const char *cPersonName = "TermészetesSzemély/Személymutató/Név";
// This path and the one for persons repeat the path of the name stripe in the row tables, with
// "/Név" added. If a table's path changes, these have to follow, or HookRows() no longer finds the
// element behind the edit.
constexpr const char *cRepresentativeName = "Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai/Név";
// The row tables use this constant for the edit itself, so the edit and the lookup cannot drift
// apart.
constexpr const char *cFirmName = "Cégmutató/CégAzonosító/Név";

// --- rows

// A member of a Kkt, a Zrt or a Bt, numbered Prefix + its number + ".".
#define TV_MEMBER_ROWS(NumberCaption)                                                                            \
    {.Kind = K::Numbering, .ObjectName = "tvLabel1", .Caption = NumberCaption, .Geometry = QRect(0, 6, 40, 18)},\
        Person("tvSZM_nev_cim1", QRect(44, 0, 596, 62), "TermészetesSzemély/Személymutató"),                 \
        SZMLabel("tvLabel2", "Cégnév (név):", QRect(44, 70, 0, 18)),                                         \
        {.Kind = K::Button, .ObjectName = "Button1", .Caption = "Cégnév (név):", .Geometry = QRect(44, 66, 100, 26), \
         .Printable = false},                                                                                \
        SZMEdit("tvEdit1", QRect(148, 66, 492, 24), cFirmName),                                               \
        SZMLabel("tvLabel3", "Cégjegyzékszám (nyilvántartási szám):", QRect(44, 98, 0, 18)),                 \
        SZMEdit("tvEdit2", QRect(324, 96, 200, 22), "Cégmutató/CégAzonosító/Cégjegyzékszám"),                 \
        SZMLabel("tvLabel4", "Székhely:", QRect(44, 126, 0, 18)),                                            \
        Seat(QRect(124, 122, 516, 27)),                                                                      \
        SZMLabel("tvLabel5", "Képviseletre jogosult neve:", QRect(44, 156, 0, 18)),                          \
        Person("tvSZM_nev_cim2", QRect(44, 176, 596, 62),                                                    \
               "Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai")

// The representative's stripe ends at 176 + 62 = 238, which leaves 8 below it. The lists take
// their height from here too.
constexpr QSize cMemberSize(666, 246);

const TtvPanelRow sTagKkt[] = {TV_MEMBER_ROWS("2.sorszám.")};
const TtvPanelRow sTagZrt[] = {TV_MEMBER_ROWS("2.sorszám.")};
const TtvPanelRow sBeltag[] = {TV_MEMBER_ROWS("2.sorszám.")};
// Differs from the three tables above only in the leading 3 of its numbers.
const TtvPanelRow sKultag[] = {TV_MEMBER_ROWS("3.sorszám.")};

#undef TV_MEMBER_ROWS

// Keeps the names tvEdit1, tvEdit2, tvSZM_nev_cim1 and tvSZM_nev_cim2 of the other member rows, so
// the base class and NameEditsOf() work on it unchanged. Here tvLabel1 is the heading, not a
// number: a chapter built with Numbered false would hide it.
const TtvPanelRow sTagEgyszKft[] = {
    SZMLabel("tvLabel1", "A tag adatai ", QRect(0, 2, 0, 18)),
    SZMInfo("tvInfo1", "A tag személyétől függően az a) vagy a b) pontot kell kitölteni. ", QRect(100, 2, 0, 16)),
    SZMLabel("tvLabel2", "a) Természetes személy adatai: ", QRect(16, 24, 0, 18)),
    Person("tvSZM_nev_cim1", QRect(32, 44, 616, 62), "TermészetesSzemély/Személymutató"),
    SZMLabel("tvLabel3", "b) A nem természetes személy adatai: ", QRect(16, 110, 0, 18)),
    SZMLabel("tvLabel4", "ba) Elnevezés ", QRect(32, 136, 0, 18)),
    {.Kind = K::Button, .ObjectName = "Button1", .Caption = "ba) Elnevezés", .Geometry = QRect(32, 132, 100, 26),
     .Printable = false},
    SZMEdit("tvEdit1", QRect(140, 132, 508, 24), cFirmName),
    SZMLabel("tvLabel5", "bb) Nyilvántartási szám (cég esetén cégjegyzékszám) ", QRect(32, 164, 0, 18)),
    SZMEdit("tvEdit2", QRect(400, 162, 248, 22), "Cégmutató/CégAzonosító/Cégjegyzékszám"),
    SZMLabel("tvLabel6", "bc) Székhely ", QRect(32, 192, 0, 18)),
    Seat(QRect(140, 188, 508, 27)),
    Person("tvSZM_nev_cim2", QRect(32, 218, 616, 62), "Cégmutató/CégAzonosító/KépviseletreJogosultak/KépviselőAdatai"),
};

// --- chapters

const TtvPanelRow sTagokKft[] = {List("KftTagokAdatai", TtvSZMRS_tag_kft::StaticStripeClass(), 281, 2)};
// Same section as the Kft with several members, but with another row class, one row as the minimum
// and no buttons.
const TtvPanelRow sTagokEgyszKft[] = {
    List("KftTagokAdatai", TtvSZMRS_tag_egysz_kft::StaticStripeClass(), 281, 1, 2147483647, rfNoButtons)};
const TtvPanelRow sTagokKkt[] = {
    List("KözkeresetiTársaságTagjai", TtvSZMRS_tag_kkt::StaticStripeClass(), cMemberSize.height(), 2)};
const TtvPanelRow sTagokZrt[] = {
    List("RészvényesekAdatai", TtvSZMRS_tag_zrt::StaticStripeClass(), cMemberSize.height(), 2)};
// Uses the shareholder row of the Zrt with several members, held at exactly one row by a minimum
// and maximum of 1.
const TtvPanelRow sTagokEgyszZrt[] = {
    List("RészvényesekAdatai", TtvSZMRS_tag_zrt::StaticStripeClass(), cMemberSize.height(), 1, 1, rfNoButtons)};
const TtvPanelRow sBeltagok[] = {
    List("BetétiTársaságBeltagja", TtvSZMRS_tarsasag_beltagja_bt::StaticStripeClass(), cMemberSize.height(), 2)};
const TtvPanelRow sKultagok[] = {
    List("BetétiTársaságKültagja", TtvSZMRS_tarsasag_kultagja_bt::StaticStripeClass(), cMemberSize.height(), 2)};

// The stripe has height 0 here because rfOwnSize leaves the height to the stripe. The positions of
// the caption and the edit are start values that the constructor adjusts.
const TtvPanelRow sTagEc[] = {
    {.Kind = K::Stripe, .ObjectName = "tvSZM_nev_an_cim1", .Geometry = QRect(0, 0, 616, 0),
     .Path = "TermészetesSzemély/Személymutató", .StripeClass = TtvSZM_nev_an_cim::StaticStripeClass(),
     .Flags = rfOwnSize},
    SZMLabel("tvLabel1", "Egyéni vállalkozói nyilvántartási száma:", QRect(0, 100, 0, 18)),
    SZMEdit("tvEdit1", QRect(300, 98, 200, 22), "EgyéniVállalkozóiNyilvántartásiSzáma"),
};

// Looks at direct children only: a row's own tvEdit1 must not be confused with an edit inside one
// of its name stripes. A null parent gives null.
template<class T>
T *DirectChild(const QObject *Parent, const QString &Name)
{
    return Parent ? Parent->findChild<T *>(Name, Qt::FindDirectChildrenOnly) : nullptr;
}

// A row's name edits with the paths their elements have below its entry.
std::vector<std::pair<TtvEdit *, const char *>> NameEditsOf(QWidget *Row)
{
    // Controls that the row lacks are skipped, so the list has up to three pairs, in the order
    // person, representative, firm.
    std::vector<std::pair<TtvEdit *, const char *>> edits;
    if (auto *person = DirectChild<TtvSZM_nev_cim>(Row, u"tvSZM_nev_cim1"_s))
        edits.emplace_back(person->tvEdit1, cPersonName);
    if (auto *representative = DirectChild<TtvSZM_nev_cim>(Row, u"tvSZM_nev_cim2"_s))
        edits.emplace_back(representative->tvEdit1, cRepresentativeName);
    if (auto *firm = DirectChild<TtvEdit>(Row, u"tvEdit1"_s))
        edits.emplace_back(firm, cFirmName);
    return edits;
}

} // namespace

// The edits belong to the row, so the pointers are good only as long as it lives. A row without
// such controls gives an empty list.
std::vector<TtvEdit *> SZMMemberNameEdits(QWidget *Row)
{
    std::vector<TtvEdit *> edits;
    for (const auto &[edit, path] : NameEditsOf(Row))
        edits.push_back(edit);
    return edits;
}

// --- rows

TtvSZMRS_tag_egysz_kft::TtvSZMRS_tag_egysz_kft(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sTagEgyszKft, QSize(666, 281), "tvEdit1", "tvEdit2")
{
    // Inside the class this is the inherited method, not the table helper of the same name above.
    if (auto *person = Person())
        person->SetCaptions(u"aa) Név "_s, u"aa) Név"_s, u"ab) Lakcím "_s);
    if (auto *representative = DirectChild<TtvSZM_nev_cim>(this, u"tvSZM_nev_cim2"_s))
        representative->SetCaptions(u"bd) Képviseletére jogosult neve "_s, u"bd) Képviseletére jogosult neve"_s,
                                    u"be) Képviseletére jogosult lakcíme "_s);
    // The glyph stands right after the heading.
    auto *heading = DirectChild<TtvLabel>(this, u"tvLabel1"_s);
    auto *info = DirectChild<TtvInfo>(this, u"tvInfo1"_s);
    if (heading && info) {
        // The label must be fitted to its text before its width is read. A heading at x 0 that is
        // 80 wide puts the glyph at 83, whatever x the table gave.
        heading->adjustSize();
        info->move(heading->x() + heading->width() + 3, info->y());
    }
}

TtvSZMRS_tag_kkt::TtvSZMRS_tag_kkt(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sTagKkt, cMemberSize, "tvEdit1", "tvEdit2")
{
}

void TtvSZMRS_tag_kkt::DoEnter()
{
    // The first control in tab order, not the name.
    TtvSZMTableRow::DoEnter();
}

TtvSZMRS_tag_zrt::TtvSZMRS_tag_zrt(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sTagZrt, cMemberSize, "tvEdit1", "tvEdit2")
{
}

void TtvSZMRS_tag_zrt::DoEnter()
{
    // Goes past TtvSZMPersonRow::DoEnter on purpose, as the Kkt row does, so that entering the row
    // does not jump to the name.
    TtvSZMTableRow::DoEnter();
}

TtvSZMRS_tarsasag_beltagja_bt::TtvSZMRS_tarsasag_beltagja_bt(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sBeltag, cMemberSize, "tvEdit1", "tvEdit2")
{
}

TtvSZMRS_tarsasag_kultagja_bt::TtvSZMRS_tarsasag_kultagja_bt(QWidget *AOwner)
    : TtvSZMPersonRow(AOwner, sKultag, cMemberSize, "tvEdit1", "tvEdit2")
{
}

// --- the chapters

TtvSZMMembersChapter::TtvSZMMembersChapter(QWidget *AOwner, TtvPanelTable Rows, QSize Size, bool ContinuesToTwo,
                                           bool Numbered)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TRovat>), FContinuesToTwo(ContinuesToTwo),
      FNumbered(Numbered)
{
}

TtvRepeatStripeContainer *TtvSZMMembersChapter::Members() const
{
    return Control<TtvRepeatStripeContainer>("tvRepeatStripeContainer1");
}

// The chapter is bound to the section, but its parent is returned. Null while nothing is bound, or
// if the parent is not a node handler.
TtvNodeHandler *TtvSZMMembersChapter::BindingRoot() const
{
    TtvNodeHandler *section = Element();
    return section ? dynamic_cast<TtvNodeHandler *>(section->ParentNode()) : nullptr;
}

void TtvSZMMembersChapter::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    // Has to come first, since Element() is read right after it. Sections that are empty or
    // already have two entries are not touched.
    TtvSZMTablePanel::SetNodeHandler(Value);
    // Before the rows are made, and before an opened file's snapshot: that is no change of
    // the user's.
    if (auto *section = dynamic_cast<TRovat *>(Element()); section && FContinuesToTwo && section->Alrovatok().size() == 1)
        section->ContinueAlrovat(section->Alrovatok().first());
}

void TtvSZMMembersChapter::AssignControls()
{
    TtvSZMTablePanel::AssignControls();
    TtvRepeatStripeContainer *members = Members();
    if (!members)
        return;
    // Runs before the callbacks are set below, so this first numbering is not reported as a
    // change.
    members->SorszámFrissítés();
    // The starting point from which StripesChanged() tells a removal from an addition.
    FRowCount = members->RowCount();
    members->SetOnStripesChanged([this](QObject *) { StripesChanged(); });
    members->SetOnSorszámUpdate([this](QObject *) {
        // The flag is cleared before the listener is called, so one removal is told once, even if
        // the listener causes another renumbering.
        if (std::exchange(FTellAfterRemoval, false))
            Tell(Members());
    });
    HookRows();
}

// The callbacks and connections go before the base class lets go of the controls, so taking the
// chapter apart is not reported as a change of members.
void TtvSZMMembersChapter::UnassignControls()
{
    if (TtvRepeatStripeContainer *members = Members()) {
        members->SetOnStripesChanged(nullptr);
        members->SetOnSorszámUpdate(nullptr);
    }
    for (const QMetaObject::Connection &hook : FHooks)
        disconnect(hook);
    FHooks.clear();
    TtvSZMTablePanel::UnassignControls();
}

// FContext turns null when the listener's object is destroyed, so FHasContext records whether one
// was given at all: no context means always tell, a lost one means never. The edits are hooked
// again because their connections were made with the previous context. A null handler leaves them
// unhooked.
void TtvSZMMembersChapter::SetTagChange(QObject *Context, TTagChange Handler)
{
    FContext = Context;
    FHasContext = Context != nullptr;
    FTagChange = std::move(Handler);
    HookRows();
}

// Sender is the edit whose text changed, or the container when rows came or went.
void TtvSZMMembersChapter::Tell(QObject *Sender)
{
    // A listener that is gone hears nothing.
    if (FTagChange && (FContext || !FHasContext))
        FTagChange(Sender);
}

// With three members and one deleted, the row count is 2 while the section still has 3 entries, so
// the flag is set and the number update tells the listener later. An added row, or a removal whose
// entry has already gone, is told at once.
void TtvSZMMembersChapter::StripesChanged()
{
    TtvRepeatStripeContainer *members = Members();
    // Done even when telling is put off, since new rows need their connections.
    HookRows();
    const bool removed = members->RowCount() < FRowCount;
    // Set before the comparison below, which needs the new count.
    FRowCount = members->RowCount();
    // A deleted row leaves before its entry does: the members are told once the entry
    // has gone too.
    if (TRovat *section = members->Rovat(); removed && section && section->Alrovatok().size() > FRowCount) {
        FTellAfterRemoval = true;
        return;
    }
    Tell(members);
}

void TtvSZMMembersChapter::HookRows()
{
    // One connection per edit, however often rows came and went.
    for (const QMetaObject::Connection &hook : FHooks)
        disconnect(hook);
    FHooks.clear();
    TtvRepeatStripeContainer *members = Members();
    if (!members)
        return;
    for (TtvRepeatRowBase *row : members->RepeatStripes()) {
        // Done here because rows are made and replaced over time, and this method runs after each
        // such change.
        if (!FNumbered)
            if (auto *number = DirectChild<TtvLabel>(row, u"tvLabel1"_s))
                number->hide();
        // Goes on to the next row instead of returning, so that numbers are hidden in all rows
        // even when nobody listens.
        if (!FTagChange || (FHasContext && !FContext))
            continue;
        // Qt drops a connection when its context object is destroyed; without a context, the
        // chapter takes that part.
        QObject *context = FHasContext ? FContext.data() : this;
        // A guarded pointer, as the row can be deleted while its edit's signal is still connected.
        // It is null for a row of another kind, and then only the listener is told.
        QPointer<TtvRepeatStripe> entryRow(qobject_cast<TtvRepeatStripe *>(row));
        for (const auto &[edit, path] : NameEditsOf(row)) {
            // Points to one of the path constants at the top, so it stays valid after the list of
            // pairs is gone.
            const char *bound = path;
            TtvEdit *source = edit;
            // While the element itself is setting the text, nothing is passed back to it. The
            // element must also name this very edit as its input control, so that an edit cannot
            // write into an element bound elsewhere.
            FHooks.push_back(connect(source, &QLineEdit::textChanged, context, [this, entryRow, source, bound] {
                // A text set from code reaches its element only after this signal: the
                // element takes it first, so that the listener reads the new name.
                if (!source->SettingXMLValue() && entryRow)
                    if (TtvNodeHandler *name = HandlerAt(entryRow->AlrovatNode(), QString::fromUtf8(bound));
                        name && name->XMLInputControl() == static_cast<ItvXMLInputControl *>(source))
                        name->XMLInputChanged();
                Tell(source);
            }));
        }
    }
}

// The last argument goes together with the list's Minimum: true where it is 2, false where it is
// 1.
TtvSZM_tagok_adatai_kft::TtvSZM_tagok_adatai_kft(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sTagokKft, QSize(666, 281), true)
{
}

TtvSZM_tagok_adatai_egysz_kft::TtvSZM_tagok_adatai_egysz_kft(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sTagokEgyszKft, QSize(666, 281), false)
{
}

TtvSZM_tagok_adatai_kkt::TtvSZM_tagok_adatai_kkt(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sTagokKkt, cMemberSize, true)
{
}

TtvSZM_tagok_adatai_zrt::TtvSZM_tagok_adatai_zrt(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sTagokZrt, cMemberSize, true)
{
}

// The second false hides the number that the shared Zrt row brings with it, as a single
// shareholder needs none.
TtvSZM_tagok_adatai_egysz_zrt::TtvSZM_tagok_adatai_egysz_zrt(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sTagokEgyszZrt, cMemberSize, false, false)
{
}

TtvSZM_tarsasag_beltagja_bt::TtvSZM_tarsasag_beltagja_bt(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sBeltagok, cMemberSize, true)
{
}

TtvSZM_tarsasag_kultagja_bt::TtvSZM_tarsasag_kultagja_bt(QWidget *AOwner)
    : TtvSZMMembersChapter(AOwner, sKultagok, cMemberSize, true)
{
}

// --- the sole proprietor

TtvSZM_tag_adatai_ec::TtvSZM_tag_adatai_ec(QWidget *AOwner)
    : TtvSZMTablePanel(AOwner, sTagEc, QSize(666, 124), &IsSZMElement<TEcTagAdatai>)
{
    // The register number's caption and edit follow the person's stripe.
    auto *person = Control<TtvSZM_nev_an_cim>("tvSZM_nev_an_cim1");
    auto *caption = Control<TtvLabel>("tvLabel1");
    auto *number = Control<TtvEdit>("tvEdit1");
    if (person && caption && number) {
        // With the stripe at y 0 and 92 high, top is 98, the caption stands at 100 and the panel
        // becomes 98 + 22 + 4 = 124 high, just as the table and the size above state. A taller
        // stripe pushes everything down by the difference.
        const int top = person->y() + person->height() + 6;
        caption->move(caption->x(), top + 2);
        number->setGeometry(caption->x() + caption->width() + 6, top, number->width(), number->height());
        resize(width(), number->y() + number->height() + 4);
    }
}

void TtvSZM_tag_adatai_ec::SetTagChange(QObject *Context, TTagChange Handler)
{
    // Comes before the checks, so a null handler simply ends the listening, and a second call
    // replaces the first listener instead of adding one.
    disconnect(FHook);
    auto *person = Control<TtvSZM_nev_an_cim>("tvSZM_nev_an_cim1");
    if (!person || !Handler)
        return;
    TtvEdit *name = person->tvEdit1;
    FHook = connect(name, &QLineEdit::textChanged, Context ? Context : this, [this, name, Handler] {
        // The element is looked up at each change, so a later binding is followed. If any level is
        // missing, the handler is still called, but no element is updated first.
        auto *member = dynamic_cast<TEcTagAdatai *>(Element());
        TtvNodeHandler *bound = member && member->TermészetesSzemély && member->TermészetesSzemély->Személymutató
                                    ? member->TermészetesSzemély->Személymutató->Név
                                    : nullptr;
        if (!name->SettingXMLValue() && bound && bound->XMLInputControl() == static_cast<ItvXMLInputControl *>(name))
            bound->XMLInputChanged();
        Handler(name);
    });
}

// Chapters first, then row classes. The list is built on the first call, and the reference stays
// valid from then on.
const std::vector<TtvStripeClass> &SZMMemberClasses()
{
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_tagok_adatai_kft::StaticStripeClass(),
        TtvSZM_tagok_adatai_egysz_kft::StaticStripeClass(),
        TtvSZM_tagok_adatai_kkt::StaticStripeClass(),
        TtvSZM_tagok_adatai_zrt::StaticStripeClass(),
        TtvSZM_tagok_adatai_egysz_zrt::StaticStripeClass(),
        TtvSZM_tarsasag_beltagja_bt::StaticStripeClass(),
        TtvSZM_tarsasag_kultagja_bt::StaticStripeClass(),
        TtvSZM_tag_adatai_ec::StaticStripeClass(),
        TtvSZMRS_tag_egysz_kft::StaticStripeClass(),
        TtvSZMRS_tag_kkt::StaticStripeClass(),
        TtvSZMRS_tag_zrt::StaticStripeClass(),
        TtvSZMRS_tarsasag_beltagja_bt::StaticStripeClass(),
        TtvSZMRS_tarsasag_kultagja_bt::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

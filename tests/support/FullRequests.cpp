/*
 * Builds filled-in company registration requests for tests, saves them, and lists what still
 * complains in them. The general path starts from a new request, adds second entries and a second
 * attachment, gives each fillable field an ordered list of candidate values, writes the first, and
 * then swaps candidates for up to three rounds while the model's own State() drives the choice. A
 * second path writes one fixed change request with eight representatives by element path. Both
 * paths write through SetText, which notifies the handler of a change, so the model's reactions to
 * edits are part of the result. The candidate choice relies on lists gathered earlier in the same
 * run, so the order of the steps matters.
 */
#include "FullRequests.h"

#include "core/model/UDocUtilsPacking.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/VerString.h"
#include "core/model/Utv4Common.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/Utv4XMLGenerator.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4ElementTypesExtra.h"
#include "request/Utv4PersonTypes.h"
#include "request/Utv4Request.h"

#include <QDateTime>
#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QStringDecoder>

#include <functional>

namespace tv::test {

using namespace tv::request;
using namespace Qt::StringLiterals;

namespace {

// Shared by the birth date fields and the tax identifier made by TaxIdFor, so that the two agree
// wherever both are filled.
const QDate BirthDate(1980, 5, 12);

// A tax identification mark that encodes the birth date, with its check digit.
QString TaxIdFor(const QDate &Birth)
{
    // The number is 8, five digits of days since the start of 1867, a three-digit serial and a
    // check digit. BirthDate gives 41404 days.
    const qint64 days = QDate(1867, 1, 1).daysTo(Birth);
    // A remainder of 10 has no single digit, so the serial moves on. For BirthDate, 841404123 sums
    // to 109, remainder 10, and is rejected; 841404124 sums to 118, remainder 8, which gives
    // 8414041248.
    for (int serial = 123;; ++serial) {
        const QString head = u"8%1%2"_s.arg(days, 5, 10, QLatin1Char('0')).arg(serial, 3, 10, QLatin1Char('0'));
        int sum = 0;
        // Each digit is weighted by its position counted from 1, so the leading 8 counts once and
        // the last serial digit nine times.
        for (int i = 0; i < 9; ++i)
            sum += head[i].digitValue() * (i + 1);
        if (sum % 11 < 10)
            return head + QString::number(sum % 11);
    }
}

// A tax number: seven digits, the check digit, the VAT code and the county code.
QString TaxNumberFor(const QString &Seven)
{
    // The argument must hold at least seven digits, one for each weight; the loop reads exactly
    // that many.
    static constexpr int weights[7] = {9, 7, 3, 1, 9, 7, 3};
    int sum = 0;
    for (int i = 0; i < 7; ++i)
        sum += Seven[i].digitValue() * weights[i];
    // The check digit brings the weighted sum up to a multiple of ten, and the outer remainder
    // turns 10 into 0. For 1234567 the sum is 144, so the digit is 6 and the result is
    // 12345676241.
    return Seven + QString::number((10 - sum % 10) % 10) + u"241"_s;
}

// One value for each part of a segmented address. A null string means the part is to be empty, and
// SetAddress writes it as such instead of leaving the old text.
struct TAddress
{
    QString Ország, Irsz, Hely, Ker, Terület, Jelleg, Hsz, Épület, Lépcsőház, Szint, Ajtó;
};

// The postal codes of the four addresses differ, the last one being empty; CurrentAddress depends
// on this to tell which of them is in place.
const TAddress Hungarian{u"HU"_s, u"1055"_s, u"Budapest"_s, u"V."_s, u"Kossuth Lajos"_s, u"tér"_s, u"1"_s,
                         u"B"_s, u"2"_s, u"3"_s, u"12"_s};
// Leaves the country and the finer parts out, as an alternative for places where the fuller
// address draws complaints.
const TAddress HungarianPlain{QString(), u"6720"_s, u"Szeged"_s, QString(), u"Kárász"_s, u"utca"_s, u"5"_s,
                              QString(), QString(), QString(), QString()};
const TAddress Foreign{u"FR"_s, u"75008"_s, u"Paris"_s, QString(), u"Champs-Élysées"_s, u"avenue"_s, u"52"_s,
                       QString(), QString(), u"4"_s, u"7"_s};
// All parts are null, so applying it clears an address. It stands last in each candidate list and
// is what SettleGroup uses to empty a person.
const TAddress NoAddress;

// Writes a text and tells the handler about it. A null handler is ignored, so the result of At can
// be passed straight in, and an unchanged text causes no notification.
void SetText(TtvNodeHandler *Handler, const QString &Text)
{
    if (!Handler || Handler->XMLNode().Text() == Text)
        return;
    IXMLNode n = Handler->XMLNode();
    n.SetText(Text);
    // Changing the node alone does not go through the handler, so the notification has to follow
    // the write.
    Handler->ChildNodeChanged();
}

// Writes all eleven parts, the empty ones too, so nothing of a previously tried address is left
// behind.
void SetAddress(TTagoltCím *A, const TAddress &V)
{
    const std::pair<TtvNodeHandler *, const QString *> parts[] = {
        {A->Ország, &V.Ország}, {A->Irsz, &V.Irsz}, {A->Hely, &V.Hely}, {A->Kerület, &V.Ker},
        {A->Terület, &V.Terület}, {A->Jelleg, &V.Jelleg}, {A->Hsz, &V.Hsz}, {A->Épület, &V.Épület},
        {A->Lépcsőház, &V.Lépcsőház}, {A->Szint, &V.Szint}, {A->Ajtó, &V.Ajtó}};
    for (const auto &[h, text] : parts)
        SetText(h, *text);
}

// An error weighs as much as four warnings, so a candidate that trades one error for up to three
// warnings wins. States other than these two count as no complaint.
int Weight(TtvState State)
{
    switch (State) {
    case tvsError: return 4;
    case tvsWarning: return 1;
    default: return 0;
    }
}

// Fills one request in place. It borrows the file and its document, so it must not outlive them;
// the lists it gathers serve a single Run.
class TFiller
{
public:
    TFiller(TRequestFile &File) : F(File), Doc(File.Document.get()), Registration(File.Kind == dtRegistration) {}

    void Run()
    {
        // Entries and attachments are added first so that the handler list taken below contains
        // their fields too. AddAttachments also sets Attachments, which IsLeaf needs.
        ContinueSections();
        AddAttachments();
        const std::vector<TtvNodeHandler *> handlers = Doc->RegisteredNodes();
        // Maps each entry's number attribute to the entry's index, since Candidates sees only the
        // attribute's handler and has to know which number to write.
        for (TtvNodeHandler *h : handlers)
            if (auto *a = dynamic_cast<TAlrovat *>(h); a && a->Sorszám())
                Numbers.insert(a->Sorszám(), a->Index());
        for (TtvNodeHandler *h : handlers)
            if (auto *a = dynamic_cast<TTagoltCím *>(h))
                Addresses.append(a);
        // Address parts are written together by SetAddress. Recording them here keeps IsLeaf from
        // also treating each part as a field of its own with separate candidates.
        for (TTagoltCím *a : std::as_const(Addresses))
            for (TtvNodeHandler *p : std::initializer_list<TtvNodeHandler *>{a->Ország, a->Irsz, a->Hely, a->Kerület,
                                      a->Terület, a->Jelleg, a->Hsz, a->Épület, a->Lépcsőház, a->Szint, a->Ajtó})
                AddressParts.insert(p);
        // This comes after the parts are recorded, so the parts of a skipped address are still
        // known as such and stay empty.
        Addresses.removeIf([this](TTagoltCím *a) { return Skipped(a); });
        for (TtvNodeHandler *h : handlers)
            if (IsLeaf(h) && !Skipped(h)) {
                // Candidates are worked out once, before the field is written: a field that has
                // text but no default is left alone, so asking again after filling would give a
                // different answer.
                const QStringList values = Candidates(h);
                if (!values.isEmpty()) {
                    Leaves.append({h, values});
                    SetText(h, values.first());
                }
            }
        for (TTagoltCím *a : std::as_const(Addresses))
            SetAddress(a, AddressCandidates(a).first());
        // The state is asked for at the root after the first fill, before any scope is scored; the
        // later steps do the same after each change.
        F.Root->State();
        // Values that depend on each other (a choice filled twice, a tax identifier and a
        // birth date, a mandatory companion) settle in a few rounds: each value in turn takes
        // the first of its candidates that leaves its sub-entry with the fewest complaints.
        for (int round = 0; round < 3; ++round) {
            // The rounds end early once nothing changes. The bitwise or evaluates its right side
            // each time, so a change in one value does not stop the others from being settled.
            bool changed = false;
            // Groups go first because they write first candidates back or clear whole persons; the
            // address and field passes of the same round then settle the details.
            for (const IXMLNode &g : std::as_const(Groups))
                changed |= SettleGroup(g);
            for (TTagoltCím *a : std::as_const(Addresses))
                changed |= Settle(a, AddressCandidates(a).size(), [&](int i) { SetAddress(a, AddressCandidates(a)[i]); },
                                  [&] { return CurrentAddress(a); });
            // The current position is looked up by text. It is -1 when the text is none of the
            // candidates, which Settle then reports as a change.
            for (const auto &[h, values] : std::as_const(Leaves))
                changed |= Settle(h, values.size(), [&, h = h](int i) { SetText(h, values[i]); },
                                  [h = h, &values = values] { return int(values.indexOf(h->XMLNode().Text())); });
            if (!changed)
                break;
        }
        // Counted only after settling, when it is decided which attachments hold changes.
        CountAttachments();
        F.Root->State();
    }

private:
    // Tries each candidate; keeps the first with the lowest score of the value's sub-entry.
    bool Settle(TtvNodeHandler *H, qsizetype Count, const std::function<void(int)> &Apply,
                const std::function<int()> &Current)
    {
        TtvNodeHandler *scope = Scope(H);
        const int before = Current();
        // A scope without complaints is left as it is, so a value already accepted is not
        // exchanged for an earlier candidate. With fewer than two candidates there is nothing to
        // choose.
        if (Score(scope) == 0 || Count < 2)
            return false;
        int best = -1, bestScore = 0;
        for (int i = 0; i < Count; ++i) {
            Apply(i);
            F.Root->State();
            const int s = Score(scope);
            // The strict comparison lets the earlier candidate win a tie: scores of 4, 1 and 1
            // choose the second. The order of a candidate list is therefore its order of
            // preference.
            if (best < 0 || s < bestScore) {
                best = i;
                bestScore = s;
            }
        }
        // The loop leaves the last candidate in place, so the best one has to be written again.
        Apply(best);
        F.Root->State();
        return best != before;
    }

    // Tells whether N is Top or lies under it, by climbing the element parents.
    static bool Below(IXMLNode N, const IXMLNode &Top)
    {
        for (; N && N.NodeType() == ntElement; N = N.ParentNode())
            if (N == Top)
                return true;
        return false;
    }

    // A person beside a firm stays only where the sub-entry wants both.
    bool SettleGroup(const IXMLNode &Top)
    {
        QList<std::pair<TtvNodeHandler *, QString>> leaves;
        // Takes the first candidate of each field, not its current text, so every trial of the
        // filled person starts from the same values.
        for (const auto &[h, values] : std::as_const(Leaves))
            if (Below(h->XMLNode(), Top))
                leaves.append({h, values.first()});
        QList<TTagoltCím *> addresses;
        for (TTagoltCím *a : std::as_const(Addresses))
            if (Below(a->XMLNode(), Top))
                addresses.append(a);
        // Returning here also protects the scope lookup below, which reads the first field of the
        // list.
        if (leaves.isEmpty())
            return false;
        TtvNodeHandler *scope = Scope(leaves.first().first);
        // The first field stands for the whole person when judging whether it was filled before
        // this call.
        const bool filled = !leaves.first().first->XMLNode().Text().isEmpty();
        const auto apply = [&](bool Fill) {
            for (const auto &[h, value] : std::as_const(leaves))
                SetText(h, Fill ? value : QString());
            for (TTagoltCím *a : std::as_const(addresses))
                SetAddress(a, Fill ? AddressCandidates(a).first() : NoAddress);
            F.Root->State();
            return Score(scope);
        };
        const int full = apply(true);
        const int empty = apply(false);
        // The person stays only if filling it lowers the score; on a tie it is cleared and the
        // firm stands alone.
        const bool fill = full < empty;
        // The empty trial ran last, so the chosen state has to be applied again in either case.
        apply(fill);
        return fill != filled;
    }

    // Finds which candidate an address now holds by postal code and country alone, or -1 if it
    // matches none. A new address constant must differ from the others in one of these two.
    int CurrentAddress(TTagoltCím *A)
    {
        const QList<TAddress> list = AddressCandidates(A);
        for (int i = 0; i < list.size(); ++i)
            if (A->Irsz->XMLNode().Text() == list[i].Irsz && A->Ország->XMLNode().Text() == list[i].Ország)
                return i;
        return -1;
    }

    // The nearest sub-entry above the handler, else the part of the data sheet it is in.
    TtvNodeHandler *Scope(TtvNodeHandler *H)
    {
        // The chain is built from the top down, leaving out the request itself. For Adatlap,
        // JogiKépviselőAdatai and Név below the request it yields JogiKépviselőAdatai, so that a
        // value is judged by its own part and not by the whole sheet.
        QList<TtvNodeHandler *> chain;
        for (TtvNodeHandler *p = H; p && p != F.Request; p = p->ParentNode()) {
            if (dynamic_cast<TAlrovat *>(p))
                return p;
            chain.prepend(p);
        }
        // Without a second level the top part is used, and for the request's own handler the
        // request itself.
        return chain.size() >= 2 ? chain[1] : (chain.isEmpty() ? F.Request : chain[0]);
    }

    // The complaints that reach the scope: down through what complains to where each
    // starts. A mandatory part of something left untouched complains to nobody.
    int Score(TtvNodeHandler *Scope)
    {
        std::function<int(TtvNodeHandler *)> walk = [&](TtvNodeHandler *h) {
            // A handler without a complaint ends the walk, so complaints underneath that it does
            // not pass on are not counted.
            const int own = Weight(h->State());
            if (own == 0)
                return 0;
            int below = 0;
            const IXMLNode n = h->XMLNode();
            if (n.NodeType() == ntElement) {
                const IXMLNodeList attributes = n.AttributeNodes();
                for (int i = 0; i < attributes.Count(); ++i)
                    if (TtvNodeHandler *a = Doc->GetHandler(attributes[i]))
                        below += walk(a);
                for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
                    if (c.NodeType() == ntElement)
                        if (TtvNodeHandler *ch = Doc->GetHandler(c))
                            below += walk(ch);
            }
            // A container that complains because of its parts adds nothing of its own. An entry in
            // error with one part in error and one in warning scores 5, not 9; if no part
            // complains, its own weight counts.
            return below > 0 ? below : own;
        };
        return walk(Scope);
    }

    // Every section with sub-entries gets a second one.
    void ContinueSections()
    {
        // The sections are collected before any is continued, so the list of handlers is not
        // walked while new entries are being added to it.
        QList<TRovat *> sections;
        for (TtvNodeHandler *h : Doc->RegisteredNodes())
            if (auto *r = dynamic_cast<TRovat *>(h); r && !r->Alrovatok().isEmpty())
                sections.append(r);
        for (TRovat *r : std::as_const(sections))
            r->Alrovatok().last()->ContinueAlrovat();
    }

    // A second attachment after the first, as the attachment panel adds it.
    void AddAttachments()
    {
        // Only the first attachment list found is extended. Without one, Attachments stays null,
        // and the code that uses it checks for that.
        for (TtvNodeHandler *h : Doc->RegisteredNodes())
            if (auto *list = dynamic_cast<TMellékletek *>(h)) {
                Attachments = list;
                int pos = -1;
                new TMellékletNyelv(list, u"Melléklet"_s, pos);
                return;
            }
    }

    void CountAttachments()
    {
        if (!Attachments || !Attachments->MellékletekSzáma)
            return;
        int count = 0;
        // Only attachments whose handler reports a change are counted, so one left untouched does
        // not raise the number. IsLeaf keeps the count field out of the general filling for this
        // step to write.
        for (IXMLNode c = Attachments->XMLNode().FirstChild(); c; c = c.NextSibling())
            if (c.LocalName() == u"Melléklet"_s)
                if (TtvNodeHandler *h = Doc->GetHandler(c); h && h->Changed())
                    ++count;
        SetText(Attachments->MellékletekSzáma, QString::number(count));
    }

    // Looks at direct children only; Skipped uses it to recognise a parent that offers two
    // alternatives side by side.
    static bool HasChildElement(const IXMLNode &Parent, const QString &LocalName)
    {
        for (IXMLNode c = Parent.FirstChild(); c; c = c.NextSibling())
            if (c.NodeType() == ntElement && c.LocalName() == LocalName)
                return true;
        return false;
    }

    // What stays empty so that each structure is filled once and no choice twice: a
    // sub-entry's first entry holds a natural person living abroad with a delivery agent
    // (and the request's first minor's representatives), its second a firm, or a person
    // living in Hungary; an agent is a natural person.
    bool Skipped(TtvNodeHandler *H)
    {
        // An attribute starts with a null node, so neither loop below runs and attributes are
        // never skipped.
        const IXMLNode start = H->XMLNode().NodeType() == ntAttribute ? IXMLNode() : H->XMLNode();
        // The index is 0 outside any entry as well, which is why rules meant for a real first
        // entry also test inEntry.
        const int entry = EntryIndex(H);
        const bool inEntry = InEntry(H);
        bool nested = false; // inside an agent or a minor's representatives
        for (IXMLNode e = start; e && e.NodeType() == ntElement; e = e.ParentNode()) {
            const QString n = e.LocalName();
            if (n == u"KézbesítésiMegbízott"_s || n == u"KiskorúKépviselője"_s) {
                for (IXMLNode up = e.ParentNode(); up && up.NodeType() == ntElement; up = up.ParentNode())
                    if (up.LocalName() == u"KézbesítésiMegbízott"_s || up.LocalName() == u"KiskorúKépviselője"_s)
                        return true; // an agent of an agent or of a representative
                nested = true;
            }
        }
        // Every level from the node upwards is checked, so a field is skipped when any structure
        // around it is.
        for (IXMLNode e = start; e && e.NodeType() == ntElement; e = e.ParentNode()) {
            const QString n = e.LocalName();
            const IXMLNode p = e.ParentNode();
            if (!p || p.NodeType() != ntElement)
                break;
            const QString pn = p.LocalName();
            // Where a person and a firm are alternatives, the first entry drops the firm. In later
            // entries both are filled for now and the person is recorded in Groups, so that
            // SettleGroup can decide by score whether it stays.
            if (HasChildElement(p, u"TermészetesSzemély"_s) && HasChildElement(p, u"Cégmutató"_s)) {
                if (n == u"Cégmutató"_s && entry == 0)
                    return true;
                if (n == u"TermészetesSzemély"_s && entry != 0 && !Groups.contains(e))
                    Groups.append(e);
            }
            if (pn == u"KézbesítésiMegbízott"_s && n == u"CégAzonosító"_s)
                return true;
            // Only a first entry gets a delivery agent; outside the entries, and in later ones,
            // its whole branch stays empty.
            if (n == u"KézbesítésiMegbízott"_s && (entry != 0 || !inEntry))
                return true;
            if (n == u"KiskorúKépviselője"_s) {
                // The first such element met is remembered across calls and any other is skipped,
                // so the result depends on the order of calls: addresses first, then the fields in
                // handler order.
                if (FirstMinors.IsNull())
                    FirstMinors = e;
                if (FirstMinors != e)
                    return true;
            }
            if (HasChildElement(p, u"Lakóhely"_s) && HasChildElement(p, u"KülföldiLakóhely"_s)) {
                // Exactly one of the two homes is skipped. Only the first entry's own person takes
                // the foreign one; agents, representatives, later entries and people outside
                // entries take the Hungarian one.
                const bool abroad = inEntry && entry == 0 && !nested;
                if ((n == u"Lakóhely"_s && abroad) || (n == u"KülföldiLakóhely"_s && !abroad))
                    return true;
            }
        }
        return false;
    }

    // A person living abroad: the first entry's own person, not its agent's.
    bool LivesAbroad(TtvNodeHandler *H)
    {
        // Follows the same rule as the choice of home in Skipped, so that the country candidates
        // fit the address; the two have to change together.
        if (!InEntry(H) || EntryIndex(H) != 0)
            return false;
        for (IXMLNode e = H->XMLNode(); e && e.NodeType() == ntElement; e = e.ParentNode())
            if (e.LocalName() == u"KézbesítésiMegbízott"_s || e.LocalName() == u"KiskorúKépviselője"_s)
                return false;
        return true;
    }

    // Separates a handler in a first entry from one in no entry, since EntryIndex returns 0 for
    // both.
    bool InEntry(TtvNodeHandler *H)
    {
        for (TtvNodeHandler *p = H; p; p = p->ParentNode())
            if (dynamic_cast<TAlrovat *>(p))
                return true;
        return false;
    }

    // Picks the text-valued elements and attributes to be filled one by one. It relies on
    // AddressParts and Attachments, so Run sets both before asking.
    bool IsLeaf(TtvNodeHandler *H)
    {
        const IXMLNode n = H->XMLNode();
        if (!IsTextValueNode(n) || (n.NodeType() != ntElement && n.NodeType() != ntAttribute))
            return false;
        if (AddressParts.contains(H) || dynamic_cast<TCégformátólFüggőAdatok *>(H) || dynamic_cast<TRovat *>(H)
            || dynamic_cast<TAlrovat *>(H) || dynamic_cast<TTagoltCím *>(H))
            return false;
        if (Attachments && H == Attachments->MellékletekSzáma)
            return false;
        return true;
    }

    // Which sub-entry of its section the handler is in: 0 for the first.
    int EntryIndex(TtvNodeHandler *H)
    {
        for (TtvNodeHandler *p = H; p; p = p->ParentNode())
            if (auto *a = dynamic_cast<TAlrovat *>(p))
                return a->Index();
        return 0;
    }

    // Climbs from the parent, so the handler's own name does not count, and goes through handlers,
    // not XML nodes.
    bool Within(TtvNodeHandler *H, const QString &LocalName)
    {
        for (TtvNodeHandler *p = H->ParentNode(); p; p = p->ParentNode())
            if (p->XMLNode().NodeType() == ntElement && p->XMLNode().LocalName() == LocalName)
                return true;
        return false;
    }

    // The first address is the one written at the start and the rest are tried in order. The list
    // depends on the place and not on the current text, so an index stays valid between calls.
    QList<TAddress> AddressCandidates(TTagoltCím *A)
    {
        const QString place = A->ParentNode() ? A->ParentNode()->XMLNode().LocalName() : QString();
        // A place that allows no Hungarian address gets no Hungarian candidate, which saves trials
        // that could not be accepted.
        if (place.startsWith(u"Külföldi"_s) || !A->HUAllowed())
            return {Foreign, NoAddress};
        // A firm in a second entry has its seat abroad where it may.
        if (EntryIndex(A) == 1 && Within(A, u"Cégmutató"_s))
            return {Foreign, Hungarian, HungarianPlain, NoAddress};
        return {Hungarian, HungarianPlain, Foreign, NoAddress};
    }

    // An empty list leaves the field untouched, while an empty string in a list is a real
    // candidate that clears it. The checks run from special to general and the first match
    // decides, so a new rule must stand before the broader ones it overrides.
    QStringList Candidates(TtvNodeHandler *H)
    {
        const IXMLNode n = H->XMLNode();
        const QString name = n.LocalName();
        const int entry = EntryIndex(H);
        if (n.NodeType() == ntAttribute) {
            // Numbers count from 1 while indexes count from 0, so the second entry gets 2. In a
            // registration the numbers are left to what the request already holds.
            if (name == u"sorszám"_s)
                return Registration || !Numbers.contains(H) ? QStringList() : QStringList{QString::number(Numbers[H] + 1)};
            if (name == u"cégjegyzékszám"_s)
                return {u"0109123456"_s};
            return {};
        }
        // What the model wrote itself (the company form's name, a copy) stays as it is.
        if (H->DefaultValue().isEmpty() && !n.Text().isEmpty())
            return {};
        // Two attachments: the founding document in Hungarian, a specimen in English.
        if (IXMLNode p = n.ParentNode(); p && p.LocalName() == u"Melléklet"_s) {
            // The position is the number of preceding attachments under the same parent: 0 for the
            // first, 1 for the added one. The single candidate returned means Settle will not
            // change it.
            int index = 0;
            for (IXMLNode s = p.PreviousSibling(); s; s = s.PreviousSibling())
                index += s.NodeType() == ntElement && s.LocalName() == u"Melléklet"_s;
            if (name == u"Nyelv"_s)
                return {index == 0 ? u"magyar"_s : u"angol"_s};
            return {index == 0 ? u"Létesítő okirat"_s : u"Aláírási címpéldány"_s};
        }
        // The VAT declaration: general rules, a community tax number, cash accounting; the
        // other boxes exclude or need one another.
        // A direct commercial representation (form 11) may only exclude VAT; a water
        // management association (15) may choose neither the payment mode nor the exemption,
        // so it excludes VAT and asks for a community tax number.
        if (IXMLNode p = n.ParentNode(); p && p.LocalName() == u"ÁfaNyilatkozat"_s && F.FirmTypeID == 11)
            return name == u"a-pont"_s ? QStringList{u"1"_s} : QStringList();
        if (IXMLNode p = n.ParentNode(); p && p.LocalName() == u"ÁfaNyilatkozat"_s && F.FirmTypeID == 15)
            return name == u"a-pont"_s     ? QStringList{u"1"_s}
                   : name == u"e-pont-8"_s ? QStringList{u"true"_s}
                                           : QStringList();
        // The two form-specific cases above have to come before this one, which would otherwise
        // fill boxes they leave alone. Here the first box starts empty and is tried as 1 only if
        // complaints remain.
        if (IXMLNode p = n.ParentNode(); p && p.LocalName() == u"ÁfaNyilatkozat"_s)
            return name == u"a-pont"_s ? QStringList{QString(), u"1"_s}
                   : QStringList{u"b-pont-1"_s, u"e-pont-8"_s, u"f-pont-penzforgalom"_s}.contains(name)
                       ? QStringList{u"true"_s, QString()}
                       : QStringList();
        // Five different names to reserve, the first preferred.
        if (IXMLNode p = n.ParentNode(); p && p.LocalName() == u"Névfoglalás"_s) {
            static const char16_t *const names[] = {u"Minta Kereskedelmi", u"Példa Szolgáltató", u"Alfa Fejlesztő",
                                                   u"Béta Tanácsadó", u"Gamma Építő"};
            // The position among the reservations picks the stem, wrapping round after five. The
            // first gives the short name Minta Kft. and the long name Minta Kereskedelmi Korlátolt
            // Felelősségű Társaság.
            int index = 0;
            for (IXMLNode s = p.PreviousSibling(); s; s = s.PreviousSibling())
                index += s.NodeType() == ntElement && s.LocalName() == u"Névfoglalás"_s;
            const QString stem = QString::fromUtf16(names[index % 5]);
            return {name == u"RövidNév"_s ? stem.section(u' ', 0, 0) + u" Kft."_s
                                          : stem + u" Korlátolt Felelősségű Társaság"_s};
        }
        // A constant of the form (a title, a number) stays as it is.
        if (H->Mandatory() && !H->DefaultValue().isEmpty() && n.Text() == H->DefaultValue()
            && !QStringList{u"nem"_s, u"igen"_s, u"false"_s, u"true"_s}.contains(H->DefaultValue()))
            return {};
        // For yes or no fields the opposite of the default comes first, so the filled request
        // departs from an untouched one; the default remains as the fallback. The check above
        // exempts these four values for that reason.
        const QString def = H->DefaultValue();
        // The simplified procedure of the model contract refuses much of what is filled.
        if (name == u"Szerződésminta"_s)
            return {def};
        if (def == u"nem"_s)
            return {u"igen"_s, u"nem"_s};
        if (def == u"igen"_s)
            return {u"nem"_s, u"igen"_s};
        if (def == u"false"_s)
            return {u"true"_s, u"false"_s};
        if (def == u"true"_s)
            return {u"false"_s, u"true"_s};

        if (dynamic_cast<TVáltozásIdőpontja *>(H))
            return Registration ? QStringList() : QStringList{u"2025-06-30"_s, QString()};
        if (dynamic_cast<request::TDátum *>(H)) {
            // Must match the date behind the tax identifier; other dates offer one past and one
            // distant day, for fields that complain about the first.
            if (name == u"SzületésiIdő"_s)
                return {BirthDate.toString(Qt::ISODate), QString()};
            return {u"2024-03-15"_s, u"2030-12-31"_s, QString()};
        }
        if (dynamic_cast<TAdóazonosítóJel *>(H))
            return {TaxIdFor(BirthDate), QString()};
        // The empty string comes first, so a foreign identifier is filled only where it lowers the
        // score; the domestic one above has the opposite preference.
        if (dynamic_cast<TKülföldiAdóazonosítóJel *>(H))
            return {QString(), u"FR1234567890"_s};
        if (dynamic_cast<TAdószám *>(H))
            return {TaxNumberFor(u"1234567"_s), QString()};
        if (dynamic_cast<TKülföldiAdószám *>(H))
            return {QString(), u"FR40303265045"_s};
        if (dynamic_cast<TCégjegyzékszám2 *>(H))
            return {u"0109123456"_s, QString()};
        if (dynamic_cast<TCégbíróságiHatározatSzáma *>(H))
            return {u"0100123456"_s, QString()};
        if (dynamic_cast<TJelzőszám *>(H))
            return {u"01"_s, QString()};
        if (dynamic_cast<TPénznem *>(H))
            return {u"HUF"_s, u"EUR"_s, QString()};
        if (auto *c = dynamic_cast<TOrszág *>(H); c && !c->HUAllowed())
            return {u"FR"_s, QString()};
        // A person living abroad is offered France first, in line with the foreign home chosen in
        // Skipped; elsewhere Hungary leads.
        if (dynamic_cast<TOrszág *>(H))
            return LivesAbroad(H) && Within(H, u"Személymutató"_s) ? QStringList{u"FR"_s, u"HU"_s, QString()}
                                                                  : QStringList{u"HU"_s, u"FR"_s, QString()};
        if (dynamic_cast<TEmailCím *>(H))
            return {u"iroda@minta.hu"_s, QString()};
        if (dynamic_cast<TEUID *>(H))
            return {u"HUOCCSZ.01-09-123456"_s, QString()};
        if (dynamic_cast<TEgyéniVállalkozóiNyilvántartásiSzám *>(H))
            return {u"54321"_s, QString()};
        if (dynamic_cast<TSzavazatiJogTerjedelme *>(H))
            return {u"50"_s, QString()};

        // Built once, on the first call to get this far. A leading empty string means the field
        // stays blank unless a value lowers the score, as with the functions of which only one is
        // wanted.
        static const QHash<QString, QStringList> byName = {
            {u"AnyjaNeve"_s, {u"Szabó Mária"_s}},
            // One function of three.
            {u"VezetőTisztségviselő"_s, {u"ügyvezető"_s}},
            {u"Tisztségviselő"_s, {QString(), u"cégvezető"_s}},
            {u"Tisztség"_s, {QString(), u"tag"_s}},
            {u"Telefon"_s, {u"+36 1 234 5678"_s}},
            {u"KamaraiAzonosítóSzám"_s, {u"36061234"_s}},
            {u"MunkáltatóNeve"_s, {u"Minta Ügyvédi Iroda"_s}},
            {u"Összeg"_s, {u"3000000"_s}},
            {u"Névérték"_s, {u"10000"_s}},
            {u"Darab"_s, {u"300"_s}},
            {u"IlletékÖsszeg"_s, {u"50000"_s}},
            {u"KftJegyzettTőke"_s, {u"3000000"_s}},
            {u"Nyelv"_s, {u"en"_s}},
            {u"CégiratNyelve"_s, {u"en"_s}},
            {u"Megnevezés"_s, {u"Létesítő okirat"_s}},
            {u"TEÁOR25"_s, {u"6210"_s}},
            {u"TevékenységiKörMegnevezés"_s, {u"Számítógépes programozás"_s}},
            {u"Főtevékenység"_s, {u"true"_s, u"false"_s}},
            {u"MérlegfordulónapHónap"_s, {u"12"_s}},
            {u"MérlegfordulónapNap"_s, {u"31"_s}},
            {u"RövidNév"_s, {u"Minta Kft."_s}},
            {u"Számjel"_s, {u"A"_s}},
            {u"Sorozatszám"_s, {u"1"_s}},
            // A firm is known by its registration number alone.
            {u"KülföldiNyilvántartásiSzám"_s, {QString(), u"RCS 123 456 789"_s}},
            {u"NyilvántartásiSzám"_s, {QString(), u"12345"_s}},
            {u"KülföldiNyilvántartóHatóságNeve"_s, {QString(), u"Registre du commerce de Paris"_s}},
            {u"BíróságNeve"_s, {u"Fővárosi Törvényszék Cégbírósága"_s}},
            {u"KormányhatározatSzáma"_s, {u"1234/2024. (III. 15.) Korm. határozat"_s}},
            {u"E-mail"_s, {u"iroda@minta.hu"_s}},
            {u"ElektronikusKézbesítésiCím"_s, {u"iroda@minta.hu"_s}},
        };
        QStringList values = byName.value(name);
        // Names not in the table end up here. Unknown fields try a text made from their name, then
        // true, then 1, so that text, boolean and numeric fields each have a chance of being
        // accepted.
        if (values.isEmpty()) {
            if (name == u"Név"_s)
                values = Within(H, u"Személymutató"_s) || Within(H, u"KépviselőAdatai"_s)
                             || Within(H, u"JogiKépviselőAdatai"_s)
                             ? QStringList{entry == 1 ? u"Nagy Péter"_s : u"Kovács Anna"_s}
                             : QStringList{entry == 1 ? u"Második Minta Kft."_s : u"Minta Kereskedelmi Kft."_s};
            else if (name.startsWith(u"Nincs"_s))
                return {QString(), u"true"_s};
            else
                values = {u"Minta %1"_s.arg(name), u"true"_s, u"1"_s};
        }
        // Clearing the field is the last resort. In lists that already begin with an empty string
        // this second one can never win, because ties go to the earlier candidate.
        values.append(QString());
        return values;
    }

    TRequestFile &F;
    // Not owned; the request file holds the document.
    TtvDocument *Doc;
    bool Registration;
    TMellékletek *Attachments = nullptr;
    QList<TTagoltCím *> Addresses;
    QSet<TtvNodeHandler *> AddressParts;
    // Null until Skipped meets the first representatives of a minor.
    IXMLNode FirstMinors;
    QHash<TtvNodeHandler *, int> Numbers; // a sub-entry's number attribute: its index
    QList<IXMLNode> Groups;               // a second entry's person beside its firm
    // The fields to fill in handler order, each with its candidates; complete before the settling
    // rounds begin.
    QList<std::pair<TtvNodeHandler *, QStringList>> Leaves;
};

} // namespace

// One reservation without a company form, then a registration and a change for every form up to
// MaxFirmTypeID. Form numbers are padded to two digits, as in registration-07.
QList<TFullRequestKind> FullRequestKinds()
{
    QList<TFullRequestKind> kinds{{dtReservation, 0, u"reservation"_s}};
    for (int form = 1; form <= int(MaxFirmTypeID); ++form) {
        kinds.append({dtRegistration, TFirmTypeID(form), u"registration-%1"_s.arg(form, 2, 10, QLatin1Char('0'))});
        kinds.append({dtChange, TFirmTypeID(form), u"change-%1"_s.arg(form, 2, 10, QLatin1Char('0'))});
    }
    return kinds;
}

// The filler is a temporary that works on the file only during Run; the caller receives sole
// ownership.
std::unique_ptr<TRequestFile> FullRequest(const TFullRequestKind &Kind)
{
    auto file = NewRequest(Kind.Kind, Kind.FirmTypeID);
    TFiller(*file).Run();
    return file;
}

namespace {

// The handler of the element reached from Base by local names ("A/B/C"); null when absent.
TtvNodeHandler *At(TtvDocument *Doc, TtvNodeHandler *Base, const QString &Path)
{
    // Base is dereferenced at once and must not be null. At each step the first child element with
    // the name is taken, so later siblings of the same name cannot be reached by a path.
    IXMLNode n = Base->XMLNode();
    for (const QString &name : Path.split(u'/')) {
        IXMLNode next;
        for (IXMLNode c = n.FirstChild(); c && !next; c = c.NextSibling())
            if (c.NodeType() == ntElement && c.LocalName() == name)
                next = c;
        if (!next)
            return nullptr;
        n = next;
    }
    return Doc->GetHandler(n);
}

// The tax identifier is derived from the given birth date, so the two always match. Only the home
// selected by Abroad is written; the other is left as it was.
void FillPerson(TtvDocument *Doc, TtvNodeHandler *Person, const QString &Name, const QDate &Birth, bool Abroad)
{
    SetText(At(Doc, Person, u"Név"_s), Name);
    SetText(At(Doc, Person, u"SzületésiIdő"_s), Birth.toString(Qt::ISODate));
    SetText(At(Doc, Person, u"AnyjaNeve"_s), u"Szabó Mária"_s);
    SetText(At(Doc, Person, u"AdóazonosítóJel"_s), TaxIdFor(Birth));
    if (Abroad) {
        // The cast of a null handler gives null, so a person without this address is passed over
        // quietly.
        if (auto *a = dynamic_cast<TTagoltCím *>(At(Doc, Person, u"KülföldiLakóhely/TagoltCím"_s)))
            SetAddress(a, Foreign);
    } else if (auto *a = dynamic_cast<TTagoltCím *>(At(Doc, Person, u"Lakóhely/TagoltCím"_s))) {
        SetAddress(a, Hungarian);
    }
}

} // namespace

// Writes fixed values without candidates or scoring, so the result does not depend on how
// complaints are weighed. Elements that At does not find as a final target are passed over by
// SetText.
std::unique_ptr<TRequestFile> RepresentativesRequest()
{
    auto file = NewRequest(dtChange, 7);
    TtvDocument *doc = file->Document.get();
    SetText(file->Request->GetAttribute(u"cégjegyzékszám"_s), u"0109123456"_s);
    // The data sheet: the company and its legal representative.
    TtvNodeHandler *sheet = At(doc, file->Request, u"Adatlap"_s);
    SetText(At(doc, sheet, u"Név"_s), u"Minta Kereskedelmi Kft."_s);
    if (auto *a = dynamic_cast<TTagoltCím *>(At(doc, sheet, u"TagoltCím"_s)))
        SetAddress(a, Hungarian);
    TtvNodeHandler *lawyer = At(doc, sheet, u"JogiKépviselőAdatai"_s);
    SetText(At(doc, lawyer, u"Név"_s), u"Dr. Minta Anna"_s);
    if (auto *a = dynamic_cast<TTagoltCím *>(At(doc, lawyer, u"TagoltCím"_s)))
        SetAddress(a, HungarianPlain);
    SetText(At(doc, lawyer, u"E-mail"_s), u"anna@minta.hu"_s);
    SetText(At(doc, lawyer, u"KamaraiAzonosítóSzám"_s), u"36061234"_s);
    TRovat *section = nullptr;
    for (TtvNodeHandler *h : doc->RegisteredNodes())
        if (auto *r = dynamic_cast<TRovat *>(h); r && r->XMLNode().LocalName() == u"KépviseletreJogosultak"_s)
            section = r;
    if (!section)
        throw Exception(u"Nincs 13. rovat."_s);
    // Continuing the last entry adds one at a time until there are eight. The section must already
    // have at least one entry to continue.
    while (section->Alrovatok().size() < 8)
        section->Alrovatok().last()->ContinueAlrovat();
    static const char16_t *const names[] = {u"Kovács Anna", u"Nagy Péter", u"Tóth Éva", u"Szabó Gábor",
                                           u"Horváth Judit", u"Varga Márton", u"Kiss Zsófia", u"Molnár Ádám"};
    for (int i = 0; i < 8; ++i) {
        // Months run from 3 to 10 and days from 10 to 17, so every date is valid, and the
        // differing birth dates give each person a tax identifier of their own.
        TAlrovat *entry = section->Alrovatok()[i];
        SetText(entry->Sorszám(), QString::number(i + 1));
        SetText(At(doc, entry, u"Tisztség/VezetőTisztségviselő"_s), u"ügyvezető"_s);
        SetText(At(doc, entry, u"KépviseletMódja"_s), u"önálló"_s);
        TtvNodeHandler *person = At(doc, entry, u"TermészetesSzemély/Személymutató"_s);
        FillPerson(doc, person, QString::fromUtf16(names[i]), QDate(1970 + i, 3 + i, 10 + i), i == 5);
        // Only the sixth person, Varga Márton, lives abroad, and so only that entry names a
        // delivery agent, who has a Hungarian home.
        if (i == 5)
            FillPerson(doc, At(doc, entry, u"TermészetesSzemély/KézbesítésiMegbízott/Személymutató"_s),
                       u"Fekete Lajos"_s, QDate(1965, 11, 2), false);
        SetText(At(doc, entry, u"Jogviszony/Kezdete"_s), u"2024-03-15"_s);
        SetText(At(doc, entry, u"VáltozásIdőpontja"_s), u"2025-06-30"_s);
    }
    file->Root->State();
    return file;
}

// Replaces the history of the file passed in, so the caller's object is changed as well as
// written.
void SaveFullRequest(TRequestFile &File, const QString &FileName)
{
    IXMLDocument clean = ExportRequest(File);
    // A fixed time instead of the clock keeps the history lines the same from run to run, as long
    // as the program version is the same.
    const QDateTime at(QDate(2026, 1, 5), QTime(10, 0));
    File.History.clear();
    AddHistoryLine(u"Dokumentum létrehozva: "_s + ProgramFileVersion(), File.History, at);
    AddHistoryLine(HistorySavedText(), File.History, at);
    WriteRequest(File, clean, FileName, EncodeFileInfoText({QString(), QString(), QString()}));
}

// Returns one line per complaint: the element path, E or W, the message and the text in brackets;
// attributes appear after an @ and without their text. An empty list means nothing under the root
// reached a warning.
QStringList OpenStates(TRequestFile &File)
{
    // Down from the root through what complains, to where the complaint starts.
    QStringList lines;
    TtvDocument *doc = File.Document.get();
    std::function<void(const IXMLNode &, const QString &)> walk = [&](const IXMLNode &n, const QString &path) {
        TtvNodeHandler *h = doc->GetHandler(n);
        // Relies on the order of the states: those below a warning end the walk. An element
        // without a handler is walked through, unlike in Score, but gets no line of its own.
        if (h && h->State() < tvsWarning)
            return;
        const QString here = path + u'/' + n.LocalName();
        bool deeper = false;
        if (n.NodeType() == ntElement) {
            const IXMLNodeList attributes = n.AttributeNodes();
            for (int i = 0; i < attributes.Count(); ++i)
                if (TtvNodeHandler *a = doc->GetHandler(attributes[i]); a && a->State() >= tvsWarning) {
                    deeper = true;
                    lines << u"%1/@%2 %3 %4"_s.arg(here, attributes[i].LocalName(), a->State() == tvsError ? u"E"_s : u"W"_s,
                                                   a->StateString());
                }
            for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
                if (c.NodeType() == ntElement)
                    if (TtvNodeHandler *ch = doc->GetHandler(c); !ch || ch->State() >= tvsWarning) {
                        const qsizetype before = lines.size();
                        walk(c, here);
                        // Counts as deeper only if the child actually added a line; otherwise the
                        // complaint would be lost between an element that defers to its children
                        // and children that report nothing.
                        deeper |= lines.size() > before;
                    }
        }
        // Containers that complain only because of something below are left out, so each line
        // names the place where a complaint starts. Line breaks in the message become spaces to
        // keep one complaint on one line.
        if (!deeper && h)
            lines << u"%1 %2 %3 [%4]"_s.arg(here, h->State() == tvsError ? u"E"_s : u"W"_s,
                                            QString(h->StateString()).replace(u"\r\n"_s, u" "_s),
                                            IsTextValueNode(n) ? n.Text() : QString());
    };
    File.Root->State();
    walk(File.Root->XMLNode(), QString());
    return lines;
}

} // namespace tv::test

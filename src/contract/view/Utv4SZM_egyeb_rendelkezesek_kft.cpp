/*
 * Builds the closing chapter of the Kft contracts from two row tables, and the block of signature
 * lines that sits inside it. The lines come from the XML of the members: SZMSignatoryLines turns
 * the member entries into strings, and the block's UpdateChildren adds or removes stripes until
 * they match. Both a new data handler and a new minimum count lead to UpdateChildren, so the lines
 * are recomputed after either change.
 */
#include "contract/view/Utv4SZM_egyeb_rendelkezesek_kft.h"

#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMFont.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "platform/xml/XMLDoc.h"

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

using K = TtvPanelControl;

// The first element child of Node named Name (by local name), or a null node.
IXMLNode Child(const IXMLNode &Node, const QString &Name)
{
    // A null Node starts the loop with a null node, so the loop does not run and the result is
    // null too. Text and comments between the elements are passed over.
    for (IXMLNode c = Node ? Node.FirstChild() : IXMLNode(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement && c.LocalName() == Name)
            return c;
    return IXMLNode();
}

// Follows the names down one level at a time. Once a step is missing, Child keeps returning a null
// node for the names that remain, so callers need no check between the steps.
IXMLNode Path(IXMLNode Node, std::initializer_list<const char16_t *> Names)
{
    for (const char16_t *name : Names)
        Node = Child(Node, QString::fromUtf16(name));
    return Node;
}

// The group name is fixed, so this helper fits only tables that also have a row for
// tvCheckTextGroup1, as the publication rows do.
constexpr TtvPanelRow Choice(const char *Name, const char *Caption, const char *Value, QRect Geometry)
{
    return SZMChoice(Name, "tvCheckTextGroup1", Caption, Value, Geometry, 0);
}

const QString cDots(140, u'.');

// Date, signatures and counter-signature, from Top on.
#define TV_CLOSING_ROWS(Signing, Top)                                                                        \
    SZMLabel("tvLabel20", "Kelt:", QRect(0, Top, 0, 18)),                                                     \
        {.Kind = K::Edit, .ObjectName = "tvEdit7", .Geometry = QRect(44, Top - 2, 360, 22), .Path = "Kelt"}, \
        SZMInfo("tvInfo3", "Keltezés a hely és dátum megadásával. ", QRect(410, Top, 0, 16)),                    \
        SZMLabel("tvLabel21", Signing, QRect(0, Top + 30, 0, 18)),                                                \
        {.Kind = K::Stripe, .ObjectName = "tvSZM_alairo_kft1", .Geometry = QRect(0, Top + 50, 616, 80),      \
         .StripeClass = TtvSZM_alairo_kft::StaticStripeClass()},                                             \
        SZMLabel("tvLabel22", "Okirati ellenjegyzés/közjegyzői okirat elemei:", QRect(0, Top + 140, 0, 18)),      \
        {.Kind = K::Memo, .ObjectName = "tvMemo1", .Geometry = QRect(0, Top + 160, 650, 60), .Path = "Ellenjegyezte"}

// The opening clause shared by both contracts. Its lowest choice ends at 42 + 18 = 60, and the
// clauses that follow it in both tables start at 66. The caption of a choice is the full sentence,
// while its value is only the part that is stored.
#define TV_PUBLICATION_ROWS                                                                                  \
    SZMLabel("tvlblClause1", "1. ", QRect(0, 0, 16, 18)),                                                         \
        SZMText("tvLabel1",                                                                                     \
             "Azokban az esetekben, amikor a Polgári Törvénykönyvről szóló 2013. évi V. törvény (Ptk.) a "    \
             "társaságot kötelezi arra, hogy közleményt tegyen közzé, a társaság e kötelezettségének ",      \
             QRect(16, 0, 610, 18)),                                                                         \
        SZMInfo("tvInfo1", "Valamelyik pont jelölendő ", QRect(630, 0, 0, 16)),                                 \
        {.Kind = K::CheckTextGroup, .ObjectName = "tvCheckTextGroup1", .Geometry = QRect(),                  \
         .Path = "KözzétételMódja/Érték", .TxtUnchecked = "", .Factory = &MakeCheckTextGroupRow},            \
        Choice("tvCheckBox1", "a Cégközlönyben tesz eleget. ", "a Cégközlönyben", QRect(36, 22, 590, 18)),   \
        Choice("tvCheckBox2", "a társaság honlapján tesz eleget. ", "a társaság honlapján",                  \
               QRect(36, 42, 300, 18)),                                                                      \
        SZMInfo("tvInfo2", "E pont választása esetén a cégjegyzéknek \ntartalmaznia kell a társaság honlapjának címét. ", \
             QRect(340, 42, 0, 16))

// With Top at 120 the date label is at 120 and its edit at 118. The signature block runs from 170
// to 250 and the counter-signature memo from 280 to 340.
const TtvPanelRow sKft[] = {
    TV_PUBLICATION_ROWS,
    SZMLabel("tvlblClause2", "2. ", QRect(0, 66, 16, 18)),
    SZMText("tvLabel2",
         "Egyszemélyes társaság jön létre, ha egy többszemélyes korlátolt felelősségű társaság valamennyi "
         "üzletrészét ugyanaz a tag szerzi meg. A társaság egyszemélyessé válásától kezdődően az egyszemélyes "
         "társaságra vonatkozó szabályok szerint működik, de társasági szerződés helyett akkor kell alapító okiratot "
         "készíteni, ha az egyszemélyessé válásától számított egy éven belül nem jelent be újabb tagot.",
         QRect(16, 66, 634, 18)),
    SZMLabel("tvlblClause3", "3. ", QRect(0, 90, 16, 18)),
    SZMText("tvLabel3", "A jelen társasági szerződésben nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni.",
         QRect(16, 90, 634, 18)),
    TV_CLOSING_ROWS("Tagok aláírása:", 120),
};

// This form has one clause less, so Top is 96 and every closing row sits 24 pixels higher than in
// the table above. Its second clause uses the object name tvLabel3, so the names do not follow the
// clause numbers.
const TtvPanelRow sEgyszKft[] = {
    TV_PUBLICATION_ROWS,
    SZMLabel("tvlblClause2", "2. ", QRect(0, 66, 16, 18)),
    SZMText("tvLabel3", "A jelen alapító okiratban nem szabályozott kérdésekben a Ptk. rendelkezéseit kell alkalmazni. ",
         QRect(16, 66, 634, 18)),
    TV_CLOSING_ROWS("Egyedüli tag aláírása: ", 96),
};

#undef TV_PUBLICATION_ROWS
#undef TV_CLOSING_ROWS

} // namespace

QStringList SZMSignatoryLines(const IXMLNode &Members)
{
    QStringList lines;
    for (IXMLNode m = Members ? Members.FirstChild() : IXMLNode(); m; m = m.NextSibling()) {
        // Elements other than "Alrovat" yield no line at all, unlike a member without a name, who
        // still gets an empty one.
        if (m.NodeType() != ntElement || m.LocalName() != u"Alrovat"_s)
            continue;
        // Trimming makes a name of spaces count as missing, which sends the member on to the firm
        // branch.
        QString line = Path(m, {u"TermészetesSzemély", u"Személymutató", u"Név"}).Text().trimmed();
        if (line.isEmpty()) {
            // If the member has no firm data either, this node is null, the name read from it
            // stays empty and so does the line.
            const IXMLNode firm = Path(m, {u"Cégmutató", u"CégAzonosító"});
            line = Child(firm, u"Név"_s).Text().trimmed();
            // A firm signs through its representative, when one is named.
            const QString representative =
                Path(firm, {u"KépviseletreJogosultak", u"KépviselőAdatai", u"Név"}).Text().trimmed();
            // The representative is added only to a firm name that is present. A firm "X Kft."
            // represented by "Y" gives "X Kft. képviseletében Y", and without a representative the
            // line is just "X Kft.".
            if (!line.isEmpty() && !representative.isEmpty())
                line += u" képviseletében "_s + representative;
        }
        // Blank lines are kept as well, so line i belongs to member i.
        lines.append(line);
    }
    return lines;
}

// --- a signature line

TtvSZMRS_alairo_kft::TtvSZMRS_alairo_kft(QWidget *AOwner) : TtvRepeatStripe(AOwner)
{
    resize(616, 80);
    auto *dots = new TtvLabel(this);
    dots->setObjectName(u"tvLabel1"_s);
    dots->setText(cDots);
    dots->setGeometry(40, 29, 560, 18);
    auto *caption = new TtvLabel(this);
    caption->setObjectName(u"tvLabel3"_s);
    caption->setText(u"Név "_s);
    caption->setGeometry(0, 55, 40, 18);
    auto *name = new TtvLabel(this);
    name->setObjectName(u"tvLabel2"_s);
    name->setGeometry(40, 55, 560, 18);
    // Done last, when the three labels already exist.
    ApplySZMFont(this);
}

void TtvSZMRS_alairo_kft::SetName(const QString &Name)
{
    if (auto *name = findChild<TtvLabel *>(u"tvLabel2"_s, Qt::FindDirectChildrenOnly))
        name->setText(Name);
}

QString TtvSZMRS_alairo_kft::Name() const
{
    auto *name = findChild<TtvLabel *>(u"tvLabel2"_s, Qt::FindDirectChildrenOnly);
    return name ? name->text() : QString();
}

// --- the block

TtvSZM_alairo_kft::TtvSZM_alairo_kft(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvSZM_alairo_kft"_s);
    resize(616, 80);
    tvRepeatStripeContainer1 = new TtvRepeatStripeContainer(this);
    tvRepeatStripeContainer1->setObjectName(u"tvRepeatStripeContainer1"_s);
    tvRepeatStripeContainer1->setGeometry(0, 0, 616, 80);
    // The number of lines follows the members and the minimum count, so the user gets no buttons
    // to add or remove any.
    tvRepeatStripeContainer1->SetButtonsVisible(false);
    tvRepeatStripeContainer1->SetMinimumStripeCount(0);
    // One line until the view hands over the members: more would push the panel's
    // controls before the panel has placed this block.
    tvRepeatStripeContainer1->SetFirstChild(new TtvSZMRS_alairo_kft());
}

void TtvSZM_alairo_kft::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    // The pointer has to be set before UpdateChildren, which reads it. A null or unsuitable Value
    // leaves it null, and the block then shows only blank lines.
    FCégformátólFüggőAdatok = dynamic_cast<TtvNodeHandler *>(Value);
    UpdateChildren(nullptr);
}

void TtvSZM_alairo_kft::SetMinimumCount(int Value)
{
    FMinimumCount = Value;
    UpdateChildren(nullptr);
}

void TtvSZM_alairo_kft::UpdateChildren(QObject *)
{
    // For example, with three members, a minimum of two and one stripe present, two stripes are
    // added and all three are named. With a single member the list is padded to two, and the
    // second line stays blank for a signature by hand.
    QStringList lines;
    if (TtvNodeHandler *data = FCégformátólFüggőAdatok)
        lines = SZMSignatoryLines(Child(data->XMLNode(), u"KftTagokAdatai"_s));
    while (lines.size() < FMinimumCount)
        lines.append(QString());
    TtvRepeatStripeContainer *rows = tvRepeatStripeContainer1;
    // Only the difference comes or goes.
    while (rows->RowCount() < lines.size())
        rows->ContinueStripe(rows->LastChild(), nullptr);
    // The last stripe is never removed, because the loop above needs it as the one to continue
    // from. With no members and a minimum of zero, one stripe therefore remains.
    while (rows->RowCount() > lines.size() && rows->RowCount() > 1)
        rows->RemoveSubStripe(rows->LastChild());
    // Every name is written again, since members may have been renamed or reordered without a
    // change in their number. For a stripe beyond the end of the list, value(i) gives an empty
    // string, which clears an old name.
    for (int i = 0; i < rows->RowCount(); ++i)
        if (auto *row = qobject_cast<TtvSZMRS_alairo_kft *>(rows->RepeatStripes().at(i)))
            row->SetName(lines.value(i));
}

QStringList TtvSZM_alairo_kft::Lines() const
{
    // Reads the names back from the stripes, so the result is what is displayed, including the
    // blank padding lines.
    QStringList lines;
    for (TtvRepeatRowBase *row : tvRepeatStripeContainer1->RepeatStripes())
        if (auto *line = qobject_cast<TtvSZMRS_alairo_kft *>(row))
            lines.append(line->Name());
    return lines;
}

// --- the closing panels

TtvSZMEgyebRendelkezesekKftBase::TtvSZMEgyebRendelkezesekKftBase(QWidget *AOwner, TtvPanelTable Rows, QSize Size)
    : TtvSZMTablePanel(AOwner, Rows, Size, &IsSZMElement<TZáróRendelkezések>)
{
}

TtvSZM_alairo_kft *TtvSZMEgyebRendelkezesekKftBase::Signatories() const
{
    // The name matches the stripe row in the closing part of both tables.
    return Control<TtvSZM_alairo_kft>("tvSZM_alairo_kft1");
}

TtvSZM_egyeb_rendelkezesek_kft::TtvSZM_egyeb_rendelkezesek_kft(QWidget *AOwner)
    : TtvSZMEgyebRendelkezesekKftBase(AOwner, sKft, QSize(666, 418))
{
}

TtvSZM_egyeb_rendelkezesek_egysz_kft::TtvSZM_egyeb_rendelkezesek_egysz_kft(QWidget *AOwner)
    : TtvSZMEgyebRendelkezesekKftBase(AOwner, sEgyszKft, QSize(666, 364))
{
}

const std::vector<TtvStripeClass> &SZMKftClosingClasses()
{
    // The block and its line are listed along with the two panels, because they are stripe classes
    // of their own.
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_egyeb_rendelkezesek_kft::StaticStripeClass(),
        TtvSZM_egyeb_rendelkezesek_egysz_kft::StaticStripeClass(),
        TtvSZM_alairo_kft::StaticStripeClass(),
        TtvSZMRS_alairo_kft::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

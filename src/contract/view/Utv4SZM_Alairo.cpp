/*
 * Builds the signature blocks from the names found in the company-form data. SetNodeHandler keeps
 * the data, and UpdateChildren reads the names from its XML, adds or removes rows until their
 * number fits, then writes one name into each block. Setting the handler or the minimum count
 * changes nothing on the paper by itself: the blocks follow at the next UpdateChildren.
 */
#include "contract/view/Utv4SZM_Alairo.h"

#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/USZMTablePanel.h"
#include "contract/view/Utv4SZM_egyeb_rendelkezesek_kft.h"
#include "core/editor/Utv4Label.h"
#include "platform/xml/XMLDoc.h"

#include <algorithm>

namespace tv::contract::view {

using namespace Qt::StringLiterals;

namespace {

#define TV_DOTS_20 "...................."

// The dotted line is 7 times 20, so 140 dots. tvLabel2 starts empty; SetName and Name find it by
// this object name, so the two must stay in step.
const TtvPanelRow sBlock[] = {
    SZMLabel("tvLabel10", "Név:", QRect(1, 55, 32, 18)),
    SZMLabel("tvLabel1", TV_DOTS_20 TV_DOTS_20 TV_DOTS_20 TV_DOTS_20 TV_DOTS_20 TV_DOTS_20 TV_DOTS_20,
             QRect(33, 29, 560, 18)),
    SZMLabel("tvLabel2", "", QRect(33, 55, 560, 18)),
};

#undef TV_DOTS_20

// The groups whose members sign, in the order they sign.
const char16_t *const sGroups[] = {u"KftTagokAdatai", u"BetétiTársaságBeltagja", u"BetétiTársaságKültagja",
                                   u"KözkeresetiTársaságTagjai", u"RészvényesekAdatai"};

// Gives the first child element with that local name. A null parent or an absent child gives a
// null node, so the caller can ask for each group without checking first.
IXMLNode Child(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node ? Node.FirstChild() : IXMLNode(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement && c.LocalName() == Name)
            return c;
    return IXMLNode();
}

} // namespace

// --- a block

TtvSZMRS_egyeb_rendelkezesek_alairo::TtvSZMRS_egyeb_rendelkezesek_alairo(QWidget *AOwner)
    : TtvSZMTableRow(AOwner, sBlock)
{
    resize(616, 80);
}

void TtvSZMRS_egyeb_rendelkezesek_alairo::SetName(const QString &Name)
{
    if (auto *name = findChild<TtvLabel *>(u"tvLabel2"_s, Qt::FindDirectChildrenOnly); name && name->text() != Name)
        name->setText(Name);
}

QString TtvSZMRS_egyeb_rendelkezesek_alairo::Name() const
{
    auto *name = findChild<TtvLabel *>(u"tvLabel2"_s, Qt::FindDirectChildrenOnly);
    return name ? name->text() : QString();
}

// --- the names

QStringList SZMSignatoryNames(const IXMLNode &CompanyFormData, int MinimumCount)
{
    QStringList names;
    // The largest entry count of a single group, unnamed entries included, whereas names gathers
    // the named entries of all groups.
    qsizetype largest = 0;
    for (const char16_t *group : sGroups) {
        // One line per entry, by the same rule as the Kft's own signatures; an entry
        // without a name is counted but signs no line of its own.
        const QStringList lines = SZMSignatoryLines(Child(CompanyFormData, QString::fromUtf16(group)));
        largest = std::max(largest, lines.size());
        for (const QString &line : lines)
            if (!line.isEmpty())
                names.append(line);
    }
    // With one named entry in the first group and three entries in the second, of which one is
    // named, names holds 2 and largest is 3; a MinimumCount of 2 then pads the list to 3. The loop
    // only adds: four names with a largest of 3 stay four.
    while (names.size() < std::max<qsizetype>(largest, MinimumCount))
        names.append(QString());
    return names;
}

// --- the panel

TtvSZM_Alairo::TtvSZM_Alairo(QWidget *AOwner) : TtvStripe(AOwner)
{
    setObjectName(u"tvSZM_Alairo"_s);
    resize(600, 80);
    tvRepeatStripeContainer1 = new TtvRepeatStripeContainer(this);
    tvRepeatStripeContainer1->setObjectName(u"tvRepeatStripeContainer1"_s);
    tvRepeatStripeContainer1->setGeometry(0, 0, 600, 80);
    QPalette pal = tvRepeatStripeContainer1->palette();
    pal.setColor(QPalette::Window, Qt::white);
    tvRepeatStripeContainer1->setPalette(pal);
    // The blocks follow the members: the user neither adds nor deletes one.
    tvRepeatStripeContainer1->SetButtonsVisible(false);
    auto *design = new TtvSZMRS_egyeb_rendelkezesek_alairo();
    design->setObjectName(u"tvSZMRS_egyeb_rendelkezesek_alairo1"_s);
    design->resize(598, 80);
    // This block stays for the life of the panel: UpdateChildren never goes below one row.
    tvRepeatStripeContainer1->SetFirstChild(design);
}

void TtvSZM_Alairo::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    TtvStripe::SetNodeHandler(Value);
    // Another kind of handler gives null here, and UpdateChildren then shows only empty blocks,
    // FMinimumCount of them.
    FCégformátólFüggőAdatok = dynamic_cast<contract::TCégformátólFüggőAdatok *>(Value);
}

void TtvSZM_Alairo::UpdateChildren(QObject *)
{
    TtvNodeHandler *data = FCégformátólFüggőAdatok;
    const QStringList names = SZMSignatoryNames(data ? data->XMLNode() : IXMLNode(), FMinimumCount);
    TtvRepeatStripeContainer *blocks = tvRepeatStripeContainer1;
    // Rows come and go at the end only. From 2 rows to 4 names two are added; from 4 rows to 1
    // name three are removed.
    while (blocks->RowCount() < names.size())
        blocks->ContinueStripe(blocks->LastChild(), nullptr);
    // One row is kept even for an empty list, because the next growth continues from LastChild.
    while (blocks->RowCount() > std::max<qsizetype>(names.size(), 1))
        blocks->RemoveSubStripe(blocks->LastChild());
    const QList<TtvRepeatRowBase *> &rows = blocks->RepeatStripes();
    // Names are handed out again by position, since a member removed from the middle shifts those
    // after it. Past the end of the list value gives an empty string, which blanks the kept row.
    for (int i = 0; i < rows.size(); ++i)
        if (auto *block = qobject_cast<TtvSZMRS_egyeb_rendelkezesek_alairo *>(rows.at(i)))
            block->SetName(names.value(i));
}

QStringList TtvSZM_Alairo::Names() const
{
    QStringList names;
    for (TtvRepeatRowBase *row : tvRepeatStripeContainer1->RepeatStripes())
        if (auto *block = qobject_cast<TtvSZMRS_egyeb_rendelkezesek_alairo *>(row))
            names.append(block->Name());
    return names;
}

const std::vector<TtvStripeClass> &SZMSignatoryClasses()
{
    static const std::vector<TtvStripeClass> classes{
        TtvSZM_Alairo::StaticStripeClass(),
        TtvSZMRS_egyeb_rendelkezesek_alairo::StaticStripeClass(),
    };
    return classes;
}

} // namespace tv::contract::view

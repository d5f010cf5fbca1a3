/*
 * Runs a dialog that lists the addresses found in one or two XML documents and copies the chosen
 * one into an address band. LaunchAddressPicker takes the document from the band's bound element,
 * sets types and document on the dialog, and runs it; the lists are filled when the dialog is
 * shown. Choosing a line fills a disabled preview band, and on acceptance the result is read from
 * that preview, not from the list. The lines and their nodes are kept at equal indexes, which
 * ListChanged needs to find the node.
 */
#include "request/view/Utv4AddressPicker.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/UDocUtils.h"
#include "request/Utv4ElementTypes.h"
#include "core/editor/UDialogService.h"

#include <QCollator>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>

namespace tv::request {

namespace {

// A QPointer turns null by itself when the document is destroyed, so a closed document cannot be
// reached through it.
QPointer<TtvDocument> &SecondXML()
{
    static QPointer<TtvDocument> document;
    return document;
}

IXMLNode ChildNamed(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling())
        if (c.LocalName() == Name)
            return c;
    return {};
}

// Read-only, since ListChanged accepts only a text equal to one of the offered lines.
TtvEditWithList *MakeList(QWidget *Parent, const char *Name, const QRect &Geometry)
{
    auto *list = new TtvEditWithList(Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->setGeometry(Geometry);
    list->SetReadOnly(true);
    return list;
}

} // namespace

TtvDocument *AddressPickerSecondXML()
{
    return SecondXML();
}

void SetAddressPickerSecondXML(TtvDocument *Value)
{
    SecondXML() = Value;
}

// The embedded band is a preview without a handler: it is filled from XML nodes and cannot be
// edited, and its own picker button is hidden. OK starts disabled and depends on ListChanged from
// then on.
TtvAddressPicker::TtvAddressPicker(QWidget *Parent) : QDialog(Parent)
{
    setWindowTitle(QStringLiteral("Cím kiválasztása"));
    setFixedSize(601, 193);
    tvEditWithList1 = MakeList(this, "tvEditWithList1", QRect(8, 8, 585, 22));
    tvAddress1 = new TtvAddress(this);
    tvAddress1->setObjectName(QStringLiteral("tvAddress1"));
    tvAddress1->move(8, 44);
    tvAddress1->SetTitle(QStringLiteral("Cím: "));
    tvAddress1->Button1->hide();
    tvAddress1->setEnabled(false);
    tvAddress1->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    tvAddress1->show();
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    Button1->setEnabled(false);
    Button1->setGeometry(430, 158, 75, 25);
    Button2 = new QPushButton(QStringLiteral("Mégse"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(516, 158, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(tvEditWithList1, &QLineEdit::textChanged, this, [this] { ListChanged(tvEditWithList1, FNodes1); });
}

// The stored value starts at 0, so the first real type always sets up the preview's layout. Later
// calls with the same value change nothing.
void TtvAddressPicker::SetAcceptedAddressTypes(TAddressTypeSet Value)
{
    if (Value == FAcceptedAddressTypes)
        return;
    if (Value == atHungarian)
        tvAddress1->SetHungarian();
    else if (Value == atForeign)
        tvAddress1->SetForeign();
    else
        tvAddress1->SetMixedForeignHungarian();
    FAcceptedAddressTypes = Value;
}

// Filling waits until here because the types and the document are set after construction. By now
// the virtual call also reaches the dual dialog's version, which it could not do from the base
// constructor.
void TtvAddressPicker::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    FillAddressList();
}

bool TtvAddressPicker::IsPickableAddress(const IXMLNode &Address) const
{
    // The legal representative's own address is never copied into the request's parts.
    if (Address.ParentNode().LocalName() == u"JogiKépviselőAdatai")
        return false;
    // The kind is a single bit tested against the accepted set: a foreign address (2) fails
    // against atHungarian (1), while atBoth (3) lets either through.
    const TAddressType kind = IsForeignAddressNode(Address) ? atForeign : atHungarian;
    if (!(FAcceptedAddressTypes & kind))
        return false;
    // An address without a place is not offered.
    const IXMLNode place = ChildNamed(Address, QStringLiteral("Hely"));
    return !place.IsNull() && !place.Text().isEmpty();
}

// Gathers the suitable addresses, sorts their lines and drops repeats. Nodes is rebuilt together
// with the lines, so that entry i of one belongs to entry i of the other. A null document gives an
// empty list.
void TtvAddressPicker::CollectInto(TtvEditWithList *List, QList<IXMLNode> &Nodes, const IXMLDocument &Document)
{
    struct TLine
    {
        QString Text;
        IXMLNode Node;
    };
    QList<TLine> found;
    // A std::function, because the lambda has to call itself by name. It walks the whole tree in
    // document order but does not descend into a "TagoltCím" element.
    const std::function<void(const IXMLNode &)> collect = [&](const IXMLNode &Parent) {
        for (IXMLNode c = Parent.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
            if (c.NodeType() != ntElement)
                continue;
            if (c.LocalName() == u"TagoltCím") {
                if (IsPickableAddress(c))
                    found.append({FormatAddressNode(c), c});
            } else
                collect(c);
        }
    };
    if (!Document.IsNull())
        collect(Document.DocumentElement());

    // Sorts by Hungarian rules, where accented letters have their own places that a plain
    // comparison of character codes would miss.
    QCollator collator{QLocale(QLocale::Hungarian, QLocale::Hungary)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps the first of equal lines in document order; the repeats go.
    std::stable_sort(found.begin(), found.end(),
                     [&](const TLine &a, const TLine &b) { return collator.compare(a.Text, b.Text) < 0; });
    QStringList lines;
    Nodes.clear();
    for (const TLine &line : found) {
        // Compares with all the lines kept so far, ignoring case. Of "Pécs" and "PÉCS" only the
        // first remains, together with its node.
        const bool repeat = std::any_of(lines.cbegin(), lines.cend(), [&](const QString &s) {
            return s.compare(line.Text, Qt::CaseInsensitive) == 0;
        });
        if (repeat)
            continue;
        lines.append(line.Text);
        Nodes.append(line.Node);
    }
    {
        // Without the blocker, emptying the box would run the textChanged handlers as if the user
        // had chosen something.
        const QSignalBlocker blocker(List);
        List->clear();
    }
    List->SetLines(lines);
    List->SetButtonVisible(true);
}

void TtvAddressPicker::FillAddressList()
{
    CollectInto(tvEditWithList1, FNodes1, FXML);
}

void TtvAddressPicker::ShowAddress(const IXMLNode &Address)
{
    tvAddress1->FillFromXMLNode(Address);
}

// Finds the node through the position of the text; the lines hold no repeats, so the match is
// unique. A text that is not in the list disables OK but leaves the previous address in the
// preview.
void TtvAddressPicker::ListChanged(TtvEditWithList *List, const QList<IXMLNode> &Nodes)
{
    const qsizetype index = List->Lines().indexOf(List->text());
    Button1->setEnabled(index >= 0);
    if (index >= 0 && index < Nodes.size())
        ShowAddress(Nodes.at(index));
}

TtvAddressDualPicker::TtvAddressDualPicker(QWidget *Parent) : TtvAddressPicker(Parent)
{
    setFixedSize(601, 227);
    Label1 = new QLabel(QStringLiteral("Kérelem címei:"), this);
    Label1->setGeometry(8, 4, 200, 16);
    tvEditWithList1->move(8, 20);
    Label2 = new QLabel(QStringLiteral("Szerződésminta címei:"), this);
    Label2->setGeometry(8, 46, 200, 16);
    tvEditWithList2 = MakeList(this, "tvEditWithList2", QRect(8, 62, 585, 22));
    tvAddress1->move(8, 94);
    Button1->move(Button1->x(), 192);
    Button2->move(Button2->x(), 192);
    // Choosing in one list empties the other, which must not count as a choice there.
    connect(tvEditWithList1, &QLineEdit::textChanged, this, [this] {
        // Qt calls slots in the order they were connected, so the base dialog's ListChanged has
        // already run and an enabled button means a valid choice in this list. The blocker keeps
        // the clearing of the other list from disabling OK again.
        if (Button1->isEnabled()) {
            const QSignalBlocker blocker(tvEditWithList2);
            tvEditWithList2->clear();
        }
    });
    connect(tvEditWithList2, &QLineEdit::textChanged, this, [this] {
        ListChanged(tvEditWithList2, FNodes2);
        if (Button1->isEnabled()) {
            const QSignalBlocker blocker(tvEditWithList1);
            tvEditWithList1->clear();
        }
    });
}

// If the second document has gone in the meantime, an empty one is passed and its list is simply
// empty.
void TtvAddressDualPicker::FillAddressList()
{
    TtvAddressPicker::FillAddressList();
    TtvDocument *second = AddressPickerSecondXML();
    CollectInto(tvEditWithList2, FNodes2, second ? second->XMLDocument() : IXMLDocument());
}

// An unbound band has no document, so the dialog opens with an empty first list. Nothing in the
// band changes unless the dialog is accepted.
void LaunchAddressPicker(TtvAddress *Address)
{
    TtvNodeHandler *bound = Address->NodeHandler();
    const IXMLDocument document = bound ? bound->XMLNode().OwnerDocument() : IXMLDocument();
    QWidget *main = Address->window();
    std::unique_ptr<TtvAddressPicker> picker;
    if (AddressPickerSecondXML())
        picker = std::make_unique<TtvAddressDualPicker>(main);
    else
        picker = std::make_unique<TtvAddressPicker>(main);
    picker->setWindowFlag(Qt::Dialog);
    QPoint topLeft = Address->Button1->mapToGlobal(QPoint(Address->Button1->width(), 0));
    if (const QScreen *screen = Address->screen()) {
        const QRect area = screen->availableGeometry();
        // Keeps the dialog on the screen: with an area from 0 to 1919 and a width of 601, x may be
        // at most 1318, so 1500 becomes 1318. The inner max covers a dialog larger than the area,
        // as std::clamp requires its lower bound not to exceed the upper.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - picker->width())));
        topLeft.setY(std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() - picker->height())));
    }
    picker->move(topLeft);

    // While the dialog is open, a postal code shown in it must not send the focus on.
    struct TFocusHold
    {
        // The destructor switches the focus change back on along every way out, exceptions
        // included. The QPointer covers a filler destroyed while the dialog was running.
        QPointer<TtvZipNoFiller> Filler;
        ~TFocusHold()
        {
            if (Filler)
                Filler->SetChangesFocus(true);
        }
    } hold{Address->tvZipNoFiller1};
    hold.Filler->SetChangesFocus(false);
    // Types and document must be set before Exec, because showing the dialog builds the list from
    // them.
    picker->SetAcceptedAddressTypes(Address->AddressType());
    picker->SetXML(document);
    const int result = DialogService().Exec(*picker);
    if (result == QDialog::Accepted) {
        const TtvAddress *chosen = picker->tvAddress1;
        // A band that hides its country box does not receive the country.
        if (!Address->tvEditWithList1->isHidden())
            Address->tvEditWithList1->SetText(chosen->tvEditWithList1->text());
        // The picker's free postal code holds the element's text in either layout.
        const QString zip = chosen->tvEdit1->text();
        if (!Address->tvEdit1->isHidden()) {
            Address->tvEdit1->SetText(zip);
        } else {
            Address->tvZipNoHandler1->SetXMLValue(zip);
            // A code the four boxes cannot show as it stands still reaches the request
            // whole, where its check tells what is wrong with it.
            if (Address->tvZipNoHandler1->GetXMLValue() != zip)
                if (TTagoltCím *cím = Address->TagoltCím())
                    cím->Irsz->SetLeafText(zip);
        }
        Address->CopyNineFrom(chosen);
    }
}

// Replaces the picker for all the bands at once; until it is called their buttons do nothing.
void InstallAddressPicker()
{
    TtvAddress::SetLaunchPicker(&LaunchAddressPicker);
}

} // namespace tv::request

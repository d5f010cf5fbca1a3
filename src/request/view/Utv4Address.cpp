/*
 * Builds a structured-address band whose first row has two forms, a framed postal code or a
 * country code with a free one, and moves address text between the boxes and XML. One of the three
 * type setters must run before SetNodeHandler binds the band, and again after UnassignControls,
 * which forgets the choice. FillFromXMLNode, SaveTo and CopyFrom need no binding and work on
 * element and box texts directly. Child names and boxes are matched by position, so their lists
 * must keep one order. First-row boxes hidden by the layout can still hold values, and
 * FForeignKept tells when those count.
 */
#include "request/view/Utv4Address.h"

#include "core/codelists/Utv4CountryCodesUtils.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4ElementTypes.h"

#include <QEvent>
#include <QPushButton>

namespace tv::request {

namespace {

// The order is relied on: index 0 is the country, 1 the postal code, and 2 to 10 pair with
// NineBoxes, so "Hely" at 2 belongs to box 0. SaveTo also adds missing elements in this order.
const QStringList sAddressChildren{QStringLiteral("Ország"), QStringLiteral("Irsz"), QStringLiteral("Hely"),
                                   QStringLiteral("Ker"), QStringLiteral("Terület"), QStringLiteral("Jelleg"),
                                   QStringLiteral("Hsz"), QStringLiteral("Épület"), QStringLiteral("Lépcsőház"),
                                   QStringLiteral("Szint"), QStringLiteral("Ajtó")};

// Looks at direct children only and compares local names, so a namespace prefix makes no
// difference. The first match wins; without one a null node comes back, which callers must test.
IXMLNode ChildNamed(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling())
        if (c.LocalName() == Name)
            return c;
    return {};
}

// A missing child and an empty one both read as an empty string.
QString ChildText(const IXMLNode &Node, const QString &Name)
{
    const IXMLNode c = ChildNamed(Node, Name);
    return c.IsNull() ? QString() : c.Text();
}

// One function shared by all the bands, built on first use. It is empty until SetLaunchPicker
// runs.
TtvAddress::TLaunchPicker &LaunchPicker()
{
    static TtvAddress::TLaunchPicker launch;
    return launch;
}

// The new widget belongs to Parent. Name is read as Latin-1 but Hint as UTF-8, so accented text
// may go only into the hint.
template<class T>
T *Make(QWidget *Parent, const char *Name, const QRect &Geometry, const char *Hint = nullptr)
{
    auto *w = new T(Parent);
    w->setObjectName(QString::fromLatin1(Name));
    w->setGeometry(Geometry);
    if (Hint)
        w->setToolTip(QString::fromUtf8(Hint));
    return w;
}

void SmallCaption(QWidget *Parent, const char *Text, int X, int Y)
{
    auto *l = new TtvLabel(Parent);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(10);
    l->setFont(f);
    l->setText(QString::fromUtf8(Text));
    l->move(X, Y);
    l->adjustSize();
}

} // namespace

// A missing or empty country counts as Hungarian, and so does "hu" in either case; "de" becomes
// "DE" and counts as foreign.
bool IsForeignAddressNode(const IXMLNode &Address)
{
    const QString country = ChildText(Address, QStringLiteral("Ország")).toUpper();
    return !country.isEmpty() && country != u"HU";
}

void FillAddressCountryList(TtvEditWithList *Edit)
{
    QStringList lines, values;
    CountryListItems(lines, values);
    Edit->SetLines(lines);
    Edit->SetValueLines(values);
}

// Creates the widgets of both layouts at once; the positions given to the first row are
// provisional, since ArrangeFirstRow recomputes them from the width of the title.
TtvAddress::TtvAddress(QWidget *AOwner) : TtvStripe(AOwner)
{
    resize(585, 93);
    tvLabel1 = Make<TtvLabel>(this, "tvLabel1", QRect(0, 4, 120, 18));
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(16);
    title.setItalic(true);
    tvLabel1->setFont(title);
    tvLabel1->setText(QStringLiteral("Külföldi lakóhely:"));
    tvLabel1->adjustSize();
    Button1 = Make<QPushButton>(this, "Button1", QRect(0, 0, 122, 25), "Cím bemásolása...");
    Button1->setText(QStringLiteral("Külföldi lakcím:"));
    Button1->setStyleSheet(QStringLiteral("text-align: right;"));
    tvEditWithList1 = Make<TtvEditWithList>(this, "tvEditWithList1", QRect(125, 0, 50, 22), "Országkód");
    tvEditWithList1->setMaxLength(2);
    // A country code in capitals ("DE"), whatever case it is typed in.
    tvEditWithList1->SetInputFilter([](const QString &Text) { return Text.toUpper(); });
    tvEditWithList1->SetButtonVisible(true);
    tvZipNoHandler1 = Make<TtvZipNoHandler>(this, "tvZipNoHandler1", QRect(125, 0, 80, 25), "Irányítószám");
    tvZipNoHandler1->Loaded();
    tvLabelDash = Make<TtvLabel>(this, "tvLabelDash", QRect(175, 4, 8, 18));
    tvLabelDash->setText(QStringLiteral("–"));
    tvEdit1 = Make<TtvEdit>(this, "tvEdit1", QRect(184, 0, 60, 22), "Irányítószám");
    tvEdit1->setMaxLength(20);
    tvEdit1->setAlignment(Qt::AlignRight);
    tvEditWithList2 = Make<TtvEditWithList>(this, "tvEditWithList2", QRect(250, 0, 205, 22), "Helységnév");
    tvEditWithList2->setMaxLength(64);
    tvEdit2 = Make<TtvEdit>(this, "tvEdit2", QRect(503, 0, 42, 22), "Kerület");
    tvEdit2->setMaxLength(64);
    tvEdit3 = Make<TtvEdit>(this, "tvEdit3", QRect(0, 34, 337, 22), "Közterület neve");
    tvEdit3->setMaxLength(64);
    tvEdit4 = Make<TtvEdit>(this, "tvEdit4", QRect(401, 34, 86, 22), "Közterület jellege");
    tvEdit4->setMaxLength(32);
    // Lets eventFilter trim this box when it loses the focus.
    tvEdit4->installEventFilter(this);
    tvEdit5 = Make<TtvEdit>(this, "tvEdit5", QRect(0, 67, 100, 22), "Házszám vagy helyrajzi szám");
    tvEdit5->setMaxLength(50);
    tvEdit6 = Make<TtvEdit>(this, "tvEdit6", QRect(177, 67, 60, 22), "Épület");
    tvEdit7 = Make<TtvEdit>(this, "tvEdit7", QRect(275, 67, 60, 22), "Lépcsőház");
    tvEdit8 = Make<TtvEdit>(this, "tvEdit8", QRect(400, 67, 60, 22), "Emelet, szint");
    tvEdit9 = Make<TtvEdit>(this, "tvEdit9", QRect(503, 67, 60, 22), "Ajtó");
    for (TtvEdit *e : {tvEdit6, tvEdit7, tvEdit8, tvEdit9})
        e->setMaxLength(16);

    SmallCaption(this, "város,", 458, 0);
    SmallCaption(this, "község", 458, 11);
    SmallCaption(this, "kerület", 547, 5);
    SmallCaption(this, "közterület", 340, 34);
    SmallCaption(this, "neve", 340, 45);
    SmallCaption(this, "közterület jellege", 490, 34);
    SmallCaption(this, "(út, utca, tér, stb.)", 490, 45);
    SmallCaption(this, "házszám,", 103, 67);
    SmallCaption(this, "helyrajzi szám", 103, 78);
    SmallCaption(this, "épület", 240, 72);
    SmallCaption(this, "lépcsőház", 338, 72);
    SmallCaption(this, "emelet,", 463, 67);
    SmallCaption(this, "szint", 463, 78);
    SmallCaption(this, "ajtó", 566, 72);

    // Must be read before the first SetLayout, which resizes the place box. With x 250 and width
    // 205 the right edge is 250 + 205 - 1 = 454, and ArrangeFirstRow keeps it there from then on.
    FPlaceRight = tvEditWithList2->geometry().right();
    FillAddressCountryList(tvEditWithList1);

    tvZipNoFiller1 = new TtvZipNoFiller(this);
    tvZipNoFiller1->SetCity(tvEditWithList2);
    tvZipNoFiller1->SetDistrict(tvEdit2);
    tvZipNoFiller1->SetControlAfterAutofill(tvEdit3);

    connect(Button1, &QPushButton::clicked, this, &TtvAddress::LaunchAddressPicker);
    // SetLayout marks the type as chosen, so the flag is cleared again right after: a new band has
    // a usable layout but still refuses to bind until its owner picks a type.
    SetLayout(false);
    FTypeIsSet = false;
}

// The subscribed callbacks hold a plain pointer to tvZipNoFiller1, so they have to be withdrawn
// before the band and its filler go. A token of -1 means there is no subscription.
TtvAddress::~TtvAddress()
{
    if (FZipNode && FZipToken >= 0)
        FZipNode->UnsubscribeFromOnChange(FZipToken);
    if (FCountryNode && FCountryToken >= 0)
        FCountryNode->UnsubscribeFromOnChange(FCountryToken);
}

// The pointer is stored under the base handler type, hence the cast. The result is null while
// nothing suitable is bound.
TTagoltCím *TtvAddress::TagoltCím() const
{
    return dynamic_cast<TTagoltCím *>(FTagoltCím.data());
}

void TtvAddress::SetTitle(const QString &Text)
{
    tvLabel1->setText(Text);
    tvLabel1->adjustSize();
    ArrangeFirstRow();
}

// Asks isHidden rather than isVisible, because a widget whose window is not on the screen yet is
// not visible even when its layout shows it. The answer is therefore right before the first show
// as well.
bool TtvAddress::IsHungarianLayout() const
{
    return !tvZipNoHandler1->isHidden();
}

// Picks the type here, because a band without one throws when the panel binds it.
QWidget *CreateAddressBand(QWidget *Frame, const TtvPanelRow &Row)
{
    auto *address = new TtvAddress(Frame);
    address->SetTitle(QString::fromUtf8(Row.Caption));
    if (Row.HungarianOnly)
        address->SetHungarian();
    else
        address->SetMixedForeignHungarian();
    return address;
}

void TtvAddress::SetHungarian()
{
    SetAddressType(atHungarian);
    SetLayout(true);
}

void TtvAddress::SetForeign()
{
    SetAddressType(atForeign);
    SetLayout(false);
}

// Uses the foreign layout for both kinds, as only there can the country be seen and entered.
void TtvAddress::SetMixedForeignHungarian()
{
    SetAddressType(atBoth);
    SetLayout(false);
}

// Zero is ignored and the earlier type stays. This changes only what is accepted; the layout and
// the flag SetNodeHandler checks are left to SetLayout.
void TtvAddress::SetAddressType(TAddressTypeSet Value)
{
    if (Value == 0)
        return;
    FAddressType = Value;
    ApplyAddressType();
}

// Printing follows visibility, so the hidden form of the first row stays off paper too. Choose the
// layout before binding: SetNodeHandler connects the controls it finds shown, and UnassignControls
// asks for the layout again to know which to release.
void TtvAddress::SetLayout(bool Hungarian)
{
    tvZipNoHandler1->setVisible(Hungarian);
    tvZipNoHandler1->SetPrintable(Hungarian);
    for (QWidget *w : std::initializer_list<QWidget *>{tvEditWithList1, tvLabelDash, tvEdit1})
        w->setVisible(!Hungarian);
    tvEditWithList1->SetPrintable(!Hungarian);
    tvLabelDash->SetPrintable(!Hungarian);
    tvEdit1->SetPrintable(!Hungarian);
    ArrangeFirstRow();
    FTypeIsSet = true;
    tvEditWithList2->update();
}

// Lays the first row out from left to right behind the title. With a title 120 wide at x 0, the
// country box starts at 122 and, 50 wide, ends at 171; the dash starts at 174 and ends at 181; the
// free code starts at 184 and ends at 243. The place box then starts at 248 and is 454 - 248 + 1 =
// 207 wide. The extra 1 in each sum is there because QRect::right() is the last pixel inside.
void TtvAddress::ArrangeFirstRow()
{
    const int countryLeft = tvLabel1->x() + tvLabel1->width() + 2;
    tvEditWithList1->move(countryLeft, tvEditWithList1->y());
    tvZipNoHandler1->move(countryLeft, tvZipNoHandler1->y());
    tvLabelDash->move(tvEditWithList1->geometry().right() + 1 + 2, tvLabelDash->y());
    tvEdit1->move(tvLabelDash->geometry().right() + 1 + 2, tvEdit1->y());
    // The place box follows whichever postal code is shown, so this must be worked out after both
    // have been moved.
    const QWidget *zip = tvZipNoHandler1->isHidden() ? static_cast<QWidget *>(tvEdit1) : tvZipNoHandler1;
    const int placeLeft = zip->geometry().right() + 1 + 4;
    tvEditWithList2->setGeometry(placeLeft, tvEditWithList2->y(), FPlaceRight - placeLeft + 1,
                                 tvEditWithList2->height());
    // The button lies over the title label with the same text and width, so the two are kept alike
    // here.
    Button1->setText(tvLabel1->text());
    Button1->setGeometry(tvLabel1->x(), Button1->y(), tvLabel1->width(), Button1->height());
}

// Does nothing while unbound, which is why SetNodeHandler calls it again at its end. For atBoth
// the element's settings are left as they are.
void TtvAddress::ApplyAddressType()
{
    TTagoltCím *cím = TagoltCím();
    if (!cím)
        return;
    if (FAddressType == atHungarian)
        cím->SetNoCountryCodeAllowed(true);
    else if (FAddressType == atForeign)
        cím->SetHUAllowed(false);
}

// Same order as sAddressChildren from index 2 and as the parts list in SetNodeHandler. A change in
// one needs the same change in the others.
QList<TtvEdit *> TtvAddress::NineBoxes() const
{
    return {tvEditWithList2, tvEdit2, tvEdit3, tvEdit4, tvEdit5, tvEdit6, tvEdit7, tvEdit8, tvEdit9};
}

// Throws only for a real handler without a chosen type; null goes to the base class and ends
// there. The first-row controls bound depend on the layout, while the postal-code filler is wired
// only if Hungarian addresses are accepted.
void TtvAddress::SetNodeHandler(ItvXMLHandlerComponent *Value)
{
    if (Value && !FTypeIsSet)
        throw Exception(QStringLiteral("Nincs beállítva a cím típusa!"));
    TtvStripe::SetNodeHandler(Value);
    FForeignKept = false;
    if (!Value)
        return;
    // The address may be the component of the given handler or the handler itself, so both are
    // tried. If neither fits, FTagoltCím becomes null and no box is bound here.
    auto *cím = dynamic_cast<TTagoltCím *>(Value->GetComponent());
    if (!cím)
        cím = dynamic_cast<TTagoltCím *>(Value);
    FTagoltCím = cím;
    if (!cím)
        return;
    TtvZipNoFiller *filler = tvZipNoFiller1;
    // A bit test, so it holds for atBoth (3 & 1) as well as for atHungarian, but not for atForeign
    // (2 & 1 is 0).
    const bool hungarian = (FAddressType & atHungarian) != 0;
    if (IsHungarianLayout()) {
        cím->Irsz->SetXMLInputControl(tvZipNoHandler1);
        if (hungarian)
            filler->SetZipNoControl(tvZipNoHandler1);
    } else {
        cím->Ország->SetXMLInputControl(tvEditWithList1);
        cím->Irsz->SetXMLInputControl(tvEdit1);
        if (hungarian) {
            FCountryNode = cím->Ország;
            // The token is kept for unsubscribing. In the mixed case the country is watched too,
            // because the filler has to react to it as well as to the code.
            FCountryToken = cím->Ország->SubscribeToOnChange([filler](TtvNodeHandler *) { filler->ZipOrCountryChanged(); });
            filler->SetCountryNode(cím->Ország);
            filler->SetZipNoControl(tvEdit1);
        }
    }
    if (hungarian) {
        filler->SetZipNoNode(cím->Irsz);
        FZipNode = cím->Irsz;
        FZipToken = cím->Irsz->SubscribeToOnChange([filler](TtvNodeHandler *) { filler->ZipOrCountryChanged(); });
    }
    const QList<TtvNodeHandler *> parts{cím->Hely, cím->Kerület, cím->Terület, cím->Jelleg, cím->Hsz,
                                        cím->Épület, cím->Lépcsőház, cím->Szint, cím->Ajtó};
    const QList<TtvEdit *> boxes = NineBoxes();
    for (qsizetype i = 0; i < parts.size(); ++i)
        parts[i]->SetXMLInputControl(boxes[i]);
    ApplyAddressType();
}

// Releases the controls while TagoltCím() still answers, then the subscriptions, and only then
// forgets the element. The country is released only in the foreign layout, the one case in which
// it was bound.
void TtvAddress::UnassignControls()
{
    if (TTagoltCím *cím = TagoltCím()) {
        for (TtvNodeHandler *part : {cím->Ajtó, cím->Szint, cím->Lépcsőház, cím->Épület, cím->Hsz, cím->Jelleg,
                                     cím->Terület, cím->Kerület, cím->Hely})
            part->SetXMLInputControl(nullptr);
        cím->Irsz->SetXMLInputControl(nullptr);
        if (!IsHungarianLayout())
            cím->Ország->SetXMLInputControl(nullptr);
    }
    if (FZipNode && FZipToken >= 0)
        FZipNode->UnsubscribeFromOnChange(FZipToken);
    FZipNode = nullptr;
    FZipToken = -1;
    tvZipNoFiller1->SetZipNoNode(nullptr);
    tvZipNoFiller1->SetZipNoControl(nullptr);
    if (FCountryNode && FCountryToken >= 0)
        FCountryNode->UnsubscribeFromOnChange(FCountryToken);
    FCountryNode = nullptr;
    FCountryToken = -1;
    tvZipNoFiller1->SetCountryNode(nullptr);
    FTagoltCím = nullptr;
    // Forces the owner to choose a type again before the next binding.
    FTypeIsSet = false;
    TtvStripe::UnassignControls();
}

// Fills both forms of the postal code and the country, whichever are shown, so that values the
// layout hides are still there to be read.
void TtvAddress::FillFromXMLNode(const IXMLNode &Address)
{
    tvEditWithList1->SetText(ChildText(Address, sAddressChildren[0]));
    const QString zip = ChildText(Address, sAddressChildren[1]);
    tvEdit1->SetText(zip);
    tvZipNoHandler1->SetXMLValue(zip);
    const QList<TtvEdit *> boxes = NineBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->SetText(ChildText(Address, sAddressChildren[i + 2]));
    // The Hungarian layout cannot show an address abroad; its hidden country and free
    // postal code keep what was read, so that saving and copying pass them on.
    FForeignKept = IsHungarianLayout() && IsForeignAddressNode(Address);
}

// In the Hungarian layout a code present in the framed boxes wins. The hidden free code is used
// only if the address read was foreign and the framed boxes give nothing.
QString TtvAddress::PostalCode() const
{
    if (!tvEdit1->isHidden())
        return tvEdit1->text();
    const QString framed = tvZipNoHandler1->GetXMLValue();
    return FForeignKept && framed.isEmpty() ? tvEdit1->text() : framed;
}

void TtvAddress::SaveTo(const IXMLNode &Address)
{
    // The elements that are missing are added first, even those whose text will stay empty, so the
    // index arithmetic below can count on eleven entries.
    QList<IXMLNode> children;
    for (const QString &name : sAddressChildren) {
        IXMLNode c = ChildNamed(Address, name);
        children.append(c.IsNull() ? Address.AddChild(name) : c);
    }
    // With the country hidden and nothing foreign kept, the element's own country text is left
    // untouched.
    if (!tvEditWithList1->isHidden() || FForeignKept)
        children[0].SetText(tvEditWithList1->text());
    children[1].SetText(PostalCode());
    const QList<TtvEdit *> boxes = NineBoxes();
    for (qsizetype i = 0; i < boxes.size(); ++i)
        children[i + 2].SetText(boxes[i]->text());
}

// Each target box takes a value only if it is shown. The country is copied only if Source shows it
// or keeps it from a foreign address; otherwise the target's stays.
void TtvAddress::CopyFrom(TtvAddress *Source)
{
    if (!Source)
        return;
    if (!tvEditWithList1->isHidden() && (!Source->tvEditWithList1->isHidden() || Source->FForeignKept))
        tvEditWithList1->SetText(Source->tvEditWithList1->text());
    if (!tvEdit1->isHidden())
        tvEdit1->SetText(Source->PostalCode());
    // A framed code is taken only from a framed source.
    if (!tvZipNoHandler1->isHidden() && !Source->tvZipNoHandler1->isHidden())
        tvZipNoHandler1->SetXMLValue(Source->tvZipNoHandler1->GetXMLValue());
    CopyNineFrom(Source);
}

void TtvAddress::CopyNineFrom(const TtvAddress *Source)
{
    const QList<TtvEdit *> mine = NineBoxes();
    const QList<TtvEdit *> theirs = Source->NineBoxes();
    for (qsizetype i = 0; i < mine.size(); ++i)
        mine[i]->SetText(theirs[i]->text());
}

void TtvAddress::Clear()
{
    // Dropped along with the texts, so PostalCode and SaveTo no longer turn to the hidden boxes.
    FForeignKept = false;
    tvEditWithList1->SetText(QString());
    tvEdit1->SetText(QString());
    tvZipNoHandler1->SetXMLValue(QString());
    for (TtvEdit *e : NineBoxes())
        e->SetText(QString());
}

void TtvAddress::SetLaunchPicker(TLaunchPicker Value)
{
    LaunchPicker() = std::move(Value);
}

// Without an installed picker a click does nothing.
void TtvAddress::LaunchAddressPicker()
{
    if (LaunchPicker())
        LaunchPicker()(this);
}

// Turns " utca " into "utca" once the user leaves the box; the text is set only if it differs. The
// event always goes on to the base class, so focus handling continues as usual.
bool TtvAddress::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == tvEdit4 && Event->type() == QEvent::FocusOut) {
        const QString trimmed = tvEdit4->text().trimmed();
        if (trimmed != tvEdit4->text())
            tvEdit4->SetText(trimmed);
    }
    return TtvStripe::eventFilter(Watched, Event);
}

} // namespace tv::request

/*
 * Builds a form for editing one address in eleven bound fields, and the one-line memo that opens
 * it. Focus entering the line queues OpenForm, which creates the form, binds it with
 * SetAddressNode and shows it; a change reported by the bound address comes back through
 * FOnChange, and UpdateMemo formats the line anew from the node. The table Rows drives the
 * building, the binding and the unbinding of the controls. Fields, AddressPartNames, AddressTexts
 * and FShownTexts are matched by index, so their order must stay the same. Closing only hides the
 * form; FreeForm unbinds and releases it once the focus goes elsewhere.
 */
#include "core/editor/Utv4AddressForm.h"

#include "core/codelists/Utv4CountryCodesUtils.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace tv {

namespace {

using K = TtvPanelControl;

constexpr int cEditHeight = 21;

// Positions are in pixels within the fixed 601 by 173 form: the pick line starts at 8 and is 585
// wide, so it ends at 593 and leaves 8 on the right. A row with a Path names a child of the
// address; tvedtwlCimek has none, as it only offers addresses to copy from. The constructor looks
// controls up by ObjectName, so a name changed here must change there too. Labels have size 0 by 0
// because the constructor sizes them to their text.
constexpr TtvPanelRow Rows[] = {
    {.Kind = K::EditWithList, .ObjectName = "tvedtwlCimek", .Geometry = {8, 8, 585, cEditHeight}},
    {.Kind = K::Label, .ObjectName = "lblCim", .Caption = "Cím:", .Geometry = {8, 40, 0, 0}},
    {.Kind = K::EditWithList, .ObjectName = "tvedtwlOrszagkod", .Caption = "Országkód",
     .Geometry = {48, 39, 50, cEditHeight}, .Path = "Ország", .MaxLength = 3},
    {.Kind = K::Label, .ObjectName = "lblDash", .Caption = "–", .Geometry = {100, 42, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtIrsz", .Caption = "Irányítószám", .Geometry = {107, 39, 60, cEditHeight},
     .Path = "Irsz", .MaxLength = 20},
    {.Kind = K::EditWithList, .ObjectName = "tvedtwlHelysegnev", .Caption = "Helységnév",
     .Geometry = {168, 39, 295, cEditHeight}, .Path = "Hely", .MaxLength = 64},
    {.Kind = K::Label, .ObjectName = "lblVaros", .Caption = "város,", .Geometry = {467, 36, 0, 0}},
    {.Kind = K::Label, .ObjectName = "lblKozseg", .Caption = "község", .Geometry = {467, 48, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtKerulet", .Caption = "Kerület", .Geometry = {511, 39, 42, cEditHeight},
     .Path = "Ker", .MaxLength = 64},
    {.Kind = K::Label, .ObjectName = "lblKerulet", .Caption = "kerület", .Geometry = {556, 42, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtKozterulet", .Caption = "Közterület neve",
     .Geometry = {8, 73, 337, cEditHeight}, .Path = "Terület", .MaxLength = 64},
    {.Kind = K::Label, .ObjectName = "lblKozterulet", .Caption = "közterület", .Geometry = {349, 70, 0, 0}},
    {.Kind = K::Label, .ObjectName = "lblNeve", .Caption = "neve", .Geometry = {349, 82, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtJelleg", .Caption = "Közterület jellege",
     .Geometry = {409, 73, 86, cEditHeight}, .Path = "Jelleg", .MaxLength = 32},
    {.Kind = K::Label, .ObjectName = "lblJelleg", .Caption = "közterület jellege", .Geometry = {498, 70, 0, 0}},
    {.Kind = K::Label, .ObjectName = "lblJellegPelda", .Caption = "(út, utca, tér, stb.)", .Geometry = {498, 82, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtHsz", .Caption = "Házszám vagy helyrajzi szám",
     .Geometry = {8, 106, 92, cEditHeight}, .Path = "Hsz", .MaxLength = 50},
    {.Kind = K::Label, .ObjectName = "lblHsz", .Caption = "házszám,", .Geometry = {103, 103, 0, 0}},
    {.Kind = K::Label, .ObjectName = "lblHrsz", .Caption = "helyrajzi szám", .Geometry = {103, 115, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtEp", .Caption = "Épület", .Geometry = {185, 106, 60, cEditHeight},
     .Path = "Épület", .MaxLength = 16},
    {.Kind = K::Label, .ObjectName = "lblEp", .Caption = "épület", .Geometry = {248, 109, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtLph", .Caption = "Lépcsőház", .Geometry = {283, 106, 60, cEditHeight},
     .Path = "Lépcsőház", .MaxLength = 16},
    {.Kind = K::Label, .ObjectName = "lblLph", .Caption = "lépcsőház", .Geometry = {346, 109, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtEm", .Caption = "Emelet, szint", .Geometry = {408, 106, 60, cEditHeight},
     .Path = "Szint", .MaxLength = 16},
    {.Kind = K::Label, .ObjectName = "lblEm", .Caption = "emelet", .Geometry = {471, 109, 0, 0}},
    {.Kind = K::Edit, .ObjectName = "tvedtAj", .Caption = "Ajtó", .Geometry = {511, 106, 60, cEditHeight},
     .Path = "Ajtó", .MaxLength = 16},
    {.Kind = K::Label, .ObjectName = "lblAj", .Caption = "ajtó", .Geometry = {574, 109, 0, 0}},
    // Created in the tab order: OK, Törlés, Mégse.
    {.Kind = K::Button, .ObjectName = "btnOK", .Caption = "OK", .Geometry = {222, 140, 75, 25}},
    {.Kind = K::Button, .ObjectName = "btnClear", .Caption = "Törlés", .Geometry = {8, 140, 75, 25}},
    {.Kind = K::Button, .ObjectName = "btnCancel", .Caption = "Mégse", .Geometry = {303, 140, 75, 25}},
};

// Gives null when no direct child has both this name and this type. The constructor uses the
// results without a test, so the type asked for must fit the Kind in Rows.
template<typename T>
T *Child(QWidget *Form, const char *Name)
{
    return Form->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

// A size in pixels keeps the line's text the same height whatever the screen's dots per inch.
QFont LineFont()
{
    QFont f(u"Times New Roman"_s);
    f.setPixelSize(16);
    return f;
}

} // namespace

TtvPanelTable AddressEditRows()
{
    return Rows;
}

// Built on the first call and shared from then on. Entry i belongs to the field at index i in
// Fields(): entry 1, Irsz, goes with tvedtIrsz. AddressTexts compares these names with the local
// names of the elements, accents included.
const std::array<QString, 11> &AddressPartNames()
{
    static const std::array<QString, 11> names{u"Ország"_s, u"Irsz"_s,   u"Hely"_s,      u"Ker"_s,
                                               u"Terület"_s, u"Jelleg"_s, u"Hsz"_s,       u"Épület"_s,
                                               u"Lépcsőház"_s, u"Szint"_s, u"Ajtó"_s};
    return names;
}

// With the anchor's top at 500 and a frame 200 high, top is 500 - 200 - 3 = 297. With the anchor's
// top at 100 it would be -103, above a screen area that starts at 0, so a 27 high anchor puts the
// window at 100 + 27 + 3 = 130 instead.
void PlaceWindowAtAnchor(QWidget *Window, const QWidget *Anchor)
{
    const QPoint origin = Anchor->mapToGlobal(QPoint(0, 0));
    const QRect frame = Window->frameGeometry();
    // Before the first show the frame may not be known yet; it is placed again after.
    const int frameHeight = std::max(frame.height(), Window->height());
    const int frameWidth = std::max(frame.width(), Window->width());
    int top = origin.y() - frameHeight - 3;
    int left = origin.x();
    QScreen *screen = Anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the position is used as computed, without any limits.
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (top < area.top())
            top = origin.y() + Anchor->height() + 3;
        // QRect::right() is the last column inside, hence the + 1. The inner max keeps the upper
        // limit from falling below the lower one, which std::clamp does not allow; a window wider
        // than the screen area then stands at its left edge.
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - frameWidth));
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - frameHeight));
    }
    Window->move(left, top);
}

// Climbs by parentWidget, which does not stop at a window's border as isAncestorOf does. A null
// Widget gives false.
bool WidgetInside(const QWidget *Outer, const QWidget *Widget)
{
    for (const QWidget *w = Widget; w; w = w->parentWidget())
        if (w == Outer)
            return true;
    return false;
}

// --- the form

TtvAddressForm::TtvAddressForm(QWidget *AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(u"Címszerkesztés..."_s);
    setFixedSize(601, 173);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f(u"Tahoma"_s);
    f.setPointSize(8);
    setFont(f);

    // The controls must exist before the lookups below, which find them by the names given in
    // Rows.
    BuildPanel(this, Rows);
    tvedtwlCimek = Child<TtvEditWithList>(this, "tvedtwlCimek");
    tvedtwlOrszagkod = Child<TtvEditWithList>(this, "tvedtwlOrszagkod");
    tvedtIrsz = Child<TtvEdit>(this, "tvedtIrsz");
    tvedtwlHelysegnev = Child<TtvEditWithList>(this, "tvedtwlHelysegnev");
    tvedtKerulet = Child<TtvEdit>(this, "tvedtKerulet");
    tvedtKozterulet = Child<TtvEdit>(this, "tvedtKozterulet");
    tvedtJelleg = Child<TtvEdit>(this, "tvedtJelleg");
    tvedtHsz = Child<TtvEdit>(this, "tvedtHsz");
    tvedtEp = Child<TtvEdit>(this, "tvedtEp");
    tvedtLph = Child<TtvEdit>(this, "tvedtLph");
    tvedtEm = Child<TtvEdit>(this, "tvedtEm");
    tvedtAj = Child<TtvEdit>(this, "tvedtAj");
    btnOK = Child<QPushButton>(this, "btnOK");
    btnClear = Child<QPushButton>(this, "btnClear");
    btnCancel = Child<QPushButton>(this, "btnCancel");
    // The bound controls bring a font of their own; on this form they take the form's.
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        w->setFont(font());
    // Set after the loop, which would otherwise overwrite the larger font. The labels are sized
    // last because their size depends on the font they ended up with.
    QFont large = font();
    large.setPixelSize(16);
    Child<TtvLabel>(this, "lblCim")->setFont(large);
    for (TtvLabel *l : findChildren<TtvLabel *>(Qt::FindDirectChildrenOnly))
        l->adjustSize();

    tvedtwlCimek->SetReadOnly(true);
    tvedtwlCimek->setCursor(Qt::ArrowCursor);
    tvedtwlOrszagkod->SetDropDownWidth(400);
    // Country codes are kept in capitals: "hu" becomes "HU".
    tvedtwlOrszagkod->SetInputFilter([](const QString &Text) { return Text.toUpper(); });
    for (TtvEdit *e : {static_cast<TtvEdit *>(tvedtwlOrszagkod), tvedtKerulet, tvedtJelleg, tvedtHsz, tvedtEp,
                       tvedtLph, tvedtEm, tvedtAj})
        e->setAlignment(Qt::AlignCenter);
    tvedtIrsz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // With autoDefault off, Qt does not hand the default role to a button that receives the focus,
    // so btnOK keeps it.
    btnOK->setDefault(true);
    btnOK->setAutoDefault(false);
    btnClear->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    QPalette red = btnClear->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    btnClear->setPalette(red);

    // The filler gets its controls once, here; the nodes it works on change with each bound
    // address and are set in SetAddressNode.
    tvZipNoFiller1 = new TtvZipNoFiller(this);
    tvZipNoFiller1->setObjectName(u"tvZipNoFiller1"_s);
    tvZipNoFiller1->SetZipNoControl(tvedtIrsz);
    tvZipNoFiller1->SetCity(tvedtwlHelysegnev);
    tvZipNoFiller1->SetDistrict(tvedtKerulet);
    tvZipNoFiller1->SetControlAfterAutofill(tvedtKozterulet);

    // There is nothing to commit here: the bound fields have already written their texts to the
    // address.
    GuardedConnect(btnOK, &QPushButton::clicked, this, [this] { close(); });
    GuardedConnect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    GuardedConnect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    // textChanged also reports a text set by code, which textEdited would not.
    GuardedConnect(tvedtwlCimek, &QLineEdit::textChanged, this, [this] { tvedtwlCimekChange(); });

    QStringList lines;
    QStringList values;
    CountryListItems(lines, values);
    tvedtwlOrszagkod->SetLines(lines);
    tvedtwlOrszagkod->SetValueLines(values);
    tvedtwlOrszagkod->SetButtonVisible(true);
}

TtvAddressForm::~TtvAddressForm()
{
    // The callbacks are dropped before unbinding, so nothing set off by the unbinding can call the
    // line. This matters when ~TtvAddressLine deletes the form, since that path does not clear
    // them first.
    FOnClose = nullptr;
    FOnChange = nullptr;
    SetAddressNode(nullptr);
}

std::array<TtvEdit *, 11> TtvAddressForm::Fields() const
{
    return {tvedtwlOrszagkod, tvedtIrsz, tvedtwlHelysegnev, tvedtKerulet, tvedtKozterulet, tvedtJelleg,
            tvedtHsz,         tvedtEp,   tvedtLph,          tvedtEm,      tvedtAj};
}

// Releases the old address completely before taking the new one. Binding the address already bound
// does nothing, so the subscriptions are not doubled.
void TtvAddressForm::SetAddressNode(TtvNodeHandler *Value)
{
    if (AddressNode() == Value)
        return;
    // The filler is let go first and attached again only after AssignPanel, so the fields taking
    // on another address's texts do not reach it through the postal code subscription.
    UnsibscribeZipNoFiller();
    if (TtvNodeHandler *old = AddressNode()) {
        if (FChangeToken >= 0)
            old->UnsubscribeFromOnChange(FChangeToken);
        UnassignPanel(this, Rows, old);
    }
    // -1 stands for no subscription; valid tokens are 0 or more.
    FChangeToken = -1;
    FAddress = Value;
    if (!Value)
        return;
    AssignPanel(this, Rows, Value);
    tvZipNoFiller1->SetCountryNode(HandlerAt(Value, u"Ország"_s));
    // This may be null. The address is then still bound, but a change of postal code is not
    // reported to the filler.
    TtvNodeHandler *irsz = HandlerAt(Value, u"Irsz"_s);
    tvZipNoFiller1->SetZipNoNode(irsz);
    if (irsz) {
        FIrszNode = irsz;
        TtvZipNoFiller *filler = tvZipNoFiller1;
        FIrszToken = irsz->SubscribeToOnChange([filler](TtvNodeHandler *) { filler->ZipOrCountryChanged(); });
    }
    // A part reports its change to the address after its element holds the new text.
    FChangeToken = Value->SubscribeToOnChange([this](TtvNodeHandler *) {
        // FOnChange is read when the change arrives, not when subscribing, so OpenForm can set it
        // after binding, and clearing it silences the form at once.
        if (FOnChange)
            FOnChange(this);
    });
}

// A second call finds a null node and a token of -1 and unsubscribes nothing. FreeForm relies on
// this: it calls here directly and again through SetAddressNode.
void TtvAddressForm::UnsibscribeZipNoFiller()
{
    if (TtvNodeHandler *irsz = FIrszNode.data(); irsz && FIrszToken >= 0)
        irsz->UnsubscribeFromOnChange(FIrszToken);
    FIrszNode = nullptr;
    FIrszToken = -1;
    tvZipNoFiller1->SetZipNoNode(nullptr);
    tvZipNoFiller1->SetCountryNode(nullptr);
}

void TtvAddressForm::DistributeOnChange(TNotifyEvent Event)
{
    FOnChange = std::move(Event);
}

// Rebuilt from the document's root each time, so the list follows edits made since the last
// showing. Without a bound address or a document it stays empty and the button is hidden.
void TtvAddressForm::FillEditList()
{
    FAddressLines.Clear();
    if (TtvNodeHandler *address = AddressNode())
        if (TtvDocument *doc = address->OwnerDocument())
            CollectAddresses(doc->GetHandler(doc->XMLDocument().DocumentElement()));
    tvedtwlCimek->SetLines(FAddressLines.Texts());
    tvedtwlCimek->SetButtonVisible(FAddressLines.Count() > 0);
}

// Walks the handlers depth first in document order. A handler for which XMLInput() holds ends the
// descent, and so does an address, whether or not its text was listed.
void TtvAddressForm::CollectAddresses(TtvNodeHandler *Handler)
{
    if (!Handler || Handler->XMLInput())
        return;
    TtvDocument *doc = Handler->OwnerDocument();
    for (IXMLNode child = Handler->XMLNode().FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.NodeType() != ntElement)
            continue;
        TtvNodeHandler *h = doc->GetHandler(child);
        // A child without a handler is skipped together with all that lies below it.
        if (!h)
            continue;
        if (IsAddressHandler(h)) {
            // The element is stored with its text, so that tvedtwlCimekChange can get from the
            // picked line back to the parts.
            if (const QString text = FormatAddressNode(child); !text.isEmpty())
                FAddressLines.Add(text, child);
        } else {
            CollectAddresses(h);
        }
    }
}

// Takes the first child element with each name and ignores any namespace prefix. A missing part
// stays an empty string, so copying an address without Ker empties the district field instead of
// leaving the previous one there.
std::array<QString, 11> TtvAddressForm::AddressTexts(TtvNodeHandler *Address) const
{
    std::array<QString, 11> texts;
    const IXMLNode node = Address->XMLNode();
    for (size_t i = 0; i < texts.size(); ++i)
        for (IXMLNode child = node.FirstChild(); !child.IsNull(); child = child.NextSibling())
            if (child.NodeType() == ntElement && child.LocalName() == AddressPartNames()[i]) {
                texts[i] = child.Text();
                break;
            }
    return texts;
}

// Element is turned into a handler through the bound address. If nothing is bound, Element is null
// or the result is not a TtvNodeHandler, the fields keep their texts.
void TtvAddressForm::FillFieldsFromXMLNode(const IXMLNode &Element)
{
    TtvNodeHandler *address = AddressNode();
    auto *source = address && !Element.IsNull() ? dynamic_cast<TtvNodeHandler *>(address->GetHandler(Element)) : nullptr;
    if (!source)
        return;
    // All the texts are read before the first field is written. Element may be the bound address
    // itself, whose children change as the fields are set.
    const std::array<QString, 11> texts = AddressTexts(source);
    const std::array<TtvEdit *, 11> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetText(texts[i]);
}

// A text that belongs to no listed address, such as an emptied line, gives a null element and
// leaves the fields alone.
void TtvAddressForm::tvedtwlCimekChange()
{
    const IXMLNode element = FAddressLines.ElementOf(tvedtwlCimek->text());
    if (element.IsNull() || !AddressNode())
        return;
    btnOK->setEnabled(true);
    FillFieldsFromXMLNode(element);
}

// Writes the old texts back through the fields, and so through the same binding as typing. If Hsz
// was "12" at showing and is now "14", it becomes "12" again.
void TtvAddressForm::btnCancelClick()
{
    const std::array<TtvEdit *, 11> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetText(FShownTexts[i]);
    close();
}

void TtvAddressForm::ClearAddress()
{
    for (TtvEdit *field : Fields())
        field->SetText(QString());
}

// The pick line is emptied first, so it does not go on naming an address whose parts are no longer
// in the fields. Without a bound address only that line is cleared, and the form closes either
// way.
void TtvAddressForm::btnClearClick()
{
    tvedtwlCimek->SetText(QString());
    if (AddressNode())
        ClearAddress();
    close();
}

void TtvAddressForm::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    // A spontaneous event comes from the window system, for example when the window is restored
    // after being minimised. Taking the texts then would replace the state that Mégse returns to
    // with half-finished edits.
    if (Event->spontaneous())
        return;
    const std::array<TtvEdit *, 11> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        FShownTexts[i] = fields[i]->text();
}

// The buttons and Escape on the form all arrive here through close(). FOnClose runs while the form
// is still visible and bound, so the line can refresh itself from the address.
void TtvAddressForm::closeEvent(QCloseEvent *Event)
{
    if (FOnClose)
        FOnClose(this);
    // Only hidden: its owner frees it when the address line loses the focus.
    hide();
    Event->accept();
}

void TtvAddressForm::keyPressEvent(QKeyEvent *Event)
{
    // Handled here so that Escape takes the same close() path as the buttons. Unlike Mégse it
    // keeps the edits.
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Alt+F4 is consumed without closing anything and does not reach QDialog.
    if (Event->key() == Qt::Key_F4 && (Event->modifiers() & Qt::AltModifier)) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

// --- the line

TtvAddressLine::TtvAddressLine(QWidget *AOwner, const QString &MemoName) : TtvStripe(AOwner)
{
    resize(600, 27);
    setFont(LineFont());
    FMemo = new TtvMemo(this);
    FMemo->setObjectName(MemoName);
    FMemo->setFont(LineFont());
    FMemo->setReadOnly(true);
    // One line that grows with a long address: nothing to scroll.
    FMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FMemo->setGeometry(rect());
    SetAnchors(FMemo, akLeft | akTop | akRight | akBottom);
    FMemo->SetAutoHeight(true);
    FMemo->SetExtendedPopup(true);
    FMemo->SetShortHighlighterMenu(true);
    // The filter sits on both objects because a scroll area gets key events itself while mouse
    // events arrive at its viewport.
    FMemo->installEventFilter(this);
    FMemo->viewport()->installEventFilter(this);
    // The form taking the focus is an activation, not the line's exit: only a focus that
    // moves on to something else frees it.
    FFocusMoved = GuardedConnect(qApp, &QApplication::focusChanged, this,
                                 [this](QWidget *, QWidget *Now) { FocusMoved(Now); });
}

TtvAddressLine::~TtvAddressLine()
{
    // Deleting the form can move the focus. Without this, FocusMoved could be called on a line
    // that is already partly destroyed.
    disconnect(FFocusMoved);
    if (TtvAddressForm *form = FForm.data()) {
        FForm = nullptr;
        form->UnsibscribeZipNoFiller();
        delete form;
    }
}

// Formats the node, not the form's fields, so it works with or without an open form. With nothing
// bound the line keeps its text.
void TtvAddressLine::UpdateMemo()
{
    if (TtvNodeHandler *address = BoundAddress())
        FMemo->SetXMLValue(FormatAddressNode(address->XMLNode()));
}

void TtvAddressLine::DoEnter()
{
    TtvStripe::DoEnter();
    // Opened once the focus change is over; a call still queued when the line goes is
    // dropped with it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // An exception must not travel out through Qt's event loop, so it is reported here.
            try {
                OpenForm();
            } catch (...) {
                ReportCurrentException();
            }
        },
        Qt::QueuedConnection);
}

// False as well when no widget of the application has the focus.
bool TtvAddressLine::HoldsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && WidgetInside(this, focus);
}

void TtvAddressLine::OpenForm()
{
    // The focus may have moved on before the call arrived, and an earlier entry may have
    // opened the form already.
    if (FForm || !BoundAddress() || !HoldsFocus())
        return;
    TtvAddressForm *form = CreateForm();
    // Stored before ShowForm, which works on FForm and not on a parameter.
    FForm = form;
    PlaceWindowAtAnchor(form, this);
    // Bound before it is shown, because showEvent records the fields as the state to return to,
    // and they must hold this address's texts by then.
    form->SetAddressNode(BoundAddress());
    form->DistributeOnChange([this](QObject *) { UpdateMemo(); });
    ShowForm();
    // The window's frame is known once it is shown.
    PlaceWindowAtAnchor(form, this);
    FormOpened(form);
    UpdateMemo();
}

// Serves both the first opening and bringing back a hidden form on a key or double click. Showing
// a form that is already visible sends no new show event, so the texts kept for Mégse stay those
// of the real showing.
void TtvAddressLine::ShowForm()
{
    TtvAddressForm *form = FForm;
    if (!form)
        return;
    form->FillEditList();
    form->SetOnClose([this](QObject *) { UpdateMemo(); });
    form->show();
    form->raise();
    form->activateWindow();
}

void TtvAddressLine::FreeForm()
{
    TtvAddressForm *form = FForm.data();
    if (!form)
        return;
    // Cleared first because hiding the form can move the focus and call FocusMoved again; that
    // call then finds no form and returns.
    FForm = nullptr;
    form->UnsibscribeZipNoFiller();
    // The form lives on until the event loop deletes it, so its links to this line and to the
    // address are cut now.
    form->SetOnClose({});
    form->DistributeOnChange({});
    form->SetAddressNode(nullptr);
    form->hide();
    // Released, not freed: this may run inside one of the form's own events.
    form->deleteLater();
}

void TtvAddressLine::FocusMoved(QWidget *Now)
{
    TtvAddressForm *form = FForm.data();
    // No focus widget: another application is active; the form stays for the return.
    if (!form || !Now || WidgetInside(this, Now) || WidgetInside(form, Now))
        return;
    FreeForm();
}

void TtvAddressLine::resizeEvent(QResizeEvent *Event)
{
    TtvStripe::resizeEvent(Event);
    FMemo->setGeometry(rect());
}

// The memo still gets each event, as the result is the base class's. Escape here only hides the
// form: it stays bound, and FOnClose is not told.
bool TtvAddressLine::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == FMemo || Watched == FMemo->viewport()) {
        switch (Event->type()) {
        case QEvent::MouseButtonDblClick:
            ShowForm();
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(Event);
            if (key->key() == Qt::Key_Escape) {
                if (FForm)
                    FForm->hide();
            } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && !key->text().isEmpty()) {
                ShowForm();
            }
            break;
        }
        default:
            break;
        }
    }
    return TtvStripe::eventFilter(Watched, Event);
}

} // namespace tv

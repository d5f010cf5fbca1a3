#include "founding/view/Utv4LOAddressEdit.h"

#include "core/codelists/Utv4CountryCodesUtils.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "founding/Utv4TCTagoltCim.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace tv::founding {

namespace {

using K = TtvPanelControl;

constexpr int cEditHeight = 21;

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

template<typename T>
T *Child(QWidget *Form, const char *Name)
{
    return Form->findChild<T *>(QString::fromLatin1(Name), Qt::FindDirectChildrenOnly);
}

} // namespace

TtvPanelTable AddressEditRows()
{
    return Rows;
}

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
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (top < area.top())
            top = origin.y() + Anchor->height() + 3;
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - frameWidth));
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - frameHeight));
    }
    Window->move(left, top);
}

TtvLOAddressEdit::TtvLOAddressEdit(QWidget *AOwner)
    : QDialog(AOwner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"tvLOAddressEdit"_s);
    setWindowTitle(u"Címszerkesztés..."_s);
    setFixedSize(601, 173);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    QFont f(u"Tahoma"_s);
    f.setPointSize(8);
    setFont(f);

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
    QFont large = font();
    large.setPixelSize(16);
    Child<TtvLabel>(this, "lblCim")->setFont(large);
    for (TtvLabel *l : findChildren<TtvLabel *>(Qt::FindDirectChildrenOnly))
        l->adjustSize();

    tvedtwlCimek->SetReadOnly(true);
    tvedtwlCimek->setCursor(Qt::ArrowCursor);
    tvedtwlOrszagkod->SetDropDownWidth(400);
    tvedtwlOrszagkod->SetInputFilter([](const QString &Text) { return Text.toUpper(); });
    for (TtvEdit *e : {static_cast<TtvEdit *>(tvedtwlOrszagkod), tvedtKerulet, tvedtJelleg, tvedtHsz, tvedtEp,
                       tvedtLph, tvedtEm, tvedtAj})
        e->setAlignment(Qt::AlignCenter);
    tvedtIrsz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    btnOK->setDefault(true);
    btnOK->setAutoDefault(false);
    btnClear->setAutoDefault(false);
    btnCancel->setAutoDefault(false);
    QPalette red = btnClear->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    btnClear->setPalette(red);

    tvZipNoFiller1 = new TtvZipNoFiller(this);
    tvZipNoFiller1->setObjectName(u"tvZipNoFiller1"_s);
    tvZipNoFiller1->SetZipNoControl(tvedtIrsz);
    tvZipNoFiller1->SetCity(tvedtwlHelysegnev);
    tvZipNoFiller1->SetDistrict(tvedtKerulet);
    tvZipNoFiller1->SetControlAfterAutofill(tvedtKozterulet);

    GuardedConnect(btnOK, &QPushButton::clicked, this, [this] { close(); });
    GuardedConnect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    GuardedConnect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
    GuardedConnect(tvedtwlCimek, &QLineEdit::textChanged, this, [this] { tvedtwlCimekChange(); });
    Loaded();
}

TtvLOAddressEdit::~TtvLOAddressEdit()
{
    FOnClose = nullptr;
    FOnChange = nullptr;
    SetTCTagoltCím(nullptr);
}

void TtvLOAddressEdit::Loaded()
{
    QStringList lines;
    QStringList values;
    CountryListItems(lines, values);
    tvedtwlOrszagkod->SetLines(lines);
    tvedtwlOrszagkod->SetValueLines(values);
    tvedtwlOrszagkod->SetButtonVisible(true);
}

std::array<TtvEdit *, 11> TtvLOAddressEdit::Fields() const
{
    return {tvedtwlOrszagkod, tvedtIrsz, tvedtwlHelysegnev, tvedtKerulet, tvedtKozterulet, tvedtJelleg,
            tvedtHsz,         tvedtEp,   tvedtLph,          tvedtEm,      tvedtAj};
}

TTCTagoltCím *TtvLOAddressEdit::TCTagoltCím() const
{
    return static_cast<TTCTagoltCím *>(FTCTagoltCím.data());
}

void TtvLOAddressEdit::SetTCTagoltCím(TTCTagoltCím *Value)
{
    if (TCTagoltCím() == Value)
        return;
    UnsibscribeZipNoFiller();
    if (TTCTagoltCím *old = TCTagoltCím()) {
        if (FChangeToken >= 0)
            old->UnsubscribeFromOnChange(FChangeToken);
        UnassignPanel(this, Rows, old);
    }
    FChangeToken = -1;
    FTCTagoltCím = Value;
    if (!Value)
        return;
    AssignPanel(this, Rows, Value);
    tvZipNoFiller1->SetCountryNode(Value->Ország);
    tvZipNoFiller1->SetZipNoNode(Value->Irsz);
    FIrszNode = Value->Irsz;
    TtvZipNoFiller *filler = tvZipNoFiller1;
    FIrszToken = Value->Irsz->SubscribeToOnChange([filler](TtvNodeHandler *) { filler->ZipOrCountryChanged(); });
    // A part reports its change to the address after its element holds the new text.
    FChangeToken = Value->SubscribeToOnChange([this](TtvNodeHandler *) {
        if (FOnChange)
            FOnChange(this);
    });
}

void TtvLOAddressEdit::UnsibscribeZipNoFiller()
{
    if (TtvNodeHandler *irsz = FIrszNode.data(); irsz && FIrszToken >= 0)
        irsz->UnsubscribeFromOnChange(FIrszToken);
    FIrszNode = nullptr;
    FIrszToken = -1;
    tvZipNoFiller1->SetZipNoNode(nullptr);
    tvZipNoFiller1->SetCountryNode(nullptr);
}

void TtvLOAddressEdit::DistributeOnChange(TNotifyEvent Event)
{
    FOnChange = std::move(Event);
}

void TtvLOAddressEdit::FillEditList()
{
    FAddressLines.Clear();
    if (TTCTagoltCím *cím = TCTagoltCím())
        if (TtvDocument *doc = cím->OwnerDocument())
            CollectAddresses(doc->GetHandler(doc->XMLDocument().DocumentElement()));
    tvedtwlCimek->SetLines(FAddressLines.Texts());
    tvedtwlCimek->SetButtonVisible(FAddressLines.Count() > 0);
}

void TtvLOAddressEdit::CollectAddresses(TtvNodeHandler *Handler)
{
    if (!Handler || Handler->XMLInput())
        return;
    TtvDocument *doc = Handler->OwnerDocument();
    for (IXMLNode child = Handler->XMLNode().FirstChild(); !child.IsNull(); child = child.NextSibling()) {
        if (child.NodeType() != ntElement)
            continue;
        TtvNodeHandler *h = doc->GetHandler(child);
        if (!h)
            continue;
        if (dynamic_cast<TTCTagoltCím *>(h)) {
            if (const QString text = FormatAddressNode(child); !text.isEmpty())
                FAddressLines.Add(text, child);
        } else {
            CollectAddresses(h);
        }
    }
}

void TtvLOAddressEdit::tvedtwlCimekChange()
{
    const IXMLNode element = FAddressLines.ElementOf(tvedtwlCimek->text());
    if (element.IsNull() || !TCTagoltCím())
        return;
    auto *source = dynamic_cast<TTCTagoltCím *>(TCTagoltCím()->GetHandler(element));
    if (!source)
        return;
    btnOK->setEnabled(true);
    TCím cím;
    source->GetCím(cím);
    const std::array<QString, 11> texts{cím.Ország,  cím.Irsz,   cím.Hely,      cím.Kerület,
                                        cím.Terület, cím.Jelleg, cím.Hsz,       cím.Épület,
                                        cím.Lépcsőház, cím.Szint, cím.Ajtó};
    const std::array<TtvEdit *, 11> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetText(texts[i]);
}

void TtvLOAddressEdit::btnCancelClick()
{
    const std::array<TtvEdit *, 11> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetText(FShownTexts[i]);
    close();
}

void TtvLOAddressEdit::btnClearClick()
{
    tvedtwlCimek->SetText(QString());
    if (TTCTagoltCím *cím = TCTagoltCím())
        cím->Clear();
    close();
}

void TtvLOAddressEdit::showEvent(QShowEvent *Event)
{
    QDialog::showEvent(Event);
    if (Event->spontaneous())
        return;
    const std::array<TtvEdit *, 11> fields = Fields();
    for (size_t i = 0; i < fields.size(); ++i)
        FShownTexts[i] = fields[i]->text();
}

void TtvLOAddressEdit::closeEvent(QCloseEvent *Event)
{
    if (FOnClose)
        FOnClose(this);
    // Only hidden: its owner frees it when the address line loses the focus.
    hide();
    Event->accept();
}

void TtvLOAddressEdit::keyPressEvent(QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (Event->key() == Qt::Key_F4 && (Event->modifiers() & Qt::AltModifier)) {
        Event->accept();
        return;
    }
    QDialog::keyPressEvent(Event);
}

} // namespace tv::founding

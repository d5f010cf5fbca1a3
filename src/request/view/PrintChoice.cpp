/*
 * Lists the request's sections as tickable lines in groups and prints the ticked ones in the order
 * of the paper form. Each line carries the address of its band reference; the count, the print
 * button and the printing start from there and follow the continuation sections. For each band a
 * pooled frame is bound, printed and given back, while one header frame stays with the printer for
 * the running group. BandsToPrint and PrintPages follow the same plan separately, so a band added
 * to one must be added to the other or the progress bar goes wrong.
 */
#include "request/view/PrintChoice.h"
#include "request/view/PrintGroups.h"

#include "core/editor/UPrinting.h"
#include "core/editor/UStripeReferenceList.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Section.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "core/editor/UDialogService.h"
#include "request/view/UPanelClasses.h"
#include "request/view/Utv4Fejlec.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace tv::request::view {

namespace {

// Item data slot for the address of a line's reference, stored as an integer. The line does not
// own the reference, which must outlive it.
constexpr int ReferenceRole = Qt::UserRole + 1;

// The company forms whose declaration carries the small-business tax (KIVA) point.
constexpr TFirmTypeID KivaForms[] = {2, 3, 4, 7, 8, 10, 14, 16, 17, 20};

// The change request's procedure bands that follow its procedure data on the paper
// without a list entry of their own.
const QStringList &ChangeProcedureExtras()
{
    static const QStringList names{QStringLiteral("TtvAdatlap1V4"), QStringLiteral("TtvAdatlap1V5"),
                                   QStringLiteral("TtvAdatlap1V3"), QStringLiteral("TtvAdatlap1V6"),
                                   QStringLiteral("TtvAdatlap1V7")};
    return names;
}

// Bands that print after the tax declaration, in print order. Form 2 is in KivaForms and gives
// TtvAdatlap8C, then TtvAdatlap8T; form 5 is not and gives TtvAdatlap8T alone.
const QStringList &DeclarationExtras(TFirmTypeID Form)
{
    static const QStringList withKiva{QStringLiteral("TtvAdatlap8C"), QStringLiteral("TtvAdatlap8T")};
    static const QStringList withoutKiva{QStringLiteral("TtvAdatlap8T")};
    return std::find(std::begin(KivaForms), std::end(KivaForms), Form) != std::end(KivaForms) ? withKiva
                                                                                              : withoutKiva;
}

QToolButton *ToolButton(QWidget *Parent, const char *Name, const QString &Text, const QString &Hint)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setText(Text);
    b->setToolTip(Hint);
    b->setAutoRaise(false);
    b->setFixedSize(34, 26);
    return b;
}

} // namespace

QString DeclarationClassName() { return QStringLiteral("TtvAdatlap8"); }

TfrmPrintPageChoice::TfrmPrintPageChoice(QWidget *AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("frmPrintPageChoice"));
    setWindowTitle(QStringLiteral("Rovatok kiválasztása"));
    resize(384, 566);
    setFixedWidth(384);
    setMinimumHeight(300);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setColumnCount(1);
    ListView1->setHeaderHidden(true);
    ListView1->setRootIsDecorated(false);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setColumnWidth(0, 270);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(15);
    ListView1->setFont(font);
    QFont bold = font;
    bold.setBold(true);
    // The captions must stay in the order of TPrintGroup, whose values index FGroups: grCégforma =
    // 2 is the third caption. A group is enabled but neither selectable nor tickable, and stays
    // hidden until AddItem puts a line in it.
    for (const QString &header : {QStringLiteral("Adatlap"), QStringLiteral("Általános adatok"),
                                  QStringLiteral("Cégformától függő adatok"), QStringLiteral("Névfoglalási kérelem")}) {
        auto *group = new QTreeWidgetItem(ListView1, {header});
        group->setFont(0, bold);
        group->setFlags(Qt::ItemIsEnabled);
        group->setExpanded(true);
        group->setHidden(true);
        FGroups.append(group);
    }

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setValue(0);

    BitBtn1 = ToolButton(this, "BitBtn1", QStringLiteral("✔"), QStringLiteral("Az összeset kijelöli"));
    BitBtn2 = ToolButton(this, "BitBtn2", QStringLiteral("✘"), QStringLiteral("Összes kijelölés megszüntetése"));
    BitBtn3 = ToolButton(this, "BitBtn3", QStringLiteral("NAV"), QStringLiteral("Csak a NAV nyilatkozat rovat kiválasztása"));
    BitBtn3->setFixedWidth(44);
    Button3 = new QPushButton(QStringLiteral("&Nyomtatás..."), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setDefault(true);
    Button1 = new QPushButton(QStringLiteral("&Mégse"), this);
    Button1->setObjectName(QStringLiteral("Button1"));

    auto *tools = new QHBoxLayout;
    tools->addWidget(BitBtn1);
    tools->addWidget(BitBtn2);
    tools->addWidget(BitBtn3);
    tools->addStretch(1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(ListView1, 1);
    layout->addLayout(tools);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);
    setTabOrder(Button3, Button1);
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn1, BitBtn2, BitBtn3, Button3, Button1, ProgressBar1})
        w->installEventFilter(this);

    connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QToolButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn3, &QToolButton::clicked, this, [this] { BitBtn3Click(); });
    // Printing can throw, and an exception must not travel through Qt's signal delivery, so this
    // handler is connected through the guard.
    GuardedConnect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(ListView1, &QTreeWidget::itemChanged, this, [this] { UpdatePrintButton(); });
    connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *Item) {
        if (TStripeReference *ref = ReferenceOf(Item); ref && FOnItemClick)
            FOnItemClick(ref);
    });
    UpdatePrintButton();
}

TfrmPrintPageChoice::~TfrmPrintPageChoice()
{
    // The header frame must be off the printer before the pool is cleared, or the printer would
    // keep a pointer to it.
    ReleaseHeader();
    FStripePool.Clear();
}

// --- the list

void TfrmPrintPageChoice::ClearList()
{
    const QSignalBlocker block(ListView1);
    for (QTreeWidgetItem *group : FGroups) {
        qDeleteAll(group->takeChildren());
        group->setHidden(true);
    }
    UpdatePrintButton();
}

QTreeWidgetItem *TfrmPrintPageChoice::AddItem(TGroup Group, const QString &Caption, const QIcon &Icon,
                                              TStripeReference *Reference, bool Ticked)
{
    // Setting the icon, the reference and the tick would each fire itemChanged and recount the
    // bands; the one explicit update below replaces that.
    const QSignalBlocker block(ListView1);
    QTreeWidgetItem *group = FGroups.at(Group);
    auto *item = new QTreeWidgetItem(group, {Caption});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setIcon(0, Icon);
    item->setData(0, ReferenceRole, QVariant::fromValue(reinterpret_cast<quintptr>(Reference)));
    item->setCheckState(0, Ticked ? Qt::Checked : Qt::Unchecked);
    group->setHidden(false);
    UpdatePrintButton();
    return item;
}

// Flattens the groups into the one numbering that Ticked and ItemReference use. With 7 lines in
// the first group, positions 0 to 6 are its lines and position 7 is the first line after that
// group.
QList<QTreeWidgetItem *> TfrmPrintPageChoice::Items() const
{
    QList<QTreeWidgetItem *> items;
    for (QTreeWidgetItem *group : FGroups)
        for (int i = 0; i < group->childCount(); ++i)
            items.append(group->child(i));
    return items;
}

TStripeReference *TfrmPrintPageChoice::ReferenceOf(const QTreeWidgetItem *Item)
{
    return Item ? reinterpret_cast<TStripeReference *>(Item->data(0, ReferenceRole).value<quintptr>()) : nullptr;
}

bool TfrmPrintPageChoice::Ticked(int Position) const
{
    const QList<QTreeWidgetItem *> items = Items();
    // A position the list does not have counts as unticked, so PrintPages can ask for fixed
    // positions whatever the number of lines.
    return Position >= 0 && Position < items.size() && items.at(Position)->checkState(0) == Qt::Checked;
}

bool TfrmPrintPageChoice::GroupTicked(TGroup Group) const
{
    const QTreeWidgetItem *group = FGroups.at(Group);
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->checkState(0) == Qt::Checked)
            return true;
    return false;
}

TStripeReference *TfrmPrintPageChoice::ItemReference(int Position) const
{
    const QList<QTreeWidgetItem *> items = Items();
    return Position >= 0 && Position < items.size() ? ReferenceOf(items.at(Position)) : nullptr;
}

// --- the buttons

void TfrmPrintPageChoice::BitBtn1Click()
{
    {
        const QSignalBlocker block(ListView1);
        for (QTreeWidgetItem *item : Items())
            item->setCheckState(0, Qt::Checked);
    }
    UpdatePrintButton();
}

void TfrmPrintPageChoice::BitBtn2Click()
{
    {
        const QSignalBlocker block(ListView1);
        for (QTreeWidgetItem *item : Items())
            item->setCheckState(0, Qt::Unchecked);
    }
    UpdatePrintButton();
}

void TfrmPrintPageChoice::BitBtn3Click()
{
    // PanelClass gives the same pointer for the same name, so classes are compared by address.
    // Lines without a reference are unticked too.
    const TtvStripeClass declaration = PanelClass(DeclarationClassName());
    {
        const QSignalBlocker block(ListView1);
        for (QTreeWidgetItem *item : Items()) {
            TStripeReference *ref = ReferenceOf(item);
            item->setCheckState(0, ref && ref->StripeClass() == declaration ? Qt::Checked : Qt::Unchecked);
        }
    }
    UpdatePrintButton();
}

// A ticked line counts for at least one band, so the button is enabled exactly when some line is
// ticked.
void TfrmPrintPageChoice::UpdatePrintButton() { Button3->setEnabled(BandsToPrint() > 0); }

void TfrmPrintPageChoice::showEvent(QShowEvent *Event)
{
    BitBtn3->setVisible(FtvDocument && FtvDocument->DocumentType() == dtRegistration);
    QDialog::showEvent(Event);
}

bool TfrmPrintPageChoice::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::Wheel && Watched != ListView1->viewport()) {
        wheelEvent(static_cast<QWheelEvent *>(Event));
        return true;
    }
    return QDialog::eventFilter(Watched, Event);
}

void TfrmPrintPageChoice::wheelEvent(QWheelEvent *Event)
{
    // Anywhere on the dialog the wheel scrolls the list. A wheel the list leaves unused
    // comes back here through its parents: it is not passed on a second time.
    if (FForwardingWheel)
        return;
    FForwardingWheel = true;
    // sendEvent delivers before it returns, so a wheel that comes back through the parents arrives
    // while the flag is still set. The guard clears the flag even if delivery throws.
    const auto done = qScopeGuard([this] { FForwardingWheel = false; });
    QCoreApplication::sendEvent(ListView1->viewport(), Event);
}

// --- counting

TStripeReference *TfrmPrintPageChoice::FindReferenceByClass(const QString &ClassName) const
{
    if (!FStripeReferenceList)
        return nullptr;
    // The first reference of the class wins; its continuations are reached through NextSection. On
    // null the callers leave the band out.
    const TtvStripeClass cls = PanelClass(ClassName);
    for (int i = 0; i < FStripeReferenceList->Count(); ++i)
        if (TStripeReference *ref = FStripeReferenceList->Items(i); ref->StripeClass() == cls)
            return ref;
    return nullptr;
}

int TfrmPrintPageChoice::ChainLength(TStripeReference *Reference) const
{
    // Must step exactly as PrintSectionChain does. A reference that is not a section ends the loop
    // with a length of 1; a section with two continuations gives 3.
    int count = 0;
    for (TStripeReference *r = Reference; r;) {
        ++count;
        auto *section = dynamic_cast<TSectionReference *>(r);
        r = section ? section->NextSection() : nullptr;
    }
    return count;
}

// Adds up the chain lengths of the ticked lines and of the bands printed along with them. In a
// registration, a ticked main activity of one band with a TtvAlt9 chain of three gives 1 + 3 = 4.
// Group headers are left out, as they do not advance the progress bar either.
int TfrmPrintPageChoice::BandsToPrint() const
{
    const TDocumentType kind = FtvDocument ? FtvDocument->DocumentType() : dtNone;
    const QList<QTreeWidgetItem *> items = Items();
    const TtvStripeClass mainActivity = PanelClass(QStringLiteral("TtvAlt9Fixed"));
    const TtvStripeClass declaration = PanelClass(DeclarationClassName());
    const TtvStripeClass procedure = PanelClass(QStringLiteral("TtvAdatlap1V2"));
    int count = 0;
    for (QTreeWidgetItem *item : items) {
        if (item->checkState(0) != Qt::Checked)
            continue;
        TStripeReference *ref = ReferenceOf(item);
        count += ref ? ChainLength(ref) : 1;
        if (!ref)
            continue;
        if (ref->StripeClass() == mainActivity && kind == dtRegistration)
            if (TStripeReference *further = FindReferenceByClass(QStringLiteral("TtvAlt9")))
                count += ChainLength(further);
        if (ref->StripeClass() == declaration && kind == dtRegistration) {
            TDocumentInformation info;
            GetDocumentInformation(FtvDocument->XMLDocument(), info);
            for (const QString &name : DeclarationExtras(info.FirmTypeID))
                if (TStripeReference *extra = FindReferenceByClass(name))
                    count += ChainLength(extra);
        }
        if (ref->StripeClass() == procedure && kind == dtChange)
            for (const QString &name : ChangeProcedureExtras())
                if (TStripeReference *extra = FindReferenceByClass(name))
                    count += ChainLength(extra);
    }
    return count;
}

// --- printing

bool TfrmPrintPageChoice::Button3Click()
{
    // The count is checked here as well because PrintDeclaration arrives without the button, whose
    // disabled state otherwise prevents an empty print.
    if (!FtvDocument || BandsToPrint() == 0)
        return false;
    QPrintDialog printDialog(tvPrinter().Printer(), this);
    if (DialogService().Exec(printDialog) != QDialog::Accepted)
        return false;
    FtvDocument->SetInPrintingMode(true);
    {
        // This guard stands outside the try, so on a failure the catch block first releases the
        // header and ends the print job; printing mode goes off afterwards, as the exception
        // leaves the block.
        const auto normal = qScopeGuard([this] { FtvDocument->SetInPrintingMode(false); });
        try {
            PrintPages();
        } catch (...) {
            ReleaseHeader();
            tvPrinter().FinishPrinting();
            throw;
        }
    }
    accept();
    return true;
}

bool TfrmPrintPageChoice::PrintDeclaration()
{
    BitBtn2Click();
    BitBtn3Click();
    return Button3Click();
}

// Takes a frame of the reference's class from the pool and binds it, after the reference's own
// stripe has been backed up. The caller must give the frame back through ReleasePrintFrame. A
// frame 96 high is placed at y = -97.
TtvStripe *TfrmPrintPageChoice::MakePrintFrame(TStripeReference *Reference)
{
    Reference->BackupStripe();
    TtvStripe *frame = FStripePool.GetStripe(Reference->StripeClass());
    frame->setParent(this);
    Reference->RestoreStripeTo(frame);
    frame->AssignControls();
    // A title band is bound to no handler: its title comes from the request's kind,
    // whether it heads a group or is printed as a band of its own.
    if (auto *header = qobject_cast<TtvFejlec *>(frame))
        header->SetDocumentType(FtvDocument->DocumentType());
    // Just above the client area: shown, so that it can paint, but out of sight.
    frame->move(0, -(frame->height() + 1));
    frame->show();
    return frame;
}

// Accepts null. A frame that can be unassigned is unbound and returned to the pool for reuse;
// another is freed, so that the pool does not hand out a frame still bound to an earlier band.
void TfrmPrintPageChoice::ReleasePrintFrame(TtvStripe *Frame)
{
    if (!Frame)
        return;
    Frame->hide();
    if (Frame->Unassignable()) {
        Frame->UnassignControls();
        FStripePool.ReturnStripe(Frame);
    } else {
        FStripePool.FreeStripe(Frame);
    }
}

// Prints a band and its continuations with one frame in use at a time. OnNewPage holds for the
// first band only: a chain of three starts one new sheet and the other two bands run on. A null
// reference prints nothing, which PrintExtraBands relies on for classes the list lacks.
void TfrmPrintPageChoice::PrintSectionChain(TStripeReference *Reference, bool OnNewPage)
{
    if (!Reference)
        return;
    TtvPrinter &printer = tvPrinter();
    bool first = true;
    for (TStripeReference *r = Reference; r;) {
        TtvStripe *frame = MakePrintFrame(r);
        {
            // Runs after the progress step and the handler, and also when either printing or the
            // handler throws, so the frame is not left out of the pool.
            const auto release = qScopeGuard([&] {
                ReleasePrintFrame(frame);
                Reference->RestoreStripe();
            });
            if (first && OnNewPage)
                printer.PrintStripeOnNewPage(frame);
            else
                printer.PrintStripe(frame);
            ProgressBar1->setValue(ProgressBar1->value() + 1);
            if (FOnBandPrinted)
                FOnBandPrinted(r, first && OnNewPage);
        }
        first = false;
        auto *section = dynamic_cast<TSectionReference *>(r);
        r = section ? section->NextSection() : nullptr;
    }
}

void TfrmPrintPageChoice::PrintExtraBands(const QStringList &ClassNames)
{
    for (const QString &name : ClassNames)
        PrintSectionChain(FindReferenceByClass(name), false);
}

void TfrmPrintPageChoice::ReleaseHeader()
{
    if (!FHeaderFrame)
        return;
    // The printer lets go of the frame before it is released. With the member cleared as well, a
    // second call, such as the destructor's after a failed print, finds nothing to do.
    if (tvPrinter().Fejléc() == FHeaderFrame)
        tvPrinter().SetFejléc(nullptr);
    TtvStripe *frame = FHeaderFrame;
    FHeaderFrame = nullptr;
    ReleasePrintFrame(frame);
}

// Replaces the running header by that of the next group; without a reference no header is set and
// HeaderPrinted keeps its value. If the general group is the first to print, HeaderPrinted is
// still false and the header goes on the current sheet; after the data sheet's header it starts a
// new one.
void TfrmPrintPageChoice::PrintGroupHeader(const QString &ClassName, bool &HeaderPrinted, bool NewPageAfterHeader)
{
    ReleaseHeader();
    TStripeReference *ref = FindReferenceByClass(ClassName);
    if (!ref)
        return;
    FHeaderFrame = MakePrintFrame(ref);
    // Comes before the subtitle is copied, because ref->Stripe() must then be the displayed header
    // and not the print frame. The frame itself stays in use as the printer's header.
    ref->RestoreStripe();
    if (auto *cegf = qobject_cast<TtvFejlecCegf *>(FHeaderFrame))
        if (auto *shown = qobject_cast<TtvFejlecCegf *>(ref->Stripe()); shown && shown->tvLblSubTitle)
            cegf->SetSubTitle(shown->tvLblSubTitle->text());
    tvPrinter().SetFejléc(FHeaderFrame);
    if (HeaderPrinted && NewPageAfterHeader)
        tvPrinter().NewPage();
    else
        tvPrinter().PrintHeader();
    HeaderPrinted = true;
}

// Data-sheet lines are addressed by position, so the order in which they were added is part of the
// plan: inserting one changes which bands get a new sheet and which extra bands follow. The
// general and company-form groups are walked line by line, each under its own header.
void TfrmPrintPageChoice::PrintPages()
{
    TtvPrinter &printer = tvPrinter();
    const TDocumentType kind = FtvDocument->DocumentType();
    ProgressBar1->setValue(0);
    // A range of 0 to 0 would turn the bar into Qt's busy indicator, so the maximum is at least 1.
    ProgressBar1->setMaximum(std::max(1, BandsToPrint()));
    printer.StartPrinting();
    bool headerPrinted = false;
    if (GroupTicked(grAdatlap))
        PrintGroupHeader(QStringLiteral("TtvFejlec"), headerPrinted, false);

    const auto chain = [this](int Position, bool OnNewPage) {
        if (Ticked(Position))
            PrintSectionChain(ItemReference(Position), OnNewPage);
    };
    switch (kind) {
    case dtRegistration: {
        for (int p = 0; p <= 3; ++p)
            chain(p, false);
        chain(4, true);
        chain(5, true);
        // Position 5 is taken to be the declaration, while BandsToPrint recognises it by class;
        // the two must stay in step. The extra bands run on behind it, before position 6 starts
        // another sheet.
        if (Ticked(5)) {
            TDocumentInformation info;
            GetDocumentInformation(FtvDocument->XMLDocument(), info);
            PrintExtraBands(DeclarationExtras(info.FirmTypeID));
        }
        chain(6, true);
        break;
    }
    case dtChange:
        // 1V1 and 1V2 with the procedure bands that follow it, 2, 3 and 5V on the running
        // sheet; the attachments and the legal representative each on a sheet of their own.
        chain(0, false);
        chain(1, false);
        if (Ticked(1))
            PrintExtraBands(ChangeProcedureExtras());
        for (int p = 2; p <= 4; ++p)
            chain(p, false);
        chain(5, true);
        chain(6, true);
        break;
    case dtReservation:
        for (int p = 0; p <= 3; ++p)
            chain(p, false);
        chain(4, true);
        chain(5, true);
        // The legal representative's band, which has a list entry like the others.
        chain(6, true);
        break;
    case dtNone: break;
    }

    if (kind == dtRegistration || kind == dtChange) {
        // Tested before the header is made, so a group without ticked lines causes neither a
        // header nor a new sheet.
        if (GroupTicked(grÁltalános)) {
            PrintGroupHeader(QStringLiteral("TtvFejlecAlt"), headerPrinted, true);
            const TtvStripeClass mainActivity = PanelClass(QStringLiteral("TtvAlt9Fixed"));
            const QTreeWidgetItem *group = FGroups.at(grÁltalános);
            for (int i = 0; i < group->childCount(); ++i) {
                if (group->child(i)->checkState(0) != Qt::Checked)
                    continue;
                TStripeReference *ref = ReferenceOf(group->child(i));
                PrintSectionChain(ref, false);
                if (kind == dtRegistration && ref && ref->StripeClass() == mainActivity)
                    PrintSectionChain(FindReferenceByClass(QStringLiteral("TtvAlt9")), false);
            }
        }
        if (GroupTicked(grCégforma)) {
            PrintGroupHeader(QStringLiteral("TtvFejlecCegf"), headerPrinted, true);
            const QTreeWidgetItem *group = FGroups.at(grCégforma);
            for (int i = 0; i < group->childCount(); ++i)
                if (group->child(i)->checkState(0) == Qt::Checked)
                    PrintSectionChain(ReferenceOf(group->child(i)), false);
        }
        ReleaseHeader();
    }
    printer.FinishPrinting();
}

} // namespace tv::request::view

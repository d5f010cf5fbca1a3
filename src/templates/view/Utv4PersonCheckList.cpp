/*
 * Lists the persons who need a given declaration and writes one joined RTF for those left ticked.
 * The order of calls matters: SetXML() first, since FillChecklist() reads the document and company
 * form it stores, then the dialog, then Generate() with the kind the list was filled for. FEntries
 * runs parallel to the list rows, and the OK button follows the ticks.
 */
#include "templates/view/Utv4PersonCheckList.h"

#include "core/editor/USaveGeneratedRtf.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/UDocUtils.h"

#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace tv::templates {

namespace {

// A small check box, ticked or empty: what the button does to every line.
QIcon TickGlyph(bool Ticked)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(Qt::white);
    // Half-pixel coordinates put the one-pixel pen exactly on whole pixels: the left edge at 2.5
    // covers pixel 2, the right edge at 13.5 covers pixel 13. On whole numbers antialiasing would
    // blur the frame.
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (Ticked) {
        p.setPen(QPen(QColor(0, 128, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF tick[] = {{4.5, 8.0}, {7.0, 10.5}, {11.5, 5.0}};
        p.drawPolyline(tick, 3);
    }
    return QIcon(pm);
}

QToolButton *MakeToolButton(QWidget *Parent, const char *Name, const QString &Hint, bool Ticked, int Top)
{
    auto *b = new QToolButton(Parent);
    b->setObjectName(QString::fromLatin1(Name));
    b->setToolTip(Hint);
    b->setIcon(TickGlyph(Ticked));
    b->setAutoRaise(true);
    // The list ends at 8 + 577 = 585 and the button at 591 + 22 = 613, which leaves 8 pixels to
    // the form's edge at 621.
    b->setGeometry(591, Top, 22, 22);
    return b;
}

} // namespace

TtvPersonCheckList::TtvPersonCheckList(QWidget *Parent)
    : TtvTemplateForm(Parent, u"Személyek kiválasztása"_s, 621, 351)
{
    setObjectName(u"tvPersonCheckList"_s);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(u"CheckListBox1"_s);
    CheckListBox1->setGeometry(8, 8, 577, 304);
    QPalette p = CheckListBox1->palette();
    p.setColor(QPalette::Base, QColor(238, 238, 238));
    CheckListBox1->setPalette(p);
    BitBtn1 = MakeToolButton(this, "BitBtn1", u"Az összeset kijelöli"_s, true, 8);
    BitBtn2 = MakeToolButton(this, "BitBtn2", u"Összes kijelölés megszüntetése"_s, false, 34);
    GuardedConnect(BitBtn1, &QToolButton::clicked, this, [this] { TickAll(true); });
    GuardedConnect(BitBtn2, &QToolButton::clicked, this, [this] { TickAll(false); });
    // Fires when a tick changes, so the OK button is kept current without a separate click
    // handler.
    GuardedConnect(CheckListBox1, &QListWidget::itemChanged, this, [this] { CheckListBox1ClickCheck(); });
    setTabOrder(CheckListBox1, Button1);
    setTabOrder(Button1, Button2);
}

void TtvPersonCheckList::SetXML(const IXMLDocument &Value)
{
    FXML = Value;
    // A null document leaves the earlier company form in place, although FXML itself becomes null.
    if (Value)
        FCégforma = TFirmTypeID(GetCompanyForm(Value));
}

void TtvPersonCheckList::FillChecklist(TDeclarationKind Kind)
{
    QList<TPersonCandidate> candidates = DeclarationCandidates(FXML, Kind, FCégforma);
    // Sorting comes before filling, because row and entry are later matched by index alone.
    SortCandidates(candidates);
    // Setting a check state emits itemChanged; unblocked, each row would re-evaluate the button
    // while FEntries still lagged behind the list.
    const QSignalBlocker quiet(CheckListBox1);
    CheckListBox1->clear();
    FEntries.clear();
    for (const TPersonCandidate &c : candidates) {
        // Passing the list to the constructor appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(c.Summary, CheckListBox1);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        FEntries << c.Entry;
    }
    // The blocked signals didn't update the button, so it is done once here; with no candidates it
    // ends up disabled.
    CheckListBox1ClickCheck();
}

void TtvPersonCheckList::TickAll(bool Ticked)
{
    {
        // Held in an inner scope so that the button is evaluated once after the loop, not once for
        // each row.
        const QSignalBlocker quiet(CheckListBox1);
        for (int i = 0; i < CheckListBox1->count(); ++i)
            CheckListBox1->item(i)->setCheckState(Ticked ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBox1->viewport()->update();
    CheckListBox1ClickCheck();
}

void TtvPersonCheckList::CheckListBox1ClickCheck()
{
    Button1->setEnabled(!TickedEntries().isEmpty());
}

QList<IXMLNode> TtvPersonCheckList::TickedEntries() const
{
    QList<IXMLNode> ticked;
    // The second bound keeps the index inside FEntries. With three rows and the middle one
    // unticked, entries 0 and 2 are returned.
    for (int i = 0; i < CheckListBox1->count() && i < FEntries.size(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked)
            ticked << FEntries[i];
    return ticked;
}

int TtvPersonCheckList::ShowModal()
{
    ModalResult = RunModal();
    return ModalResult;
}

void TtvPersonCheckList::Generate(TDeclarationKind Kind)
{
    // The ticks are read now, not when the dialog closed, and the modal result isn't consulted:
    // the caller decides whether to generate.
    const QList<IXMLNode> entries = TickedEntries();
    if (entries.isEmpty())
        return;
    SaveGeneratedRtfText(GenerateDeclarations(Kind, entries, FCégforma, Lawyer));
}

} // namespace tv::templates

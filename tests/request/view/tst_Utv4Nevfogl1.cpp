/*
 * Drives the name reservation panel inside a real request view, by key presses where the rules of
 * typing matter. Open shows an empty name reservation document and PanelOf takes the panel from
 * the sixth row of the list; the tests then read the states of the model's handlers, the list
 * icons, the XML and saved files. Each test gets a new view from init, while the message service
 * is shared and cleared. The rules checked are that the first name is required, that a filled
 * entry makes the ones before it required, and that entries beyond the panel's five survive a
 * save.
 */
#include "core/editor/EditorStartup.h"
#include "core/editor/StateIconItems.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4Nevfogl1.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace Qt::StringLiterals;

namespace {

const QString AtLeastFirst = u"Legalább az első elnevezést ki kell tölteni."_s;
const QString LeftEmpty = u"Az elnevezés üresen maradt."_s;
const QString NameRequired = u"Az elnevezés megadása kötelező."_s;

// Collects matching elements depth first, in document order, and looks inside a match as well. The
// whole local name must be equal, so a search for Név does not pick up RövidNév.
QList<IXMLNode> Named(const IXMLNode &Node, const QString &Name)
{
    QList<IXMLNode> found;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement) {
            if (c.LocalName() == Name)
                found << c;
            found << Named(c, Name);
        }
    return found;
}

// Clears by keys and not by a setter, so the memo goes through the same path as when a user
// empties it.
void ClearMemo(TtvMemo *Memo)
{
    Memo->setFocus();
    QTest::keyClick(Memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Memo, Qt::Key_Delete);
}

} // namespace

class TestUtv4Nevfogl1 final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase() { SetMessageService(nullptr); }
    void init()
    {
        FMessages.Clear();
        FView = std::make_unique<TtvVisualFirmDoc>();
        FView->resize(1400, 900);
        FView->SetMainWindowActiveQuery([] { return true; });
    }
    // The view goes after each test, and so before cleanupTestCase takes the message service away.
    void cleanup() { FView.reset(); }

    void newRequestWantsTheFirstName()
    {
        TtvNevfogl1 *names = Open();
        QVERIFY(names);
        QCOMPARE(names->Névfoglalás[0]->State(), tvsError);
        QCOMPARE(names->Névfoglalás[0]->StateString(), AtLeastFirst);
        for (int k = 1; k < TtvNevfogl1::Entries; ++k)
            QCOMPARE(names->Névfoglalás[size_t(k)]->State(), tvsIrrelevant);
        // Row 5 of the list is this panel, and image 2 is the one shown while it has an error.
        QCOMPARE(IconOf(5), 2);
    }

    void laterEntryMakesEarlierOnesRequired()
    {
        TtvNevfogl1 *names = Open();
        // The memos alternate name and short name, so entry k, counted from 0, has its name at 2 *
        // k and its short name at 2 * k + 1. The fifth name is therefore tvMemo[8].
        TtvMemo *fifth = names->tvMemo[8];
        fifth->setFocus();
        QTest::keyClicks(fifth, u"Otodik Kft."_s);
        QCOMPARE(names->Névfoglalás[0]->StateString(), AtLeastFirst);
        // Entries 2 to 4 stand empty before a filled one and get the message for a gap; entry 1
        // keeps its own message from the start.
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(names->Névfoglalás[size_t(k)]->State(), tvsError);
            QCOMPARE(names->Névfoglalás[size_t(k)]->StateString(), LeftEmpty);
        }
        QCOMPARE(names->Névfoglalás[4]->State(), tvsOK);
        ClearMemo(fifth);
        QVERIFY(fifth->toPlainText().isEmpty());
        // With the fifth name gone the demand on the earlier entries is withdrawn, and entries 2
        // to 5 are irrelevant again.
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(names->Névfoglalás[size_t(k)]->State(), tvsIrrelevant);

        // Entry 3 alone: only entry 2 must be filled; text the program puts in runs no rule.
        TtvMemo *third = names->tvMemo[4];
        third->setFocus();
        QTest::keyClicks(third, u"Harmadik"_s);
        QCOMPARE(names->Névfoglalás[1]->State(), tvsError);
        QCOMPARE(names->Névfoglalás[3]->State(), tvsIrrelevant);
        // This writes the fifth name straight into the XML. The same text typed into the memo
        // would have made entry 4 required, as the first half of this test shows.
        names->Név[4]->XMLNode().SetText(u"Programból"_s);
        QVERIFY(!names->Névfoglalás[3]->Mandatory());
    }

    void shortNameWithoutName()
    {
        TtvNevfogl1 *names = Open();
        TtvMemo *shortName = names->tvMemo[1];
        shortName->setFocus();
        QTest::keyClicks(shortName, u"Rovid"_s);
        QCOMPARE(names->Név[0]->State(), tvsError);
        QCOMPARE(names->Név[0]->StateString(), NameRequired);
        QCOMPARE(names->RövidNév[0]->State(), tvsOK);
        // The entry now reports the message of its missing name in place of the general one about
        // the first entry.
        QCOMPARE(names->Névfoglalás[0]->StateString(), NameRequired);
        // The list's icon follows as the user types.
        QCOMPARE(IconOf(5), 2);
        TtvMemo *name = names->tvMemo[0];
        name->setFocus();
        QTest::keyClicks(name, u"Elso Kft."_s);
        QCOMPARE(names->Névfoglalás[0]->State(), tvsOK);
        QCOMPARE(IconOf(5), 0);
    }

    void feeLine()
    {
        Open();
        QTreeWidget *list = FView->ListView();
        QCOMPARE(list->topLevelItem(4)->text(0), u"Illeték"_s);
        auto *fee = qobject_cast<TtvAdatlap4N *>(TtvVisualFirmDoc::ReferenceOf(list->topLevelItem(4))->Stripe());
        QVERIFY(fee);
        QVERIFY(!fee->SectionNodeHandler());
        fee->tvNumEdit1->setFocus();
        QTest::keyClicks(fee->tvNumEdit1, u"12000"_s);
        // The typed amount is in the XML at once, with no call to store it, and as plain digits
        // without separators.
        QCOMPARE(Named(FView->tvDocument()->XMLDocument().DocumentElement(), u"IlletékÖsszeg"_s).first().Text(),
                 u"12000"_s);
        // Neither this row nor the first one carries a state icon, unlike the row of the names.
        QVERIFY(list->topLevelItem(4)->icon(0).isNull());
        QVERIFY(list->topLevelItem(0)->icon(0).isNull());
    }

    // Writes a file with the five names the panel has room for, adds a sixth and a seventh to the
    // XML, then opens and saves it through the view. All seven must come back, though the panel
    // shows five.
    void moreThanFiveNames()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(u"n.xml"_s);
        {
            TtvVisualFirmDoc writer;
            writer.SetSaveFileNameQuery([&](const QString &) { return name; });
            writer.OpenEmptyNameResDocument();
            TtvNevfogl1 *names = PanelOf(writer);
            for (int k = 0; k < TtvNevfogl1::Entries; ++k)
                names->Név[size_t(k)]->XMLNode().SetText(u"Név %1"_s.arg(k + 1));
            FMessages.SetNextAnswer(idOK);
            QVERIFY(writer.SaveFileAs());
        }
        // Two more entries after the five.
        {
            IXMLDocument xml = IXMLDocument::LoadFromFile(name);
            const QList<IXMLNode> entries = Named(xml.DocumentElement(), u"Névfoglalás"_s);
            QCOMPARE(entries.size(), 5);
            IXMLNode parent = entries.last().ParentNode();
            for (int k = 6; k <= 7; ++k) {
                // A deep copy of the fifth entry brings its child elements along, so just the name
                // has to be changed.
                IXMLNode copy = entries.last().CloneNode(true);
                Named(copy, u"Név"_s).first().SetText(u"Név %1"_s.arg(k));
                parent.ChildNodes().Add(copy);
            }
            // The file is closed, and its buffer written out, when this block ends, which has to
            // happen before OpenFile reads it.
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(xml.SaveToBytes());
        }
        FMessages.Clear();
        QVERIFY(FView->OpenFile(name));
        TtvNevfogl1 *names = PanelOf(*FView);
        for (int k = 0; k < TtvNevfogl1::Entries; ++k)
            QCOMPARE(names->tvMemo[size_t(2 * k)]->toPlainText(), u"Név %1"_s.arg(k + 1));
        FView->SetSaveFileNameQuery([&](const QString &) { return dir.filePath(u"m.xml"_s); });
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FView->SaveFileAs());
        const IXMLDocument saved = IXMLDocument::LoadFromFile(dir.filePath(u"m.xml"_s));
        QStringList kept;
        for (const IXMLNode &n : Named(saved.DocumentElement(), u"Névfoglalás"_s))
            kept << Named(n, u"Név"_s).first().Text();
        QCOMPARE(kept.size(), 7);
        QCOMPARE(kept.last(), u"Név 7"_s);
    }

    // A character typed into a field scrolled out of sight brings it back into view.
    void typingBringsTheFieldIntoView()
    {
        TtvNevfogl1 *names = Open();
        FView->resize(1400, 400);
        QApplication::processEvents();
        TtvMemo *fifth = names->tvMemo[8];
        fifth->setFocus();
        QApplication::processEvents();
        QScrollBar *bar = FView->Paper()->verticalScrollBar();
        // Scrolling back by the present value returns to the top, while the focus stays in the
        // fifth memo.
        FView->Paper()->VertScrollBy(-bar->value());
        QApplication::processEvents();
        const auto inView = [&] {
            // The memo's rectangle in viewport coordinates; it counts as in view when the whole of
            // it fits inside.
            const QRect field(fifth->mapTo(FView->Paper()->viewport(), QPoint(0, 0)), fifth->size());
            return FView->Paper()->viewport()->rect().contains(field);
        };
        // Proves that the field really is out of sight, without which the check after the key
        // press would show nothing.
        QVERIFY(!inView());
        QTest::keyClick(fifth, Qt::Key_A);
        QApplication::processEvents();
        QVERIFY(inView());
        QCOMPARE(fifth->toPlainText(), u"a"_s);
    }

private:
    static TtvNevfogl1 *PanelOf(TtvVisualFirmDoc &View)
    {
        // Null when the row has no reference or its stripe is of another type.
        TStripeReference *ref = TtvVisualFirmDoc::ReferenceOf(View.ListView()->topLevelItem(5));
        return ref ? qobject_cast<TtvNevfogl1 *>(ref->Stripe()) : nullptr;
    }
    TtvNevfogl1 *Open()
    {
        FView->OpenEmptyNameResDocument();
        FView->StoreCurrentXML();
        FView->show();
        // Key presses and focus need a window on the screen; if it does not appear in time the
        // result is null.
        if (!QTest::qWaitForWindowExposed(FView.get()))
            return nullptr;
        FView->activateWindow();
        return PanelOf(*FView);
    }
    // The state image index of a list entry, -1 without one.
    int IconOf(int Row) const
    {
        const QIcon icon = FView->ListView()->topLevelItem(Row)->icon(0);
        if (icon.isNull())
            return -1;
        // QIcon has no comparison of its own, so both icons are drawn at 16 by 16 and their pixels
        // compared. In these tests 0 goes with a good state and 2 with an error; -2 means an icon
        // that is not in the list.
        const QList<QIcon> images = StateImageList();
        for (int i = 0; i < images.size(); ++i)
            if (images.at(i).pixmap(16, 16).toImage() == icon.pixmap(16, 16).toImage())
                return i;
        return -2;
    }

    TRecordingMessageService FMessages;
    std::unique_ptr<TtvVisualFirmDoc> FView;
};

QTEST_MAIN(TestUtv4Nevfogl1)
#include "tst_Utv4Nevfogl1.moc"

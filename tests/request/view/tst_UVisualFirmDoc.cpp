/*
 * Runs the document view through its public calls: it opens empty or saved requests, edits nodes,
 * clicks, scrolls, prints and saves, then compares the list, paper, history, messages and files
 * with fixed expectations. A fresh view is built for each test row, while one recording message
 * service serves the whole run and supplies the answers to message boxes. Answers must therefore
 * be queued before the call that asks for them. Tests that read a file back first write it with a
 * separate view in an inner scope, so the writer is gone before the view under test opens the
 * file.
 */
#include "core/editor/EditorStartup.h"
#include "core/editor/UPrinting.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Section.h"
#include "core/model/Startup.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UDocUtilsPacking.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "core/model/VerString.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/PrintChoice.h"
#include "core/editor/UDialogService.h"
#include "request/view/UPanelClasses.h"
#include "request/view/UVisualFirmDoc.h"

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;

namespace {

// A snapshot of the two-level list in plain strings, so that expectations don't depend on tree
// items that go away when the document closes. Both lists run in parallel: Entries.at(i) holds the
// captions under Groups.at(i).
struct TListCounts
{
    QStringList Groups;
    QList<QStringList> Entries;
};

// Reads two levels only, and only column 0. Anything nested deeper than a group's children would
// go unnoticed.
TListCounts ListOf(const QTreeWidget *List)
{
    TListCounts counts;
    for (int i = 0; i < List->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *group = List->topLevelItem(i);
        counts.Groups << group->text(0);
        QStringList entries;
        for (int j = 0; j < group->childCount(); ++j)
            entries << group->child(j)->text(0);
        // Appended even when the group has no children, which keeps the indexes in step with
        // Groups. The checks that Entries.at(2) is empty rely on this.
        counts.Entries << entries;
    }
    return counts;
}

// Returns the first item with exactly this caption, or null when there is none. The tree keeps
// ownership of the item, so the pointer is good only while the list is not rebuilt.
QTreeWidgetItem *FindEntry(QTreeWidget *List, const QString &Caption)
{
    // The recursive flag is needed because section entries sit under the group items, and without
    // it just the top level would be searched.
    const QList<QTreeWidgetItem *> found = List->findItems(Caption, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}


// Describes the nodes beside and including the root element, in file order, with a prefix that
// tells comments and processing instructions from elements.
QStringList TopLevelNodes(const QString &FileName)
{
    const IXMLDocument doc = IXMLDocument::LoadFromFile(FileName);
    QStringList nodes;
    IXMLNodeList top = doc.ChildNodes();
    for (int i = 0; i < top.Count(); ++i) {
        const IXMLNode n = top.Get(i);
        // Comment text is cut to 30 characters, since the packed comment at the end of a saved
        // file would otherwise flood a failure message. Expected strings must fit within that
        // length.
        if (n.NodeType() == ntComment)
            nodes << QStringLiteral("comment:") + n.Text().left(30);
        else if (n.NodeType() == ntProcessingInstr)
            nodes << QStringLiteral("pi:") + n.NodeName();
        else
            nodes << n.NodeName();
    }
    return nodes;
}

// Searches depth first in document order and does not test Node itself. A match deep inside the
// first child therefore wins over a match that is the second child. An empty node comes back when
// nothing fits.
IXMLNode FirstNamed(const IXMLNode &Node, const QString &Name)
{
    const IXMLNodeList children = Node.ChildNodes();
    for (int i = 0; i < children.Count(); ++i) {
        const IXMLNode child = children.Get(i);
        if (child.NodeType() != ntElement)
            continue;
        // Compares the local name, so callers pass the name without its namespace prefix.
        if (child.LocalName() == Name)
            return child;
        if (const IXMLNode found = FirstNamed(child, Name))
            return found;
    }
    return IXMLNode();
}

// A wheel notch at a point of a widget, sent as the window system would.
void Wheel(QWidget *Widget, const QPoint &At, int Delta, Qt::KeyboardModifiers Modifiers = {})
{
    // The pixel delta stays empty and the angle delta carries the movement, as with an ordinary
    // mouse wheel. A Delta of -120 is one notch towards the user.
    QWheelEvent event(QPointF(At), QPointF(Widget->mapToGlobal(At)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Modifiers, Qt::NoScrollPhase, false);
    // Delivery is synchronous, so the scroll bars can be checked on the very next line, and the
    // event may live on the stack.
    QApplication::sendEvent(Widget, &event);
}

} // namespace

// Each private slot is a test, and a slot whose name ends in _data supplies the rows for the slot
// before the suffix. The slots share only the members at the end, which init resets.
class TestUVisualFirmDoc final : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test. The model is started before the request and editor parts,
    // and the message service is installed last, so message boxes are recorded here instead of
    // waiting for a user.
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    // Takes the recorder out of the application while it still exists, because FMessages is a
    // member and dies with the test object.
    void cleanupTestCase() { SetMessageService(nullptr); }
    // Runs before each test and each data row, so a failing row leaves no open document or
    // recorded message to the next one.
    void init()
    {
        FMessages.Clear();
        FView = std::make_unique<TtvVisualFirmDoc>();
        FView->resize(1400, 800);
        FView->SetMainWindowActiveQuery([] { return true; });
        // The callback captures this and reads FSaveName when it is called, so a test may set the
        // name after init. The counter shows whether a save asked for a name at all.
        FView->SetSaveFileNameQuery([this](const QString &) {
            ++FSaveQueries;
            return FSaveName;
        });
        FSaveQueries = 0;
        FSaveName.clear();
    }
    void cleanup() { FView.reset(); }

    // Crosses forms 1 to 22 with both request kinds, which gives 44 rows named such as reg-7 and
    // chg-7.
    void listsOfEveryForm_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("form");
        for (int form = 1; form <= 22; ++form) {
            QTest::addRow("reg-%d", form) << false << form;
            QTest::addRow("chg-%d", form) << true << form;
        }
    }
    void listsOfEveryForm()
    {
        QFETCH(bool, change);
        QFETCH(int, form);
        if (change)
            FView->OpenEmptyChangeDocument(form);
        else
            FView->OpenEmptyRegDocument(form);
        // The unmodified check at the end of this test compares against the state stored here, so
        // nothing may edit the document in between.
        FView->StoreCurrentXML();
        const TListCounts lists = ListOf(FView->ListView());
        QCOMPARE(lists.Groups, (QStringList{QStringLiteral("Adatlap"), QStringLiteral("Általános adatok"),
                                            QStringLiteral("Cégformától függő adatok")}));
        QCOMPARE(lists.Entries.at(0).size(), change ? 7 : 7);
        // Every listed section carries its band, and each band's top is on the paper.
        for (QTreeWidgetItem *group : {FView->ListView()->topLevelItem(0), FView->ListView()->topLevelItem(1),
                                       FView->ListView()->topLevelItem(2)})
            for (int i = 0; i < group->childCount(); ++i)
                QVERIFY2(TtvVisualFirmDoc::ReferenceOf(group->child(i)), qPrintable(group->child(i)->text(0)));
        // Form 7 is pinned in detail. Its list has 7, 27 and 4 entries, 38 together, while the
        // paper has 44 bands: three are headers, and the data sheet and the general part have more
        // bands than entries.
        if (!change && form == 7) {
            QCOMPARE(lists.Entries.at(1).size(), 27);
            QCOMPARE(lists.Entries.at(1).last(), QStringLiteral("63 - Tőkeegyesítő jogelőd"));
            QCOMPARE(lists.Entries.at(2).size(), 4);
            // 1 header, 9 data-sheet bands, general header, 28 general bands, form header, 4 form bands
            QCOMPARE(FView->Paper()->StripeReferenceList().Count(), 1 + 9 + 1 + 28 + 1 + 4);
        }
        // Form 2 has a third group with no entries in a change request. The group itself must
        // still be listed, as the group comparison above demands.
        if (change && form == 2) {
            QVERIFY(lists.Entries.at(1).contains(QStringLiteral("63 - Tőkeegyesítő jogelőd")));
            QCOMPARE(lists.Entries.at(1).last(), QStringLiteral("64 - Tőkeegyesítő jogutód"));
            QVERIFY(lists.Entries.at(2).isEmpty());
        }
        // Form 6 is the case where the two kinds differ in the third group: one entry for a
        // change, none for a registration.
        if (form == 6)
            QCOMPARE(lists.Entries.at(2).size(), change ? 1 : 0);
        QVERIFY(!FView->IsModified());
        QVERIFY(FView->CloseDocument());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // This list is flat: seven top-level items without children. Items 0 and 4 act as headings and
    // are told apart by having no icon.
    void nameReservationList()
    {
        FView->OpenEmptyNameResDocument();
        QTreeWidget *list = FView->ListView();
        QCOMPARE(list->topLevelItemCount(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(list->topLevelItem(i)->childCount(), 0);
        QVERIFY(list->topLevelItem(0)->icon(0).isNull());
        QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("Névfoglalási kérelem"));
        QVERIFY(list->topLevelItem(4)->icon(0).isNull());
        QCOMPARE(list->topLevelItem(4)->text(0), QStringLiteral("Illeték"));
        QVERIFY(!list->topLevelItem(6)->icon(0).isNull());
    }

    // Showing, scrolling and printing build widgets and bind them to the XML. None of this may
    // count as an edit, or closing an untouched form would ask whether to save it.
    void newScrollCloseAsksNothing()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        QScrollBar *bar = FView->Paper()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        // Goes down in steps of 400 and lets events run after each, so that the bands on the way
        // get their turn to appear. One jump to the end would pass over the middle ones.
        while (bar->value() < bar->maximum()) {
            FView->Paper()->VertScrollBy(400);
            QApplication::processEvents();
        }
        QVERIFY(!FView->IsModified());
        // Printing every section binds print frames to the whole request: nothing changes.
        QTemporaryDir dir;
        // The scripted answers are used in the order given: first the page choice, then the
        // printer dialog. The guard is declared after the service and so is destroyed before it.
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        dialogs.Answer([](QDialog &Dialog) {
            // The cast is unchecked and relies on the page choice being the first dialog that
            // Print opens.
            auto &choice = static_cast<TfrmPrintPageChoice &>(Dialog);
            choice.BitBtn1Click();
            choice.Button3Click();
            return choice.result();
        });
        // Redirects the output to a PDF in the temporary folder before accepting, so the test
        // needs no real printer and leaves a file whose size can be checked.
        dialogs.Answer([&](QDialog &) {
            tvPrinter().Printer()->setOutputFileName(dir.filePath(QStringLiteral("all.pdf")));
            return int(QDialog::Accepted);
        });
        FView->Print();
        QVERIFY(dialogs.Exhausted());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("all.pdf"))).size() > 0);
        QVERIFY(!FView->IsModified());
        QVERIFY(FView->CloseDocument());
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(FView->DocumentMode(), dmNone);
    }

    // The first save asks for a name and the second reuses it, so the query count stays at 1. The
    // history gains a line for each save, and both lines must come back when the file is reopened.
    void saveTwiceAndReopen()
    {
        QTemporaryDir dir;
        FView->OpenEmptyChangeDocument(7);
        FView->StoreCurrentXML();
        TJogiKépviselőAdatai *jk = FView->JogiKépviselőAdatai();
        QVERIFY(jk);
        jk->Név->XMLNode().SetText(QStringLiteral("Név"));
        jk->KamaraiAzonosítóSzám->XMLNode().SetText(QStringLiteral("KASZ"));
        QVERIFY(FView->IsModified());
        FSaveName = dir.filePath(QStringLiteral("k.xml"));
        FMessages.SetNextAnswer(idOK); // faulty: save anyway
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FView->SaveFile());
        QCOMPARE(FSaveQueries, 1);
        QVERIFY(FView->SaveFile());
        QCOMPARE(FSaveQueries, 1);
        QCOMPARE(FView->Title(), FSaveName);
        QVERIFY(!FView->IsModified());
        const QStringList top = TopLevelNodes(FSaveName);
        QVERIFY2(top.size() == 5, qPrintable(top.join(QLatin1Char('|'))));
        QCOMPARE(top.at(0), QStringLiteral("pi:xml"));
        QCOMPARE(top.at(1), QStringLiteral("pi:xml-stylesheet"));
        // The fixed words take 22 of the 30 characters kept by TopLevelNodes, which leaves 8 for
        // the version in this comparison.
        QCOMPARE(top.at(2), QStringLiteral("comment:Generated by Tarvello ") + ProgramFileVersion());
        QCOMPARE(top.at(3), QStringLiteral("Nyomtatvány"));
        QVERIFY(top.at(4).startsWith(QStringLiteral("comment:")));
        QFile f(FSaveName);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("<?xml"));
        const IXMLDocument saved = IXMLDocument::LoadFromFile(FSaveName);
        // The last top-level node is a comment that carries packed text. Twelve characters are
        // dropped at each end before unpacking, so a comment of 100 characters passes on the 76 in
        // the middle.
        const QString block = saved.ChildNodes().Last().Text();
        const QString unpacked = UnpackText(block.mid(12, block.size() - 24));
        // The saver is stored as Base64 of UTF-8 text with CRLF line ends. The blank second line
        // is expected because this test fills just the two fields around it.
        QVERIFY(unpacked.contains(QStringLiteral("Saver=") +
                                  QString::fromLatin1(QStringLiteral("Név\r\n\r\nKASZ\r\n").toUtf8().toBase64())));
        QCOMPARE(FView->History().filter(QStringLiteral("Mentés: ")).size(), 2);

        QVERIFY(FView->CloseDocument());
        QVERIFY(FView->OpenFile(FSaveName));
        QVERIFY(!FView->IsModified());
        QCOMPARE(FView->History().filter(QStringLiteral("Mentés: ")).size(), 2);
        QCOMPARE(FView->DocumentMode(), dmChange);
    }

    // Covers refusal at two points. Cancelling the warning about a faulty form stops the save
    // before a file name is asked for, and cancelling the question on closing keeps the document
    // open.
    void faultySaveAndClose()
    {
        QTemporaryDir dir;
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        FView->CégbejegyzésiKérelem()->Adatlap->JogiKépviselőAdatai->Név->XMLNode().SetText(QStringLiteral("X"));
        FSaveName = dir.filePath(QStringLiteral("f.xml"));
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!FView->SaveFile());
        QVERIFY(!QFile::exists(FSaveName));
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FSaveQueries, 0);

        FMessages.Clear();
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!FView->CloseDocument());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, QStringLiteral("Kívánja menteni 'Új cégbejegyzési kérelem' módosításait?"));
        QCOMPARE(FView->DocumentMode(), dmRegister);
        // Answering no discards the edit, so closing succeeds and the mode goes back to dmNone.
        FMessages.SetNextAnswer(idNo);
        QVERIFY(FView->CloseDocument());
        QCOMPARE(FView->DocumentMode(), dmNone);
    }

    void failedSaveKeepsHistory()
    {
        // A folder in the file's place cannot be written over, whoever runs the test.
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("n.xml"));
        QVERIFY(QDir().mkdir(blocked));
        FView->OpenEmptyNameResDocument();
        FView->StoreCurrentXML();
        const QStringList before = FView->History();
        FSaveName = blocked;
        FMessages.SetNextAnswer(idOK);
        QVERIFY(!FView->SaveFile());
        QCOMPARE(FView->History(), before);
        QVERIFY(FMessages.Messages().last().Text.startsWith(QStringLiteral("A fájl nem menthető.")));
        QCOMPARE(FView->Title(), QStringLiteral("Új névfoglalási kérelem"));
        // Frees the same path for a second try. The history must then hold exactly one save line,
        // which shows that the failed attempt added none, either in memory or in the file.
        QVERIFY(QDir().rmdir(blocked));
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FView->SaveFile());
        QCOMPARE(FView->History().filter(QStringLiteral("Mentés: ")).size(), 1);
        FView->CloseDocument();
        QVERIFY(FView->OpenFile(blocked));
        QCOMPARE(FView->History().filter(QStringLiteral("Mentés: ")).size(), 1);
    }

    // Two ways for a write to fail: the file cannot be created at all, or it is created and then
    // cut short.
    void failedWriteKeepsHistory_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only folder") << QStringLiteral("readonly");
        QTest::newRow("device full after 256 bytes") << QStringLiteral("full");
    }
    void failedWriteKeepsHistory()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("f"));
        QVERIFY(QDir().mkdir(folder));
        FSaveName = folder + QStringLiteral("/r.xml");
        FView->OpenEmptyChangeDocument(7);
        FView->StoreCurrentXML();
        const QStringList before = FView->History();
        FMessages.SetNextAnswer(idOK);
        // Starts as true, so a branch that did not reach SaveFile would fail the check below
        // instead of passing by accident.
        bool saved = true;
        if (how == QLatin1String("readonly")) {
            // Permission bits do not stop the superuser, so the save would succeed and the row
            // would prove nothing.
            if (geteuid() == 0)
                QSKIP("the superuser writes into a read-only folder");
            // Creating a file needs write permission on its folder, so that is the right taken
            // away. It is given back straight after the save, for the retry and for removing the
            // temporary folder.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            saved = FView->SaveFile();
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else {
            // Files may not grow past 256 bytes: the write stops short, as on a full device.
            const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
            rlimit old{};
            getrlimit(RLIMIT_FSIZE, &old);
            // Only the soft limit is lowered. The hard limit stays as it was, which lets an
            // unprivileged process raise the soft one again afterwards.
            rlimit limit = old;
            limit.rlim_cur = 256;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
            saved = FView->SaveFile();
            // The limit holds for the whole process, so it is lifted before anything else, such as
            // the retry or a test log, writes to a file.
            setrlimit(RLIMIT_FSIZE, &old);
            signal(SIGXFSZ, oldHandler);
        }
        QVERIFY(!saved);
        QCOMPARE(FView->History(), before);
        QVERIFY(FMessages.Messages().last().Text.startsWith(QStringLiteral("A fájl nem menthető.")));
        // Neither the target nor a partial or temporary file may remain in the folder after the
        // failure.
        QVERIFY(!QFile::exists(FSaveName));
        QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FView->SaveFile());
        QCOMPARE(FView->History().filter(QStringLiteral("Mentés: ")).size(), 1);
    }

    // Nine rows: forms 1, 9, 12 and 13 are refused as registrations but open as changes, and
    // registration form 7 shows that registrations are not refused in general.
    void openRefusals_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("opens");
        for (int form : {1, 9, 12, 13}) {
            QTest::addRow("reg-%d", form) << false << form << false;
            QTest::addRow("chg-%d", form) << true << form << true;
        }
        QTest::addRow("reg-7") << false << 7 << true;
    }
    // Writing a refused form still succeeds, so the refusal belongs to opening. It must give one
    // message about the form and leave no document.
    void openRefusals()
    {
        QFETCH(bool, change);
        QFETCH(int, form);
        QFETCH(bool, opens);
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("r.xml"));
        {
            TtvVisualFirmDoc writer;
            writer.SetSaveFileNameQuery([&](const QString &) { return name; });
            if (change)
                writer.OpenEmptyChangeDocument(form);
            else
                writer.OpenEmptyRegDocument(form);
            FMessages.SetNextAnswer(idOK);
            QVERIFY(writer.SaveFileAs());
        }
        FMessages.Clear();
        QCOMPARE(FView->OpenFile(name), opens);
        if (!opens) {
            QCOMPARE(FMessages.Messages().size(), 1);
            QVERIFY(FMessages.Messages().first().Text.contains(QStringLiteral("cégformát")));
            QCOMPARE(FView->DocumentMode(), dmNone);
        } else {
            QVERIFY(FMessages.Messages().isEmpty());
        }
    }

    // The file is well-formed XML with an unknown root element, so it gets past the parser and has
    // to be turned down by what it contains.
    void openUnknown()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("x.xml"));
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><Valami/>");
        f.close();
        QVERIFY(!FView->OpenFile(name));
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(QStringLiteral("sérült")));
        QVERIFY(!FView->tvDocument());
    }

    // Saves a section with two continuations, checks that opening unfolds it into a chain of three
    // linked bands, then drops the continuations through the checkbox on the first band.
    void continuedSectionUnfoldsAndDrops()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("c.xml"));
        {
            TtvVisualFirmDoc writer;
            writer.SetSaveFileNameQuery([&](const QString &) { return name; });
            writer.OpenEmptyChangeDocument(7);
            TRovat *r13 = writer.VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13;
            // Each call continues whatever sub-entry is last at that moment, so two calls turn one
            // sub-entry into three in a row.
            r13->ContinueAlrovat(r13->Alrovatok().last());
            r13->ContinueAlrovat(r13->Alrovatok().last());
            QCOMPARE(r13->Alrovatok().size(), 3);
            // The export keeps only sub-entries with something in them.
            for (TAlrovat *sub : r13->Alrovatok())
                FirstNamed(sub->XMLNode(), QStringLiteral("Név")).SetText(QStringLiteral("Kovács Anna"));
            FMessages.SetNextAnswer(idOK);
            QVERIFY(writer.SaveFileAs());
        }
        FMessages.Clear();
        QVERIFY(FView->OpenFile(name));
        QCOMPARE(FView->VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13->Alrovatok().size(), 3);
        QTreeWidgetItem *item = FindEntry(FView->ListView(), QStringLiteral("13 - Képviseletre jogosultak"));
        QVERIFY(item);
        auto *first = dynamic_cast<TSectionReference *>(TtvVisualFirmDoc::ReferenceOf(item));
        QVERIFY(first);
        QVERIFY(first->NextSection());
        QVERIFY(first->NextSection()->NextSection());
        // The end of the chain is a null link, so three bands mean two links and then null.
        QVERIFY(!first->NextSection()->NextSection()->NextSection());
        // Taken while all three bands are on the paper, for comparison after two of them have
        // gone.
        const int height = FView->Paper()->TotalStripeHeight();

        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        // The section is fetched only after the view is shown, scrolled to the band and given time
        // for its events. The checkbox must exist before it can be clicked.
        FView->ScrollToItem(item);
        QApplication::processEvents();
        TtvSection *section = first->Section();
        QVERIFY(section);
        QVERIFY(section->ContinueCheckbox());
        // The answer has to be ready before the click, because the confirmation is asked while the
        // click is being handled.
        FMessages.SetNextAnswer(idYes);
        QTest::mouseClick(section->ContinueCheckbox(), Qt::LeftButton);
        QVERIFY(!first->NextSection());
        QCOMPARE(FView->VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13->Alrovatok().size(), 1);
        QVERIFY(FView->Paper()->TotalStripeHeight() < height);
    }

    void navigation()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        FView->activateWindow();
        QTreeWidget *list = FView->ListView();
        QTreeWidgetItem *item = FindEntry(list, QStringLiteral("13 - Képviseletre jogosultak"));
        QVERIFY(item);
        // The rectangle is in viewport coordinates, so the click goes to the viewport and not to
        // the tree widget itself.
        const QRect rect = list->visualItemRect(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        QScrollBar *bar = FView->Paper()->verticalScrollBar();
        const int top = FView->Paper()->DisplayedTopPositionOf(TtvVisualFirmDoc::ReferenceOf(item));
        // A position of 0 means that the top of the band lies exactly at the top of the visible
        // paper.
        QCOMPARE(top, 0);
        QVERIFY(bar->value() > 0);

        // Page Down on key release, by three quarters of the view.
        FView->Paper()->setFocus();
        QApplication::processEvents();
        const int before = bar->value();
        QTest::keyPress(FView->Paper(), Qt::Key_PageDown);
        QCOMPARE(bar->value(), before);
        QTest::keyRelease(FView->Paper(), Qt::Key_PageDown);
        // The product is divided as integers and rounds down: a viewport 750 high scrolls by 562.
        QCOMPARE(bar->value(), before + FView->Paper()->viewport()->height() * 3 / 4);
    }

    // Replaces the upgrade step to test both outcomes on one file. Returning true counts as an
    // upgrade, which adds a history line and marks the document modified. Throwing makes the
    // opening fail.
    void upgradeFakes()
    {
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("u.xml"));
        {
            TtvVisualFirmDoc writer;
            writer.SetSaveFileNameQuery([&](const QString &) { return name; });
            writer.OpenEmptyChangeDocument(7);
            FMessages.SetNextAnswer(idOK);
            QVERIFY(writer.SaveFileAs());
        }
        FMessages.Clear();
        int upgrades = 0;
        FView->SetUpgradeService([&](const IXMLDocument &) {
            ++upgrades;
            return true;
        });
        QVERIFY(FView->OpenFile(name));
        QCOMPARE(upgrades, 1);
        QVERIFY(FView->History().last().endsWith(QStringLiteral("Dokumentum frissítve: ") + ProgramFileVersion() +
                                                 QStringLiteral(" -> ") + ProgramFileVersion()));
        QVERIFY(FView->IsModified());
        FMessages.SetNextAnswer(idNo);
        QVERIFY(FView->CloseDocument());
        // The single message is the question about saving, asked because the upgrade alone changed
        // the document.
        QCOMPARE(FMessages.Messages().size(), 1);

        FMessages.Clear();
        FView->SetUpgradeService([](const IXMLDocument &) -> bool { throw EInvalidDocumentVersion(); });
        QVERIFY(!FView->OpenFile(name));
        // This exception ends the opening without a message of the view's own, and both the paper
        // and the list must be left empty.
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!FView->tvDocument());
        QCOMPARE(FView->Paper()->StripeReferenceList().Count(), 0);
        QCOMPARE(FView->ListView()->topLevelItemCount(), 0);

        // The default runs the real chain: a file of this version opens unchanged.
        TtvVisualFirmDoc plain;
        QVERIFY(plain.OpenFile(name));
        QVERIFY(!plain.IsModified());
    }

    void wheelAndFocus()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        // Smaller than the usual test size, so that both scroll bars of the paper and the one of
        // the list have room to move.
        FView->resize(1000, 500);
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        FView->activateWindow();
        TtvPaper *paper = FView->Paper();
        QScrollBar *vertical = paper->verticalScrollBar();
        QScrollBar *horizontal = paper->horizontalScrollBar();
        QTreeWidget *list = FView->ListView();
        const QPoint onPaper = paper->viewport()->rect().center();

        // Over the paper: minus the delta over two.
        Wheel(paper->viewport(), onPaper, -120);
        QCOMPARE(vertical->value(), 60);
        // With Shift: sideways (the paper is wider than the view here).
        QVERIFY(horizontal->maximum() > 0);
        Wheel(paper->viewport(), onPaper, -120, Qt::ShiftModifier);
        QCOMPARE(horizontal->value(), 60);
        QCOMPARE(vertical->value(), 60);

        // Over the list: the list scrolls, the paper stays.
        QScrollBar *listBar = list->verticalScrollBar();
        QVERIFY(listBar->maximum() > 0);
        Wheel(list->viewport(), list->viewport()->rect().center(), -120);
        QVERIFY(listBar->value() > 0);
        QCOMPARE(vertical->value(), 60);

        // A combo box with the focus keeps the wheel.
        auto *combo = new QComboBox(paper->viewport());
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo->setGeometry(onPaper.x(), onPaper.y(), 100, 24);
        combo->show();
        combo->setFocus();
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), combo);
        Wheel(combo, QPoint(10, 10), -120);
        QCOMPARE(vertical->value(), 60);
        QCOMPARE(combo->currentIndex(), 1);
        // Removed before the keyboard checks, so that the focus can go back to the paper.
        delete combo;

        paper->setFocus();
        // Ctrl+End and Ctrl+Home go to the ends.
        QTest::keyClick(paper, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(vertical->value(), vertical->maximum());
        QTest::keyClick(paper, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(vertical->value(), 0);
    }

    // With TV_SHOT_DIR set, saves a picture of a Kft change request.
    void picture()
    {
        // An ordinary run has no use for the picture, so the test reports itself as skipped.
        if (qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QSKIP("TV_SHOT_DIR not set");
        FView->OpenEmptyChangeDocument(7);
        FView->StoreCurrentXML();
        FView->show();
        QVERIFY(QTest::qWaitForWindowExposed(FView.get()));
        QTreeWidgetItem *item = FindEntry(FView->ListView(), QStringLiteral("13 - Képviseletre jogosultak"));
        FView->ScrollToItem(item);
        QApplication::processEvents();
        QVERIFY(FView->grab().save(qEnvironmentVariable("TV_SHOT_DIR") + QStringLiteral("/view.png")));
    }

    // Checks the reminder in simulated time: 900 seconds of quiet, then 7 seconds of warning,
    // repeated while the document is modified.
    void saveReminder()
    {
        FView->OpenEmptyRegDocument(7);
        FView->StoreCurrentXML();
        TtvSaveTimer *timer = FView->SaveReminder();
        QCOMPARE(FView->SaveTimer()->interval(), 900000);
        QCOMPARE(timer->interval(), 900000);
        QVERIFY(timer->isActive());
        // Must come before the first Advance. From here time moves only when the test says so, and
        // more than an hour passes without waiting.
        timer->UseManualClock();
        // The main window's handler: a step, then the information panel reads the state.
        connect(timer, &TtvSaveTimer::timeout, FView.get(), [this] { FView->StepSaveWarningState(); });
        // Moves the clock one second at a time and counts the seconds at which the warning is
        // visible. Finer timing than a second is not seen.
        const auto shownSeconds = [&](int Seconds) {
            int shown = 0;
            for (int i = 0; i < Seconds; ++i) {
                timer->Advance(1000);
                shown += FView->ShouldShowSaveWarning();
            }
            return shown;
        };
        constexpr int Cycle = 900 + 7;
        QCOMPARE(shownSeconds(2 * Cycle), 0); // not modified: never shown
        FView->CégbejegyzésiKérelem()->Adatlap->JogiKépviselőAdatai->Név->XMLNode().SetText(QStringLiteral("X"));
        // Three cycles are 2721 seconds, and each contributes 7 visible ones, 21 in all.
        QCOMPARE(shownSeconds(3 * Cycle), 3 * 7);
        // A click hides it for a whole period.
        while (!FView->ShouldShowSaveWarning())
            timer->Advance(1000);
        FView->SaveWarningClicked();
        QVERIFY(!FView->ShouldShowSaveWarning());
        QCOMPARE(timer->interval(), 900000);
        // The click starts the period anew. Seconds 1 to 899 show nothing, and of the next 8,
        // seconds 900 to 906 show the warning and 907 hides it again.
        QCOMPARE(shownSeconds(899), 0);
        QCOMPARE(shownSeconds(8), 7);
        // So does a successful save.
        QTemporaryDir dir;
        FSaveName = dir.filePath(QStringLiteral("r.xml"));
        FMessages.SetNextAnswer(idOK);
        QVERIFY(FView->SaveFile());
        QVERIFY(!FView->ShowingSaveWarning());
        // The save leaves the document unmodified, and an unmodified one gives no warning, so a
        // new edit is needed to see when the next warning comes.
        FView->CégbejegyzésiKérelem()->Adatlap->JogiKépviselőAdatai->Név->XMLNode().SetText(QStringLiteral("Y"));
        QCOMPARE(shownSeconds(899), 0);
        QCOMPARE(shownSeconds(8), 7);
    }

private:
    // Declared before the view and therefore destroyed after it, so messages raised while a view
    // goes away still have a recorder.
    TRecordingMessageService FMessages;
    std::unique_ptr<TtvVisualFirmDoc> FView;
    // The path handed out by the save query. It stays empty until a test that saves through FView
    // sets it.
    QString FSaveName;
    int FSaveQueries = 0;
};

// Creates the QApplication that widgets need and runs all slots on one test object in one process.
QTEST_MAIN(TestUVisualFirmDoc)
#include "tst_UVisualFirmDoc.moc"

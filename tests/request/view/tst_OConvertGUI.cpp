/*
 * Tests the dialog in which the user picks the entries of a converted company extract to keep in a
 * change request. TConverted turns the sample extract into a request, and the dialog shows it as a
 * tree of groups, sections and entries, where only entries can be ticked. The first tests drive
 * the dialog directly, while the later ones go through TtvVisualFirmDoc::OpenAndConvertFile with
 * scripted answers in place of a user. The message and dialog services are global, so they are
 * installed before use and removed again before their objects go away.
 */
#include "LayoutChecks.h"
#include "TestSupport.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Document.h"
#include "request/OnlineConverter.h"
#include "request/RequestStartup.h"
#include "request/Utv4Request.h"
#include "request/view/OConvertGUI.h"
#include "core/editor/UDialogService.h"
#include "request/view/UVisualFirmDoc.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace Qt::StringLiterals;

namespace {

// Keeps the element children only. Text or comment nodes between them would otherwise shift the
// positions that the tests rely on, such as at(1) for the general data.
QList<IXMLNode> Elements(const IXMLNode &Node)
{
    QList<IXMLNode> list;
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            list << c;
    return list;
}

// A converted extract, before any model is bound to it.
struct TConverted
{
    // Declared before Doc, which is built on it, and therefore destroyed after it.
    IXMLDocument Xml = IXMLDocument::Create(u"1.0"_s);
    std::unique_ptr<TtvDocument> Doc;
    IXMLNode Request;

    TConverted()
    {
        Doc = std::make_unique<TtvDocument>(Xml);
        // The document is typed as a change request and made active before the root is created and
        // the conversion fills it.
        Doc->SetDocumentType(dtChange);
        ActivateXMLDocument(Xml);
        IXMLNode root;
        CreateRootElement(Xml, root);
        const IXMLDocument extract = IXMLDocument::LoadFromFile(test::DataPath(u"extract/kft.xml"_s));
        // A constructor cannot report a failed check to its test, so a sample that does not
        // convert stops the whole program.
        if (!ConvertCompanyExtract(extract, Xml))
            qFatal("the test extract does not convert");
        // The request is the first element below the root. Its own child elements are the data
        // sheet, the general data and the data that depend on the company form, in that order.
        Request = Elements(root).first();
    }
};

// The first entry line of the dialog's tree.
QTreeWidgetItem *FirstEntry(QTreeWidget *Tree)
{
    // Walks groups, then sections, and skips sections without entries. Gives null if no section
    // has one.
    for (int g = 0; g < Tree->topLevelItemCount(); ++g)
        for (int s = 0; s < Tree->topLevelItem(g)->childCount(); ++s)
            if (Tree->topLevelItem(g)->child(s)->childCount() > 0)
                return Tree->topLevelItem(g)->child(s)->child(0);
    return nullptr;
}

} // namespace

class TestOConvertGUI final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The general start-up runs first, then the code lists, the request and the editor.
        StartUp();
        StartUpCodeLists();
        StartUpRequest();
        StartUpEditor();
        // The test program may not have the focus, so the application is reported as active
        // whatever the desktop does.
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase() { SetMessageService(nullptr); }
    void init()
    {
        // Messages are recorded in one object for all tests, so they are cleared here to let each
        // test count only its own.
        FMessages.Clear();
        FDialogs = std::make_unique<TScriptedDialogService>();
        SetDialogService(FDialogs.get());
    }
    void cleanup()
    {
        // The service is withdrawn before the object is deleted, so the global pointer never
        // refers to a dead dialog service.
        SetDialogService(nullptr);
        FDialogs.reset();
    }

    void freshDialog()
    {
        TConverted c;
        TFrmConvertGUI dialog(nullptr, c.Request);
        QCOMPARE(dialog.windowTitle(), u"Tarvello - változás kiválasztása"_s);
        QCOMPARE(dialog.size(), QSize(634, 448));
        QTreeWidget *tree = dialog.TVDoc;
        QCOMPARE(tree->topLevelItemCount(), 2);
        QCOMPARE(tree->topLevelItem(0)->text(0), u"Általános adatok"_s);
        QCOMPARE(tree->topLevelItem(1)->text(0), u"Cégformától függő adatok"_s);
        QVERIFY(tree->topLevelItem(0)->font(0).bold());
        // The expected number of sections is taken from the converted XML and not written as a
        // constant, so it follows the sample extract. Index 1 is the general data part.
        const int generalSections = Elements(Elements(c.Request).at(1)).size();
        QCOMPARE(tree->topLevelItem(0)->childCount(), generalSections);
        for (int g = 0; g < 2; ++g) {
            QVERIFY(tree->topLevelItem(g)->isExpanded());
            for (int s = 0; s < tree->topLevelItem(g)->childCount(); ++s) {
                QTreeWidgetItem *section = tree->topLevelItem(g)->child(s);
                QVERIFY(!section->isExpanded());
                // A section has no tick state of its own, which esNone stands for, while its
                // entries start unticked.
                QCOMPARE(TFrmConvertGUI::StateOf(section), TFrmConvertGUI::esNone);
                for (int e = 0; e < section->childCount(); ++e)
                    QCOMPARE(TFrmConvertGUI::StateOf(section->child(e)), TFrmConvertGUI::esUnticked);
            }
        }
        // Nothing is ticked yet, so there is nothing to confirm.
        QVERIFY(!dialog.BtnOK->isEnabled());
        QTreeWidgetItem *section = tree->topLevelItem(1)->child(0);
        QCOMPARE(section->text(0), u"1(09). A tag(ok) adatai"_s);
        QVERIFY(section->child(0)->text(0).startsWith(u"/1. "_s));
    }

    void tickingEnablesOK()
    {
        TConverted c;
        TFrmConvertGUI dialog(nullptr, c.Request);
        // The mouse click further down needs real item positions, so the dialog has to be shown
        // and its section expanded first.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *tree = dialog.TVDoc;
        QTreeWidgetItem *section = tree->topLevelItem(0)->child(0);

        // Space on a section changes nothing.
        section->setExpanded(true);
        tree->setCurrentItem(section);
        QTest::keyClick(tree, Qt::Key_Space);
        QVERIFY(dialog.NodesToKeep().isEmpty());
        QVERIFY(!dialog.BtnOK->isEnabled());

        // A click on the entry's box ticks it; Space on it unticks it.
        QTreeWidgetItem *entry = section->child(0);
        const QRect rect = tree->visualItemRect(entry);
        // Six pixels from the left edge of the entry's rectangle lands on its box and not on the
        // caption.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 6, rect.center().y()));
        QCOMPARE(TFrmConvertGUI::StateOf(entry), TFrmConvertGUI::esTicked);
        QVERIFY(dialog.BtnOK->isEnabled());
        // A section's caption is bold while it has a ticked entry, and goes back to normal when
        // the last one is unticked.
        QVERIFY(section->font(0).bold());
        QCOMPARE(dialog.NodesToKeep().size(), 1);
        tree->setCurrentItem(entry);
        QTest::keyClick(tree, Qt::Key_Space);
        QCOMPARE(TFrmConvertGUI::StateOf(entry), TFrmConvertGUI::esUnticked);
        QVERIFY(!dialog.BtnOK->isEnabled());
        QVERIFY(!section->font(0).bold());

        // Tick all, then untick one by one: OK goes with the last.
        dialog.BitBtn1Click();
        // Ticking everything has to reach the entries of both groups, so the loop below expects
        // every section to be bold.
        QVERIFY(dialog.BtnOK->isEnabled());
        // The entries are gathered first, so the unticking loop can run over one flat list.
        QList<QTreeWidgetItem *> entries;
        for (int g = 0; g < 2; ++g)
            for (int s = 0; s < tree->topLevelItem(g)->childCount(); ++s) {
                QVERIFY(tree->topLevelItem(g)->child(s)->font(0).bold());
                for (int e = 0; e < tree->topLevelItem(g)->child(s)->childCount(); ++e)
                    entries << tree->topLevelItem(g)->child(s)->child(e);
            }
        for (int i = 0; i < entries.size(); ++i) {
            // Checked before each toggle: with three entries, OK must be enabled with three, two
            // and one ticked, and be disabled only after the loop.
            QVERIFY(dialog.BtnOK->isEnabled());
            dialog.ToggleEntry(entries.at(i));
        }
        QVERIFY(!dialog.BtnOK->isEnabled());
        // Everything is ticked again first, so that clearing has something to clear.
        dialog.BitBtn1Click();
        dialog.BitBtn2Click();
        QVERIFY(dialog.NodesToKeep().isEmpty());
        // The two group captions are bold regardless of ticks, unlike the sections below them.
        QVERIFY(tree->topLevelItem(0)->font(0).bold());
        QVERIFY(tree->topLevelItem(1)->font(0).bold());
    }

    void okKeepsTheTickedEntry()
    {
        TConverted c;
        const QList<IXMLNode> parts = Elements(c.Request);
        // Serialised before the deletion, so that the data sheet can be compared as text
        // afterwards.
        const QByteArray dataSheet = parts.at(0).XML().toUtf8();
        TFrmConvertGUI dialog(nullptr, c.Request);
        // An entry of the second general section.
        QTreeWidgetItem *section = dialog.TVDoc->topLevelItem(0)->child(1);
        QTreeWidgetItem *entry = section->child(section->childCount() - 1);
        // The XML node behind the tree item is fetched before DeleteUnkept() changes the request.
        const IXMLNode kept = dialog.EntryOf(entry);
        dialog.ToggleEntry(entry);
        dialog.DeleteUnkept();
        QCOMPARE(parts.at(0).XML().toUtf8(), dataSheet);
        // Sections left without a kept entry disappear as well: of the general data one section
        // with one entry remains, and the part that depends on the company form is emptied
        // although its own element stays.
        const QList<IXMLNode> general = Elements(parts.at(1));
        QCOMPARE(general.size(), 1);
        QCOMPARE(Elements(general.first()), QList<IXMLNode>{kept});
        QVERIFY(Elements(parts.at(2)).isEmpty());
    }

    void viewOpensTheChoice()
    {
        TtvVisualFirmDoc view;
        int saveQueries = 0;
        // An empty name stands for a user who cancels the save dialog, and the counter shows
        // whether the question was asked at all.
        view.SetSaveFileNameQuery([&](const QString &) {
            ++saveQueries;
            return QString();
        });
        // Runs when the view opens its dialog. It ticks one entry, because OK is disabled without
        // one, and hands back the result set by the click. The cast relies on the choice dialog
        // being the only one opened, which the check of Shown confirms.
        FDialogs->Answer([](QDialog &Dialog) {
            auto &choice = static_cast<TFrmConvertGUI &>(Dialog);
            choice.ToggleEntry(FirstEntry(choice.TVDoc));
            QTest::mouseClick(choice.BtnOK, Qt::LeftButton);
            return choice.result();
        });
        QVERIFY(view.OpenAndConvertFile(test::DataPath(u"extract/kft.xml"_s)));
        QCOMPARE(FDialogs->Shown, QStringList{u"Tarvello - változás kiválasztása"_s});
        // Event handling has to be on again once the conversion is over; the cancelled run below
        // checks the same.
        QVERIFY(view.HandlingEvents());
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(view.DocumentMode(), dmChange);
        QCOMPARE(view.Title(), u"Új változásbejegyzési kérelem"_s);
        // The new request has no file yet but counts as modified, so saving has to ask for a name.
        QVERIFY(view.Filename().isEmpty());
        QCOMPARE(view.History().size(), 1);
        QVERIFY(view.History().first().contains(u" Dokumentum létrehozva Online-ból: "_s));
        QVERIFY(view.IsModified());
        QVERIFY(view.VáltozásbejegyzésiKérelem());
        // Must be set before SaveFile(), which asks this question before it gets to the file name.
        FMessages.SetNextAnswer(idOK); // save a faulty request anyway
        // The name query returns an empty string, so the save is given up and reports false.
        QVERIFY(!view.SaveFile());
        QCOMPARE(saveQueries, 1);
    }

    void cancelFreesTheRequest()
    {
        TtvVisualFirmDoc view;
        // Rejecting the dialog is not an error: no message appears, and the view is left without a
        // document.
        FDialogs->Answer([](QDialog &) { return int(QDialog::Rejected); });
        QVERIFY(!view.OpenAndConvertFile(test::DataPath(u"extract/kft.xml"_s)));
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!view.tvDocument());
        QCOMPARE(view.DocumentMode(), dmNone);
        QVERIFY(view.HandlingEvents());
    }

    void notAnExtract()
    {
        TtvVisualFirmDoc view;
        // A file that is no extract is turned down before the choice is offered, with one message
        // and no dialog.
        QVERIFY(!view.OpenAndConvertFile(test::DataPath(u"request/unknown_element.xml"_s)));
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, u"A megnyitni kívánt fájl nem importálható."_s);
        QVERIFY(FDialogs->Shown.isEmpty());
        QVERIFY(!view.tvDocument());
    }

    // The dialog with a section opened and ticked shows every caption whole and no control
    // on another; with TV_SHOT_DIR set, its picture is saved there.
    void picture()
    {
        TConverted c;
        TFrmConvertGUI dialog(nullptr, c.Request);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidgetItem *members = dialog.TVDoc->topLevelItem(1)->child(0);
        members->setExpanded(true);
        // Ticking makes the section's caption bold and therefore wider, so the clipping check also
        // covers that case.
        dialog.ToggleEntry(members->child(0));
        dialog.TVDoc->topLevelItem(0)->child(1)->setExpanded(true);
        // Gives the dialog time to lay out and repaint the opened sections before it is grabbed
        // and measured.
        QTest::qWait(200);
        if (!qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QVERIFY(dialog.grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u"/extract.png"_s));
        // Both checks return lists of faults, which are joined so that a failure names them all at
        // once.
        const QStringList faults = test::ClippedCaptions(&dialog) + test::OverlappingControls(&dialog);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

private:
    // Lives as long as the test object, while the dialog service below is made anew for each test,
    // so scripted answers and the Shown list do not carry over.
    TRecordingMessageService FMessages;
    std::unique_ptr<TScriptedDialogService> FDialogs;
};

// Widgets need a full application object, which this main creates.
QTEST_MAIN(TestOConvertGUI)
#include "tst_OConvertGUI.moc"

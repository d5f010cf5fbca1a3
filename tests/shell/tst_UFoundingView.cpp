/*
 * Drives founding documents through the real main window: creates them by type, saves and reopens
 * them, exports them and looks for their persons in the picker. Messages, dialogs and exports go
 * to fakes registered for the whole test case, while the window is built anew for each test.
 * Page() and View() look up the current page at each call, so they follow a document through
 * closing and reopening. A dialog answer has to be queued before the command that asks for it, and
 * cleanup() fails if one is left over.
 */
#include "ShellFakes.h"
#include "TestSupport.h"

#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4PickLines.h"
#include "core/model/StoredSettings.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding/view/UVisualLODoc.h"
#include "founding_export/UFoundingExport.h"
#include "shell/UFoundingView.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QAction>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>
#include <QTreeWidget>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

const QDateTime SaveTime(QDate(2026, 3, 1), QTime(8, 5, 9), Qt::UTC);

// Stands in for the export services: it notes the argument of a call and writes no file. The roots
// are plain pointers that it does not own, so they have to be compared while their document is
// still open.
class TRecordingFoundingExport final : public founding_export::TFoundingExportServices
{
public:
    void ExportLoDocumentRtf(founding::TLétesítőOkirat *Root) override { Roots.append(Root); }
    void GenerateLoPdf(const QString &FileName) override { Pdfs.append(FileName); }
    QList<founding::TLétesítőOkirat *> Roots;
    QStringList Pdfs;
};

QStringList Captions(const QTreeWidget *List)
{
    QStringList captions;
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        captions.append(List->topLevelItem(i)->text(0));
    return captions;
}

// Image indexes in list order. The icon handler is dereferenced unchecked, so each top-level item
// must have one.
QList<int> Icons(const founding::view::TtvVisualLODoc &View)
{
    QList<int> icons;
    for (int i = 0; i < View.ListView()->topLevelItemCount(); ++i)
        icons.append(View.IconHandlerOf(View.ListView()->topLevelItem(i))->LVListItem()->ImageIndex());
    return icons;
}

} // namespace

class TestUFoundingView : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    TScriptedDialogService FDialogs;
    TRecordingFoundingExport FExport;
    QTemporaryDir FHome;
    // Shared by all tests of the run and not emptied between them, which is why the saved files
    // carry the type in their names, such as reopen-3.xml.
    QTemporaryDir FDir;
    std::unique_ptr<TForm1> FWindow;

    // Null while there is no frame or no founding document in it; qobject_cast passes a null
    // pointer through. View() hands the same null on.
    TtvFoundingView *Page() const
    {
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        return frame ? qobject_cast<TtvFoundingView *>(frame->tvVisualLODoc()) : nullptr;
    }
    founding::view::TtvVisualLODoc *View() const { return Page() ? Page()->tvVisualLODoc() : nullptr; }

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
        StartUpCodeLists();
        SetDialogService(&FDialogs);
        founding_export::SetFoundingExportServices(&FExport);
    }
    // The services hold pointers to members of this object, so they are taken back before the
    // object goes.
    void cleanupTestCase()
    {
        founding_export::SetFoundingExportServices(nullptr);
        SetDialogService(nullptr);
        ShutDownCodeLists();
        ShutDownMainWindowTest();
    }
    void init()
    {
        FMessages.Clear();
        FExport.Roots.clear();
        FExport.Pdfs.clear();
        FWindow = std::make_unique<TForm1>();
    }
    // Storing the current XML makes it the state that later changes are measured against, so the
    // window can go without asking about unsaved documents. A kind that is not open has a null
    // view and is skipped. The leftover answers are counted after the window is gone, so one used
    // up on the way out still counts as used.
    void cleanup()
    {
        if (TtvVisualDocument *frame = FWindow->tvVisualDocument())
            for (TtvDocumentView *v : {frame->tvVisualFirmDoc(), frame->tvVisualSZMDoc(), frame->tvVisualLODoc()})
                if (v)
                    v->StoreCurrentXML();
        FWindow.reset();
        QVERIFY(FDialogs.Exhausted());
    }

    void createdFromTheMenu_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("items");
        // Read with t - 1, so the types have to run from 1 without a gap, and a new type at the
        // end needs its own count: type 1 expects 17 items, type 9 expects 12.
        const int counts[] = {17, 19, 15, 19, 16, 16, 14, 17, 12};
        for (int t = tlotBtTársaságiSzerződés; t <= tlotEszVégrehajtóiIrodaAlapítóOkirat; ++t)
            QTest::newRow(qPrintable(QString::number(t))) << t << counts[t - 1];
    }
    void createdFromTheMenu()
    {
        QFETCH(int, type);
        QFETCH(int, items);
        QAction *item = FWindow->FoundingItem(type);
        QVERIFY(item);
        item->trigger();
        QVERIFY(View());
        QCOMPARE(View()->ListView()->topLevelItemCount(), items);
        QCOMPARE(View()->LOType(), TLOType(type));
        QVERIFY(Page()->ModelRoot());
        // QCOMPARE wants both sides of one type, hence the cast to the base class. It is the same
        // object that has to come back, not an equal one.
        QCOMPARE(Page()->ModelRoot(), static_cast<TtvNodeHandler *>(View()->LétesítőOkirat()));
        QCOMPARE(Page()->tvDocument(), View()->tvDocument());
        QVERIFY(Page()->XMLDocument());
        // Its page is the current one, and takes the wheel and the keys.
        QCOMPARE(FWindow->tvVisualDocument()->tvPageControl1()->currentWidget(), FWindow->tvVisualDocument()->TabSheet3());
        QVERIFY(View()->HandlingEvents());
        // The main window takes the snapshot: an untouched new document closes unasked.
        QVERIFY(!Page()->IsDocumentModified());
        QVERIFY(FWindow->tvVisualDocument()->CloseActiveDocument());
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void savedAndReopened_data() { createdFromTheMenu_data(); }
    void savedAndReopened()
    {
        QFETCH(int, type);
        FWindow->ÚjLétesítőOkirat(type);
        View()->SetClock([] { return SaveTime; });
        const QString path = FDir.filePath(u"reopen-%1.xml"_s.arg(type));
        FDialogs.AnswerFile(path);
        QVERIFY(Page()->SaveFileAs());
        QVERIFY(Page()->DocumentSaved());
        // Captions and icons are copied out before the close, because View() leads to a different
        // view afterwards.
        const QStringList captions = Captions(View()->ListView());
        const QList<int> icons = Icons(*View());
        QVERIFY(FWindow->tvVisualDocument()->CloseActiveDocument());
        FWindow->ActFileOpenAccept(path);
        QVERIFY(View());
        QVERIFY(!Page()->IsDocumentModified());
        QCOMPARE(Page()->FileName(), path);
        QCOMPARE(Captions(View()->ListView()), captions);
        QCOMPARE(Icons(*View()), icons);
        TDocumentInformation info;
        Page()->DocumentInformation(info);
        QCOMPARE(info.DocumentKind, dkLétesítőOkirat);
        QCOMPARE(info.LODocumentType, TLOType(type));
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // A new document left unfilled is stored with the error state, so the PDF command asks before
    // it goes on. No must keep the export from being called; Yes must pass it the path of the
    // saved file.
    void pdfOfADocumentSavedWithErrors()
    {
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        const QString path = FDir.filePath(u"faulty.xml"_s);
        FDialogs.AnswerFile(path);
        QVERIFY(Page()->SaveFile());
        QCOMPARE(Page()->StoredState(), tvsError);
        FMessages.SetNextAnswer(idNo);
        FWindow->Action(u"ActExportGeneratePDF"_s)->trigger();
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text,
                 u"Figyelem!\r\n\r\nA dokumentum hibát tartalmaz.\r\nA generálás emiatt valószínűleg nem sikerül.\r\n"
                 u"Biztosan tovább szeretne lépni?"_s);
        QVERIFY(FExport.Pdfs.isEmpty());
        FMessages.SetNextAnswer(idYes);
        FWindow->Action(u"ActExportGeneratePDF"_s)->trigger();
        QCOMPARE(FExport.Pdfs, QStringList{path});
    }

    void rtfExportReceivesTheRoot()
    {
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        FMessages.SetNextAnswer(idYes);
        FWindow->Action(u"ActExportSZMRtf"_s)->trigger();
        QCOMPARE(FExport.Roots.size(), 1);
        QCOMPARE(FExport.Roots.first(), View()->LétesítőOkirat());
        // Two null pointers would satisfy the comparison above, so the root is also checked for
        // being there.
        QVERIFY(FExport.Roots.first());
    }

    void personPickerOffersAFoundingPerson()
    {
        FWindow->ÚjBejegyzés(7);
        FWindow->ÚjLétesítőOkirat(tlotKftTársaságiSzerződés);
        founding::TKftTársaságiSzerződés *kft = View()->LétesítőOkirat()->KftTársaságiSzerződés;
        auto *member = dynamic_cast<founding::TKFTTag *>(kft->Tagok->Tag->Items(0));
        QVERIFY(member && member->SzemélyAdatok);
        // The type is set first because the name is then written into the branch for a natural
        // person, which has to exist by that time.
        member->SzemélyAdatok->SetSzemélyTípus(founding::sztTermészetesSzemély);
        QVERIFY(member->SzemélyAdatok->TermészetesSzemély);
        member->SzemélyAdatok->TermészetesSzemély->Név->SetLeafText(u"Kovács Éva"_s);
        QCOMPARE(PersonPickerSecondDocument(), Page()->XMLDocument());
        TtvPickLines lines;
        AddFoundingPersonLines(PersonPickerSecondDocument().DocumentElement(), lines);
        QVERIFY2(lines.Texts().join(u'|').contains(u"Kovács Éva"_s), qPrintable(lines.Texts().join(u'|')));
    }
};

QTEST_MAIN(TestUFoundingView)
#include "tst_UFoundingView.moc"

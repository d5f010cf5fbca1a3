/*
 * Drives the founding-document view through its public calls and through simulated mouse, key and
 * wheel events, then compares its chapter list, stripes, title, file name and modified flag with
 * expected values. Most tests build a fresh view with a fixed clock, make a document or open a
 * file, act on it and read the result back. Message boxes and file dialogs never reach a user: a
 * recording message service and a scripted dialog service, shared by the whole run, answer them.
 * An answer must therefore be queued before the call that raises the question. The boxes are
 * cleared before each test, and a queued dialog answer left over after a test fails it. Saved
 * files go to one temporary folder, so tests must not reuse each other's file names.
 */
#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4StatusThumbnail.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "founding/FoundingFiles.h"
#include "founding/view/ULOChapterTables.h"
#include "founding/view/ULOPanelRegistry.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/ULOStripes.h"
#include "founding/view/UVisualLODoc.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QToolButton>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

// Lets the enum be stored in a QVariant, which is how Qt Test keeps the "type" column until QFETCH
// reads it.
Q_DECLARE_METATYPE(tv::TLOType)

namespace {

// The view's clock returns this instant, so a save writes exactly 2026-03-01T08:05:09Z. The
// one-digit month, day, hour, minute and second also show that each is padded with a zero.
const QDateTime SaveTime(QDate(2026, 3, 1), QTime(8, 5, 9), Qt::UTC);

// Takes the first column of the top-level entries in display order, so comparing two results
// checks order as well as content.
QStringList Captions(const QTreeWidget *List)
{
    QStringList captions;
    for (int i = 0; i < List->topLevelItemCount(); ++i)
        captions.append(List->topLevelItem(i)->text(0));
    return captions;
}

// An entry without an icon handler yields -9. That stays distinct from -1, which a handler reports
// for an untouched optional chapter, so a lost handler cannot pass for an empty icon when two
// lists are compared.
QList<int> Icons(const TtvVisualLODoc &View)
{
    QList<int> icons;
    const QTreeWidget *list = View.ListView();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const TtvIconHandler *icon = View.IconHandlerOf(list->topLevelItem(i));
        icons.append(icon ? icon->LVListItem()->ImageIndex() : -9);
    }
    return icons;
}

// The match is exact over the whole caption. The result is null when no entry matches, and the
// first one when several do.
QTreeWidgetItem *ItemNamed(const TtvVisualLODoc &View, const QString &Caption)
{
    const QList<QTreeWidgetItem *> items = View.ListView()->findItems(Caption, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.first();
}

// The texts of the boxes shown so far, for a failure's report.
QByteArray Shown(const TRecordingMessageService &Messages)
{
    QStringList texts;
    for (const auto &m : Messages.Messages())
        texts.append(m.Text);
    return texts.join(u" | "_s).toUtf8();
}

// A file that cannot be opened reads as empty, so a later search for some text in it fails its
// check in the ordinary way.
QByteArray ReadAll(const QString &FileName)
{
    QFile f(FileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces what the file held. A short or refused write aborts the whole program, because every
// check built on a half-written input file would mean nothing.
void WriteAll(const QString &FileName, const QByteArray &Bytes)
{
    QFile f(FileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size())
        qFatal("cannot write %s", qPrintable(FileName));
}

// A panel whose binding fails, as a faulty panel's would.
class TRaisingPanel : public TtvStripe
{
public:
    TV_STRIPE_CLASS(TRaisingPanel)
    explicit TRaisingPanel(QWidget *AOwner = nullptr) : TtvStripe(AOwner) { resize(666, 30); }
    // Runs while the view binds its panels to a document, so the exception arrives in the middle
    // of the layout, when some stripes may already exist.
    void AssignControls() override { throw Exception(u"a panel that cannot bind"_s); }
};

// A wheel notch at a point of a widget, sent as the window system would.
void Wheel(QWidget *Widget, const QPoint &At, int Delta, Qt::KeyboardModifiers Modifiers = {})
{
    // The pixel delta stays empty and the movement goes into the angle delta, where one notch is
    // 120 and a negative value scrolls down. The local and global positions describe the same
    // point.
    QWheelEvent event(QPointF(At), QPointF(Widget->mapToGlobal(At)), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Modifiers, Qt::NoScrollPhase, false);
    // Delivery is synchronous and passes through the application's event filters, so the caller
    // can compare scroll bars on the next line.
    QApplication::sendEvent(Widget, &event);
}

// The text of the box a failed save shows.
QString NotSaveableText()
{
    // Raises the box against a private recorder, so the shared one gains no entry and a test can
    // still count exactly one box. The former service must be put back before returning, since the
    // probe dies with this function. If no box came, value(0) gives a default record, whose text
    // then fails to match.
    TRecordingMessageService probe;
    TMessageService *before = MessageService();
    SetMessageService(&probe);
    ShowFileNotSaveable();
    SetMessageService(before);
    return probe.Messages().value(0).Text;
}

// One row per document type, shared by newDocument and saveEachType. "items" counts the list
// entries, that is the opening entry plus one per chapter: 17 for Bt means 16 chapters. "first" is
// the caption of the opening entry, and "title" is what the document is called until it has a file
// name.
void TypesData()
{
    QTest::addColumn<TLOType>("type");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("title");
    const QString tsz = u"Társasági szerződés - adatbevitel"_s;
    const QString ao = u"Alapító okirat - adatbevitel"_s;
    const QString asz = u"Alapszabály - adatbevitel"_s;
    QTest::newRow("Bt") << tlotBtTársaságiSzerződés << 17 << tsz << u"Új társasági szerződés"_s;
    QTest::newRow("Kft") << tlotKftTársaságiSzerződés << 19 << tsz << u"Új társasági szerződés"_s;
    QTest::newRow("eKft") << tlotEgyszemélyesKftAlapítóOkirat << 15 << ao << u"Új alapító okirat"_s;
    QTest::newRow("Zrt") << tlotZrtAlapszabály << 19 << asz << u"Új ZRT alapszabály"_s;
    QTest::newRow("eZrt") << tlotEgyszemélyesZrtAlapszabály << 16 << asz << u"Új eZRT alapszabály"_s;
    QTest::newRow("Kkt") << tlotKKTTársaságiSzerződés << 16 << tsz << u"Új KKT társasági szerződés"_s;
    QTest::newRow("EC") << tlotEgyéniCégAlapítóOkirat << 14 << ao << u"Új EC alapító okirat"_s;
    QTest::newRow("VI") << tlotVégrehajtóiIrodaAlapítóOkirat << 17 << ao << u"Új VI alapító okirat"_s;
    QTest::newRow("eVI") << tlotEszVégrehajtóiIrodaAlapítóOkirat << 12 << ao << u"Új eVI alapító okirat"_s;
}

} // namespace

class TestUVisualLODoc : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    // Answers are queued with AnswerFile; an empty name stands for a cancelled dialog.
    TScriptedDialogService FDialogs;
    // Held by pointer so that the scripted service is installed in initTestCase and withdrawn in
    // cleanupTestCase, not with the lifetime of the test object.
    std::unique_ptr<TDialogServiceGuard> FDialogGuard;
    // Lives as long as the test object and is shared by all tests in it; Qt removes the folder
    // with its content at the end.
    QTemporaryDir FDir;

    // The caller owns the view, which is not shown yet. Tests that need focus, visibility or real
    // clicks show it themselves, and some choose a smaller size first.
    std::unique_ptr<TtvVisualLODoc> NewView()
    {
        auto view = std::make_unique<TtvVisualLODoc>();
        view->SetClock([] { return SaveTime; });
        view->resize(1200, 700);
        return view;
    }

    // A file no save can write, whoever runs the test: its folder is a file.
    QString Unwritable()
    {
        // A path below a regular file cannot be created even by an account that ignores folder
        // permissions. Calling this again rewrites the same one-byte file, so several tests can
        // use it.
        const QString blocker = FDir.filePath(u"not-a-folder"_s);
        WriteAll(blocker, "x");
        return blocker + u"/x.xml"_s;
    }

    // A new document of the type saved into the folder under Name.
    QString SaveNew(TtvVisualLODoc &View, TLOType Type, const QString &Name)
    {
        // The dialog answer is queued after the document exists. If creation failed with an answer
        // already waiting, cleanup would report that unused answer as well. SaveFile asks for a
        // name here because a new document has none, and an empty result means that creating or
        // saving failed.
        if (!View.NewEmptyDocument(Type))
            return QString();
        const QString path = FDir.filePath(Name);
        FDialogs.AnswerFile(path);
        return View.SaveFile() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        // The services are replaced after the common start-up and before the first view, so no
        // test can open a real box or dialog.
        test::StartUpFoundingTest();
        SetMessageService(&FMessages);
        FDialogGuard = std::make_unique<TDialogServiceGuard>(FDialogs);
        QVERIFY(FDir.isValid());
    }
    void cleanupTestCase()
    {
        // Undoes the set-up in reverse order: dialogs first, then messages, then the common
        // shutdown.
        FDialogGuard.reset();
        SetMessageService(nullptr);
        test::ShutDownFoundingTest();
    }
    void init() { FMessages.Clear(); }
    // A leftover answer means an expected file dialog never appeared; without this check it would
    // silently serve the next test.
    void cleanup() { QVERIFY(FDialogs.Exhausted()); }

    // --- the nine types, one table

    void chapterTables()
    {
        // Every chapter of every type is a child of the type's document element, in order.
        for (const TLOLayout &layout : LOLayouts()) {
            auto file = NewFoundingDocument(layout.Type);
            const IXMLNode element = file->LétesítőOkirat->DocumentTypeElement()->XMLNode();
            int children = 0;
            // Counts element nodes alone, so text or comments between the chapters do not disturb
            // the comparison with the table's length.
            for (IXMLNode n = element.FirstChild(); n; n = n.NextSibling())
                children += n.NodeType() == ntElement ? 1 : 0;
            QCOMPARE(int(layout.Chapters.size()), children);
            QVERIFY(LOPanelClass(QString::fromLatin1(layout.OpeningStripe)));
        }
        // Pins the table to the same nine types that TypesData lists, so a type added to one has
        // to be added to the other.
        QCOMPARE(int(LOLayouts().size()), 9);
    }

    void newDocument_data() { TypesData(); }
    // Checks what the view builds from nothing for each type. The stripe count follows from the
    // entry count: 17 entries for Bt give 1 + 2 * 16 = 33 stripes, and 19 for Kft give 1 + 2 * 18
    // = 37. The later tests use these totals as plain numbers.
    void newDocument()
    {
        QFETCH(TLOType, type);
        QFETCH(int, items);
        QFETCH(QString, first);
        QFETCH(QString, title);
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(type));
        QCOMPARE(view->ListView()->topLevelItemCount(), items);
        QCOMPARE(view->ListView()->topLevelItem(0)->text(0), first);
        QCOMPARE(view->tvDocument()->Title(), title);
        // A new document counts as modified before anything is typed, so closing it raises the
        // save question. closeQuestions and newClosesTheOpenDocument depend on that.
        QVERIFY(view->IsModified());
        // Opening stripe, then a title and a panel per chapter; the last entry is "Ellenjegyzés".
        QCOMPARE(view->Stripes().size(), 1 + 2 * (items - 1));
        QCOMPARE(view->ListView()->topLevelItem(items - 1)->text(0), u"Ellenjegyzés"_s);
        // One opening class serves every type, so the cast must succeed in each row; a null result
        // means that the first stripe is something else.
        auto *opening = dynamic_cast<TtvLOKezdete *>(view->Stripes().first());
        QVERIFY(opening);
        QCOMPARE(opening->width(), 666);
        QCOMPARE(opening->tvlblInfo->text(), LOOpeningNotice());
        // Every entry has its icon handler and every chapter stripe its handler.
        for (int i = 0; i < items; ++i)
            QVERIFY(view->IconHandlerOf(view->ListView()->topLevelItem(i)));
        // The opening entry stands for the whole document: its stripe is bound to the element of
        // the document type, not to a chapter.
        QCOMPARE(view->StripeOf(view->ListView()->topLevelItem(0))->NodeHandler(),
                 view->LétesítőOkirat()->DocumentTypeElement());
    }

    // Samples three types whose opening stripes differ in height, heading or subtitle. The
    // trailing spaces in some of the texts are part of what is compared.
    void openingStripes()
    {
        struct TRow
        {
            TLOType Type;
            int Height;
            QString Heading, Subtitle, Field;
        };
        const TRow rows[] = {
            {tlotBtTársaságiSzerződés, 125, u"A BETÉTI TÁRSASÁG SZERZŐDÉSMINTÁJA "_s,
             u"Társasági szerződés - adatbevitel "_s, u"tvlblSzerzodes"_s},
            {tlotEgyszemélyesKftAlapítóOkirat, 144,
             u"AZ EGYSZEMÉLYES KORLÁTOLT FELELŐSSÉGŰ TÁRSASÁG ALAPÍTÓ OKIRAT MINTÁJA"_s,
             u"Alapító okirat - adatbevitel "_s, u"tvlblOkirat"_s},
            {tlotKKTTársaságiSzerződés, 125, u"A KÖZKERESETI TÁRSASÁG SZERZŐDÉSMINTÁJA"_s,
             u"Társasági szerződés - adatbevitel "_s, u"tvlblSzerzodes"_s},
        };
        for (const TRow &row : rows) {
            auto view = NewView();
            QVERIFY(view->NewEmptyDocument(row.Type));
            auto *opening = dynamic_cast<TtvLOKezdete *>(view->Stripes().first());
            QVERIFY(opening);
            QCOMPARE(opening->height(), row.Height);
            QCOMPARE(opening->tvlblMinta->text(), row.Heading);
            QCOMPARE(opening->tvlblSubtitle->text(), row.Subtitle);
            // The subtitle is reached through one member, yet its object name depends on the type:
            // tvlblSzerzodes for a contract and tvlblOkirat for a deed.
            QCOMPARE(opening->tvlblSubtitle->objectName(), row.Field);
            QVERIFY(opening->tvlblMinta->font().bold() && opening->tvlblMinta->font().italic());
            QCOMPARE(opening->tvlblSubtitle->font().pixelSize(), 19);
        }
    }

    void chapterTitle()
    {
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        QTreeWidgetItem *item = ItemNamed(*view, u"Tevékenységi körök"_s);
        auto *title = dynamic_cast<TtvLOFejezetCim *>(view->StripeOf(item));
        QVERIFY(title);
        QCOMPARE(title->height(), 48);
        QCOMPARE(title->tvlblTitle->text(), u"Tevékenységi körök"_s);
        QCOMPARE(title->tvlblTitle->font().pixelSize(), 16);
        QCOMPARE(title->tvlblTitle->font().family(), u"Times New Roman"_s);
        // Icon and title centred as one group, 6 pixels apart.
        const int group = 19 + 6 + title->tvlblTitle->width();
        // The group is the 19-pixel icon, the gap and the label. With a label 141 pixels wide it
        // measures 19 + 6 + 141 = 166, so on the 666-pixel stripe the icon starts at (666 - 166) /
        // 2 = 250 and the text at 275.
        QCOMPARE(title->tvStatusThumbnail->x(), (666 - group) / 2);
        QCOMPARE(title->tvlblTitle->x(), title->tvStatusThumbnail->x() + 19 + 6);
        // The panel after a title is bound to the same chapter element.
        const QList<TtvStripe *> stripes = view->Stripes();
        // The stripe list follows the order on the paper, so the entry after the title is that
        // chapter's panel.
        const int at = int(stripes.indexOf(title));
        QCOMPARE(stripes.at(at + 1)->NodeHandler(), title->NodeHandler());
        QCOMPARE(title->NodeHandler(),
                 static_cast<TtvNodeHandler *>(view->LétesítőOkirat()->KftTársaságiSzerződés->TevékenységiKörök));
    }

    // A mandatory chapter reports its error from the start, in both places that show it: the list
    // icon with its hint, and the thumbnail beside the chapter's title.
    void generalDataIcon()
    {
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        QTreeWidgetItem *item = ItemNamed(*view, u"Általános adatok"_s);
        QVERIFY(item);
        TtvIconHandler *icon = view->IconHandlerOf(item);
        QCOMPARE(icon->LVListItem()->ImageIndex(), 2);
        QCOMPARE(icon->Hint(), u"Az általános adatok kitöltése kötelező."_s);
        auto *title = dynamic_cast<TtvLOFejezetCim *>(view->StripeOf(item));
        QCOMPARE(title->tvStatusThumbnail->TVState(), tvsError);
        // An untouched optional chapter shows nothing.
        QCOMPARE(view->IconHandlerOf(ItemNamed(*view, u"Felügyelőbizottság"_s))->LVListItem()->ImageIndex(), -1);
        // Incomplete chapters are reported through icons alone; making the document raises no box.
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // --- save and reopen

    void saveEachType_data() { TypesData(); }
    // Saves each type, then opens the file in a second view and expects the same captions, icons
    // and type. Because the second view shares nothing with the first but the file, whatever it
    // shows must have been written there.
    void saveEachType()
    {
        QFETCH(TLOType, type);
        auto view = NewView();
        const QString path = SaveNew(*view, type, u"type-%1.xml"_s.arg(int(type)));
        QVERIFY(!path.isEmpty());
        QVERIFY(!view->IsModified());
        QVERIFY(view->DocumentSaved());
        QCOMPARE(view->Filename(), path);
        // Once saved, the document is titled by its full path instead of the "new document" text.
        QCOMPARE(view->tvDocument()->Title(), path);
        const QString text = QString::fromUtf8(ReadAll(path));
        // The version comment must stand before the root element, whose tag may carry a namespace
        // prefix. openRefused relies on this same comment when it changes or removes it.
        const int comment = int(text.indexOf(u"<!--Generated by Tarvello "_s + ProgramFileVersion() + u"-->"_s));
        QVERIFY(comment >= 0);
        QVERIFY(comment < text.indexOf(QRegularExpression(u"<(\\w+:)?LétesítőOkirat"_s)));
        for (const QString &s : {u"Vexa Kft"_s, u"Tarvello"_s, u"4.26.2.0"_s, u"2026-03-01T08:05:09Z"_s})
            QVERIFY2(text.contains(s), qPrintable(s));
        // Optional chapters that were never touched are not written, and yet the reopened view
        // must still list them.
        QVERIFY(!text.contains(u"FelügyelőBizottság"_s));
        // Taken from the first view after its save, so the icons compared below already reflect
        // the values the save filled in.
        const QList<int> icons = Icons(*view);
        const QStringList captions = Captions(view->ListView());

        auto reopened = NewView();
        QVERIFY2(reopened->OpenFile(path), Shown(FMessages).constData());
        QVERIFY(!reopened->IsModified());
        QCOMPARE(Captions(reopened->ListView()), captions);
        QCOMPARE(Icons(*reopened), icons);
        QCOMPARE(reopened->LOType(), type);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Casting to the common handler type lets four elements of different classes go through one
    // loop.
    void saveStatesOfFormFiller()
    {
        // The four elements the save fills are written through their handlers: each shows
        // OK afterwards, not the state of an element nobody filled.
        auto view = NewView();
        QVERIFY(!SaveNew(*view, tlotKftTársaságiSzerződés, u"filler.xml"_s).isEmpty());
        TNyomtatványkitöltőAdatok *filler = view->LétesítőOkirat()->NyomtatványkitöltőAdatok;
        for (TtvNodeHandler *h : {static_cast<TtvNodeHandler *>(filler->CégMegnevezése),
                                  static_cast<TtvNodeHandler *>(filler->AlkalmazásNeve),
                                  static_cast<TtvNodeHandler *>(filler->AlkalmazásVerziója),
                                  static_cast<TtvNodeHandler *>(filler->XmlGenerálásIdőpontja)})
            QCOMPARE(h->State(), tvsOK);
        // The save changes the document itself by filling these elements. The stored state has to
        // be the one after that filling, in agreement with the unmodified flag checked next.
        QCOMPARE(view->StoredState(), view->LétesítőOkirat()->State());
        QVERIFY(!view->IsModified());
    }

    // A failed "save as" must leave the document as it was: still modified, still under its old
    // name and title. Were the new name taken over before the write succeeded, the next plain save
    // would aim at a path that cannot be written.
    void saveAsFailureKeepsName()
    {
        auto view = NewView();
        const QString path = SaveNew(*view, tlotKftTársaságiSzerződés, u"named.xml"_s);
        QVERIFY(!path.isEmpty());
        // The edit both marks the saved document as modified and leaves a text that the last check
        // can look for in the file.
        view->LétesítőOkirat()->KftTársaságiSzerződés->ÁltalánosAdatok->Cégnév->SetLeafText(u"Minta Kft."_s);
        QVERIFY(view->IsModified());
        FDialogs.AnswerFile(Unwritable());
        QVERIFY(!view->SaveFileAs());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, NotSaveableText());
        QVERIFY(view->IsModified());
        QCOMPARE(view->Filename(), path);
        QCOMPARE(view->tvDocument()->Title(), path);
        // The next save goes where the document was saved before.
        QVERIFY(view->SaveFile());
        QVERIFY(ReadAll(path).contains("Minta Kft."));
    }

    // The same failure on a document that never had a name: the name stays empty and the title
    // stays that of a new document.
    void saveIntoReadOnlyFolder()
    {
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        FDialogs.AnswerFile(Unwritable());
        QVERIFY(!view->SaveFile());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, NotSaveableText());
        QVERIFY(view->IsModified());
        QVERIFY(view->Filename().isEmpty());
        QCOMPARE(view->tvDocument()->Title(), u"Új társasági szerződés"_s);
    }

    // --- open

    void openUpgradedFile()
    {
        // Opening a file of an older model version changes the content in memory while the file
        // keeps the old form, so the document must open as modified.
        auto view = NewView();
        const QString path = test::DataPath(u"founding/kft-4.25.1-model.xml"_s);
        QVERIFY2(view->OpenFile(path), Shown(FMessages).constData());
        QVERIFY(view->IsModified());
        QCOMPARE(view->ListView()->topLevelItemCount(), 19);
        // The answer is set before the close because the box is answered while CloseDocument runs.
        // Cancel makes the close return false and keeps the document; No, further down, lets it go
        // without saving.
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!view->CloseDocument());
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, u"Kívánja menteni '%1' módosításait?"_s.arg(path));
        QVERIFY(view->tvDocument());
        FMessages.SetNextAnswer(idNo);
        QVERIFY(view->CloseDocument());
        QVERIFY(!view->tvDocument());
    }

    // Starts from a file the program has just written and alters its version comment, so each
    // refusal has a single cause. After a refusal the view must be empty: no document, no list
    // entries, no stripes.
    void openRefused()
    {
        auto view = NewView();
        const QString saved = SaveNew(*view, tlotKftTársaságiSzerződés, u"refused-source.xml"_s);
        QVERIFY(view->CloseDocument());
        const QByteArray bytes = ReadAll(saved);
        const QByteArray stamp = "<!--Generated by Tarvello " + ProgramFileVersion().toUtf8() + "-->";
        // Makes sure the comment is really there. Otherwise the replacements below would change
        // nothing, and the supposedly altered files would open normally.
        QVERIFY(bytes.contains(stamp));

        // Raises the damaged-file box once to learn its text, then clears the recorder so that the
        // counts below start from zero.
        ShowFileDamagedOrForeign();
        const QString damaged = FMessages.Messages().first().Text;
        FMessages.Clear();

        // An older version that no chain step knows: only the chain's box.
        const QString older = FDir.filePath(u"older.xml"_s);
        // replace works in place, so it is applied to a copy; the original bytes are needed again
        // for the file without a comment.
        WriteAll(older, QByteArray(bytes).replace(stamp, "<!--Generated by Tarvello 4.24.2.0-->"));
        QVERIFY(!view->OpenFile(older));
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"4.24.2"_s));
        QVERIFY(!view->tvDocument());
        QCOMPARE(view->ListView()->topLevelItemCount(), 0);
        QVERIFY(view->Stripes().isEmpty());

        const QString noComment = FDir.filePath(u"no-comment.xml"_s);
        WriteAll(noComment, QByteArray(bytes).replace(stamp, ""));
        for (const QString &path : {noComment, test::DataPath(u"founding/kft-second-kelt.xml"_s)}) {
            // init clears the boxes once per test function, not per pass of this loop, so the
            // second path would otherwise count two.
            FMessages.Clear();
            QVERIFY(!view->OpenFile(path));
            QCOMPARE(FMessages.Messages().size(), 1);
            QCOMPARE(FMessages.Messages().first().Text, damaged);
            QVERIFY(!view->tvDocument());
            QCOMPARE(view->ListView()->topLevelItemCount(), 0);
            QVERIFY(view->Stripes().isEmpty());
        }
    }

    // --- close

    void closeQuestions()
    {
        // Walks one document through Cancel, Yes and an unmodified close. Each refused close has
        // to leave it complete enough for the next step.
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        // Cancel keeps it.
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!view->CloseDocument());
        QCOMPARE(FMessages.Messages().last().Text, u"Kívánja menteni 'Új társasági szerződés' módosításait?"_s);
        QVERIFY(view->tvDocument());
        // Yes without a name opens the save dialog; cancelling it keeps the document.
        FMessages.SetNextAnswer(idYes);
        // The empty name cancels the save dialog, so Yes leads to a save that does not happen, and
        // the close must then be refused instead of losing the document.
        FDialogs.AnswerFile(QString());
        QVERIFY(!view->CloseDocument());
        QVERIFY(view->tvDocument());
        QCOMPARE(view->ListView()->topLevelItemCount(), 19);
        // Not modified: closes unasked.
        view->StoreCurrentXML();
        // StoreCurrentXML takes the present content as the stored one, which makes the document
        // unmodified without writing a file. Clearing the boxes lets the check after the close see
        // new ones alone.
        FMessages.Clear();
        QVERIFY(view->CloseDocument());
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(!view->tvDocument());
    }

    // --- the site rows of the general data, in the view

    void siteRowsInTheView()
    {
        // Works through the rows in a visible window, because isVisible and mouse clicks mean
        // little on a hidden one.
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // The paper may hold several repeat containers, so the right one is recognised by the noun
        // it uses in its deletion warning.
        TtvLORepeatStripeContainer *sites = nullptr;
        for (auto *c : view->Paper()->findChildren<TtvLORepeatStripeContainer *>())
            if (c->RSWarningNaming() == u"A telephely"_s)
                sites = c;
        QVERIFY(sites);
        // Looks the row up anew at each use, because adding and deleting change the list and an
        // earlier pointer may no longer be a row.
        const auto row = [&](int I) { return sites->RepeatStripes().at(I); };
        // One row with only its add button; after adding, both rows have both.
        QCOMPARE(sites->RepeatStripes().size(), 1);
        QVERIFY(row(0)->btnAdd()->isVisible());
        QVERIFY(!row(0)->btnDelete()->isVisible());
        QTest::mouseClick(row(0)->btnAdd(), Qt::LeftButton);
        QCOMPARE(sites->RepeatStripes().size(), 2);
        for (int i = 0; i < 2; ++i)
            QVERIFY(row(i)->btnAdd()->isVisible() && row(i)->btnDelete()->isVisible());
        // A filled site asks; No keeps it.
        auto *first = dynamic_cast<TTagoltCím *>(static_cast<TtvLORepeatStripe *>(row(0))->ParentedNodeHandler());
        QVERIFY(first && first->TagoltCím);
        // A town is enough to make the site count as filled, and that is what turns a silent
        // delete into a question.
        first->TagoltCím->Hely->SetLeafText(u"Szeged"_s);
        FMessages.SetNextAnswer(idNo);
        QTest::mouseClick(row(0)->btnDelete(), Qt::LeftButton);
        // Lets queued work run first, so a removal carried out later would still be noticed by the
        // count below.
        QApplication::processEvents();
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text,
                 u"Figyelem!\r\n\r\nA telephely adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?"_s);
        QCOMPARE(sites->RepeatStripes().size(), 2);
        // Three rows, the last untouched: it goes unasked and the new last has the focus.
        FMessages.Clear();
        QTest::mouseClick(row(1)->btnAdd(), Qt::LeftButton);
        QCOMPARE(sites->RepeatStripes().size(), 3);
        QTest::mouseClick(row(2)->btnDelete(), Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(sites->RepeatStripes().size(), 2);
        // The focus may sit on the row itself or on a control inside it; both count.
        QVERIFY(row(1)->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == row(1));
        // The rows stack; the paper follows the container's height.
        QCOMPARE(row(1)->y(), row(0)->height());
    }

    // --- navigation

    void listBringsTheChapterToTheTop()
    {
        // Uses a low window so that the paper has to scroll. Wherever a chapter is picked, by
        // mouse or by arrow key, its title must end up at the same height: the paper's top padding
        // plus its border.
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        view->resize(900, 250);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        TOiletPaper *paper = view->Paper();
        QTreeWidget *list = view->ListView();
        QTreeWidgetItem *kelt = ItemNamed(*view, u"Kelt"_s);
        TtvStripe *title = view->StripeOf(kelt);
        // The Tag property holds the title's position on the unscrolled paper. The bar must be
        // able to travel far enough to lift it to the top: with a Tag of 2000 and padding and
        // border of 20 together, at least 1980. Otherwise the position expected below could not be
        // reached.
        QVERIFY(paper->verticalScrollBar()->maximum() >=
                title->property("Tag").toInt() - paper->Padding().top() - paper->BorderAroundPaper());
        // The entry is brought into view before its rectangle is read, since the click goes to the
        // viewport at that spot and would miss an entry scrolled out of it.
        list->scrollToItem(kelt);
        const QRect rect = list->visualItemRect(kelt);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 30, rect.center().y()));
        QCOMPARE(title->y(), paper->Padding().top() + paper->BorderAroundPaper());
        QVERIFY(title->isVisible());
        // The arrow keys walk the list, the paper follows.
        list->setFocus();
        // Starts the key walk from a known entry, so that one Key_Down lands on index 1 and the
        // next on index 2.
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentItem(), list->topLevelItem(1));
        QCOMPARE(view->StripeOf(list->topLevelItem(1))->y(), paper->Padding().top() + paper->BorderAroundPaper());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(view->StripeOf(list->topLevelItem(2))->y(), paper->Padding().top() + paper->BorderAroundPaper());
    }

    void keysAndWheel()
    {
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        // Reports the main window as active whatever the desktop does, so the key and wheel
        // handling does not depend on which window really has the focus.
        view->SetMainWindowActiveQuery([] { return true; });
        // Smaller than the paper in both directions, which gives both scroll bars a range to move
        // in.
        view->resize(700, 300);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        // From here the view handles keys and wheel for the paper. The last block detaches it
        // again and expects the same input to do nothing.
        view->HandleEvents(true);
        TOiletPaper *paper = view->Paper();
        QScrollBar *vertical = paper->verticalScrollBar();
        QScrollBar *horizontal = paper->horizontalScrollBar();
        QTreeWidget *list = view->ListView();
        list->setFocus();
        QApplication::processEvents();

        // Page Down acts on release, by three quarters of the client height.
        QTest::keyPress(list, Qt::Key_PageDown);
        QCOMPARE(vertical->value(), 0);
        QTest::keyRelease(list, Qt::Key_PageDown);
        // The step is whole-number arithmetic on the visible height: a viewport of 260 pixels
        // moves by 260 * 3 / 4 = 195. Page Up then takes the same step back to 0.
        QCOMPARE(vertical->value(), paper->viewport()->height() * 3 / 4);
        QTest::keyClick(list, Qt::Key_PageUp);
        QCOMPARE(vertical->value(), 0);

        // A notch over the paper: 240 pixels, sideways with Shift.
        const QPoint onPaper = paper->viewport()->rect().center();
        Wheel(paper->viewport(), onPaper, -120);
        QCOMPARE(vertical->value(), 240);
        // A scroll bar clamps its value to its range, so without this much room the sideways notch
        // could not show its full 240 pixels.
        QVERIFY(horizontal->maximum() >= 240);
        Wheel(paper->viewport(), onPaper, -120, Qt::ShiftModifier);
        QCOMPARE(horizontal->value(), 240);
        // The Shift notch must leave the vertical position at 240; the following notch upwards
        // brings it back by the same amount to 0.
        QCOMPARE(vertical->value(), 240);
        Wheel(paper->viewport(), onPaper, 120);
        QCOMPARE(vertical->value(), 0);

        // Over the list: the list scrolls, the paper stays.
        QScrollBar *listBar = list->verticalScrollBar();
        // Without a range of its own the list could not move, and the comparison after the notch
        // would prove nothing.
        QVERIFY(listBar->maximum() > 0);
        Wheel(list->viewport(), list->viewport()->rect().center(), -120);
        QVERIFY(listBar->value() > 0);
        QCOMPARE(vertical->value(), 0);

        // A combo box with the focus: nothing moves.
        auto *combo = new QComboBox(paper->viewport());
        // The combo box is a child of the paper's viewport, so it sits where a panel's own box
        // would and can hold the focus while the wheel turns over the paper.
        combo->addItems({u"a"_s, u"b"_s});
        combo->setGeometry(5, 5, 80, 24);
        combo->show();
        combo->setFocus();
        QApplication::processEvents();
        // Confirms that the box really has the focus; the checks below would be about another case
        // if it had not.
        QCOMPARE(QApplication::focusWidget(), combo);
        Wheel(paper->viewport(), onPaper, -120);
        QTest::keyPress(combo, Qt::Key_PageDown);
        QTest::keyRelease(combo, Qt::Key_PageDown);
        QCOMPARE(vertical->value(), 0);
        // Deleted before the last block, so that a focused combo box cannot be the reason why
        // nothing moves there.
        delete combo;

        // Detached: nothing moves either.
        list->setFocus();
        view->HandleEvents(false);
        Wheel(paper->viewport(), onPaper, -120);
        // The release alone is enough, since paging acts on the release.
        QTest::keyRelease(list, Qt::Key_PageDown);
        QCOMPARE(vertical->value(), 0);
    }

    // With TV_SHOT_DIR set, saves a picture of a new Kft.
    void picture()
    {
        // Skipped in ordinary runs. The folder named by the variable must exist, because saving an
        // image does not create it.
        if (qEnvironmentVariableIsEmpty("TV_SHOT_DIR"))
            QSKIP("TV_SHOT_DIR not set");
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QApplication::processEvents();
        QVERIFY(view->grab().save(qEnvironmentVariable("TV_SHOT_DIR") + u"/lo-view.png"_s));
    }

    // --- faults

    void failedNewFreesStripesFirst()
    {
        // Meant for the address sanitizer too: stripes left bound to the freed handlers
        // would be read when the next document is shown and closed.
        auto raising = std::make_unique<TLOPanelClassOverride>(u"TtvLOIdoMukodesIdotartama"_s,
                                                               TRaisingPanel::StaticStripeClass());
        // The override swaps one panel class of the layout for the raising one. It is held by
        // pointer so that it can be lifted halfway through the test, after which the same view
        // must work again.
        auto view = NewView();
        QVERIFY(!view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        QVERIFY(!view->tvDocument());
        QVERIFY(view->Stripes().isEmpty());
        QCOMPARE(view->ListView()->topLevelItemCount(), 0);
        QVERIFY(view->Paper()->Stripes().isEmpty());
        // A new document that cannot be laid out is refused through the return value alone,
        // without a box.
        QVERIFY(FMessages.Messages().isEmpty());
        // A file whose layout fails likewise, with the damaged-file box.
        const QString path = test::DataPath(u"founding/kft-filled.xml"_s);
        QVERIFY(!view->OpenFile(path));
        QVERIFY(!view->tvDocument());
        QVERIFY(view->Paper()->Stripes().isEmpty());
        QCOMPARE(view->ListView()->topLevelItemCount(), 0);
        raising.reset();
        QVERIFY(view->NewEmptyDocument(tlotBtTársaságiSzerződés));
        QCOMPARE(view->ListView()->topLevelItemCount(), 17);
        // The paper must hold exactly the new document's 1 + 2 * 16 = 33 stripes; a higher number
        // would mean that stripes of the failed attempts stayed.
        QCOMPARE(view->Paper()->Stripes().size(), 33);
        // Makes the new document count as unmodified, so the close needs no answer from the
        // message service.
        view->StoreCurrentXML();
        QVERIFY(view->CloseDocument());
    }

    void reopenShowsOneList()
    {
        // Opens, closes and opens the same file in one view. Entries or stripes that survived the
        // close would show up as more than 19 entries or more than 1 + 2 * 18 = 37 stripes.
        auto view = NewView();
        const QString path = test::DataPath(u"founding/kft-filled.xml"_s);
        QVERIFY2(view->OpenFile(path), Shown(FMessages).constData());
        QCOMPARE(view->ListView()->topLevelItemCount(), 19);
        QVERIFY(view->CloseDocument());
        QCOMPARE(view->ListView()->topLevelItemCount(), 0);
        QVERIFY2(view->OpenFile(path), Shown(FMessages).constData());
        QCOMPARE(view->ListView()->topLevelItemCount(), 19);
        for (int i = 0; i < 19; ++i)
            QVERIFY(view->StripeOf(view->ListView()->topLevelItem(i)));
        QCOMPARE(view->Paper()->Stripes().size(), 37);
    }

    void newClosesTheOpenDocument()
    {
        // Making a new document first closes the open one, with its save question. Cancel must
        // stop the whole call with the Kft list intact; No discards it, and the Bt document takes
        // its place.
        auto view = NewView();
        QVERIFY(view->NewEmptyDocument(tlotKftTársaságiSzerződés));
        FMessages.SetNextAnswer(idCancel);
        QVERIFY(!view->NewEmptyDocument(tlotBtTársaságiSzerződés));
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(view->LOType(), tlotKftTársaságiSzerződés);
        QCOMPARE(view->ListView()->topLevelItemCount(), 19);
        FMessages.SetNextAnswer(idNo);
        QVERIFY(view->NewEmptyDocument(tlotBtTársaságiSzerződés));
        QCOMPARE(view->LOType(), tlotBtTársaságiSzerződés);
        QCOMPARE(view->ListView()->topLevelItemCount(), 17);
        QCOMPARE(view->Paper()->Stripes().size(), 33);
    }

    void openedSnapshotAfterLayout()
    {
        // A panel that normalises what it binds must not make the file open modified.
        class TNormalisingPanel : public TtvStripe
        {
        public:
            TV_STRIPE_CLASS(TNormalisingPanel)
            explicit TNormalisingPanel(QWidget *AOwner = nullptr) : TtvStripe(AOwner) { resize(666, 30); }
            // Changes the document while the view is binding its panels, which is the moment this
            // test is about.
            void AssignControls() override
            {
                // Does nothing while no handler is bound, since there is then no element to mark.
                if (NodeHandler())
                    NodeHandler()->XMLNode().SetAttribute(u"normalised"_s, u"1"_s);
            }
        };
        auto view = NewView();
        const QString path = SaveNew(*view, tlotKftTársaságiSzerződés, u"normalised.xml"_s);
        QVERIFY(view->CloseDocument());
        // Created after the file was saved, so the file does not carry the attribute and binding
        // really adds it. The panel stays swapped until the test ends. If the view took its
        // comparison copy before laying out the panels, the added attribute would make the file
        // open as modified.
        const TLOPanelClassOverride normalising(u"TtvLOKonyvvizsgaloKonyvvizsgalo"_s,
                                                TNormalisingPanel::StaticStripeClass());
        QVERIFY2(view->OpenFile(path), Shown(FMessages).constData());
        QVERIFY(!view->IsModified());
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestUVisualLODoc)
#include "tst_UVisualLODoc.moc"

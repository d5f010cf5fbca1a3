// The property-usage declaration's dialog over a request model: the lists it offers,
// when it must be shown, the keys that enable OK, and what it writes.

#include "LayoutChecks.h"
#include "RequestFiles.h"
#include "TemplateViewFixture.h"
#include "TestSupport.h"

#include "request/Utv4Request.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/view/Utv4PropertyUsage.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;

namespace {

// The entries of a section of the open request's model document.
QList<IXMLNode> Entries(const IXMLDocument &Doc, const QString &Section)
{
    QList<IXMLNode> entries;
    // A missing section gives a null node, for which the loop doesn't start and the list stays
    // empty. Deleted entries are still listed, so positions such as at(1) hold after Delete.
    const IXMLNode s = PathByLocalNames(RequestElement(Doc), QString(u"ÁltalánosAdatok/"_qs + Section));
    for (IXMLNode c = s.IsNull() ? IXMLNode() : s.FirstChild(); !c.IsNull(); c = c.NextSibling())
        if (c.LocalName() == u"Alrovat"_qs)
            entries << c;
    return entries;
}

void Delete(const IXMLNode &Entry)
{
    // The entry is only marked and stays in the document; leaving it out of the lists is the
    // dialog's task, which SeatAndSite checks.
    Entry.SetAttribute(u"Törölve"_qs, u"true"_qs);
}

void SetTown(const IXMLNode &Entry, const QString &Town)
{
    PathByLocalNames(Entry, u"TagoltCím/Hely").SetText(Town);
}

QStringList Items(const QComboBox *Box)
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->itemText(i);
    return items;
}

} // namespace

// Each test opens a fixture through Open, which edits the document and builds FDialog over it.
// Answers for the modal windows are queued in FEnv->Dialogs before the call that shows them, and
// the result is then read back from FEnv as the saved file.
class TestUtv4PropertyUsage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpForDialogs(); }
    // A new environment for each test, so queued answers, saved files and launched documents don't
    // carry over.
    void init() { FEnv = std::make_unique<TDialogTestEnv>(); }
    void cleanup()
    {
        // The dialog goes first because it holds plain pointers into the request owned by FFile;
        // the environment both were made in goes last.
        FDialog.reset();
        FFile.reset();
        FEnv.reset();
    }

    void Looks()
    {
        QVERIFY(Open(u"registration-07"_qs));
        QCOMPARE(FDialog->windowTitle(), u"Ingatlanhasználati nyilatkozat"_qs);
        QCOMPARE(FDialog->size(), QSize(529, 107));
        QVERIFY(!FDialog->ComboBox1->isEditable());
        QVERIFY(!FDialog->ComboBox2->isEditable());
        FDialog->show();
        QCOMPARE(ClippedCaptions(FDialog.get()), QStringList());
        QCOMPARE(OverlappingControls(FDialog.get()), QStringList());
    }

    // One representative, one seat: nothing to choose, and the save dialog is the first
    // window; the document names the seat.
    void NoChoice()
    {
        // The fixture has more than one entry in some sections; the edits leave a single
        // representative and a single seat, with no site or branch.
        QVERIFY(Open(u"registration-07"_qs, [](const IXMLDocument &Doc) {
            Delete(Entries(Doc, u"KépviseletreJogosultak"_qs).at(1));
            Delete(Entries(Doc, u"CégSzékhelye"_qs).at(1));
            for (const QString &s : {u"CégTelephelye"_qs, u"CégFióktelepe"_qs})
                for (const IXMLNode &e : Entries(Doc, s))
                    Delete(e);
        }));
        QCOMPARE(Items(FDialog->ComboBox1), QStringList{u"Kovács Anna"_qs});
        QCOMPARE(FDialog->ComboBox2->count(), 1);
        // With one item in each box there is no choice and OK is already enabled, so the document
        // is generated without ShowModal.
        QVERIFY(!FDialog->ChoicesAvailable());
        QVERIFY(FDialog->Button1->isEnabled());
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"ingatlan"_qs));
        FDialog->GeneratePropertyUsage();
        QCOMPARE(FEnv->Dialogs.Shown, QStringList{u"Generált dokumentum mentése..."_qs});
        const QString text = FEnv->SavedText();
        // RTF writes é as \'e9, its Windows-1250 code, so this is "székhely" as it stands in the
        // file.
        QVERIFY(text.contains(u"sz\\'e9khely"_qs));
        QVERIFY(text.contains(u"01-09-123456"_qs));
        QCOMPARE(FEnv->Launcher.Opened.size(), 1);
    }

    // A seat and a site: both offered, seats first, the seat chosen; the site picked with
    // the keyboard is the property written. Deleted entries and an address without text
    // are not offered.
    void SeatAndSite()
    {
        QVERIFY(Open(u"registration-07"_qs, [](const IXMLDocument &Doc) {
            Delete(Entries(Doc, u"KépviseletreJogosultak"_qs).at(1));
            const QList<IXMLNode> seats = Entries(Doc, u"CégSzékhelye"_qs);
            // The seat gets a town of its own before it is deleted, so that the absence of "Pécs"
            // below proves this very entry was skipped.
            SetTown(seats.at(0), u"Pécs"_qs);
            Delete(seats.at(0));
            SetTown(seats.at(1), u"Szeged"_qs);
            const QList<IXMLNode> sites = Entries(Doc, u"CégTelephelye"_qs);
            SetTown(sites.at(0), u"Győr"_qs);
            // The second site isn't deleted but loses its address part by part, which leaves it
            // without text to offer.
            for (const QString &part : {u"Ország"_qs, u"Irsz"_qs, u"Hely"_qs, u"Ker"_qs, u"Terület"_qs, u"Jelleg"_qs,
                                        u"Hsz"_qs, u"Épület"_qs, u"Lépcsőház"_qs, u"Szint"_qs, u"Ajtó"_qs})
                PathByLocalNames(sites.at(1), QString(u"TagoltCím/"_qs + part)).SetText(QString());
            for (const IXMLNode &e : Entries(Doc, u"CégFióktelepe"_qs))
                Delete(e);
        }));
        const QStringList items = Items(FDialog->ComboBox2);
        // Of two seats and the sites, one each remains: the deleted seat and the blank site are
        // gone.
        QCOMPARE(items.size(), 2);
        QVERIFY2(items[0].startsWith(u"Székhely: "_qs) && items[0].contains(u"Szeged"_qs), qPrintable(items[0]));
        QVERIFY2(items[1].startsWith(u"Telephely: "_qs) && items[1].contains(u"Győr"_qs), qPrintable(items[1]));
        QVERIFY(!items.join(u'|').contains(u"Pécs"_qs));
        QVERIFY(FDialog->ChoicesAvailable());
        FEnv->Dialogs.Answer([this](QDialog &) {
            QComboBox *box = FDialog->ComboBox2;
            // If the seat isn't preselected, the dialog is answered as rejected and the comparison
            // with mrOk fails.
            if (box->currentIndex() != 0)
                return int(QDialog::Rejected);
            box->setFocus();
            // One step down moves from index 0, the seat, to index 1, the site.
            QTest::keyClick(box, Qt::Key_Down);
            QTest::mouseClick(FDialog->Button1, Qt::LeftButton);
            return FDialog->result();
        });
        QCOMPARE(FDialog->ShowModal(), int(mrOk));
        // Checks the node chosen in the dialog before the document, so a wrong choice is told
        // apart from wrong text.
        QCOMPARE(PropertyKindText(FDialog->GetPropertyNode()), u"telephely"_qs);
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"ingatlan"_qs));
        FDialog->GeneratePropertyUsage();
        const QString text = FEnv->SavedText();
        QVERIFY(text.contains(u"telephely"_qs));
        QVERIFY(text.contains(TextToRtf(u"Győr"_qs)));
    }

    // A change request: always shown, no name proposed; OK waits for one and follows
    // every key; the typed name goes in trimmed.
    void ChangeRequest()
    {
        // The same cuts as in NoChoice, yet here ChoicesAvailable must be true: in a change
        // request the name has to be typed even when each list has one entry.
        QVERIFY(Open(u"change-07"_qs, [](const IXMLDocument &Doc) {
            Delete(Entries(Doc, u"KépviseletreJogosultak"_qs).at(1));
            Delete(Entries(Doc, u"CégSzékhelye"_qs).at(1));
            for (const QString &s : {u"CégTelephelye"_qs, u"CégFióktelepe"_qs})
                for (const IXMLNode &e : Entries(Doc, s))
                    Delete(e);
        }));
        QVERIFY(FDialog->ChoicesAvailable());
        QList<bool> ok;
        // Starts as a text that isn't empty, so the check for an empty name fails if the callback
        // never ran.
        QString shownName = u"not shown"_qs;
        FEnv->Dialogs.Answer([&](QDialog &) {
            QComboBox *box = FDialog->ComboBox1;
            shownName = box->currentText();
            ok << FDialog->Button1->isEnabled();
            box->lineEdit()->setFocus();
            QTest::keyClick(box->lineEdit(), Qt::Key_K);
            ok << FDialog->Button1->isEnabled();
            // The list completes what is typed; the whole text goes.
            QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box->lineEdit(), Qt::Key_Backspace);
            ok << FDialog->Button1->isEnabled();
            TypeText(box->lineEdit(), u"  Kiss Éva "_qs);
            ok << FDialog->Button1->isEnabled();
            QTest::mouseClick(FDialog->Button1, Qt::LeftButton);
            return FDialog->result();
        });
        QCOMPARE(FDialog->ShowModal(), int(mrOk));
        QVERIFY(FDialog->ComboBox1->isEditable());
        QVERIFY(shownName.isEmpty());
        // The four readings in order: untouched, after K, after clearing, after the full name.
        QCOMPARE(ok, (QList<bool>{false, true, false, true}));
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"ingatlan"_qs));
        FDialog->GeneratePropertyUsage();
        const QString text = FEnv->SavedText();
        QVERIFY(text.contains(TextToRtf(u"Kiss Éva"_qs)));
        QVERIFY(!text.contains(TextToRtf(u"  Kiss Éva"_qs)));
    }

    // Cancel writes nothing; the request model's document is unchanged by the dialog.
    void CancelAndUnchanged()
    {
        QVERIFY(Open(u"registration-07"_qs));
        // Taken after Open has filled the dialog, so the comparison covers showing and cancelling
        // it.
        const QByteArray before = FFile->Document->XMLDocument().SaveToBytes();
        FEnv->Dialogs.Answer([this](QDialog &) {
            QTest::mouseClick(FDialog->Button2, Qt::LeftButton);
            return FDialog->result();
        });
        QCOMPARE(FDialog->ShowModal(), int(mrCancel));
        QVERIFY(FEnv->Files().isEmpty());
        QCOMPARE(FFile->Document->XMLDocument().SaveToBytes(), before);
    }

private:
    // The fixture opened as a request model, changed by Edit, and the dialog over it.
    [[nodiscard]] bool Open(const QString &Name, const std::function<void(const IXMLDocument &)> &Edit = {})
    {
        // A copy in the test's own directory is opened, which keeps the shared fixture out of
        // reach.
        const QString path = FEnv->Path(Name + u".xml"_qs);
        if (!QFile::copy(DataPath(u"request/full/"_qs + Name + u".xml"_qs), path))
            return false;
        FFile = OpenRequest(path);
        // Once the model is loaded the copy is removed, so that FEnv->Files() can be empty when
        // nothing was saved.
        QFile::remove(path);
        // The edits must come before InitForm, which fills the lists; a later change to the
        // document would not be in them.
        if (Edit)
            Edit(FFile->Document->XMLDocument());
        FDialog = std::make_unique<TtvPropertyUsage>();
        // Both casts look at the same request, and the one that fits tells the dialog whether it
        // serves a registration or a change. If neither fits, Open fails before the form is set
        // up.
        FDialog->CégbejegyzésiKérelem = dynamic_cast<request::TCégbejegyzésiKérelem *>(FFile->Request);
        FDialog->VáltozásbejegyzésiKérelem = dynamic_cast<request::TVáltozásbejegyzésiKérelem *>(FFile->Request);
        if (!FDialog->CégbejegyzésiKérelem && !FDialog->VáltozásbejegyzésiKérelem)
            return false;
        FDialog->Lawyer = SampleLawyer();
        FDialog->InitForm();
        return true;
    }

    // Members are destroyed in reverse order, so the dialog would go before its file and the file
    // before the environment, as in cleanup. Keep this order when adding members.
    std::unique_ptr<TDialogTestEnv> FEnv;
    std::unique_ptr<TRequestFile> FFile;
    std::unique_ptr<TtvPropertyUsage> FDialog;
};

QTEST_MAIN(TestUtv4PropertyUsage)
#include "tst_Utv4PropertyUsage.moc"

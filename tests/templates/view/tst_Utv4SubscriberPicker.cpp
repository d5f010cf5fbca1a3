// The signature specimen's dialog driven by keys and mouse: which persons it offers, what
// it shows of the chosen one, what it refuses, and what it writes on OK.

#include "LayoutChecks.h"
#include "TemplateViewFixture.h"
#include "TestSupport.h"

#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "request/view/Utv4TermSzemely.h"
#include "templates/URTFGeneratorCommon.h"
#include "templates/URTFGeneratorTV.h"
#include "templates/view/Utv4SubscriberPicker.h"

#include <QPushButton>
#include <QTest>

using namespace tv;
using namespace tv::templates;
using namespace tv::test;

namespace {

// What the dialog showed while it was open.
struct TShown
{
    // Captions and texts are copied out as plain values, so a test can compare them after the
    // dialog has closed.
    QString Title;
    QSize Size;
    QString Person;
    QStringList Lines;
    // The defaults of OkEnabled and PanelEnabled are the opposite of what
    // OneCompleteRepresentative expects, so that test fails if Look was never reached.
    bool OkEnabled = false;
    QString Name;
    QString Office;
    bool OfficeItalic = false;
    QString Nationality;
    bool PanelEnabled = true;
    QStringList Clipped;
    QStringList Overlapping;
};

// Has to run inside the Answer callback, while the dialog is still open. The comparisons come
// later in the test function, because a failing QCOMPARE does a plain return, which does not fit a
// callback that gives back an int.
TShown Look(TtvSubscriberPicker &D)
{
    TShown s;
    s.Title = D.windowTitle();
    s.Size = D.size();
    s.Person = D.tvEditWithList1->text();
    s.Lines = D.tvEditWithList1->Lines();
    s.OkEnabled = D.Button1->isEnabled();
    s.Name = D.tvTermSzemelyX1->tvEdit1->text();
    s.Office = D.tvLabel5->text();
    s.OfficeItalic = D.tvLabel5->font().italic();
    s.Nationality = D.tvEdit2->text();
    s.PanelEnabled = D.tvTermSzemelyX1->isEnabled();
    s.Clipped = ClippedCaptions(&D);
    s.Overlapping = OverlappingControls(&D);
    return s;
}

// Sends the text key by key, so the control's own key handling, such as the change to capitals,
// takes part. The text is added at the cursor and does not replace what is there; a filled field
// needs Clear first.
void Type(QWidget *W, const QString &Text)
{
    W->setFocus();
    QTest::keyClicks(W, Text);
}

// Empties the field by keys as well, so nothing bypasses its handlers. On a field that is already
// empty it changes nothing.
void Clear(QLineEdit *E)
{
    E->setFocus();
    E->selectAll();
    QTest::keyClick(E, Qt::Key_Backspace);
}

// The click is delivered before mouseClick returns, so a refusal message or the closing of the
// dialog can be checked on the next line.
void ClickOk(TtvSubscriberPicker &D)
{
    QTest::mouseClick(D.Button1, Qt::LeftButton);
}

// Fills the three inputs as a user would and presses OK.
int TypeAndConfirm(QDialog &Dialog)
{
    // The callback is handed a QDialog. The cast is unchecked, so this function may only be queued
    // for a TtvSubscriberPicker.
    auto &d = static_cast<TtvSubscriberPicker &>(Dialog);
    // Only the two card numbers are typed here. tvEdit2 keeps the nationality the dialog put in
    // for the person, "magyar" for the persons of these tests. The small letters are deliberate
    // input: Writes expects "AB123456" and "123456CD" in the document.
    Type(d.tvEdit1, u"ab123456"_qs);
    Type(d.tvEdit3, u"123456cd"_qs);
    ClickOk(d);
    // Read after the click, so the value is what the dialog made of OK and not a result fixed by
    // the test.
    return d.result();
}

} // namespace

class TestUtv4SubscriberPicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUpForDialogs(); }
    // Qt Test calls init before each test function and again for each data row, so a row starts
    // with an environment of its own. The checks for exactly one file or one opened document
    // depend on that.
    void init() { FEnv = std::make_unique<TDialogTestEnv>(); }
    // Also runs after a failed test. The dialogs are locals of the test functions, so they are
    // destroyed before the environment goes.
    void cleanup() { FEnv.reset(); }

    // One complete representative is shown at once, OK enabled; the incomplete one is
    // not offered. Cancel writes and opens nothing.
    void OneCompleteRepresentative()
    {
        TRequestSpec spec;
        spec.Representatives << Person(u"Kovács Anna"_qs);
        TPersonSpec incomplete = Person(u"Nagy Péter"_qs);
        // The missing mother's name is what makes this person incomplete. If the dialog still
        // offered the person, there would be two lines and Lines.size() would not be 1.
        incomplete.Mother.clear();
        spec.Representatives << incomplete;
        const IXMLDocument doc = RequestDocument(spec);
        TtvSubscriberPicker dialog;
        dialog.SetXML(doc);
        TShown shown;
        // The answer must be queued before ShowModal, which does not return until the dialog is
        // done.
        FEnv->Dialogs.Answer([&](QDialog &) {
            shown = Look(dialog);
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
            return dialog.result();
        });
        QCOMPARE(dialog.ShowModal(), int(mrCancel));
        QCOMPARE(shown.Title, u"Személy kiválasztása"_qs);
        QCOMPARE(shown.Size, QSize(621, 500));
        QCOMPARE(shown.Lines.size(), 1);
        // A line is a summary that begins with the name. Only the beginning is checked, so the
        // rest of the summary can change without breaking this test.
        QVERIFY2(shown.Person.startsWith(u"Kovács Anna"_qs), qPrintable(shown.Person));
        QVERIFY(shown.OkEnabled);
        QCOMPARE(shown.Name, u"Kovács Anna"_qs);
        QCOMPARE(shown.Nationality, u"magyar"_qs);
        // The person's data is there to be read; the panel that holds it is disabled even though
        // OK can be pressed.
        QVERIFY(!shown.PanelEnabled);
        QCOMPARE(shown.Clipped, QStringList());
        QCOMPARE(shown.Overlapping, QStringList());
        QCOMPARE(FEnv->Dialogs.Shown, QStringList{u"Személy kiválasztása"_qs});
        QVERIFY(FEnv->Files().isEmpty());
        QVERIFY(FEnv->Launcher.Opened.isEmpty());
    }

    // Sorted by the Hungarian alphabet, the same summary once; nothing is chosen and OK
    // waits for a choice; picking a line shows that person.
    void SeveralRepresentatives()
    {
        TRequestSpec spec;
        // Four persons with one repeated give three lines. By bare code points "Á" (U+00C1) would
        // come after "Z" (U+005A) and the order would be Bíró, Zöld, Ábel; the expected order
        // starts with Ábel.
        spec.Representatives << Person(u"Zöld Zoltán"_qs) << Person(u"Ábel Ádám"_qs) << Person(u"Bíró Béla"_qs)
                             << Person(u"Ábel Ádám"_qs);
        const IXMLDocument doc = RequestDocument(spec);
        TtvSubscriberPicker dialog;
        dialog.SetXML(doc);
        TShown before, after;
        FEnv->Dialogs.Answer([&](QDialog &) {
            before = Look(dialog);
            dialog.tvEditWithList1->SetText(dialog.tvEditWithList1->Lines().at(1));
            after = Look(dialog);
            return int(QDialog::Rejected);
        });
        dialog.ShowModal();
        QCOMPARE(before.Lines.size(), 3);
        QVERIFY(before.Lines[0].startsWith(u"Ábel Ádám"_qs));
        QVERIFY(before.Lines[1].startsWith(u"Bíró Béla"_qs));
        QVERIFY(before.Lines[2].startsWith(u"Zöld Zoltán"_qs));
        // With a single person the choice is made at once; with several the field must start
        // empty, so nobody signs by default.
        QVERIFY(before.Person.isEmpty());
        QVERIFY(!before.OkEnabled);
        QCOMPARE(after.Name, u"Bíró Béla"_qs);
        QVERIFY(after.OkEnabled);
    }

    // The office shown and what the document gets in its place.
    void Office_data()
    {
        // "officer" goes into the person's Tisztségviselő and "leading" is the second argument of
        // Person. "byHand" says that no office is printed and a dotted line stands in its place.
        QTest::addColumn<QString>("officer");
        QTest::addColumn<QString>("leading");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("byHand");
        QTest::newRow("leading officer") << u""_qs << u"ügyvezető"_qs << u"ügyvezető"_qs << false;
        QTest::newRow("procurist") << u"cégvezető"_qs << u""_qs << u"cégvezető"_qs << false;
        // Both values are filled here and the officer's wins: "végelszámoló" is shown, not
        // "ügyvezető".
        QTest::newRow("liquidator") << u"végelszámoló"_qs << u"ügyvezető"_qs << u"végelszámoló"_qs << false;
        // An office outside the accepted ones does not fall back to the leading one, although
        // "ügyvezető" is present. The dialog shows its note in italics instead.
        QTest::newRow("another office") << u"elnök"_qs << u"ügyvezető"_qs
                                        << u"(kézi kitöltés a generált dokumentumban)"_qs << true;
    }
    void Office()
    {
        QFETCH(QString, officer);
        QFETCH(QString, leading);
        QFETCH(QString, shown);
        QFETCH(bool, byHand);
        TRequestSpec spec;
        TPersonSpec p = Person(u"Kovács Anna"_qs, leading);
        p.Tisztségviselő = officer;
        spec.Representatives << p;
        TtvSubscriberPicker dialog;
        dialog.SetXML(RequestDocument(spec));
        dialog.Lawyer = SampleLawyer();
        TShown seen;
        FEnv->Dialogs.Answer([&](QDialog &d) {
            // The snapshot must come before TypeAndConfirm, which closes the dialog.
            seen = Look(dialog);
            return TypeAndConfirm(d);
        });
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"aminta"_qs));
        QCOMPARE(dialog.ShowModal(), int(mrOk));
        QCOMPARE(seen.Office, shown);
        QCOMPARE(seen.OfficeItalic, byHand);
        const QString text = FEnv->SavedText();
        // The saved text is RTF, where accented letters are written in encoded form, so the search
        // texts go through TextToRtf before they are looked for.
        const QString dots = u"Tisztség:.............................."_qs;
        // Compares in both directions: the dotted line must be there in the "another office" row
        // and must be absent in the other three.
        QCOMPARE(text.contains(TextToRtf(dots)), byHand);
        if (!byHand)
            QVERIFY(text.contains(TextToRtf(shown)));
    }

    // Typed in capitals and checked, in this order; the dialog stays open after a refusal.
    void Inputs()
    {
        TRequestSpec spec;
        spec.Representatives << Person(u"Kovács Anna"_qs);
        TtvSubscriberPicker dialog;
        dialog.SetXML(RequestDocument(spec));
        QStringList messages;
        QStringList typed;
        bool openAfterRefusals = true;
        FEnv->Dialogs.Answer([&](QDialog &) {
            Type(dialog.tvEdit1, u"ab123"_qs);
            // Recorded before the field is cleared; "ab123" must already read "AB123" while it is
            // being typed, not only after OK.
            typed << dialog.tvEdit1->text();
            Clear(dialog.tvEdit1);
            // Two blanks count as an empty number. The address card field is empty too at this
            // point, yet this OK brings up only the message about the identity card: one refusal,
            // one message.
            Type(dialog.tvEdit1, u"  "_qs);
            ClickOk(dialog);
            openAfterRefusals = dialog.isVisible();
            Clear(dialog.tvEdit1);
            // The first field is filled again so that the next OK gets past its check and reaches
            // the nationality.
            Type(dialog.tvEdit1, u"ab123"_qs);
            Clear(dialog.tvEdit2);
            Type(dialog.tvEdit2, u"   "_qs);
            ClickOk(dialog);
            openAfterRefusals = openAfterRefusals && dialog.isVisible();
            Clear(dialog.tvEdit2);
            // The nationality goes the other way from the card numbers: capitals typed here read
            // back as "osztrák".
            TypeText(dialog.tvEdit2, u"OSZTRÁK"_qs);
            typed << dialog.tvEdit2->text();
            // With the first two fields in order, this OK fails on tvEdit3, which must stay
            // untouched until now.
            ClickOk(dialog);
            openAfterRefusals = openAfterRefusals && dialog.isVisible();
            // Copied before anything else happens in the dialog, so the list holds what the three
            // OK clicks raised, in their order.
            for (const auto &m : FEnv->Messages.Messages())
                messages << m.Text;
            Type(dialog.tvEdit3, u"xy987"_qs);
            typed << dialog.tvEdit3->text();
            QTest::mouseClick(dialog.Button2, Qt::LeftButton);
            return dialog.result();
        });
        QCOMPARE(dialog.ShowModal(), int(mrCancel));
        QCOMPARE(typed, (QStringList{u"AB123"_qs, u"osztrák"_qs, u"XY987"_qs}));
        QVERIFY(openAfterRefusals);
        QCOMPARE(messages, (QStringList{u"A személyi igazolvány számát ki kell tölteni!"_qs,
                                        u"Az állampolgárságot ki kell tölteni!"_qs,
                                        u"A lakcímkártya számát ki kell tölteni!"_qs}));
        QVERIFY(FEnv->Files().isEmpty());
    }

    // The document is the request's specimen for the signatory the dialog shows: the
    // inputs as typed, a foreign-only residence with its country before the postal code,
    // and the template of a change request based on a model contract.
    void Writes_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<QString>("modelContract");
        QTest::addColumn<bool>("foreign");
        QTest::newRow("registration, domestic") << false << u"nem"_qs << false;
        QTest::newRow("registration, foreign only") << false << u"nem"_qs << true;
        QTest::newRow("change on a model contract") << true << u"igen"_qs << false;
    }
    void Writes()
    {
        QFETCH(bool, change);
        QFETCH(QString, modelContract);
        QFETCH(bool, foreign);
        TRequestSpec spec;
        spec.Change = change;
        spec.Szerződésminta = modelContract;
        // The deed's date is looked for further down as "2023.11.05", with points in place of the
        // hyphens.
        spec.DeedDate = u"2023-11-05"_qs;
        spec.Seats << Domestic(u"Király"_qs, u"5"_qs);
        TPersonSpec p = Person(u"Kovács Anna"_qs);
        if (foreign) {
            // An empty address takes away the domestic residence that Person filled in, so the
            // foreign one is the only one left.
            p.Domestic = TAddressSpec();
            p.Foreign.Country = u"Ausztria"_qs;
            p.Foreign.Zip = u"1010"_qs;
            p.Foreign.City = u"Wien"_qs;
            p.Foreign.Street = u"Graben"_qs;
            p.Foreign.House = u"7"_qs;
            p.Foreign.Staircase = u"C"_qs;
        }
        spec.Representatives << p;
        const IXMLDocument doc = RequestDocument(spec);
        TtvSubscriberPicker dialog;
        dialog.SetXML(doc);
        // The same sample lawyer is passed to the generator for the expected text; the byte
        // comparison needs both sides to start from equal data.
        dialog.Lawyer = SampleLawyer();
        FEnv->Dialogs.Answer(&TypeAndConfirm);
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"aminta"_qs));
        QCOMPARE(dialog.ShowModal(), int(mrOk));

        // Filled by hand and not read from the dialog, so a value the dialog picks up wrongly
        // shows as a difference. The mother's name, the office and the domestic address repeat
        // what Person fills in and have to follow it if it changes.
        TProcurator expected;
        expected.Name = u"Kovács Anna"_qs;
        expected.MothersName = u"Szabó Mária"_qs;
        expected.IDCardNo = u"AB123456"_qs;
        expected.Nationality = u"magyar"_qs;
        expected.AddressCardNo = u"123456CD"_qs;
        expected.OfficeName = u"ügyvezető"_qs;
        TAddressRecord &a = expected.Address;
        if (foreign) {
            a.Country = u"Ausztria"_qs;
            a.ZipNo = u"1010"_qs;
            a.City = u"Wien"_qs;
            a.PublicPlaceName = u"Graben"_qs;
            a.HouseNo = u"7"_qs;
            a.Staircase = u"C"_qs;
        } else {
            a.ZipNo = u"1055"_qs;
            a.City = u"Budapest"_qs;
            a.PublicPlaceName = u"Kossuth Lajos"_qs;
            a.PublicPlaceType = u"tér"_qs;
            a.HouseNo = u"1"_qs;
        }
        // The expected text comes from the generator itself. The comparison therefore tests what
        // the dialog passes to it, not the wording of the template.
        const QString rtf = GenerateSignatureSpecimen(doc, expected, SampleLawyer());
        QCOMPARE(FEnv->SavedFile(), FileBytesOf(rtf));
        // The save dialog was answered with "aminta"; the extension is added on the way to the
        // file.
        QCOMPARE(FEnv->Files(), QStringList{u"aminta.rtf"_qs});
        QCOMPARE(FEnv->Launcher.Opened.size(), 1);
        QVERIFY(FEnv->Launcher.Opened.first().endsWith(u"/aminta.rtf"_qs));
        if (foreign)
            QVERIFY(FEnv->SavedText().contains(u"Ausztria 1010"_qs));
        QVERIFY(FEnv->SavedText().contains(u"AB123456"_qs));
        QVERIFY(FEnv->SavedText().contains(u"2023.11.05"_qs));
        if (change) {
            // Not the specimen of the same change without the model contract.
            TRequestSpec plain = spec;
            // The model contract is the only value that differs from spec. Without this check the
            // byte comparison would also pass if the generator ignored it.
            plain.Szerződésminta = u"nem"_qs;
            QVERIFY(rtf != GenerateSignatureSpecimen(RequestDocument(plain), expected, SampleLawyer()));
        }
    }

    // Cancelling the save dialog writes and opens nothing; the dialog has closed.
    void SaveCancelled()
    {
        TRequestSpec spec;
        spec.Representatives << Person(u"Kovács Anna"_qs);
        TtvSubscriberPicker dialog;
        dialog.SetXML(RequestDocument(spec));
        FEnv->Dialogs.Answer(&TypeAndConfirm);
        // An empty file name stands for a cancelled save dialog.
        FEnv->Dialogs.AnswerFile(QString());
        // Still mrOk: the picker accepts and closes on its own, and the save dialog, second in the
        // list of shown dialogs below, does not change its result.
        QCOMPARE(dialog.ShowModal(), int(mrOk));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(FEnv->Dialogs.Shown, (QStringList{u"Személy kiválasztása"_qs, u"Generált dokumentum mentése..."_qs}));
        QVERIFY(FEnv->Files().isEmpty());
        QVERIFY(FEnv->Launcher.Opened.isEmpty());
    }

    // Showing a person binds nothing: the request is as it was.
    void RequestUnchanged()
    {
        TRequestSpec spec;
        spec.Representatives << Person(u"Kovács Anna"_qs) << Person(u"Nagy Péter"_qs);
        const IXMLDocument doc = RequestDocument(spec);
        // Taken before SetXML, so a change made while the dialog loads the request would be
        // noticed as well as one made by choosing or by OK.
        const QByteArray before = doc.SaveToBytes();
        TtvSubscriberPicker dialog;
        dialog.SetXML(doc);
        FEnv->Dialogs.Answer([&](QDialog &d) {
            // Both persons are shown in turn, so a write that happens only on switching from one
            // to the other is covered too.
            dialog.tvEditWithList1->SetText(dialog.tvEditWithList1->Lines().at(0));
            dialog.tvEditWithList1->SetText(dialog.tvEditWithList1->Lines().at(1));
            return TypeAndConfirm(d);
        });
        FEnv->Dialogs.AnswerFile(FEnv->Path(u"aminta"_qs));
        dialog.ShowModal();
        QCOMPARE(doc.SaveToBytes(), before);
    }

private:
    // Null outside a running test function; init creates it and cleanup destroys it.
    std::unique_ptr<TDialogTestEnv> FEnv;
};

// The dialogs are widgets and need a QApplication, which QTEST_MAIN provides. The moc output is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestUtv4SubscriberPicker)
#include "tst_Utv4SubscriberPicker.moc"

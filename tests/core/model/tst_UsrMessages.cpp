/*
 * Checks the message routines by letting a recording service stand in for real dialogs. A table
 * row wraps one routine in a Call, the test scripts the user's answer, runs the call, and then
 * reads back the one message recorded: caption, text, icon, buttons and default button. The first
 * table covers routines that take any text, the second those with wording of their own. The
 * service is installed before every test row and removed after it, and an answer has to be
 * scripted before the call that consumes it. The last test removes the service early to see what
 * the routines answer without one.
 */
#include "core/model/UsrMessages.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace tv;

// A routine under test; void routines answer -1, confirmations 1 or 0.
using Call = std::function<int()>;
// The columns of a Qt Test table are stored by metatype, so Call needs this to be usable in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Call)

namespace {

// Gives a routine without a result the same shape as one that answers. The -1 is a marker that
// boxRoutines uses to skip the answer check and that fixedMessages compares like a result.
Call Void(void (*routine)())
{
    return [routine] {
        routine();
        return -1;
    };
}

// The text passed here must equal the one boxRoutines expects in the recorded message; the same
// holds for Ask.
Call Text(void (*routine)(const QString &))
{
    return [routine] {
        routine(QStringLiteral("szöveg"));
        return -1;
    };
}

// Passes on the button id the routine returns, so the test can compare it with the scripted
// answer.
Call Ask(int (*routine)(const QString &))
{
    return [routine] { return routine(QStringLiteral("szöveg")); };
}

} // namespace

class TestUsrMessages final : public QObject
{
    Q_OBJECT

    TRecordingMessageService FService;

private slots:
    // Qt Test calls this before each test function and each data row. Clearing the record here is
    // what lets the tests demand exactly one message.
    void init()
    {
        FService.Clear();
        SetMessageService(&FService);
    }

    // The service is registered by address and belongs to this object, so it is unregistered
    // before the object can go away.
    void cleanup() { SetMessageService(nullptr); }

    // In every row that asks something, the scripted answer differs from the default button, so a
    // routine that ignored the user and returned its default would fail. In the OK-only rows the
    // two are equal, and the answer is not compared.
    void boxRoutines_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer");
        QTest::newRow("ShowError") << Text(ShowError) << int(miError) << int(mbOK) << int(idOK) << int(idOK);
        QTest::newRow("AskErrorYesNo") << Ask(AskErrorYesNo) << int(miError) << int(mbYesNo) << int(idNo) << int(idYes);
        QTest::newRow("AskQuestionYesNo") << Ask(AskQuestionYesNo) << int(miQuestion) << int(mbYesNo) << int(idYes) << int(idNo);
        QTest::newRow("AskQuestionYesNoDefNo")
            << Ask(AskQuestionYesNoDefNo) << int(miQuestion) << int(mbYesNo) << int(idNo) << int(idYes);
        QTest::newRow("ShowInformation") << Text(ShowInformation) << int(miInformation) << int(mbOK) << int(idOK) << int(idOK);
        QTest::newRow("ShowWarning") << Text(ShowWarning) << int(miWarning) << int(mbOK) << int(idOK) << int(idOK);
        QTest::newRow("AskWarningYesNo") << Ask(AskWarningYesNo) << int(miWarning) << int(mbYesNo) << int(idNo) << int(idYes);
        // Not every warning defaults to refusal: this one starts on OK and the three-button one on
        // Yes, while AskWarningYesNo starts on No.
        QTest::newRow("AskWarningOKCancel")
            << Ask(AskWarningOKCancel) << int(miWarning) << int(mbOKCancel) << int(idOK) << int(idCancel);
        QTest::newRow("AskWarningYesNoCancel")
            << Ask(AskWarningYesNoCancel) << int(miWarning) << int(mbYesNoCancel) << int(idYes) << int(idCancel);
    }

    void boxRoutines()
    {
        QFETCH(Call, call);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, answer);
        // Has to come before the call, because the routine asks the service for its answer while
        // it runs.
        FService.SetNextAnswer(answer);
        const int result = call();
        QCOMPARE(FService.Messages().size(), 1);
        const auto &m = FService.Messages().first();
        QCOMPARE(m.Caption, QStringLiteral("Tarvello"));
        QCOMPARE(m.Text, QStringLiteral("szöveg"));
        QCOMPARE(int(m.Icon), icon);
        QCOMPARE(int(m.Buttons), buttons);
        QCOMPARE(m.DefaultButton, defaultButton);
        // A call made with Text returned the marker -1, which is no button id, so there is nothing
        // to compare.
        if (result != -1)
            QCOMPARE(result, answer);
    }

    // The expected texts are complete, including \r\n and the blanks that end some lines, so any
    // change of wording or padding shows. The result column holds -1 for routines without a
    // result, 1 or 0 for confirmations, and a button id for AskSaveChanges.
    void fixedMessages_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer"); // 0: none scripted
        QTest::addColumn<int>("result");

        const QString notInstallable = QStringLiteral(
            "Figyelem!\r\n\r\nA Tarvello új verziója %1elérhető, de a program ezen a rendszeren nem telepíti önmagát.");

        QTest::newRow("ShowFileDamagedOrForeign")
            << Void(ShowFileDamagedOrForeign)
            << QStringLiteral("A megnyitni kívánt fájl sérült, vagy nem \r\na Tarvello alkalmazáshoz készült!\r\n\r\n"
                              "Előfordulhat, hogy egy másik alkalmazás zárolta a fájlt.\r\n"
                              "Ekkor lépjen ki az adott alkalmazásból és próbálja újra!")
            << int(miError) << int(mbOK) << int(idOK) << 0 << -1;
        QTest::newRow("AskTreatRtAsClosed")
            << Call([] { return int(AskTreatRtAsClosed()); })
            << QStringLiteral("A Tarvello nem tudta egyértelműen meghatározni a dokumentumban      \r\n"
                              "található részvénytársaság típusát. Kívánja, hogy zártkörűen        \r\n"
                              "működőként kezeljük a részvénytársaságot?\r\n\r\n"
                              "Ha válasza 'Igen', akkor a továbbiakban a program zártkörűen        \r\n"
                              "működőnek tekinti a részvénytársaságot, ha pedig 'Nem', akkor       \r\n"
                              "nyilvánosan működőnek.")
            << int(miQuestion) << int(mbYesNo) << int(idYes) << int(idNo) << 0;
        // The name is inserted as it is, so its % and %s must not be taken for placeholders. The
        // result is the raw button id, since Yes, No and Cancel do not fit into a bool.
        QTest::newRow("AskSaveChanges keeps % in the name")
            << Call([] { return AskSaveChanges(QStringLiteral("50% kész %s")); })
            << QStringLiteral("Kívánja menteni '50% kész %s' módosításait?") << int(miWarning) << int(mbYesNoCancel)
            << int(idYes) << int(idCancel) << int(idCancel);
        // OK is turned into true, hence 1, though the button id and the result are different
        // things.
        QTest::newRow("ConfirmSaveFaultyDocument OK")
            << Call([] { return int(ConfirmSaveFaultyDocument()); })
            << QStringLiteral("A dokumentum hibásan van kitöltve, ebben a formában\r\n"
                              "nem javasolt a Cégbíróságra történő beadása.\r\nFolytatja?")
            << int(miWarning) << int(mbOKCancel) << int(idOK) << int(idOK) << 1;
        // No answer is scripted, so the service falls back on the default button No, and the
        // confirmation must come out as false.
        QTest::newRow("ConfirmGenerateWithErrors by default")
            << Call([] { return int(ConfirmGenerateWithErrors()); })
            << QStringLiteral("Figyelem!\r\n\r\nA dokumentum hibát tartalmaz.\r\n"
                              "A generálás emiatt valószínűleg nem sikerül.\r\nBiztosan tovább szeretne lépni?")
            << int(miError) << int(mbYesNo) << int(idNo) << 0 << 0;
        QTest::newRow("ConfirmDeleteLawyer")
            << Call([] { return int(ConfirmDeleteLawyer()); })
            << QStringLiteral("Biztos benne, hogy törli a jogi képviselőt az adatbázisból?") << int(miQuestion)
            << int(mbYesNo) << int(idNo) << int(idYes) << 1;
        // With neither version nor address the message ends after its first sentence, without
        // brackets and without the download lines.
        QTest::newRow("ShowUpdateNotInstallable without version")
            << Call([] {
                   ShowUpdateNotInstallable(QString(), QString());
                   return -1;
               })
            << notInstallable.arg(QString()) << int(miInformation) << int(mbOK) << int(idOK) << 0 << -1;
        // Each value adds its own part: the version goes into the sentence in brackets, and the
        // address follows on two further lines.
        QTest::newRow("ShowUpdateNotInstallable with version and address")
            << Call([] {
                   ShowUpdateNotInstallable(QStringLiteral("4.27.0.0"), QStringLiteral("https://h/tv.exe"));
                   return -1;
               })
            << notInstallable.arg(QStringLiteral("(4.27.0.0) "))
                   + QStringLiteral("\r\nAz új verzió innen tölthető le:\r\nhttps://h/tv.exe")
            << int(miInformation) << int(mbOK) << int(idOK) << 0 << -1;
        QTest::newRow("ShowUpdateReady")
            << Call([] {
                   ShowUpdateReady(QStringLiteral("4.27.0.0"), QStringLiteral("/frissítés/tv.exe"));
                   return -1;
               })
            << QStringLiteral("Figyelem!\r\n\r\nA Tarvello új verziója (4.27.0.0) letöltődött a számítógépre:\r\n"
                              "/frissítés/tv.exe\r\n\r\nA program ezen a rendszeren nem telepíti önmagát. Az új verzió "
                              "telepítéséhez lépjen ki a Tarvello összes futó példányából, és telepítse a letöltött fájlt!")
            << int(miInformation) << int(mbOK) << int(idOK) << 0 << -1;
        QTest::newRow("ShowFileNeedsNewerVersion")
            << Call([] {
                   ShowFileNeedsNewerVersion(QStringLiteral("4.30.0"));
                   return -1;
               })
            << QStringLiteral("A megnyitni kívánt fájl csak a Tarvello\r\n4.30.0 verziójával vagy újabbal nyitható meg!\r\n\r\n"
                              "Kérjük, frissítse a programot!")
            << int(miError) << int(mbOK) << int(idOK) << 0 << -1;
        // Two leading blanks and a trailing blank and tab are removed, while the blank inside the
        // name stays.
        QTest::newRow("ConfirmDeleteNamedData trims")
            << Call([] { return int(ConfirmDeleteNamedData(QStringLiteral("  Kiss Anna \t"))); })
            << QStringLiteral("Figyelem!\r\n\r\nKiss Anna adatai törlésre kerülnek.\r\nBiztosan tovább szeretne lépni?")
            << int(miWarning) << int(mbYesNo) << int(idNo) << int(idYes) << 1;
        // Two different ids are used so that swapping the old and the new one would change the
        // text. The scripted No gives 0.
        QTest::newRow("ConfirmOverwriteTaxId")
            << Call([] { return int(ConfirmOverwriteTaxId(QStringLiteral("8123456789"), QStringLiteral("8987654321"))); })
            << QStringLiteral("A személy már létezik az adatbázisban, eltérő adóazonosító jellel.\r\n\r\n"
                              "Régi adóazonosító: 8123456789\r\nÚj adóazonosító: 8987654321\r\n\r\n"
                              "Kívánja felülírni az új adatokkal?")
            << int(miWarning) << int(mbYesNo) << int(idNo) << int(idNo) << 0;
        // The offer text from the caller comes first and the fixed question follows on the next
        // line.
        QTest::newRow("ConfirmPriceOffer")
            << Call([] { return int(ConfirmPriceOffer(QStringLiteral("Ára: 1 500 Ft."))); })
            << QStringLiteral("Ára: 1 500 Ft.\r\nAmennyiben az ajánlatot elfogadja, az összeget levonjuk   \r\n"
                              "az egyenlegéből!\r\n\r\nElfogadja az ajánlatot?")
            << int(miWarning) << int(mbYesNo) << int(idNo) << int(idYes) << 1;
    }

    void fixedMessages()
    {
        QFETCH(Call, call);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, answer);
        QFETCH(int, result);
        // 0 means that nothing is scripted, in which case the service answers with the default
        // button.
        if (answer)
            FService.SetNextAnswer(answer);
        // The call runs inside this comparison, so it must stay ahead of the checks on the
        // recorded message.
        QCOMPARE(call(), result);
        QCOMPARE(FService.Messages().size(), 1);
        const auto &m = FService.Messages().first();
        QCOMPARE(m.Caption, QStringLiteral("Tarvello"));
        QCOMPARE(m.Text, text);
        QCOMPARE(int(m.Icon), icon);
        QCOMPARE(int(m.Buttons), buttons);
        QCOMPARE(m.DefaultButton, defaultButton);
    }

    void withoutServiceTheDefaultAnswers()
    {
        // Undoes what init has just installed.
        SetMessageService(nullptr);
        // One line for each of the two questions below. Qt Test must be told before the warning
        // appears, and it fails the test if an announced warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarvello")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tarvello")));
        // Without a service the default button is the answer: Yes here, and a refusal for
        // ConfirmDeleteClient.
        QCOMPARE(AskWarningYesNoCancel(QStringLiteral("?")), int(idYes));
        QVERIFY(!ConfirmDeleteClient());
        // The service removed above must not have been reached by either question.
        QVERIFY(FService.Messages().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUsrMessages)
#include "tst_UsrMessages.moc"

/*
 * Checks the dialog that keeps the legal representatives' profiles, working straight on the
 * "Ügyvéd" nodes of the stored settings. Each test loads the settings, empties the profile list,
 * adds what it needs with AddProfile() and only then builds the form, which reads the list. A form
 * is given its mode, then prepared, then shown, before its OK button is clicked. Results are read
 * both from the form and from the XML nodes, and the messages come from a recording service.
 */
#include "TestSupport.h"

#include "core/model/StoredSettings.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "shell/ULawyerHandling.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using namespace tv;
using namespace tv::shell;
using namespace tv::test;

namespace {

// Appends a profile to the settings and returns its node. It holds only part of what the dialog
// writes: there is no employer, contact or personal settings element, and tests rely on that when
// they check what the form adds.
IXMLNode AddProfile(const QString &Name, const QString &Town = u"Budapest"_qs)
{
    const IXMLNode lawyer = LawyersNode().AddChild(u"Ügyvéd"_qs);
    lawyer.AddChild(u"Neve"_qs).SetText(Name);
    const IXMLNode office = lawyer.AddChild(u"IrodaCíme"_qs);
    office.AddChild(u"Irányítószám"_qs).SetText(u"1055"_qs);
    office.AddChild(u"Város"_qs).SetText(Town);
    office.AddChild(u"Utca"_qs).SetText(u"Kossuth Lajos tér"_qs);
    office.AddChild(u"Házszám"_qs).SetText(u"1"_qs);
    lawyer.AddChild(u"KamaraiAzonosítóSzám"_qs).SetText(u"36061234"_qs);
    return lawyer;
}

QStringList Entries(const QComboBox *Box)
{
    QStringList list;
    for (int i = 0; i < Box->count(); ++i)
        list.append(Box->itemText(i));
    return list;
}

// Keys are the element names of the profile. Field() is dereferenced unchecked, so a name the form
// does not know must not be passed.
void Fill(TFrmLawyerHandling &Form, const QList<std::pair<QString, QString>> &Values)
{
    for (const auto &v : Values)
        Form.Field(v.first)->setText(v.second);
}

// The least that the add mode accepts for saving. AddChecks() spoils one of these fields, or fills
// the e-mail, to get the other outcomes.
const QList<std::pair<QString, QString>> Complete = {
    {u"Neve"_qs, u"Dr. Új Ügyvéd"_qs},   {u"Irányítószám"_qs, u"6720"_qs}, {u"Város"_qs, u"Szeged"_qs},
    {u"Utca"_qs, u"Kárász utca"_qs},      {u"Házszám"_qs, u"5"_qs},         {u"KamaraiAzonosítóSzám"_qs, u"11"_qs},
};

} // namespace

class TestULawyerHandling : public QObject
{
    Q_OBJECT

private slots:
    // A failed QVERIFY leaves the function, so nothing is started up unless the temporary home is
    // in place.
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        ShutDown();
    }
    void init()
    {
        FMessages.Clear();
        LoadStoredSettings();
        // Settings survive from one test to the next, as the reload in EditNeedsTwoPresses()
        // shows, so profiles left by an earlier test are removed here.
        LawyersNode().ChildNodes().Clear();
    }
    void cleanup() { ReleaseStoredSettings(); }

    // Profiles with the same name are numbered in their stored order, while a unique name stays
    // bare: the first and third profiles become (1) and (2). "Dr. Minta Annamária" merely begins
    // with the shared name and must not be counted with them.
    void Captions()
    {
        AddProfile(u"Dr. Minta Anna"_qs);
        AddProfile(u"Dr. Minta Annamária"_qs);
        const IXMLNode second = AddProfile(u"Dr. Minta Anna"_qs);
        TFrmLawyerHandling form;
        QCOMPARE(Entries(form.CbLawyers()),
                 QStringList({u"Dr. Minta Anna (1)"_qs, u"Dr. Minta Anna (2)"_qs, u"Dr. Minta Annamária"_qs}));
        QCOMPARE(TFrmLawyerHandling::LawyerCaption(second), u"Dr. Minta Anna (2)"_qs);
        // More than one profile: none is current by itself.
        QVERIFY(form.XMLNode().IsNull());
        QCOMPARE(form.CbLawyers()->currentIndex(), -1);
    }

    void SoleProfileIsCurrent()
    {
        const IXMLNode only = AddProfile(u"Dr. Minta Anna"_qs);
        TFrmLawyerHandling form;
        QCOMPARE(form.XMLNode(), only);
        QCOMPARE(form.LawyerName(), u"Dr. Minta Anna"_qs);
        QCOMPARE(form.KASZ(), u"36061234"_qs);
        QCOMPARE(form.Address(), u"1055 Budapest Kossuth Lajos tér 1"_qs);
    }

    // An empty part is left out together with its separator: one blank stands between "1055" and
    // the street, not two.
    void AddressWithoutTown()
    {
        AddProfile(u"Dr. Minta Anna"_qs, QString());
        TFrmLawyerHandling form;
        QCOMPARE(form.Address(), u"1055 Kossuth Lajos tér 1"_qs);
    }

    void AddChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message"); // empty: saved
        // An empty field name leaves the complete data as they are. A name made of blanks counts
        // as missing, but a blank e-mail is accepted, since that field may stay empty.
        QTest::newRow("complete") << u""_qs << u""_qs << u""_qs;
        QTest::newRow("no name") << u"Neve"_qs << u"  "_qs << u"Az adatok mentéséhez töltse ki a hiányzó adatokat!"_qs;
        QTest::newRow("no chamber id") << u"KamaraiAzonosítóSzám"_qs << u""_qs
                                       << u"Az adatok mentéséhez töltse ki a hiányzó adatokat!"_qs;
        QTest::newRow("bad e-mail") << u"Email"_qs << u"valaki@"_qs << u"Hibás e-mail címet adott meg!"_qs;
        QTest::newRow("blank e-mail") << u"Email"_qs << u"   "_qs << u""_qs;
        QTest::newRow("good e-mail") << u"Email"_qs << u" valaki@example.hu "_qs << u""_qs;
    }
    void AddChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        // The existing profile is the current one, so the test can tell whether adding switches
        // away from it. It also fixes the counts: 2 profiles after a save, 1 after a refusal.
        AddProfile(u"Dr. Minta Anna"_qs);
        TFrmLawyerHandling form;
        form.SetMode(fmAdd);
        form.PrepareShow();
        form.show();
        QVERIFY(!form.CbLawyers()->isEnabled());
        QCOMPARE(form.BtnOK()->text(), u"Hozzáadás"_qs);
        Fill(form, Complete);
        if (!field.isEmpty())
            form.Field(field)->setText(value);
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(FMessages.Messages().isEmpty());
            QVERIFY(!form.isVisible());
            QCOMPARE(LawyersNode().ChildNodes().Count(), 2);
            // A new profile goes to the end of the list, hence index 1. Child 1, the employer, is
            // passed over here; AddedProfileIsComplete() checks the full order.
            const IXMLNode added = LawyersNode().ChildNodes().Get(1);
            QCOMPARE(added.ChildNodes().Get(0).NodeName(), u"Neve"_qs);
            QCOMPARE(added.ChildNodes().Get(2).NodeName(), u"IrodaCíme"_qs);
            QCOMPARE(added.ChildNodes().Get(3).NodeName(), u"Kapcsolat"_qs);
            QCOMPARE(added.ChildNodes().FindNode(u"Kapcsolat"_qs).ChildNodes().FindNode(u"Email"_qs).Text(),
                     field == u"Email"_qs ? value.trimmed() : QString());
            // Adding does not change the current profile.
            QCOMPARE(form.LawyerName(), u"Dr. Minta Anna"_qs);
        } else {
            QCOMPARE(FMessages.Messages().size(), 1);
            QCOMPARE(FMessages.Messages().first().Text, message);
            QVERIFY(form.isVisible());
            // A refused save leaves the input as typed, so even the two blanks of the "no name"
            // row are still in the field.
            QCOMPARE(form.Field(u"Neve"_qs)->text(), field == u"Neve"_qs ? value : u"Dr. Új Ügyvéd"_qs);
            QCOMPARE(LawyersNode().ChildNodes().Count(), 1);
        }
    }

    // A profile added through the dialog holds every element a stored profile has, in order.
    void AddedProfileIsComplete()
    {
        // Complete fills neither the employer nor a contact, building or staircase, so the names
        // below prove that elements without a value are written too.
        TFrmLawyerHandling form;
        form.SetMode(fmAdd);
        form.PrepareShow();
        form.show();
        Fill(form, Complete);
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        QCOMPARE(LawyersNode().ChildNodes().Count(), 1);
        const IXMLNode added = LawyersNode().ChildNodes().Get(0);
        QStringList names;
        for (int i = 0; i < added.ChildNodes().Count(); ++i)
            names.append(added.ChildNodes().Get(i).NodeName());
        QCOMPARE(names, QStringList({u"Neve"_qs, u"MunkáltatóNeve"_qs, u"IrodaCíme"_qs, u"Kapcsolat"_qs,
                                     u"KamaraiAzonosítóSzám"_qs, u"EgyéniBeállítások"_qs}));
        QStringList office;
        const IXMLNode address = added.ChildNodes().FindNode(u"IrodaCíme"_qs);
        for (int i = 0; i < address.ChildNodes().Count(); ++i)
            office.append(address.ChildNodes().Get(i).NodeName());
        QCOMPARE(office, QStringList({u"Irányítószám"_qs, u"Város"_qs, u"Utca"_qs, u"Házszám"_qs, u"Épület"_qs,
                                      u"Lépcsőház"_qs, u"Emelet"_qs, u"Ajtó"_qs}));
    }

    // Filling the list costs about the same per profile at 500 profiles as at 4,000: a
    // quadratic caption rule (4 s for 500) costs 8 times as much per profile at 4,000, the
    // sort's logarithm and the caches well under 5 times. The fastest of several rounds is
    // taken, so a busy machine does not decide. Many share a name: the numbering runs too.
    void ListIsLinearInTheProfiles()
    {
        const auto secondsPerProfile = [](int Count) {
            LawyersNode().ChildNodes().Clear();
            // Gives each name to two profiles: with 500 the names repeat after 250, so profiles 1
            // and 251 are both "Dr. Minta 1", and the later one is listed as "Dr. Minta 1 (2)".
            // Count has to be even for this, and at least 2 to avoid a division by zero.
            for (int i = 0; i < Count; ++i)
                AddProfile(QStringLiteral("Dr. Minta %1").arg(i % (Count / 2)));
            TFrmLawyerHandling form;
            qint64 fastest = std::numeric_limits<qint64>::max();
            for (int round = 0; round < 5; ++round) {
                QElapsedTimer clock;
                clock.start();
                form.RefreshCbLawyers();
                fastest = std::min(fastest, clock.nsecsElapsed());
            }
            const double perProfile = double(fastest) / Count;
            // The test macros leave with a plain return, which does not fit a lambda that returns
            // a double, so they sit in an inner one without a result. A failure there is recorded,
            // but the outer lambda still returns its time.
            [&] {
                QCOMPARE(form.CbLawyers()->count(), Count);
                QVERIFY(Entries(form.CbLawyers()).contains(QStringLiteral("Dr. Minta 1 (2)")));
            }();
            return perProfile;
        };
        secondsPerProfile(200); // warm up
        const double small = secondsPerProfile(500);
        const double large = secondsPerProfile(4000);
        QVERIFY2(large < 5 * small, qPrintable(QStringLiteral("%1 ns at 500, %2 ns at 4000").arg(small).arg(large)));
    }

    // The first press on OK unlocks the fields and turns the button into "Mentés"; the second one
    // saves and closes. What is typed in between stays in the form, so the node keeps the old name
    // until then, and the blanks around the new name are cut.
    void EditNeedsTwoPresses()
    {
        const IXMLNode lawyer = AddProfile(u"Dr. Minta Anna"_qs);
        TFrmLawyerHandling form;
        form.SetMode(fmEdit);
        form.PrepareShow();
        form.show();
        form.CbLawyers()->setCurrentIndex(0);
        QVERIFY(form.Field(u"Neve"_qs)->isReadOnly());
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        QVERIFY(form.isVisible());
        QCOMPARE(form.BtnOK()->text(), u"Mentés"_qs);
        QVERIFY(!form.Field(u"Neve"_qs)->isReadOnly());
        QVERIFY(!form.CbLawyers()->isEnabled());
        form.Field(u"Neve"_qs)->setText(u" Dr. Minta Anna Mária "_qs);
        QCOMPARE(lawyer.ChildNodes().FindNode(u"Neve"_qs).Text(), u"Dr. Minta Anna"_qs);
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(lawyer.ChildNodes().FindNode(u"Neve"_qs).Text(), u"Dr. Minta Anna Mária"_qs);
        // Releasing and loading again shows that the new name was stored and not just changed in
        // memory. The node is fetched anew because the earlier handle belongs to the released
        // document.
        ReleaseStoredSettings();
        LoadStoredSettings();
        QCOMPARE(LawyersNode().ChildNodes().Get(0).ChildNodes().FindNode(u"Neve"_qs).Text(),
                 u"Dr. Minta Anna Mária"_qs);
    }

    void Delete()
    {
        const IXMLNode first = AddProfile(u"Dr. Minta Anna"_qs);
        AddProfile(u"Dr. Próba Péter"_qs);
        TFrmLawyerHandling form;
        // The index counts in the sorted list, where Anna comes before Péter.
        form.ApplyFromList(0);
        QCOMPARE(form.XMLNode(), first);
        form.SetMode(fmDelete);
        form.PrepareShow();
        form.show();
        form.CbLawyers()->setCurrentIndex(0);
        // No keeps the dialog open and the profile.
        FMessages.SetNextAnswer(idNo);
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages().first().Text, u"Biztos benne, hogy törli a jogi képviselőt az adatbázisból?"_qs);
        QVERIFY(form.isVisible());
        QCOMPARE(LawyersNode().ChildNodes().Count(), 2);
        // Yes deletes the current one; the one left is current at the refresh.
        FMessages.SetNextAnswer(idYes);
        QTest::mouseClick(form.BtnOK(), Qt::LeftButton);
        QVERIFY(!form.isVisible());
        QCOMPARE(LawyersNode().ChildNodes().Count(), 1);
        QCOMPARE(form.LawyerName(), u"Dr. Próba Péter"_qs);
    }

    void SelectCaption()
    {
        TFrmLawyerHandling form;
        form.SetMode(fmApply);
        QCOMPARE(form.windowTitle(), u"Tarvello - Jogi képviselő kiválasztása"_qs);
        // The settings hold no profile here, so there is nothing to choose and OK stays disabled.
        QVERIFY(!form.BtnOK()->isEnabled());
        form.SetMode(fmEdit);
        QCOMPARE(form.windowTitle(), u"Tarvello - Jogi képviselő adatainak szerkesztése"_qs);
        QCOMPARE(form.GbData()->title(), u"Nyomtatványra kerülő adatok"_qs);
    }

    void PersonalSettings()
    {
        AddProfile(u"Dr. Minta Anna"_qs);
        AddProfile(u"Dr. Próba Péter"_qs);
        TFrmLawyerHandling form;
        // With none current the settings of "ÜresÜgyvéd" count.
        QVERIFY(!form.DontShowInspectionWarning());
        form.SetDontShowInspectionWarning(true);
        QVERIFY(form.DontShowInspectionWarning());
        QVERIFY(SettingsDocument().DocumentElement().ChildNodes().FindNode(u"ÜresÜgyvéd"_qs));
        // Index 1 is Péter. The flag that was set while nobody was current must not carry over to
        // him.
        form.ApplyFromList(1);
        QVERIFY(!form.DontShowInspectionWarning());
        form.SetDontShowInspectionWarning(true);
        form.SetDontShowInspectionWarning(false);
        QVERIFY(!form.DontShowInspectionWarning());
        // AddProfile() writes no such element, so it came into the profile through the form.
        QVERIFY(form.XMLNode().ChildNodes().FindNode(u"EgyéniBeállítások"_qs));
    }

private:
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestULawyerHandling)
#include "tst_ULawyerHandling.moc"

/*
 * Checks how the identification block of a firm in a request is tied to a client base entry and
 * stored in the client base. A block inside a member entry is its own entry, while one under a
 * delivery agent is saved as a new firm entry, with a message for each attempt. Both tests start
 * from an emptied configuration folder under a temporary home, so neither depends on what the
 * other stored.
 */
#include "request/view/Utv4NemTermSzemely.h"
#include "core/editor/Utv4PickLines.h"

#include "core/clients/ClientBase.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tv;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString cFirmId = u"<CégAzonosító><Cégjegyzékszám>01-09-123456</Cégjegyzékszám><NyilvántartásiSzám/>"
                        "<KülföldiNyilvántartásiSzám/><KülföldiNyilvántartóHatóságNeve/><EUID/><NincsEUID/>"
                        "<Név>Kézbesítő Kft.</Név><TagoltCím><Irsz>1051</Irsz><Hely>Budapest</Hely></TagoltCím>"
                        "<Adószám/><KülföldiAdószám/><Ország/></CégAzonosító>"_s;

} // namespace

class TestUtv4NemTermSzemely final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home must be in place before init() runs, because init() deletes the whole
        // configuration folder. If this check fails, Qt Test runs none of the tests.
        QVERIFY(test::UseTemporaryHome(FHome));
        SetMessageService(&FMessages);
    }
    void init()
    {
        // The folder is emptied before loading, so the base is loaded with nothing left from an
        // earlier test.
        QDir(ConfigFolder()).removeRecursively();
        FMessages.Clear();
        LoadClientBase();
    }
    void cleanup() { ClearClientBase(); }

    void aFirmInAMemberEntryIsItsOwnEntry()
    {
        const IXMLDocument request = IXMLDocument::LoadFromXML(u"<Cégmutató>"_s + cFirmId + u"</Cégmutató>"_s);
        const IXMLNode id = request.DocumentElement().FirstChild();
        QCOMPARE(FirmClientBaseEntry(id), request.DocumentElement());
    }

    void aDeliveryAgentFirmIsStoredAsAFirmAndListed()
    {
        const IXMLDocument request = IXMLDocument::LoadFromXML(
            u"<Kérelem><KézbesítésiMegbízott>"_s + cFirmId + u"</KézbesítésiMegbízott></Kérelem>"_s);
        const QString before = request.DocumentElement().XML();
        const IXMLNode id = request.DocumentElement().FirstChild().FirstChild();
        SaveFirmIdToClientBase(id);
        // The same firm again: the second message differs, and the count after the reload stays at
        // one.
        SaveFirmIdToClientBase(id);
        QCOMPARE(FMessages.Messages().size(), 2);
        QCOMPARE(FMessages.Messages().at(0).Text, u"Személy mentve az adatbázisba."_s);
        QCOMPARE(FMessages.Messages().at(1).Text, u"Ez a személy már szerepel az adatbázisban."_s);
        // The request is left as it was.
        QCOMPARE(request.DocumentElement().XML(), before);

        // Reloading makes the checks below cover what was stored, not just what the save left in
        // memory.
        ReloadClientBase();
        const IXMLNode root = ClientBaseDocument().DocumentElement();
        QCOMPARE(root.ChildNodes().Count(), 1);
        QCOMPARE(root.FirstChild().LocalName(), u"Cégmutató"_s);
        TtvPickLines firms;
        AddFirmLines(root, firms);
        QCOMPARE(firms.Count(), 1);
        // The name and the register number are fixed here; the rest of the line is left open.
        QVERIFY(firms.Texts().at(0).startsWith(u"Kézbesítő Kft.; cj: 01-09-123456; "_s));
    }

private:
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4NemTermSzemely)
#include "tst_Utv4NemTermSzemely.moc"

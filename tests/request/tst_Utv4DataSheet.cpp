/*
 * Builds data-sheet handlers for registration, change and name-reservation requests over small XML
 * snippets, then checks the child elements they create and the states and messages they report. A
 * test loads its snippet into a Doc, constructs one handler under the document element, and reads
 * the result back from the XML tree or from the handler's members. Edits go through Type, which
 * writes the node and then notifies the handler. Handlers are held as raw pointers beside the Doc
 * that owns the document, so they may be used only while that Doc lives. StartUp has to run before
 * the first document and ShutDown after the last.
 */
#include "ModelSupport.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4PersonTypes.h"

#include <QTest>

#include <functional>
#include <memory>

using namespace tv;
using namespace tv::request;
using tv::test::ChildLocalNames;

namespace {

using Builder = std::function<TtvParentedNodeHandler *(TtvNodeHandler *Parent, int &Position)>;

// Defers the construction: the data function stores the returned lambda, and a constructor that
// throws does so later, inside the test's try block. Name is captured by value because the lambda
// outlives the call to Build.
template<typename T>
Builder Build(const QString &Name)
{
    return [Name](TtvNodeHandler *Parent, int &Position) { return new T(Parent, Name, Position); };
}

// A request document whose model root does not exist yet: the data sheet goes under a
// plain handler of the document element.
struct Doc
{
    Doc(const QString &xml, TDocumentType type) : D(std::make_unique<TtvDocument>(IXMLDocument::LoadFromXML(xml)))
    {
        // The type is in place before Make can be called, so a handler can already read it from
        // its document while it is being constructed.
        D->SetDocumentType(type);
    }
    template<typename T>
    T *Make(const QString &Name)
    {
        // The constructor takes the position by reference, hence the named variable. Its final
        // value is dropped, so a second Make on the same Doc would start at position 0 again.
        int pos = 0;
        return new T(D->DocumentElementHandler(), Name, pos);
    }
    std::unique_ptr<TtvDocument> D;
};

// What typing into the bound control does.
void Type(TtvNodeHandler *Handler, const QString &Text)
{
    // The node is a handle to the document's own node, so writing through this local copy changes
    // the tree. The notification has to follow the write, or the handler would look at the old
    // text.
    IXMLNode node = Handler->XMLNode();
    node.SetText(Text);
    Handler->ChildNodeChanged();
}

// Names are separated by exactly one space; a doubled space would give an empty name and fail the
// comparison. The bytes are read as UTF-8 because the element names are accented.
QStringList Split(const char *names)
{
    return QString::fromUtf8(names).split(QLatin1Char(' '));
}

} // namespace

class TestUtv4DataSheet final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and its counterpart once after the last, so the
    // tests share one started model.
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void dataSheetsBuildTheirChildrenInSchemaOrder_data()
    {
        // The document type travels as an int and is cast back in the test. QFETCH has to name the
        // same type as the column, so the two must be changed together.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("children");
        // These three lists are the complete expected children: seven for a registration, eight
        // for a change and five for a reservation, which has no cost refund, procedure data or
        // attachments.
        const QStringList registration = Split("KérelmezőAdatai KöltségtérítésÖsszeg IlletékÖsszeg EljárásAdatai "
                                               "Mellékletek ÁfaNyilatkozat JogiKépviselőAdatai");
        const QStringList change = Split("Cégjegyzékszám Név TagoltCím KöltségtérítésÖsszeg IlletékÖsszeg "
                                         "EljárásAdatai Mellékletek JogiKépviselőAdatai");
        const QStringList reservation = Split("Cégjegyzékszám Elnevezése TagoltCím IlletékÖsszeg JogiKépviselőAdatai");
        // With no Adatlap in the root, the constructor has to create the element as well as all
        // its children.
        QTest::newRow("new registration") << int(dtRegistration) << QStringLiteral("<R/>") << registration;
        QTest::newRow("new change") << int(dtChange) << QStringLiteral("<R/>") << change;
        QTest::newRow("new reservation") << int(dtReservation) << QStringLiteral("<R/>") << reservation;
        // Four of the seven children are present, and the one that belongs last comes first. The
        // expected list is the same as for a new sheet, so loading must both move the existing
        // elements and insert the three missing ones.
        QTest::newRow("loaded registration, shuffled")
            << int(dtRegistration)
            << QStringLiteral("<R><Adatlap><JogiKépviselőAdatai/><ÁfaNyilatkozat/><IlletékÖsszeg>1</IlletékÖsszeg>"
                              "<KérelmezőAdatai/></Adatlap></R>")
            << registration;
        QTest::newRow("loaded change, shuffled")
            << int(dtChange)
            << QStringLiteral("<R><Adatlap><EljárásAdatai/><Név>X</Név><Cégjegyzékszám/></Adatlap></R>") << change;
    }
    void dataSheetsBuildTheirChildrenInSchemaOrder()
    {
        QFETCH(int, type);
        QFETCH(QString, xml);
        QFETCH(QStringList, children);
        Doc d(xml, TDocumentType(type));
        TtvParentedNodeHandler *sheet = nullptr;
        // The sheet class has to match the document type. The default branch serves dtReservation,
        // so a row with a further type would be built as a reservation sheet unless it gets a case
        // of its own.
        switch (type) {
        case dtRegistration: sheet = d.Make<TAdatlapBejegyzés>(QStringLiteral("Adatlap")); break;
        case dtChange: sheet = d.Make<TAdatlapVáltozás>(QStringLiteral("Adatlap")); break;
        default: sheet = d.Make<TAdatlapNévfoglalás>(QStringLiteral("Adatlap")); break;
        }
        // Comparing whole lists catches a wrong order, a missing child and a surplus one alike.
        QCOMPARE(ChildLocalNames(sheet->XMLNode()), children);
    }

    void newRegistrationDataSheet()
    {
        Doc d(QStringLiteral("<R/>"), dtRegistration);
        auto *sheet = d.Make<TAdatlapBejegyzés>(QStringLiteral("Adatlap"));
        QCOMPARE(ChildLocalNames(sheet->EljárásAdatai->XMLNode()),
                 Split("NévfoglalásiHatározat Szerződésminta Cégjegyzékszám ÁtalakulásNapja OnlineEljárás"));
        // The attachment list: the count and one empty entry whose language is Hungarian.
        const IXMLNode list = sheet->Mellékletek->XMLNode();
        QCOMPARE(ChildLocalNames(list), Split("MellékletekSzáma Melléklet"));
        // Index 0 is the count element, so the first attachment entry is at 1.
        const IXMLNode entry = list.ChildNodes().Get(1);
        QCOMPARE(ChildLocalNames(entry), Split("Megnevezés Nyelv"));
        // A null QString equals an empty one, so this holds whether the node reports no text or
        // empty text.
        QCOMPARE(FindChildElement(entry, QStringLiteral("Megnevezés")).Text(), QString());
        QCOMPARE(FindChildElement(entry, QStringLiteral("Nyelv")).Text(), QStringLiteral("magyar"));
        // Untouched, nothing of it counts as filled in.
        QVERIFY(!sheet->Mellékletek->Changed());
        // The entry above already holds "magyar", yet its list is unchanged: a preset default must
        // not make an untouched form look filled in.
        QVERIFY(!sheet->EljárásAdatai->Changed());
        // Being empty has two meanings here. The untouched attachment list is optional and has
        // nothing to report, while the legal representative and the applicant are mandatory and
        // stay in error, each with its own message, until they are filled in.
        QCOMPARE(sheet->Mellékletek->State(), tvsIrrelevant);
        QCOMPARE(sheet->JogiKépviselőAdatai->State(), tvsError);
        QCOMPARE(sheet->JogiKépviselőAdatai->StateString(), QStringLiteral("A jogi képviselő adatainak megadása kötelező."));
        QCOMPARE(sheet->KérelmezőAdatai->State(), tvsError);
        QCOMPARE(sheet->KérelmezőAdatai->StateString(), QStringLiteral("A kérelmező adatainak megadása kötelező."));
    }

    void loadedAttachmentsGetAnEmptyEntryAfterThem()
    {
        // Three entries with different gaps: the first has no language, the second has its
        // children in reverse order, and the third names a capital reduction. The comment between
        // them tests that other nodes survive the load.
        Doc d(QStringLiteral("<R><Mellékletek><MellékletekSzáma>3</MellékletekSzáma>"
                             "<Melléklet><Megnevezés>alapító okirat</Megnevezés></Melléklet><!--k-->"
                             "<Melléklet><Nyelv>angol</Nyelv><Megnevezés>fordítás</Megnevezés></Melléklet>"
                             "<Melléklet><Megnevezés>határozat a törzstőke-leszállításról</Megnevezés>"
                             "<Nyelv>magyar</Nyelv></Melléklet></Mellékletek></R>"),
              dtChange);
        auto *list = d.Make<TMellékletek>(QStringLiteral("Mellékletek"));
        // The "#" is the XML comment, which keeps its place and counts in the indexes: 0 is the
        // count, 1 the first attachment, 2 the comment, 3 and 4 the other two, and 5 the empty
        // entry added at the end.
        QCOMPARE(ChildLocalNames(list->XMLNode()), Split("MellékletekSzáma Melléklet # Melléklet Melléklet Melléklet"));
        // The cast gives null both when the node has no handler and when the handler is of another
        // class, so the check after it covers the two cases.
        auto *second = dynamic_cast<TMellékletNyelv *>(d.D->GetHandler(list->XMLNode().ChildNodes().Get(3)));
        QVERIFY(second);
        // The loaded entry had the language first. Its children are now in schema order, and the
        // next check shows that the text moved along with its element.
        QCOMPARE(ChildLocalNames(second->XMLNode()), Split("Megnevezés Nyelv"));
        QCOMPARE(second->Nyelv->XMLNode().Text(), QStringLiteral("angol"));
        auto *last = dynamic_cast<TMellékletNyelv *>(d.D->GetHandler(list->XMLNode().LastChild()));
        QVERIFY(last && !last->Changed());

        // A capital reduction inside a longer word counts, from the load on; with a capital L
        // it does not.
        QVERIFY(list->ReferencesLowering());
        auto *third = dynamic_cast<TMellékletNyelv *>(d.D->GetHandler(list->XMLNode().ChildNodes().Get(4)));
        // This entry held the only match, as "alapító okirat" and "fordítás" do not mention a
        // reduction. Replacing its text therefore turns the answer off, which shows that it
        // follows later edits and not just the load.
        Type(third->Megnevezés, QStringLiteral("Leszállítás"));
        QVERIFY(!list->ReferencesLowering());
        Type(last->Megnevezés, QStringLiteral("tőkeleszállítás"));
        QVERIFY(list->ReferencesLowering());

        // A filled attachment needs its name.
        Type(second->Megnevezés, QString());
        // The entry still has its language "angol", so it counts as filled although the name was
        // just cleared.
        QCOMPARE(second->State(), tvsError);
        QCOMPARE(second->StateString(), QStringLiteral("A melléklet megnevezését kötelező megadni."));
    }

    void reservationListHoldsAtLeastFiveNames_data()
    {
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("expected");
        // The expected count is the larger of the loaded count and five: two names are padded with
        // three empty ones, and seven stay seven.
        QTest::newRow("none") << 0 << 5;
        QTest::newRow("two") << 2 << 5;
        QTest::newRow("seven") << 7 << 7;
    }
    void reservationListHoldsAtLeastFiveNames()
    {
        QFETCH(int, loaded);
        QFETCH(int, expected);
        // The loaded names are N0, N1 and so on, which lets the test tell them from padding. They
        // carry no short name, so that child has to be added on load.
        QString xml = QStringLiteral("<R><Névfoglalások>");
        for (int i = 0; i < loaded; ++i)
            xml += QStringLiteral("<Névfoglalás><Név>N%1</Név></Névfoglalás>").arg(i);
        xml += QStringLiteral("</Névfoglalások></R>");
        Doc d(xml, dtReservation);
        auto *list = d.Make<TNévfoglalások>(QStringLiteral("Névfoglalások"));
        const QStringList names = ChildLocalNames(list->XMLNode());
        // The expected list is the same element name repeated, so this checks the count and that
        // no other node got in between.
        QCOMPARE(names, QStringList(expected, QStringLiteral("Névfoglalás")));
        auto *first = dynamic_cast<TNévfoglalás *>(d.D->GetHandler(list->XMLNode().FirstChild()));
        QVERIFY(first);
        // Finding N0 in first place shows that the padding goes after the loaded names.
        QCOMPARE(first->Név->XMLNode().Text(), loaded ? QStringLiteral("N0") : QString());
        // With none or two loaded, the last entry is padding; with seven it is the loaded N6. Both
        // kinds must end up with the same two children.
        auto *lastName = dynamic_cast<TNévfoglalás *>(d.D->GetHandler(list->XMLNode().LastChild()));
        QCOMPARE(ChildLocalNames(lastName->XMLNode()), Split("Név RövidNév"));
    }

    void foreignElementInAListCannotBeOpened_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<Builder>("build");
        // In both rows a permitted entry comes first and the stray element second. The Név of the
        // other row is legal inside an entry but not directly in the list.
        QTest::newRow("attachments")
            << QStringLiteral("<R><Mellékletek><Melléklet/><Okirat/></Mellékletek></R>")
            << Build<TMellékletek>(QStringLiteral("Mellékletek"));
        QTest::newRow("reserved names")
            << QStringLiteral("<R><Névfoglalások><Névfoglalás/><Név/></Névfoglalások></R>")
            << Build<TNévfoglalások>(QStringLiteral("Névfoglalások"));
    }
    void foreignElementInAListCannotBeOpened()
    {
        QFETCH(QString, xml);
        QFETCH(Builder, build);
        Doc d(xml, dtRegistration);
        int pos = 0;
        try {
            build(d.D->DocumentElementHandler(), pos);
            // Reached only if the constructor did not throw; QFAIL records the failure and leaves
            // the test function.
            QFAIL("no exception");
        } catch (const EInvalidXMLElement &e) {
            // The lists report the bare message, while the data sheet in the next test adds the
            // name of the offending element.
            QCOMPARE(e.Message(), QStringLiteral("Hibás XML elem"));
        }
    }

    void unknownElementAfterTheLastChildIsNamed()
    {
        // JogiKépviselőAdatai is the last child a reservation sheet knows, so the stray element
        // lies beyond the point where the expected children end.
        Doc d(QStringLiteral("<R><Adatlap><JogiKépviselőAdatai/><Egyéb/></Adatlap></R>"), dtReservation);
        try {
            d.Make<TAdatlapNévfoglalás>(QStringLiteral("Adatlap"));
            QFAIL("no exception");
        } catch (const EInvalidXMLElement &e) {
            QCOMPARE(e.Message(), QStringLiteral("Hibás XML elem: <Egyéb>"));
        }
    }

    void changeProcedureDataWarnsOfMissingChangeDates()
    {
        // The two flags are loaded in the reverse of their schema order, with six of the eight
        // children missing.
        Doc d(QStringLiteral("<R><EljárásAdatai><OnlineEljárás>nem</OnlineEljárás>"
                             "<KftJegyzettTőke>nem</KftJegyzettTőke></EljárásAdatai></R>"),
              dtChange);
        auto *data = d.Make<TEljárásAdataiVáltozás>(QStringLiteral("EljárásAdatai"));
        QCOMPARE(ChildLocalNames(data->XMLNode()),
                 Split("NévfoglalásiHatározat IsmételtBenyújtás ÁtalakulásNapja RtTőzsdeiBevezetésCsakTőkeemelés "
                       "KftJegyzettTőke RtTőzsdeiBevezetés RtTőzsdeiBevezetésIgazolása OnlineEljárás"));
        // Nothing in this test sets the mode, so constructing the handler has done it. Mode 1 is
        // the one that warns of missing change dates.
        QCOMPARE(int(VáltozásIdőpontjaMode(data->OwnerDocument())), 1);
        QVERIFY(data->OwnerDocument());
        // "nem" is the flags' unchanged value.
        QVERIFY(!data->Changed());
        Type(data->KftJegyzettTőke, QStringLiteral("igen"));
        QVERIFY(data->Changed());
    }

    void applicantAsLegalPerson_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::newRow("fresh") << QStringLiteral("<R/>");
        // The loaded row has an old name and address that the record must overwrite; the fresh row
        // has to write into parts just created.
        QTest::newRow("loaded") << QStringLiteral("<R><KérelmezőAdatai><Név>régi</Név><TagoltCím><Irsz>1</Irsz>"
                                                  "<Hely>h</Hely></TagoltCím></KérelmezőAdatai></R>");
    }
    void applicantAsLegalPerson()
    {
        QFETCH(QString, xml);
        Doc d(xml, dtRegistration);
        auto *applicant = d.Make<TKérelmezőAdatai>(QStringLiteral("KérelmezőAdatai"));
        TNTSzemély in;
        in.Elnevezés = QStringLiteral("Minta Kft.");
        in.Cégjegyzékszám = QStringLiteral("01-09-123456");
        in.Székhely.Irsz = QStringLiteral("1011");
        in.Székhely.Hely = QStringLiteral("Budapest");
        applicant->SetNTSzemély(in);
        QCOMPARE(applicant->Név->XMLNode().Text(), in.Elnevezés);
        TNTSzemély out;
        // The junk value proves that reading clears the fields it has no data for and does not
        // leave the caller's old contents.
        out.NyilvántartásiSzám = QStringLiteral("x");
        applicant->GetNTSzemély(out);
        QCOMPARE(out.Elnevezés, in.Elnevezés);
        QCOMPARE(out.Székhely.Hely, in.Székhely.Hely);
        // The registration number was given on the way in but does not come back: of this record,
        // the applicant element returns the name and the address.
        QVERIFY(out.Cégjegyzékszám.isEmpty() && out.NyilvántartásiSzám.isEmpty());
    }

    void loadedEmptyDeliveryAgentIsInError()
    {
        // The element is present but empty. That is an error, whereas a missing one that the
        // constructor creates itself is merely optional.
        Doc d(QStringLiteral("<R><KézbesítésiMegbízott/></R>"), dtChange);
        auto *agent = d.Make<TKézbesítésiMegbízott>(QStringLiteral("KézbesítésiMegbízott"));
        QCOMPARE(agent->State(), tvsError);
        QCOMPARE(agent->StateString(), QStringLiteral("A megbízott adatai nincsenek kitöltve."));
        // A new one is optional.
        Doc n(QStringLiteral("<R/>"), dtChange);
        QCOMPARE(n.Make<TKézbesítésiMegbízott>(QStringLiteral("KézbesítésiMegbízott"))->State(), tvsIrrelevant);
    }
};

// Runs the tests without a GUI application object. The .moc include below is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUtv4DataSheet)
#include "tst_Utv4DataSheet.moc"

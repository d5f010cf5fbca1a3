/*
 * Tests the conversion of a company extract into a change request, from the XML input to the
 * request model built over the result. Target prepares an empty request document,
 * ConvertCompanyExtract fills it, and the tests then read the result by element path. Separate
 * tests cover extracts that must be refused and the choice between the two forms of a company
 * limited by shares, where the user may be asked. A recording message service stands in for the
 * user, so a test can supply an answer and count the questions. It is shared by the whole class
 * and cleared before each test or data row.
 */
#include "ModelSupport.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4XMLGenerator.h"
#include "platform/xml/XMLDoc.h"
#include "request/OnlineConverter.h"
#include "request/RequestStartup.h"
#include "request/Utv4CegformaRovatok.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4Request.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace Qt::StringLiterals;
using tv::test::ChildNames;

namespace {

// The element at a "/"-separated path of first children by name; null when missing.
IXMLNode At(IXMLNode node, const QString &path)
{
    // A step that finds nothing makes the node null, and the check at the top of the loop ends the
    // walk before FindNode is called on it. The caller gets null, which the tests use to assert
    // that an element is absent.
    for (const QString &name : path.split(u'/')) {
        if (!node)
            break;
        node = node.ChildNodes().FindNode(name);
    }
    return node;
}

// A new change request document made the way the request view opens an extract.
struct Target
{
    Target()
    {
        // Doc and Root refer to the same document as Xml, which the conversion later fills.
        // Keeping the three together lets a test build the form root from Doc after converting.
        Xml = IXMLDocument::Create(u"1.0"_s);
        Doc = std::make_unique<TtvDocument>(Xml);
        Doc->SetDocumentType(dtChange);
        IXMLNode info;
        FindOrCreateFileInfoNode(Xml, info);
        ActivateXMLDocument(Xml);
        CreateRootElement(Xml, Root);
    }
    // Looked up anew on each call, so it gives the request element as it stands after the
    // conversion.
    IXMLNode Request() const { return Root.FirstChild(); }
    IXMLDocument Xml;
    std::unique_ptr<TtvDocument> Doc;
    IXMLNode Root;
};

// A minimal extract with a current general entry.
IXMLDocument Extract(const QString &Number, const QString &General, const QString &Dependent)
{
    // The three values go into one arg call, which fills the places in a single pass. Chained
    // calls would also replace a marker such as %1 inside an inserted fragment.
    return IXMLDocument::LoadFromXML(
        uR"X(<Cégjegyzék><Kiadmány cégjegyzékszám="%1"><CégformátólFüggetlenAdatok>
              <ÁltalánosAdatok><Alrovat állapot="Hatályos"/></ÁltalánosAdatok>%2</CégformátólFüggetlenAdatok>
              <CégformátólFüggőAdatok>%3</CégformátólFüggőAdatok></Kiadmány></Cégjegyzék>)X"_s
            .arg(Number, General, Dependent));
}

const QString CurrentName = uR"X(<Cégnév><Alrovat állapot="Hatályos"><Név>Minta Rt.</Név></Alrovat></Cégnév>)X"_s;

} // namespace

class TestOnlineConverter final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // cleanupTestCase undoes these steps in reverse order, so the message service is unset
        // before the code lists and the core are shut down.
        StartUp();
        StartUpCodeLists();
        SetMessageService(&FMessages);
    }
    void init()
    {
        // Qt Test runs this before each test function and, for data-driven tests, before each row.
        // The message counts below therefore belong to a single row.
        StartUpRequest();
        FMessages.Clear();
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        ShutDownCodeLists();
        ShutDown();
    }

    // A limited liability company's extract becomes a change request over which the
    // request model builds without error.
    void kftEndToEnd()
    {
        const IXMLDocument extract = IXMLDocument::LoadFromFile(test::DataPath(u"extract/kft.xml"_s));
        QCOMPARE(GetDocumentKind(extract), dkKiadmány);
        Target t;
        QVERIFY(ConvertCompanyExtract(extract, t.Xml));
        // This form of company needs no decision by the user, so there must be neither a question
        // nor an error message.
        QVERIFY(FMessages.Messages().isEmpty());

        const IXMLNode request = t.Request();
        QCOMPARE(ChildNames(t.Root), QStringList{u"VáltozásbejegyzésiKérelem"_s});
        QCOMPARE(request.Attribute(u"cégjegyzékszám"_s), u"0109123456"_s);
        // The form code agrees with the third and fourth digits of the registration number: 01,
        // 09, 123456.
        QCOMPARE(request.Attribute(u"Cégforma"_s), u"09"_s);
        QCOMPARE(ChildNames(request),
                 (QStringList{u"Adatlap"_s, u"ÁltalánosAdatok"_s, u"CégformátólFüggőAdatok"_s}));
        QCOMPARE(ChildNames(At(request, u"Adatlap"_s)),
                 (QStringList{u"Cégjegyzékszám"_s, u"Név"_s, u"TagoltCím"_s}));
        QCOMPARE(ChildNames(At(request, u"CégformátólFüggőAdatok"_s)),
                 (QStringList{u"KftTagokAdatai"_s, u"ÜzletrészenJelzálog"_s}));
        // Every converted element stands in the request form's namespace.
        QCOMPARE(At(request, u"CégformátólFüggőAdatok/KftTagokAdatai"_s).NamespaceURI(), FormNamespaceURI());

        TDocumentInformation info;
        // The company form is read back from the converted document, not assumed, so the model
        // below is built for what the conversion really wrote.
        GetDocumentInformation(t.Xml, info);
        QCOMPARE(info.TVDocumentType, dtChange);
        QCOMPARE(CompanyFormCode(info.FirmTypeID), u"09"_s);
        ItvXMLHandlerComponent *formRoot = nullptr;
        GetFormRoot(t.Doc.get(), formRoot);
        int pos = 0;
        auto *model = new TVáltozásbejegyzésiKérelem(formRoot, u"VáltozásbejegyzésiKérelem"_s, pos, info.FirmTypeID);

        QCOMPARE(model->Adatlap->Név->XMLNode().Text(), u"Minta Kereskedelmi Korlátolt Felelősségű Társaság"_s);
        QCOMPARE(model->Adatlap->Cégjegyzékszám->XMLNode().Text(), u"0109123456"_s);
        // The model offers four sections although the converted XML holds two, so its sections are
        // not simply a mirror of the elements present.
        QCOMPARE(model->CégformátólFüggőAdatok->Rovatok.size(), 4);
        QCOMPARE(model->CégformátólFüggőAdatok->Rovatok.first()->XMLNode().NodeName(), u"KftTagokAdatai"_s);

        const IXMLNode adatlap = At(request, u"Adatlap"_s);
        // The seat address must arrive split, with the postal code apart from the rest of the
        // text.
        QCOMPARE(At(adatlap, u"TagoltCím/Irsz"_s).Text(), u"1052"_s);
        QCOMPARE(At(adatlap, u"TagoltCím/Hely"_s).Text(), u"Budapest, Fő utca 1."_s);

        const IXMLNode representative = At(request, u"ÁltalánosAdatok/KépviseletreJogosultak/Alrovat"_s);
        QCOMPARE(At(representative, u"KépviseletMódja"_s).Text(), u"önálló"_s);
        const IXMLNode person = At(representative, u"TermészetesSzemély/Személymutató"_s);
        QCOMPARE(At(person, u"AdóazonosítóJel"_s).Text(), u"8123456789"_s);
        // The tax number is a domestic one, so the element naming its country must be gone.
        QVERIFY(!At(person, u"AdóazonosítóJelOrszág"_s));
        QCOMPARE(At(person, u"Lakóhely/TagoltCím/Irsz"_s).Text(), u"1111"_s);

        const IXMLNode members = At(request, u"CégformátólFüggőAdatok/KftTagokAdatai"_s);
        QCOMPARE(members.ChildNodes().Count(), 2);
        const IXMLNode first = members.FirstChild();
        QCOMPARE(At(first, u"SzavazatiJogMértéke"_s).Text(), u"60"_s);
        QCOMPARE(At(first, u"KözösKépviselő"_s).Text(), u"igen"_s);
        // The share figures above are carried over as elements of their own, and no Üzletrész
        // element may be left in the entry.
        QVERIFY(!At(first, u"Üzletrész"_s));
        const IXMLNode firm = At(members.LastChild(), u"Cégmutató/CégAzonosító"_s);
        QCOMPARE(At(firm, u"Adószám"_s).Text(), u"12345678241"_s);
        QCOMPARE(At(firm, u"TagoltCím/Irsz"_s).Text(), u"1052"_s);

        // The person sits several levels inside the pledgor element and must still have the
        // Lakóhely wrapper and the split address, so normalising has to reach below the top level
        // of an entry.
        const IXMLNode pledgor = At(request, u"CégformátólFüggőAdatok/ÜzletrészenJelzálog/Alrovat/Zálogkötelezett"_s);
        QCOMPARE(At(pledgor, u"CégjegyzékAlrovatszám"_s).Text(), u"1"_s);
        QCOMPARE(At(pledgor, u"TermészetesSzemély/Személymutató/Lakóhely/TagoltCím/Hely"_s).Text(),
                 u"Budapest, Kő utca 2."_s);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("extract");
        QTest::addColumn<bool>("converts");
        // A Kiadmány child is not enough: the name of the root element decides whether this is an
        // extract.
        QTest::newRow("not an extract") << u"<Nyomtatvány><Kiadmány/></Nyomtatvány>"_s << false;
        QTest::newRow("no current general entry")
            << uR"X(<Cégjegyzék><Kiadmány cégjegyzékszám="0109000001"><CégformátólFüggetlenAdatok><ÁltalánosAdatok>
                   <Alrovat állapot="Törölt"/></ÁltalánosAdatok></CégformátólFüggetlenAdatok></Kiadmány></Cégjegyzék>)X"_s
            << false;
        // A valid current entry is present too, but a second current child with another element
        // name must make the conversion fail.
        QTest::newRow("current general child not an entry")
            << uR"X(<Cégjegyzék><Kiadmány cégjegyzékszám="0109000001"><CégformátólFüggetlenAdatok><ÁltalánosAdatok>
                   <Alrovat állapot="Hatályos"/><Más állapot="Hatályos"/></ÁltalánosAdatok></CégformátólFüggetlenAdatok>
                   </Kiadmány></Cégjegyzék>)X"_s
            << false;
        // A current seat entry that holds a date but no address is refused, whereas the next row,
        // with no seat section at all, converts.
        QTest::newRow("seat entry without address")
            << Extract(u"0109000001"_s,
                       uR"X(<CégSzékhelye><Alrovat állapot="Hatályos"><VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>
                           </Alrovat></CégSzékhelye>)X"_s,
                       QString())
                   .XML()
            << false;
        QTest::newRow("no seat section") << Extract(u"0109000001"_s, CurrentName, QString()).XML() << true;
    }
    void failures()
    {
        QFETCH(QString, extract);
        QFETCH(bool, converts);
        Target t;
        QCOMPARE(ConvertCompanyExtract(IXMLDocument::LoadFromXML(extract), t.Xml), converts);
        // A refused extract is reported through the return value alone, with no message to the
        // user.
        QVERIFY(FMessages.Messages().isEmpty());
        if (converts) {
            const IXMLNode adatlap = At(t.Request(), u"Adatlap"_s);
            // Without a seat section the data sheet simply has no TagoltCím; the end-to-end test
            // above expects one as the third child.
            QCOMPARE(ChildNames(adatlap), (QStringList{u"Cégjegyzékszám"_s, u"Név"_s}));
            QCOMPARE(At(adatlap, u"Név"_s).Text(), u"Minta Rt."_s);
        }
    }

    // The closed or public company limited by shares: decided by the extract's mode, by
    // the converted sections, or else by the user.
    void sharesCompanyForm_data()
    {
        QTest::addColumn<QString>("dependent");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("questions");
        // Both entries are current, and the result is the closed form although the public entry
        // stands first.
        QTest::newRow("closed by mode")
            << uR"X(<RtMűködésiMód><Alrovat állapot="Hatályos"><Nyilvános/></Alrovat><Alrovat állapot="Hatályos"><Zárt/>
                   </Alrovat></RtMűködésiMód>)X"_s
            << 0 << u"10/Z"_s << 0;
        // The closed entry is now marked as deleted and must be ignored, so the public one
        // decides. This row differs from the one above in the status of that entry.
        QTest::newRow("public by mode")
            << uR"X(<RtMűködésiMód><Alrovat állapot="Hatályos"><Nyilvános/></Alrovat><Alrovat állapot="Törölt"><Zárt/>
                   </Alrovat></RtMűködésiMód>)X"_s
            << 0 << u"10/Ny"_s << 0;
        // With no mode given, a current shareholder entry is enough to settle on the closed form
        // without asking.
        QTest::newRow("closed by shareholders")
            << uR"X(<RészvényesekAdatai><Alrovat állapot="Hatályos"><VáltozásIdőpontja>2020-01-01</VáltozásIdőpontja>
                   </Alrovat></RészvényesekAdatai>)X"_s
            << 0 << u"10/Z"_s << 0;
        // Neither a mode nor a telling section is present, so exactly one question is asked: yes
        // gives 10/Z and no gives 10/Ny.
        QTest::newRow("undecided, yes") << QString() << int(idYes) << u"10/Z"_s << 1;
        QTest::newRow("undecided, no") << QString() << int(idNo) << u"10/Ny"_s << 1;
    }
    void sharesCompanyForm()
    {
        QFETCH(QString, dependent);
        QFETCH(int, answer);
        QFETCH(QString, code);
        QFETCH(int, questions);
        // Zero marks the rows where no question is expected. No answer is queued for them, and the
        // count at the end confirms that nothing was asked.
        if (answer)
            FMessages.SetNextAnswer(answer);
        Target t;
        // The third and fourth digits of this number are 10, the code that both possible results
        // share before the slash.
        QVERIFY(ConvertCompanyExtract(Extract(u"0110000001"_s, CurrentName, dependent), t.Xml));
        QCOMPARE(t.Request().Attribute(u"Cégforma"_s), code);
        QCOMPARE(FMessages.Messages().size(), questions);
    }

private:
    // The message service is set to the address of this member, so it has to live until
    // cleanupTestCase takes it out again.
    TRecordingMessageService FMessages;
};

QTEST_GUILESS_MAIN(TestOnlineConverter)
#include "tst_OnlineConverter.moc"

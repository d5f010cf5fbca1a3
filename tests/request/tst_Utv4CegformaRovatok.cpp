/*
 * Checks which sections a request holds for each company form, in registration and in change
 * requests. A table of short text tokens gives the expected sections by form number, and the main
 * test parses it and compares element names, numbers, mandatory flags and sub-entry classes with
 * the model. The remaining tests cover section titles, the reordering of loaded XML and the
 * rejection of sections that do not belong to the form. All of them go through one helper
 * structure, which sets the document type and then builds the model part, where the sections are
 * created or loaded.
 */
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Document.h"
#include "request/Utv4CegformaRovatok.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace Qt::Literals::StringLiterals;

namespace {

// Used both for the element written into the test XML and for the name given to the model object;
// the two must agree for loaded content to be found.
const QString Name = QStringLiteral("CégformátólFüggőAdatok");

// The sections of each company form in file order, one "Element@number" per section:
// "+" in front: registration requests only, "-": change requests only; "!" behind:
// mandatory in a registration request.
const char16_t *const Expected[] = {
    u"",                                                               // 0
    u"-VállalatTípusa@1(01) -VállalatIrányításiForma@2(01)",           // 1
    u"",                                                               // 2
    u"KözkeresetiTársaságTagjai@1(03)!",                               // 3
    u"BetétiTársaságBeltagja@1(06)! BetétiTársaságKültagja@2(06)!",    // 4
    u"EgyesülésTagjai@1(07)!",                                         // 5
    u"-KözösVállalatTagjai@1(08)",                                     // 6
    u"KftTagokAdatai@1(09)! ÜzletrészenJelzálog@2(09) KftKözösTulajdonúÜzletrészTulajdonosai@3(09) "
    u"ÜzletrészenAlzálog@4(09)",                                       // 7
    u"RészvényesekAdatai@1(10) Részvényátruházás@3(10) -NévreSzólóRészvények@5(10) "
    u"ÁtváltoztathatóKötvények@6(10) JegyzésiJogotBiztosítóKötvények@7(10) ÜgyvezetésTípusa@9(10) "
    u"RészvényekSzámaNévértéke@10(10)",                                // 8
    u"BemutatóraSzólóRészvények@4(10) NévreSzólóRészvények@5(10) ÁtváltoztathatóKötvények@6(10) "
    u"JegyzésiJogotBiztosítóKötvények@7(10) -HirdetményekKözzététele@8(10) ÜgyvezetésTípusa@9(10) "
    u"RészvényekSzámaNévértéke@10(10)",                                // 9
    u"Cégtulajdonos@1(11)!",                                           // 10
    u"KülföldiVállalkozásAdatai@1(12) KülföldiVállalkozástNyilvántartóHatóság@2(12) "
    u"KülföldiVállalkozásKépviselője@3(12)",                           // 11
    u"",                                                               // 12
    u"",                                                               // 13
    u"",                                                               // 14
    u"VízgazdálkodásiTársulatTípusa@1(16) VízgazdálkodásiTársulatEllenőrzőBizottságiTagokAdatai@2(16)", // 15
    u"KülföldiVállalkozásFióktelepeAdatai@1(17) KülföldiVállalkozásFióktelepétNyilvántartóHatóság@2(17) "
    u"KülföldiVállalkozásFióktelepénekVezetőTisztségviselői@3(17) "
    u"+KülföldiVállalkozásFióktelepSportfióktelepMegjelölés@4(17)",    // 16
    u"-VégrehajtóIrodaTagjai@1(18) VégrehajtóIrodaÖnállóBíróságiVégrehajtóTagjánakAdatai@2(18)", // 17
    u"EuGazdaságiEgyesülésTagjai@1(19)! +EuGazdaságiEgyesülésElőzőSzékhelyAdatai@2(19)", // 18
    u"EuRtRészvényesekAdatai@1(20)! EuRtRészvény@3(20) EuRtÁtváltoztathatóKötvény@4(20) "
    u"EuRtJegyzésiKötvény@5(20) EuRtHirdetményekKözzététele@6(20) +EuRtElőzőSzékhelySzerintiAdatok@7(20) "
    u"EuRtÜgyvezetésTípusa@8(20) RészvényÁtruházás@10(20)",            // 19
    u"KözjegyzőiIrodaTagjai@1(21)!",                                   // 20
    u"KülföldiSzékhelyűEuGazdaságiEgyesülés@1(22) KülföldiSzékhelyűEuGazdaságiEgyesülésKépviselete@2(22)", // 21
    u"+EuSzövSzékhelyÁthelyezés@1(23) EuSzövÜgyvezetésTípusa@2(23)",   // 22
};

// Builds the form-dependent part either from nothing or from the given inner XML. If its
// constructor throws, the exception leaves this constructor too and the document, already built,
// is released; foreignSectionIsRejected relies on that.
struct Request
{
    Request(TDocumentType kind, TFirmTypeID form, const QString &inner = QString())
        : D(std::make_unique<TtvDocument>(
              IXMLDocument::LoadFromXML(inner.isEmpty() ? QStringLiteral("<R/>")
                                                        : QStringLiteral("<R><%1>%2</%1></R>").arg(Name, inner))))
    {
        // Has to come before the model part is created, because the set of sections depends on the
        // document type and is settled during construction.
        D->SetDocumentType(kind);
        int pos = 0;
        C = new TCégformátólFüggőAdatok(D->DocumentElementHandler(), Name, pos, form);
    }
    // Lists the child elements in document order. Other nodes are skipped, so the XML comment in
    // loadedSectionsGoIntoOrder does not disturb the comparison.
    QStringList ElementNames() const
    {
        QStringList names;
        for (IXMLNode n = C->XMLNode().FirstChild(); n; n = n.NextSibling())
            if (n.NodeType() == ntElement)
                names << n.LocalName();
        return names;
    }
    std::unique_ptr<TtvDocument> D;
    // A plain pointer into the model of D, usable only while the Request exists.
    TCégformátólFüggőAdatok *C = nullptr;
};

// "1(09)" -> "TAlrovat_09_01"
QString SubEntryClassName(const QString &number)
{
    // The number in brackets comes first in the class name and the one before it last, padded to
    // two digits. "10(20)" has its bracket at index 2, which gives "20" and "10" and so
    // "TAlrovat_20_10". The bracketed part must be two digits long.
    const int open = int(number.indexOf(QLatin1Char('(')));
    return QStringLiteral("TAlrovat_%1_%2").arg(number.mid(open + 1, 2), number.left(open).rightJustified(2, u'0'));
}

} // namespace

class TestUtv4CegformaRovatok final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { StartUp(); }
    void cleanupTestCase() { ShutDown(); }

    void sectionsOfEveryForm_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("kind");
        // Goes one past the highest type ID, so a number that belongs to no form is tested as
        // well.
        for (int form = 0; form <= MaxFirmTypeID + 1; ++form)
            for (TDocumentType kind : {dtRegistration, dtChange})
                QTest::addRow("%d %s", form, kind == dtRegistration ? "registration" : "change") << form << int(kind);
    }
    void sectionsOfEveryForm()
    {
        QFETCH(int, form);
        QFETCH(int, kind);
        const bool registration = kind == dtRegistration;

        struct Section
        {
            QString Element, Number;
            bool Mandatory;
        };
        QList<Section> expected;
        // A form number beyond the table expects no sections. Skipping empty parts matters for the
        // empty entries: they yield no token at all, where a single empty token would have no
        // second part to read below.
        const QString wanted = form < int(std::size(Expected)) ? QString::fromUtf16(Expected[form]) : QString();
        for (QString token : wanted.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (token.startsWith(u'+') || token.startsWith(u'-')) {
                const bool onlyRegistration = token.startsWith(u'+');
                token.remove(0, 1);
                // "-KözösVállalatTagjai@1(08)" gives onlyRegistration false: in a registration
                // that differs from true and the token is skipped, in a change request the two
                // agree and it stays.
                if (onlyRegistration != registration)
                    continue;
            }
            const bool mandatory = token.endsWith(u'!');
            // The mark has to go before the split, or it would remain at the end of the number, as
            // in "1(03)!".
            if (mandatory)
                token.chop(1);
            const QStringList parts = token.split(u'@');
            // The mandatory mark has no effect in a change request, where the section is expected
            // to be optional.
            expected.append({parts[0], parts[1], mandatory && registration});
        }

        Request r{TDocumentType(kind), TFirmTypeID(form)};
        QStringList names;
        for (const Section &s : expected)
            names << s.Element;
        QCOMPARE(r.ElementNames(), names);
        // The size is compared before the loop because a failed comparison ends the test, which
        // keeps the at(i) calls below within range.
        QCOMPARE(r.C->Rovatok.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            TRovat *rovat = r.C->Rovatok.at(i);
            const Section &s = expected.at(i);
            QCOMPARE(rovat->XMLNode().LocalName(), s.Element);
            QCOMPARE(rovat->XMLNode().Attribute(QStringLiteral("rovat")), s.Number);
            // Only asks that a title exists; the exact wording is compared for selected sections
            // in titles().
            QVERIFY(!rovat->XMLNode().Attribute(QStringLiteral("fejléc")).isEmpty());
            QCOMPARE(rovat->Mandatory(), s.Mandatory);
            QVERIFY(rovat->AlrovatClass());
            QCOMPARE(QString::fromLatin1(rovat->AlrovatClass()->Name), SubEntryClassName(s.Number));
            // A section that was not loaded from XML still starts with one sub-entry.
            QCOMPARE(rovat->Alrovatok().size(), 1);
        }

        // The named sections point to their own section and stay unset for other forms.
        const std::pair<const char16_t *, TRovat *> named[] = {
            {u"KözkeresetiTársaságTagjai", r.C->KözkeresetiTársaságTagjai},
            {u"BetétiTársaságBeltagja", r.C->BetétiTársaságBeltagja},
            {u"BetétiTársaságKültagja", r.C->BetétiTársaságKültagja},
            {u"Cégtulajdonos", r.C->Cégtulajdonos},
        };
        for (const auto &[element, field] : named) {
            // Form 4 finds the Beltagja section at index 0 and the Kültagja section at 1. The
            // other two names are not in its list, so indexOf gives -1 and their fields must be
            // null.
            const qsizetype i = names.indexOf(QString::fromUtf16(element));
            QCOMPARE(field, i < 0 ? nullptr : r.C->Rovatok.at(i));
        }
    }

    void titles_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("title");
        QTest::newRow("1(03)") << 3 << int(dtRegistration) << u"KözkeresetiTársaságTagjai"_s << u"A tag(ok) adatai"_s;
        QTest::newRow("1(11)") << 10 << int(dtChange) << u"Cégtulajdonos"_s << u"Az egyéni cég tagjának adatai"_s;
        QTest::newRow("2(12)") << 11 << int(dtChange) << u"KülföldiVállalkozástNyilvántartóHatóság"_s
                               << u"A külföldi vállalkozás cégjegyzékét (nyilvántartását) vezető bíróság illetve "
                                  u"hatóság adatai"_s;
        QTest::newRow("4(17)") << 16 << int(dtRegistration)
                               << u"KülföldiVállalkozásFióktelepSportfióktelepMegjelölés"_s
                               << u"Sportfióktelep megjelölés"_s;
        QTest::newRow("10(20)") << 19 << int(dtChange) << u"RészvényÁtruházás"_s
                                << u"A részvény átruházását az alapszabály korlátozza"_s;
    }
    void titles()
    {
        QFETCH(int, form);
        QFETCH(int, kind);
        QFETCH(QString, element);
        QFETCH(QString, title);
        Request r{TDocumentType(kind), TFirmTypeID(form)};
        const IXMLNode section = FindChildElement(r.C->XMLNode(), element);
        // Stops here if the section was not created, so that a wrong element name is not reported
        // as a wrong title.
        QVERIFY(section);
        QCOMPARE(section.Attribute(QStringLiteral("fejléc")), title);
    }

    void loadedSectionsGoIntoOrder()
    {
        // Two of the four sections of form 7 are given, in the wrong order and with a comment
        // between them. The model has to move them into place and create the two that are lacking.
        Request r(dtChange, 7,
                  u"<ÜzletrészenAlzálog/><!-- megjegyzés --><KftTagokAdatai rovat=\"1(09)\"><Alrovat sorszám=\"4\"/>"
                  u"</KftTagokAdatai>"_s);
        QCOMPARE(r.ElementNames(), (QStringList{u"KftTagokAdatai"_s, u"ÜzletrészenJelzálog"_s,
                                                u"KftKözösTulajdonúÜzletrészTulajdonosai"_s,
                                                u"ÜzletrészenAlzálog"_s}));
        // The number 4 shows that the loaded sub-entry was kept and not replaced by a new one.
        QCOMPARE(r.C->Rovatok.first()->Alrovatok().first()->Sorszám()->XMLNode().Text(), u"4"_s);
    }

    void foreignSectionIsRejected_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<bool>("rejected");
        // This row and the next load the same XML into the same form, so the document type alone
        // decides whether it is accepted.
        QTest::newRow("change-only in registration")
            << 8 << int(dtRegistration) << u"<NévreSzólóRészvények/>"_s << true;
        QTest::newRow("change-only in change") << 8 << int(dtChange) << u"<NévreSzólóRészvények/>"_s << false;
        QTest::newRow("registration-only in change")
            << 22 << int(dtChange) << u"<EuSzövSzékhelyÁthelyezés/>"_s << true;
        QTest::newRow("form without sections") << 2 << int(dtRegistration) << u"<KftTagokAdatai/>"_s << true;
        // Form 19 has a section of its own whose name differs from this one only in the capital Á,
        // so the row also shows that element names are matched by exact case.
        QTest::newRow("another form's section") << 19 << int(dtChange) << u"<Részvényátruházás/>"_s << true;
    }
    void foreignSectionIsRejected()
    {
        QFETCH(int, form);
        QFETCH(int, kind);
        QFETCH(QString, inner);
        QFETCH(bool, rejected);
        // Needed because rows that expect acceptance must fail on an exception, and rows that
        // expect rejection must fail when none is thrown.
        bool raised = false;
        try {
            Request r{TDocumentType(kind), TFirmTypeID(form), inner};
        } catch (const EInvalidXMLElement &e) {
            // Set before the message is checked. Only this exception type is caught, so a
            // different one would not pass as a rejection.
            raised = true;
            QVERIFY(e.Message().startsWith(u"Hibás XML elem"_s));
        }
        QCOMPARE(raised, rejected);
    }
};

// Needs no GUI, and the moc output has to be included here because the Q_OBJECT class lives in
// this source file.
QTEST_GUILESS_MAIN(TestUtv4CegformaRovatok)
#include "tst_Utv4CegformaRovatok.moc"

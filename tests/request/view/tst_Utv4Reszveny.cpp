/*
 * Checks how a share count and a nominal value are multiplied, and how the share stripe writes the
 * product in words into the request. Readings calls ShareTotal on its own. The other tests make a
 * request, bind a panel to a handler found in it, and compare controls with element texts. TShares
 * holds what one such test needs, and its Bind must run before the stripe is used. Texts set in
 * the elements before Bind act as stored data, while texts typed after it act as the user's
 * changes.
 */
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatokEgyeb.h"
#include "request/view/Utv4CegfFamily.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "request/view/Utv4Reszveny.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Searches depth first in document order, so a match inside an earlier sibling wins over a later
// sibling. Node itself is not tested, and the result is null when nothing below it has a handler
// of type T.
template<class T>
T *FindHandler(TtvNodeHandler *Root, const IXMLNode &Node)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (auto *h = dynamic_cast<T *>(Root->GetHandler(c)))
            return h;
        if (T *h = FindHandler<T>(Root, c))
            return h;
    }
    return nullptr;
}

// The marker keeps a missing handler apart from an element that is there but empty.
QString Text(TtvNodeHandler *Sub, const QString &Path)
{
    TtvNodeHandler *h = HandlerAt(Sub, Path);
    return h ? h->XMLNode().Text() : u"<none>"_s;
}

void SetText(TtvNodeHandler *Sub, const QString &Path, const QString &Value)
{
    HandlerAt(Sub, Path)->XMLNode().SetText(Value);
}

// Clears by select-all and Delete with real key presses, so the control sees the same changes as
// from a user; an empty Text leaves it cleared.
void Retype(QWidget *Edit, const QString &Text)
{
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Edit, Qt::Key_Delete);
    if (!Text.isEmpty())
        TypeText(Edit, Text);
}

// The registered shares of a closed company's change request, on their panel.
struct TShares
{
    // Declared before Panel because members are destroyed in reverse order: the panel bound to the
    // request's handlers goes first, the request after it.
    std::unique_ptr<TRequestFile> File;
    TAlrovat_10_05 *Alrovat = nullptr;
    std::unique_ptr<TtvCegf10z_5> Panel;
    TtvReszveny *Stripe = nullptr;

    // The handler is set before the controls are assigned to its elements. Activation is only
    // asked for here, so a test that types must still wait for the active window.
    void Bind()
    {
        Panel = std::make_unique<TtvCegf10z_5>();
        Panel->SetNodeHandler(Alrovat);
        Panel->AssignControls();
        Stripe = Panel->Control<TtvReszveny>("tvReszveny1");
        Panel->show();
        Panel->activateWindow();
    }
};

TShares Shares()
{
    TShares s;
    s.File = NewRequest(dtChange, 8);
    s.Alrovat = FindHandler<TAlrovat_10_05>(s.File->Request, s.File->Request->XMLNode());
    return s;
}

} // namespace

class TestUtv4Reszveny final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
    }
    void init() { StartUpRequest(); }
    void cleanupTestCase()
    {
        ShutDownCodeLists();
        ShutDown();
    }

    void Readings_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("nominal");
        QTest::addColumn<qint64>("total"); // -1: nothing to read
        QTest::newRow("plain") << u"10"_s << u"1000"_s << qint64(10000);
        // The part after the decimal comma does not count: 1000,50 is read as 1000, and 10 × 1000
        // gives 10000.
        QTest::newRow("decimal part") << u"10"_s << u"1000,50"_s << qint64(10000);
        QTest::newRow("blanks and sign") << u"  +3"_s << u"7"_s << qint64(21);
        QTest::newRow("no digits") << u"abc"_s << u"1000"_s << qint64(0);
        QTest::newRow("empty") << QString() << u"1000"_s << qint64(0);
        // The product is 10^20, above the 64-bit limit of about 9.22 × 10^18, although each factor
        // fits. In the next row the count itself is already too large.
        QTest::newRow("product overflows") << u"10000000000"_s << u"10000000000"_s << qint64(-1);
        QTest::newRow("reading overflows") << u"99999999999999999999"_s << u"1"_s << qint64(-1);
        QTest::newRow("largest") << u"9223372036854775807"_s << u"1"_s << qint64(9223372036854775807LL);
        QTest::newRow("negative product") << u"-2"_s << u"5"_s << qint64(-10);
        // The lowest 64-bit value has no positive counterpart: the product would be
        // 9223372036854775808, one more than the largest value tested above.
        QTest::newRow("smallest times minus one") << u"-9223372036854775808"_s << u"-1"_s << qint64(-1);
    }
    void Readings()
    {
        QFETCH(QString, count);
        QFETCH(QString, nominal);
        QFETCH(qint64, total);
        const std::optional<qint64> product = ShareTotal(count, nominal);
        // Since -1 stands for "no value", no row may have a real product of -1. The -999 makes an
        // unexpectedly empty result fail the comparison with a readable number.
        if (total == -1)
            QVERIFY(!product.has_value());
        else
            QCOMPARE(product.value_or(-999), total);
    }

    void TotalInWords()
    {
        TShares s = Shares();
        QVERIFY(s.Alrovat);
        s.Bind();
        QVERIFY(QTest::qWaitForWindowActive(s.Panel.get()));
        TypeText(s.Stripe->tvNumEdit1, u"10"_s);
        TypeText(s.Stripe->tvNumEdit2, u"1000"_s);
        TypeText(s.Stripe->tvEdit1, u"huf"_s);
        QCOMPARE(s.Stripe->tvEdit1->text(), u"HUF"_s);
        QCOMPARE(s.Stripe->tvMemo1->toPlainText(), u"tízezer HUF"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Szövegesen"_s), u"tízezer HUF"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Darab"_s), u"10"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Pénznem"_s), u"HUF"_s);

        // The currency typed last changes the end of the words.
        Retype(s.Stripe->tvEdit1, u"EUR"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Szövegesen"_s), u"tízezer EUR"_s);

        // Words typed over by hand stay until the next change.
        Retype(s.Stripe->tvMemo1, u"kézzel"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Szövegesen"_s), u"kézzel"_s);
        // Any change of a number rewrites the words, even when the total stays 10 × 1000. The
        // element stores the nominal value with a decimal point in place of the typed comma.
        Retype(s.Stripe->tvNumEdit2, u"1000,50"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Szövegesen"_s), u"tízezer EUR"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Névérték"_s), u"1000.50"_s);
    }

    void NothingToWrite_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("nominal");
        QTest::newRow("count 0") << u"0"_s << u"1000"_s;
        QTest::newRow("nominal 0") << u"10"_s << u"0"_s;
        QTest::newRow("count empty") << QString() << u"1000"_s;
        QTest::newRow("product overflows") << u"10000000000"_s << u"10000000000"_s;
        QTest::newRow("twenty nines") << u"99999999999999999999"_s << u"1000"_s;
    }
    // A total of 0 and a total that cannot be worked out are treated alike here: the words already
    // in the memo and its element stay.
    void NothingToWrite()
    {
        QFETCH(QString, count);
        QFETCH(QString, nominal);
        TShares s = Shares();
        s.Bind();
        QVERIFY(QTest::qWaitForWindowActive(s.Panel.get()));
        TypeText(s.Stripe->tvMemo1, u"előző"_s);
        // Each value arrives in one change (as pasted), so that no shorter reading of it
        // passes through the words on the way.
        TypeText(s.Stripe->tvEdit1, u"HUF"_s);
        s.Stripe->tvNumEdit1->SetText(count);
        s.Stripe->tvNumEdit2->SetText(nominal);
        QCOMPARE(s.Stripe->tvMemo1->toPlainText(), u"előző"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Szövegesen"_s), u"előző"_s);
    }

    // The stored words end in "forint", while the stripe would write "HUF" for the same values, so
    // a rewrite during binding would show up.
    void OpeningKeepsStoredWords()
    {
        TShares s = Shares();
        SetText(s.Alrovat, u"Részvény/Darab"_s, u"10"_s);
        SetText(s.Alrovat, u"Részvény/Névérték"_s, u"1000"_s);
        SetText(s.Alrovat, u"Részvény/Pénznem"_s, u"HUF"_s);
        SetText(s.Alrovat, u"Részvény/Szövegesen"_s, u"tízezer forint"_s);
        s.Bind();
        QCOMPARE(s.Stripe->tvNumEdit1->text(), u"10"_s);
        QCOMPARE(s.Stripe->tvMemo1->toPlainText(), u"tízezer forint"_s);
        QCOMPARE(Text(s.Alrovat, u"Részvény/Szövegesen"_s), u"tízezer forint"_s);
    }

    void ShareClassBindsTheSameElement()
    {
        auto file = NewRequest(dtRegistration, 8);
        auto *sub = FindHandler<TAlrovat_10_10>(file->Request, file->Request->XMLNode());
        QVERIFY(sub);
        SetText(sub, u"RészvényAdatok/Szövegesen"_s, u"tárolt"_s);
        TtvCegf10z_10 panel;
        panel.SetNodeHandler(sub);
        panel.AssignControls();
        auto *x = panel.Control<TtvReszvenyX>("tvReszvenyX1");
        QVERIFY(x);
        // The inner share stripe is bound to the same element as the controls around it, so Darab
        // sits beside Részvényfajta and not one level deeper.
        QCOMPARE(x->tvReszveny1->NodeHandler(), HandlerAt(sub, u"RészvényAdatok"_s));
        QCOMPARE(x->tvReszveny1->tvMemo1->toPlainText(), u"tárolt"_s);
        const std::pair<const char *, QWidget *> rows[] = {
            {"Részvényfajta", x->tvEdit1}, {"Részvényosztály", x->tvEdit2}, {"Sorozatszám", x->tvEdit3},
            {"Név", x->tvEdit4},           {"Darab", x->tvReszveny1->tvNumEdit1},
        };
        for (const auto &[element, control] : rows)
            QCOMPARE(HandlerAt(sub, u"RészvényAdatok/"_s + QString::fromUtf8(element))->XMLInputControl(),
                     dynamic_cast<ItvXMLInputControl *>(control));
        QCOMPARE(x->tvEdit2->maxLength(), 254);
    }
};

QTEST_MAIN(TestUtv4Reszveny)
#include "tst_Utv4Reszveny.moc"

/*
 * Checks that the boxes on the tax pages write the right codes into the VAT declaration of a
 * registration request, and that the layout of the large page holds. A binding test makes a
 * request, takes its data sheet, gives it to a page and assigns the controls, then changes boxes
 * and reads the element texts. Messages raised on the way land in the shared FMessages, which is
 * emptied before each test so that they can be counted.
 */
#include "RequestFiles.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4Request.h"
#include "request/Utv4VAT.h"
#include "request/view/Utv4TaxPages.h"

#include <QLabel>
#include <QTest>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The cast is unchecked, so the file must be a registration request; its component has another
// type otherwise.
TAdatlapBejegyzés *DataSheet(TRequestFile &File)
{
    return static_cast<TCégbejegyzésiKérelem *>(File.Request->GetComponent())->Adatlap;
}

// Mouse clicks are sent only after the window is active; the result is false if that does not
// happen within Qt's waiting time.
bool ShowActive(QWidget &Window)
{
    Window.resize(700, 200);
    Window.show();
    Window.activateWindow();
    return QTest::qWaitForWindowActive(&Window);
}

} // namespace

class TestUtv4TaxPages final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
        SetMessageService(&FMessages);
    }
    // Qt Test runs this before each data row as well, so the message count in
    // KivaBoxFollowsCompanyForm starts from 0 for both forms.
    void init()
    {
        StartUpRequest();
        FMessages.Clear();
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        ShutDownCodeLists();
        ShutDown();
    }

    void KivaBoxFollowsCompanyForm_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("fillable");
        QTest::newRow("limited partnership") << 4 << true;
        QTest::newRow("public company") << 9 << false;
    }
    // The click is the same for both forms. Form 4 takes the tick and writes X; form 9 refuses it,
    // leaves the element empty and raises exactly one message.
    void KivaBoxFollowsCompanyForm()
    {
        QFETCH(int, form);
        QFETCH(bool, fillable);
        auto file = NewRequest(dtRegistration, TFirmTypeID(form));
        TAdatlapBejegyzés *sheet = DataSheet(*file);
        QVERIFY(sheet);
        // The host is declared after the file and owns the page, so both widgets are destroyed
        // while the request still exists.
        QWidget host;
        TtvAdatlap8C &page = *new TtvAdatlap8C(&host);
        page.SetNodeHandler(sheet);
        page.AssignControls();
        // The page finds the company form through the data sheet it was given; nothing else passes
        // the form to it.
        QCOMPARE(int(page.FirmTypeID()), form);
        page.show();
        QVERIFY(ShowActive(host));
        QTest::mouseClick(page.tvCheckBox1, Qt::LeftButton);
        if (fillable) {
            QVERIFY(page.tvCheckBox1->Checked());
            QCOMPARE(sheet->ÁFANyilatkozat->i_pont->XMLNode().Text(), u"X"_s);
            QVERIFY(FMessages.Messages().isEmpty());
        } else {
            QVERIFY(!page.tvCheckBox1->Checked());
            QCOMPARE(sheet->ÁFANyilatkozat->i_pont->XMLNode().Text(), QString());
            QCOMPARE(FMessages.Messages().size(), 1);
            QCOMPARE(FMessages.Messages().at(0).Text, u"Ez az elem ennél a cégformánál nem kitölthető."_s);
        }
        page.UnassignControls();
    }

    // A form that may not choose it still lets a tick the file holds be taken away, but
    // not be put back.
    void KivaBoxUnticksWhereNotFillable()
    {
        auto file = NewRequest(dtRegistration, TFirmTypeID(9));
        TAdatlapBejegyzés *sheet = DataSheet(*file);
        QVERIFY(sheet);
        // Set before the page is bound, so the tick comes from the stored data and not from a
        // click, which form 9 would refuse.
        sheet->ÁFANyilatkozat->i_pont->SetLeafText(u"X"_s);
        QWidget host;
        TtvAdatlap8C &page = *new TtvAdatlap8C(&host);
        page.SetNodeHandler(sheet);
        page.AssignControls();
        page.show();
        QVERIFY(ShowActive(host));
        QVERIFY(page.tvCheckBox1->Checked());
        QTest::mouseClick(page.tvCheckBox1, Qt::LeftButton);
        QVERIFY(!page.tvCheckBox1->Checked());
        QCOMPARE(sheet->ÁFANyilatkozat->i_pont->XMLNode().Text(), QString());
        // The second click meets the refusal: box and element stay empty. Only the last message is
        // compared, so the test does not settle whether the unticking raised one too.
        QTest::mouseClick(page.tvCheckBox1, Qt::LeftButton);
        QVERIFY(!page.tvCheckBox1->Checked());
        QCOMPARE(sheet->ÁFANyilatkozat->i_pont->XMLNode().Text(), QString());
        QCOMPARE(FMessages.Messages().last().Text, u"Ez az elem ennél a cégformánál nem kitölthető."_s);
        page.UnassignControls();
    }

    void ForeignCurrencyBoxes()
    {
        auto file = NewRequest(dtRegistration, TFirmTypeID(4));
        TAdatlapBejegyzés *sheet = DataSheet(*file);
        QWidget host;
        TtvAdatlap8T &page = *new TtvAdatlap8T(&host);
        page.SetNodeHandler(sheet);
        page.AssignControls();
        page.show();
        QVERIFY(ShowActive(host));
        auto *usd = page.findChild<TtvCheckBox *>(u"tvCheckBox2"_s);
        auto *eur = page.findChild<TtvCheckBox *>(u"tvCheckBox3"_s);
        QCOMPARE(usd->x(), 37);
        QTest::mouseClick(usd, Qt::LeftButton);
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_1->XMLNode().Text(), u"X"_s);
        // Still empty after the first click, which shows that the two currencies are separate
        // boxes and not a choice of one.
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_2->XMLNode().Text(), QString());
        QTest::mouseClick(eur, Qt::LeftButton);
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_2->XMLNode().Text(), u"X"_s);
        page.UnassignControls();
        // After unbinding, the element must no longer point to the control, since the page is
        // destroyed before the request.
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_1->XMLInputControl(), nullptr);
    }

    void VatPageLayout()
    {
        TtvAdatlap8 page;
        QCOMPARE(page.width(), 680);
        QVERIFY(page.height() >= 2069);
        // Direct children only, so boxes nested in another child of the page would not add to the
        // 33.
        const QList<TtvCheckBox *> boxes = page.findChildren<TtvCheckBox *>(Qt::FindDirectChildrenOnly);
        QCOMPARE(boxes.size(), 33);
        QList<int> bullets;
        for (QLabel *l : page.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
            if (l->text() == u"–"_s) {
                QCOMPARE(l->x(), 26);
                bullets << l->y();
            }
        // Each box stands at x 37 with a dash label 2 pixels below its top: a box at y 100 needs a
        // dash at y 102. The exception is tvCheckBox21, which stands in the dash column itself and
        // must have no dash.
        for (TtvCheckBox *box : boxes) {
            QVERIFY(box->geometry().bottom() < page.height());
            if (box->objectName() == u"tvCheckBox21"_s) {
                QCOMPARE(box->x(), 26);
                QVERIFY(!bullets.contains(box->y() + 2));
            } else {
                QCOMPARE(box->x(), 37);
                QVERIFY2(bullets.contains(box->y() + 2), qPrintable(box->objectName()));
            }
        }
        QCOMPARE(page.tvRadioButtonGroup1->ButtonNames(), u"tvCheckBox1, tvCheckBox32, tvCheckBox21"_s);
    }

    void VatBoxWritesItsCode()
    {
        auto file = NewRequest(dtRegistration, TFirmTypeID(4));
        TAdatlapBejegyzés *sheet = DataSheet(*file);
        QWidget host;
        auto *page = new TtvAdatlap8(&host);
        page->SetNodeHandler(sheet);
        page->AssignControls();
        QCOMPARE(page->ÁFANyilatkozat(), sheet->ÁFANyilatkozat);
        QCOMPARE(page->SectionNodeHandler(), sheet->ÁFANyilatkozat);
        auto *box = page->findChild<TtvCheckBox *>(u"tvCheckBox17"_s);
        // Toggle needs no shown or active window. This box writes its own code, 2, where the boxes
        // of the other two pages write X.
        box->Toggle();
        QCOMPARE(sheet->ÁFANyilatkozat->c_pont_2->XMLNode().Text(), u"2"_s);
        box->Toggle();
        QCOMPARE(sheet->ÁFANyilatkozat->c_pont_2->XMLNode().Text(), box->TxtUnchecked());
        page->UnassignControls();
        QCOMPARE(sheet->ÁFANyilatkozat->c_pont_2->XMLInputControl(), nullptr);
        // a_pont is written by a group of boxes and not by a single one, so its release is checked
        // as well.
        QCOMPARE(sheet->ÁFANyilatkozat->a_pont->XMLInputControl(), nullptr);
    }

    void VatChoiceOfPointB()
    {
        auto file = NewRequest(dtRegistration, TFirmTypeID(4));
        TAdatlapBejegyzés *sheet = DataSheet(*file);
        QWidget host;
        auto *page = new TtvAdatlap8(&host);
        page->SetNodeHandler(sheet);
        page->AssignControls();
        auto *second = page->findChild<TtvCheckBox *>(u"tvCheckBox32"_s);
        auto *first = page->findChild<TtvCheckBox *>(u"tvCheckBox1"_s);
        // Both boxes write to a_pont, so ticking the first replaces 2 with 1 and unticks the
        // second. Unticking the first then leaves the group's unchecked text and does not bring
        // the 2 back.
        second->SetChecked(true);
        QCOMPARE(sheet->ÁFANyilatkozat->a_pont->XMLNode().Text(), u"2"_s);
        first->SetChecked(true);
        QVERIFY(!second->Checked());
        QCOMPARE(sheet->ÁFANyilatkozat->a_pont->XMLNode().Text(), u"1"_s);
        first->SetChecked(false);
        QCOMPARE(sheet->ÁFANyilatkozat->a_pont->XMLNode().Text(), page->tvRadioButtonGroup1->TxtUnchecked());
    }

private:
    // The message service keeps a pointer to this object, so cleanupTestCase sets the service to
    // null before the object is destroyed.
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4TaxPages)
#include "tst_Utv4TaxPages.moc"

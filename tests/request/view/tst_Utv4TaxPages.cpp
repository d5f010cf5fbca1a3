#include "RequestFiles.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "request/RequestStartup.h"
#include "request/Utv4DataSheet.h"
#include "request/Utv4Request.h"
#include "request/Utv4VAT.h"
#include "request/view/Utv4TaxPages.h"

#include <QTest>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

TAdatlapBejegyzés *DataSheet(TRequestFile &File)
{
    return static_cast<TCégbejegyzésiKérelem *>(File.Request->GetComponent())->Adatlap;
}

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
    void KivaBoxFollowsCompanyForm()
    {
        QFETCH(int, form);
        QFETCH(bool, fillable);
        auto file = NewRequest(dtRegistration, TFirmTypeID(form));
        TAdatlapBejegyzés *sheet = DataSheet(*file);
        QVERIFY(sheet);
        QWidget host;
        TtvAdatlap8C &page = *new TtvAdatlap8C(&host);
        page.SetNodeHandler(sheet);
        page.AssignControls();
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
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_2->XMLNode().Text(), QString());
        QTest::mouseClick(eur, Qt::LeftButton);
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_2->XMLNode().Text(), u"X"_s);
        page.UnassignControls();
        QCOMPARE(sheet->ÁFANyilatkozat->m_pont_1->XMLInputControl(), nullptr);
    }

private:
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4TaxPages)
#include "tst_Utv4TaxPages.moc"

// The panel registry: every class the nine types' chapter tables name is a real panel of
// that name, and a name nobody registered is refused.

#include "FoundingTestFiles.h"
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "founding/view/ULOChapterTables.h"
#include "founding/view/ULOPanelRegistry.h"
#include "platform/rtl/Exception.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::founding::view;
using namespace Qt::StringLiterals;

namespace {

// The name of a stripe's own class.
QString ClassNameOf(const TtvStripe &Stripe)
{
    return QString::fromLatin1(Stripe.ClassType()->Name);
}

} // namespace

class TestULOPanelRegistry final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::StartUpFoundingTest();
        StartUpEditor();
    }
    void cleanupTestCase()
    {
        ShutDownEditor();
        test::ShutDownFoundingTest();
    }

    // The opening stripe and every chapter of every type get the panel class of their name.
    void chapterTablesNameOnlyRealPanels()
    {
        QStringList faults;
        int chapters = 0;
        for (const TLOLayout &layout : LOLayouts()) {
            QStringList names{QString::fromLatin1(layout.OpeningStripe)};
            for (const TLOChapterRow &row : layout.Chapters)
                names.append(QString::fromLatin1(row.PanelClass));
            for (const QString &name : names) {
                ++chapters;
                if (!LOPanelClass(name)) {
                    faults.append(name + u": not registered"_s);
                    continue;
                }
                const std::unique_ptr<TtvStripe> stripe(CreateLOPanel(name));
                if (ClassNameOf(*stripe) != name)
                    faults.append(name + u": made as "_s + ClassNameOf(*stripe));
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QCOMPARE(int(LOLayouts().size()), 9);
        QVERIFY(chapters > 9 * 10);
    }

    // Every registered name makes a stripe of the class of that name, so a panel embedded by
    // name is the panel it names.
    void everyRegistrationIsItsOwnClass()
    {
        QStringList faults;
        for (const auto &[name, stripeClass] : BuiltLOPanelClasses()) {
            const QString n = QString::fromLatin1(name);
            if (LOPanelClass(n) != stripeClass)
                faults.append(n + u": registered twice"_s);
            const std::unique_ptr<TtvStripe> stripe(stripeClass->Create(nullptr));
            if (ClassNameOf(*stripe) != n)
                faults.append(n + u": made as "_s + ClassNameOf(*stripe));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A name nobody registered is a fault of the program, not a panel.
    void anUnknownNameIsRefused()
    {
        QVERIFY(!LOPanelClass(u"TtvLONincsIlyenPanel"_s));
        QVERIFY_THROWS_EXCEPTION(tv::Exception, CreateLOPanel(u"TtvLONincsIlyenPanel"_s));
        {
            const TLOPanelClassOverride another(u"TtvLONincsIlyenPanel"_s, LOPanelClass(u"TtvLOCommonKelt"_s));
            const std::unique_ptr<TtvStripe> stripe(CreateLOPanel(u"TtvLONincsIlyenPanel"_s));
            QCOMPARE(ClassNameOf(*stripe), u"TtvLOCommonKelt"_s);
        }
        QVERIFY(!LOPanelClass(u"TtvLONincsIlyenPanel"_s));
    }
};

QTEST_MAIN(TestULOPanelRegistry)
#include "tst_ULOPanelRegistry.moc"

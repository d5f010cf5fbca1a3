/*
 * Checks the table of section panels against the panels built from it. One test compares the table
 * with the panel classes; the other takes a row and a kind of request, has Bind create the request
 * and a panel on the section's first sub-entry, and compares the result with the row. The kind and
 * the row's Reg value decide which standard controls must exist and where they sit. The init slots
 * do the start-up that comes before any panel is built.
 */
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4XMLLabel.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/view/UPanelClasses.h"
#include "request/view/Utv4CegfFamily.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Searches depth first for an element of the given name whose handler is a TRovat. A node with the
// right name but another handler does not end the search: its children come next, then its
// siblings. Returns null when nothing fits.
TRovat *FindSection(TtvNodeHandler *Root, const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (c.NodeName() == Name)
            if (auto *r = dynamic_cast<TRovat *>(Root->GetHandler(c)))
                return r;
        if (TRovat *r = FindSection(Root, c, Name))
            return r;
    }
    return nullptr;
}

bool Listed(const TCegfFamilyRow &Row, TDocumentType Kind)
{
    switch (Row.ListedIn) {
    case TCegfListed::Both: return true;
    case TCegfListed::Registration: return Kind == dtRegistration;
    case TCegfListed::Change: return Kind == dtChange;
    }
    return false;
}

// Members are destroyed in reverse order, so Panel goes before File, whose request holds the
// sub-entry the panel is bound to. Keep File first.
struct TPanelFixture
{
    std::unique_ptr<TRequestFile> File;
    TAlrovat *Alrovat = nullptr;
    std::unique_ptr<TtvCegfSection> Panel;
};

// A new request of the row's company form with the panel bound to the section's first
// sub-entry.
TPanelFixture Bind(const TCegfFamilyRow &Row, TDocumentType Kind)
{
    TPanelFixture f;
    f.File = NewRequest(Kind, TFirmTypeID(Row.FirmTypeID));
    TRovat *section = FindSection(f.File->Request, f.File->Request->XMLNode(), QString::fromUtf8(Row.SectionElement));
    // Without the section or a sub-entry the fixture goes back with File set but Alrovat and Panel
    // null, so a caller must test Alrovat before it touches Panel.
    if (!section || section->Alrovatok().isEmpty())
        return f;
    f.Alrovat = section->Alrovatok().first();
    TtvStripe *stripe = view::PanelClass(QString::fromLatin1(Row.ClassName))->Create(nullptr);
    f.Panel.reset(qobject_cast<TtvCegfSection *>(stripe));
    f.Panel->SetNodeHandler(f.Alrovat);
    f.Panel->AssignControls();
    return f;
}

bool HasNoStandardControls(const QString &Name)
{
    return Name == u"TtvCegf17_4"_s || Name == u"TtvCegf19_2"_s || Name == u"TtvCegf20_7"_s ||
           Name == u"TtvCegf23_1"_s;
}

} // namespace

class TestUtv4CegfFamily final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests, and init before each test and each data row.
    // cleanupTestCase shuts down in the reverse order of the start-up.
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

    void TableHasTheFiftyThreeClasses()
    {
        QCOMPARE(CegfFamily().size(), size_t(53));
        QCOMPARE(CegfPanelClasses().size(), size_t(53));
        for (const TCegfFamilyRow &row : CegfFamily()) {
            const QString name = QString::fromLatin1(row.ClassName);
            TtvStripeClass cls = view::PanelClass(name);
            QVERIFY2(!view::IsStandInClass(cls), row.ClassName);
            QCOMPARE(QString::fromLatin1(cls->Name), name);
            QVERIFY2(CegfSubEntryOps(row.SubEntryClass), row.SubEntryClass);
            // Every class is its own: a frame of one is no frame of another.
            std::unique_ptr<TtvStripe> frame(cls->Create(nullptr));
            QCOMPARE(frame->ClassType(), cls);
            for (const auto &[other, otherClass] : CegfPanelClasses())
                if (otherClass != cls)
                    QVERIFY2(!otherClass->IsInstance(frame.get()), other);
        }
    }

    // The row column is an index into CegfFamily(), so i grows once per table row even when
    // neither kind is added for it; Shapes looks the row up again by that index.
    void Shapes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("kind");
        int i = 0;
        for (const TCegfFamilyRow &row : CegfFamily()) {
            for (TDocumentType kind : {dtRegistration, dtChange})
                // The New menu offers no registration for the state enterprise, whose
                // model then has no sections of its own.
                if (Listed(row, kind) && !(row.FirmTypeID == 1 && kind == dtRegistration))
                    QTest::addRow("%s %s", row.ClassName, kind == dtRegistration ? "reg" : "chg") << i << int(kind);
            ++i;
        }
    }
    void Shapes()
    {
        QFETCH(int, row);
        QFETCH(int, kind);
        const TCegfFamilyRow &family = CegfFamily()[size_t(row)];
        const QString name = QString::fromLatin1(family.ClassName);
        TPanelFixture f = Bind(family, TDocumentType(kind));
        // The public company is not offered in a registration; its model lacks section 8 there.
        if (!f.Alrovat && kind == dtRegistration && family.FirmTypeID == 9)
            QSKIP("the model has no such section in a registration");
        QVERIFY2(f.Alrovat, "no sub-entry");
        QVERIFY(CegfSubEntryOps(family.SubEntryClass)->IsInstance(f.Alrovat));
        TtvCegfSection &p = *f.Panel;
        QCOMPARE(p.objectName(), name);
        QCOMPARE(p.tvLabel1->text(), QString::fromLatin1(family.Number));
        if (name != u"TtvCegf11_1"_s)
            QCOMPARE(p.tvLabel2->text(), QString::fromUtf8(family.Title));
        QCOMPARE(p.Unassignable(), family.Pooled);
        // Exactly one of these two exists in a panel: tvXMLLabel1 in a registration, tvNumEdit1 in
        // a change request.
        QCOMPARE(p.tvXMLLabel1.isNull(), kind == dtChange);
        QCOMPARE(p.tvNumEdit1.isNull(), kind == dtRegistration);

        // The standard controls and their names.
        const bool none = HasNoStandardControls(name);
        const bool continueOnly = name == u"TtvCegf22_2b"_s;
        const bool is21 = name == u"TtvCegf21_1"_s;
        // Panels without standard controls, and the one that has only the continue box, are
        // finished here, because the checks below need controls they lack.
        if (none) {
            QVERIFY(!p.ChangeDate && !p.DeletedBox && !p.ContinueBox);
            QVERIFY(!p.ContinueCheckbox());
            return;
        }
        if (continueOnly) {
            QVERIFY(!p.ChangeDate && !p.DeletedBox);
            QVERIFY(p.ContinueBox);
            QCOMPARE(p.ContinueCheckbox(), p.ContinueBox.data());
            return;
        }
        const char *dateName = is21 ? "tvDate1" : "tvDate3";
        const char *deletedName = is21 ? "tvCheckBox1" : "tvCheckBox8";
        const char *continueName = is21 ? "tvCheckBox2" : "tvCheckBox9";
        // TCegfReg::None means no adjustment, so such a panel keeps its date, deleted box and
        // continue box in a registration as well.
        const bool changeShape = kind == dtChange || family.Reg == TCegfReg::None;
        if (changeShape) {
            QVERIFY(p.ChangeDate && p.DeletedBox && p.ContinueBox);
            QCOMPARE(p.ChangeDate->objectName(), QLatin1String(dateName));
            QCOMPARE(p.DeletedBox->objectName(), QLatin1String(deletedName));
            QCOMPARE(p.ContinueBox->objectName(), QLatin1String(continueName));
            // The element's handler must point back at this very control. The cast gives both
            // sides the same interface pointer type for the comparison.
            QCOMPARE(HandlerAt(f.Alrovat, u"VáltozásIdőpontja"_s)->XMLInputControl(),
                     static_cast<ItvXMLInputControl *>(p.ChangeDate.data()));
            QCOMPARE(f.Alrovat->Törölve()->XMLInputControl(), static_cast<ItvXMLInputControl *>(p.DeletedBox.data()));
            QCOMPARE(p.ContinueCheckbox(), p.ContinueBox.data());
            // The deleted box writes "true" and "false".
            p.show();
            p.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&p));
            QTest::mouseClick(p.DeletedBox, Qt::LeftButton);
            QCOMPARE(f.Alrovat->Törölve()->XMLNode().Text(), u"true"_s);
            QTest::mouseClick(p.DeletedBox, Qt::LeftButton);
            QCOMPARE(f.Alrovat->Törölve()->XMLNode().Text(), u"false"_s);
            return;
        }
        // Registration.
        QVERIFY(!p.ChangeDate && !p.DeletedBox);
        // Only direct children count, because an embedded stripe may hold a control of the same
        // name.
        QVERIFY(!p.findChild<QWidget *>(QLatin1String(dateName), Qt::FindDirectChildrenOnly));
        const char *dateLabel = name == u"TtvCegf09_3"_s ? "tvLabel6" : name == u"TtvCegf18_2"_s ? "tvLabel5" : "tvLabel11";
        QVERIFY(!p.findChild<QWidget *>(QLatin1String(dateLabel), Qt::FindDirectChildrenOnly));
        // A second panel that is never bound keeps its change date, so its layout tells where the
        // date row stood before the registration adjustment.
        std::unique_ptr<TtvStripe> unbound(view::PanelClass(name)->Create(nullptr));
        auto *model = qobject_cast<TtvCegfSection *>(unbound.get());
        int dateTop = model->ChangeDate->y();
        // In these two panels the rows are expected 53 pixels higher in a registration, so a date
        // at y 400 in the unbound layout counts as 347.
        if (name == u"TtvCegf07_1"_s || name == u"TtvCegf08_1"_s)
            dateTop -= 53;
        switch (family.Reg) {
        case TCegfReg::Keep:
            QVERIFY(p.ContinueBox);
            QCOMPARE(p.ContinueCheckbox(), p.ContinueBox.data());
            // The continue box takes over the place of the removed date, and the panel ends at its
            // lower edge. With dateTop 300 and a box 20 high, the panel must be 320 high.
            QCOMPARE(p.ContinueBox->y(), dateTop);
            QCOMPARE(p.height(), p.ContinueBox->y() + p.ContinueBox->height());
            break;
        case TCegfReg::Drop:
            QVERIFY(!p.ContinueBox);
            QVERIFY(!p.ContinueCheckbox());
            QCOMPARE(p.height(), 75);
            break;
        case TCegfReg::DropDateTop:
            QVERIFY(!p.ContinueBox);
            QVERIFY(!p.ContinueCheckbox());
            // Date and continue box are both gone, and the panel is cut off where the date row
            // began.
            QCOMPARE(p.height(), dateTop);
            break;
        case TCegfReg::None:
            QFAIL("a panel without adjustment has the change shape");
        }
    }
};

QTEST_MAIN(TestUtv4CegfFamily)
#include "tst_Utv4CegfFamily.moc"

// Opens that fail after the model or the lists were partly built: the view is left with
// nothing bound, and freeing it afterwards touches nothing freed (run it under the address
// sanitizer). A separate executable, because it puts a failing panel class in place of a
// section's panel for the whole process.
#include "TestSupport.h"

#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Paper.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Rovat.h"
#include "platform/rtl/Exception.h"
#include "request/RequestStartup.h"
#include "request/Utv4GeneralData.h"
#include "request/Utv4Request.h"
#include "request/view/UPanelClasses.h"
#include "request/view/UVisualFirmDoc.h"
#include "request/view/Utv4BSection.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::request::view;
using namespace Qt::StringLiterals;

namespace {

// Section 13's panel, raising on the bind that FailAt counts to.
class TtvFailingSection : public TtvBSection
{
    Q_OBJECT

public:
    TV_STRIPE_CLASS(TtvFailingSection)

    explicit TtvFailingSection(QWidget *AOwner = nullptr) : TtvBSection(AOwner)
    {
        resize(794, 96);
        FBox = new TtvCheckBox(this);
        FBox->setGeometry(80, 64, 150, 24);
    }
    void AssignControls() override
    {
        TtvBSection::AssignControls();
        SetContinueCheckbox(Alrovat() ? FBox : nullptr);
        if (FailAt > 0 && ++Binds == FailAt)
            throw Exception(u"A panel nem köthető."_s);
    }
    void UnassignControls() override
    {
        SetContinueCheckbox(nullptr);
        TtvBSection::UnassignControls();
    }
    bool Unassignable() const override { return true; }

    static inline int Binds = 0;
    static inline int FailAt = 0;

private:
    TtvCheckBox *FBox;
};

IXMLNode FirstNamed(const IXMLNode &Node, const QString &Name)
{
    for (IXMLNode c = Node.FirstChild(); c; c = c.NextSibling()) {
        if (c.NodeType() != ntElement)
            continue;
        if (c.LocalName() == Name)
            return c;
        if (const IXMLNode found = FirstNamed(c, Name))
            return found;
    }
    return IXMLNode();
}

bool SaveWithRepresentatives(const QString &Name, int Count)
{
    TtvVisualFirmDoc writer;
    writer.SetSaveFileNameQuery([&](const QString &) { return Name; });
    writer.OpenEmptyChangeDocument(7);
    TRovat *r13 = writer.VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13;
    while (r13->Alrovatok().size() < Count)
        r13->ContinueAlrovat(r13->Alrovatok().last());
    // The export keeps only sub-entries with something in them.
    for (TAlrovat *sub : r13->Alrovatok())
        FirstNamed(sub->XMLNode(), u"Név"_s).SetText(u"Kovács Anna"_s);
    return writer.SaveFileAs();
}

} // namespace

class TestUVisualFirmDocOpenFailure final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpRequest();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
        RegisterPanelClass(u"TtvAlt13"_s, TtvFailingSection::StaticStripeClass());
        FMessages.SetNextAnswer(idOK); // a faulty request is saved all the same
        QVERIFY(SaveWithRepresentatives(FDir.filePath(u"three.xml"_s), 3));
    }
    void cleanupTestCase() { SetMessageService(nullptr); }
    void init()
    {
        FMessages.Clear();
        TtvFailingSection::Binds = 0;
        TtvFailingSection::FailAt = 0;
    }

    // The model refuses an element it does not know.
    void failureInsideTheModel()
    {
        auto view = std::make_unique<TtvVisualFirmDoc>();
        view->resize(1200, 700);
        view->show();
        QVERIFY(!view->OpenFile(test::DataPath(u"request/unknown_element.xml"_s)));
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"sérült"_s));
        QVERIFY(NothingBound(*view));
        view.reset();
    }

    // Section 13's third band fails to bind while the loaded chain unfolds: the lists and
    // the paper are half built.
    void failureInsideTheLists()
    {
        auto view = std::make_unique<TtvVisualFirmDoc>();
        view->resize(1200, 700);
        view->show();
        TtvFailingSection::FailAt = 3;
        QVERIFY(!view->OpenFile(FDir.filePath(u"three.xml"_s)));
        QCOMPARE(TtvFailingSection::Binds, 3);
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(NothingBound(*view));
        // The same view opens the file once the panel binds.
        TtvFailingSection::FailAt = 0;
        FMessages.Clear();
        QVERIFY(view->OpenFile(FDir.filePath(u"three.xml"_s)));
        QVERIFY(FMessages.Messages().isEmpty());
        QCOMPARE(view->VáltozásbejegyzésiKérelem()->ÁltalánosAdatok->Rovat_13->Alrovatok().size(), 3);
        view.reset();
    }

    // The same failure in a view the frame frees at once, as the document frame does.
    void failedViewFreedAtOnce()
    {
        TtvFailingSection::FailAt = 2;
        auto *view = new TtvVisualFirmDoc;
        view->show();
        QVERIFY(!view->OpenFile(FDir.filePath(u"three.xml"_s)));
        delete view;
        QCoreApplication::processEvents();
        QCOMPARE(FMessages.Messages().size(), 1);
    }

private:
    static bool NothingBound(TtvVisualFirmDoc &View)
    {
        int active = 0;
        int standby = 0;
        View.Paper()->StripePool().CountStripes(active, standby);
        return !View.tvDocument() && View.DocumentMode() == dmNone &&
               View.Paper()->StripeReferenceList().Count() == 0 && View.ListView()->topLevelItemCount() == 0 &&
               active == 0 && standby == 0 && View.History().isEmpty();
    }

    TRecordingMessageService FMessages;
    QTemporaryDir FDir;
};

QTEST_MAIN(TestUVisualFirmDocOpenFailure)
#include "tst_UVisualFirmDocOpenFailure.moc"

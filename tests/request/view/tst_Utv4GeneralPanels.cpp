/*
 * Checks the Qt frames that edit the sub-entries of a request, from binding a frame to its XML
 * nodes to the text that clicks and keys leave in them. A test makes a fresh request, finds a
 * sub-entry by its class, hands it to a frame with SetNodeHandler and then calls AssignControls,
 * which binds the controls and reshapes the frame for a registration or a change request. It then
 * compares geometry, bindings and node text. A frame owned by the test is released with
 * UnassignControls while the request still exists. The code lists, the panel clock and the global
 * date handler are process-wide, so the setup and cleanup slots manage them.
 */
#include "GeneralPanelsFixture.h"
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4Paper.h"
#include "core/editor/Utv4Section.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4Alrovatok.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4GeneralPanels.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The ID is the row's index in the company form table, so a row starting with "09 " at index 4
// gives 4. The scan starts at 1, which leaves 0 free to mean that no row matched.
TFirmTypeID KftForm()
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(u"09 "_s))
            return TFirmTypeID(id);
    return 0;
}

// Searches depth first in document order: a child is tested before its own descendants, and those
// before its next sibling. Node itself is not tested. Root stays the same through the recursion
// because the handlers are looked up through it; a result of null means that no handler below Node
// is a T.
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

template<class T>
T *FindHandler(TRequestFile &File)
{
    return FindHandler<T>(File.Request, File.Request->XMLNode());
}

// The sub-entry of section class T, added when the new request has none.
template<class T>
T *SubEntry(TRequestFile &File)
{
    // A missing sub-entry gives a warning and a null result, not a test failure, so the callers
    // have to check the pointer before they use it.
    T *sub = FindHandler<T>(File);
    if (!sub)
        qWarning("no sub-entry");
    return sub;
}

void ClickBox(TtvCheckBox *Box)
{
    QTest::mouseClick(Box, Qt::LeftButton);
}

// Opens the drop-down of an edit with its button and clicks the line that reads Line.
void PickLine(TtvEditWithList *Edit, const QString &Line)
{
    // The combo box exists just while the list is open, so it is fetched after the click on the
    // button. A failed check in here leaves this helper but not the calling test, which runs on
    // with the failure recorded.
    QTest::mouseClick(Edit, Qt::LeftButton, {}, Edit->ButtonRect().center());
    QComboBox *cb = Edit->ComboBox();
    QVERIFY(cb);
    QTRY_VERIFY(cb->view()->isVisible());
    const int row = cb->findText(Line);
    QVERIFY(row >= 0);
    QAbstractItemView *view = cb->view();
    // visualRect gives viewport coordinates, so a row further down a long list must be scrolled
    // into view first or the click would land outside the visible lines.
    view->scrollTo(cb->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cb->model()->index(row, 0)).center());
    // Waiting until the combo box is gone makes sure that the pick has been taken over before the
    // caller reads the edit.
    QTRY_VERIFY(!Edit->ComboBox());
}

} // namespace

class TestUtv4GeneralPanels final : public QObject
{
    Q_OBJECT

private slots:
    // The code lists start after the general startup, and cleanupTestCase takes them down in the
    // reverse order. The fixed clock makes "today" 2026-03-09, the value that FoundingDateBox
    // expects from a ticked date box.
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
        SetPanelClock([] { return QDate(2026, 3, 9); });
    }
    void init() { StartUpRequest(); }
    // Binding a frame can leave the global date handler pointing at a node of the test's own
    // request, as FoundingDateBox shows, so it is cleared before the next test builds another
    // request.
    void cleanup() { SetGlobalDateHandler(nullptr); }
    void cleanupTestCase()
    {
        SetPanelClock(nullptr);
        ShutDownCodeLists();
        ShutDown();
    }

    void SeatFrameChangeBlock_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("registration") << int(dtRegistration);
        QTest::newRow("change") << int(dtChange);
    }
    // In a registration AssignControls removes the change date and both check boxes and pulls the
    // bottom edge up to 6 pixels below the address. QRect::bottom() is top + height - 1, hence the
    // extra 1: an address at y 20 with height 100 has its bottom at 119, and the frame becomes 126
    // high. A change request keeps the controls, binds the date and the deleted box, and stays 173
    // high.
    void SeatFrameChangeBlock()
    {
        QFETCH(int, kind);
        auto file = NewRequest(TDocumentType(kind), KftForm());
        auto *seat = SubEntry<TAlrovat_05>(*file);
        QVERIFY(seat);
        TtvAlt5 frame;
        frame.SetNodeHandler(seat);
        frame.AssignControls();
        QCOMPARE(frame.tvLabel1->text(), u"5/"_s);
        QCOMPARE(frame.tvAddress1->NodeHandler(), HandlerAt(seat, u"TagoltCím"_s));
        QVERIFY(frame.tvAddress1->IsHungarianLayout());
        if (kind == dtRegistration) {
            QVERIFY(!frame.tvDate3);
            QVERIFY(!frame.tvCheckBox1);
            QVERIFY(!frame.tvCheckBox2);
            QVERIFY(!frame.ContinueCheckbox());
            QCOMPARE(frame.height(), frame.tvAddress1->geometry().bottom() + 1 + 6);
        } else {
            QVERIFY(frame.tvDate3);
            QVERIFY(frame.tvCheckBox1);
            QVERIFY(frame.tvCheckBox2);
            QCOMPARE(frame.ContinueCheckbox(), frame.tvCheckBox2.data());
            QCOMPARE(frame.height(), 173);
            QCOMPARE(HandlerAt(seat, u"VáltozásIdőpontja"_s)->XMLInputControl(),
                     static_cast<ItvXMLInputControl *>(frame.tvDate3.data()));
            QCOMPARE(frame.Törölve->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame.tvCheckBox1.data()));
        }
        frame.UnassignControls();
        // Releasing the frame must also release the inputs of the address inside it, which are
        // bound to nodes one level deeper than the sub-entry's own elements.
        QCOMPARE(HandlerAt(seat, u"TagoltCím/Hely"_s)->XMLInputControl(), nullptr);
    }

    void SitesFrameKeepsContinueBoxInRegistration()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *site = SubEntry<TAlrovat_06>(*file);
        QVERIFY(site);
        TtvAlt6 frame;
        // The position is read before binding because AssignControls removes the date in a
        // registration. The continue box is then expected at exactly this height, moved up into
        // the gap.
        const int dateTop = frame.tvDate3->y();
        frame.SetNodeHandler(site);
        frame.AssignControls();
        QVERIFY(!frame.tvDate3);
        QVERIFY(frame.tvCheckBox2);
        QCOMPARE(frame.ContinueCheckbox(), frame.tvCheckBox2.data());
        QCOMPARE(frame.tvCheckBox2->y(), dateTop);
        QVERIFY(frame.tvCheckBox2->y() > frame.tvAddress1->geometry().bottom());
        QCOMPARE(frame.height(), frame.tvCheckBox2->geometry().bottom() + 1);
        frame.UnassignControls();
    }

    // Follows a continuation from the click to the model and back to the view: ticking the box
    // adds a second sub-entry to the parent section, and the paper shows it in a new section of
    // the same stripe class right after the first.
    void SitesFrameContinuesOnThePaper()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *site = SubEntry<TAlrovat_06>(*file);
        QVERIFY(site);
        auto *rovat = dynamic_cast<TRovat *>(site->ParentNode());
        QVERIFY(rovat);
        QCOMPARE(rovat->Alrovatok().size(), 1);
        TtvPaper paper;
        paper.resize(900, 700);
        auto *first = dynamic_cast<TSectionReference *>(
            paper.AppendStripeReferenceOfClass(TtvAlt6::StaticStripeClass(), site, false));
        QVERIFY(first);
        HookSectionReference(paper, first);
        paper.show();
        QVERIFY(QTest::qWaitForWindowExposed(&paper));
        auto *frame = dynamic_cast<TtvAlt6 *>(first->Section());
        QVERIFY(frame);
        QVERIFY(frame->tvCheckBox2);
        QCOMPARE(frame->ContinueCheckbox(), frame->tvCheckBox2.data());
        // The loop below skips widgets that start left of x = 84. Another direct child must start
        // above the address's bottom edge or below the top of the box: with the address ending at
        // 90 and the box at 110, a widget at y 80 or 115 passes and one at y 100 fails.
        QVERIFY(frame->tvCheckBox2->y() > frame->tvAddress1->geometry().bottom());
        // Nothing stands between the address and the box.
        for (QWidget *w : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (w != frame->tvCheckBox2 && w->x() >= 84)
                QVERIFY(w->y() < frame->tvAddress1->geometry().bottom() || w->y() > frame->tvCheckBox2->y());

        ClickBox(frame->tvCheckBox2);
        QVERIFY(frame->tvCheckBox2->Checked());
        QCOMPARE(rovat->Alrovatok().size(), 2);
        // The view must follow the model one to one: the next section refers to the sub-entry at
        // index 1, and no third section comes after it.
        TSectionReference *second = first->NextSection();
        QVERIFY(second);
        QCOMPARE(second->Alrovat(), rovat->Alrovatok().at(1));
        QCOMPARE(second->StripeClass(), TtvAlt6::StaticStripeClass());
        QVERIFY(!second->NextSection());
    }

    void FoundingDateBox()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *founding = SubEntry<TAlrovat_08>(*file);
        auto *end = SubEntry<TAlrovat_10>(*file);
        QVERIFY(founding);
        QVERIFY(end);
        // The host owns both frames as their parent. It is declared after the request, so it is
        // destroyed first, and the frames never outlive the nodes they were bound to.
        QWidget host;
        auto *alt8 = new TtvAlt8(&host);
        auto *alt10 = new TtvAlt10(&host);
        alt10->move(0, 100);
        alt8->SetNodeHandler(founding);
        alt8->AssignControls();
        alt10->SetNodeHandler(end);
        alt10->AssignControls();
        alt8->show();
        alt10->show();
        host.resize(700, 300);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        // Binding the two frames leaves the founding date as the global date handler, even though
        // the frame of section 10 is bound after it and has a date of its own.
        QCOMPARE(GlobalDateHandler(), static_cast<ItvXMLHandlerComponent *>(founding->OkiratDátuma));
        auto *caption = alt8->findChild<TtvLabel *>(u"tvLabel2"_s);
        QCOMPARE(caption->text(), u"A létesítő okirat kelte:"_s);
        // The date box is placed 6 pixels after the caption, whose text depends on the request
        // kind. A caption at x 10 that is 120 wide puts the date at 136.
        QCOMPARE(alt8->tvDate1->x(), caption->x() + caption->width() + 6);

        // Ticking the built-in check box fills in the date of the panel clock and writes it to the
        // node at once. Unticking it further down empties the node's text again.
        ClickBox(alt8->tvDate1->CheckBox());
        QVERIFY(alt8->tvDate1->IsChecked());
        QCOMPARE(alt8->tvDate1->GetXMLValue(), u"2026-03-09"_s);
        QCOMPARE(founding->OkiratDátuma->XMLNode().Text(), u"2026-03-09"_s);
        ClickBox(alt10->tvDate1->CheckBox());
        QCOMPARE(end->BefejezésIdeje->XMLNode().Text(), u"2026-03-09"_s);
        ClickBox(alt8->tvDate1->CheckBox());
        QCOMPARE(founding->OkiratDátuma->XMLNode().Text(), QString());
        alt8->UnassignControls();
        alt10->UnassignControls();
    }

    void FoundingDateCaptionInChangeRequest()
    {
        auto file = NewRequest(dtChange, KftForm());
        auto *founding = SubEntry<TAlrovat_08>(*file);
        QVERIFY(founding);
        TtvAlt8 frame;
        frame.SetNodeHandler(founding);
        frame.AssignControls();
        QCOMPARE(frame.findChild<TtvLabel *>(u"tvLabel2"_s)->text(), u"A létesítő okirat módosításának kelte:"_s);
        frame.UnassignControls();
    }

    // Unlike the sites frame, which keeps its continue box in a registration, this one loses it,
    // so ContinueCheckbox() has nothing to return. The frame then ends 3 pixels below the currency
    // edit.
    void CapitalFrameFreesItsContinueBoxInRegistration()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *capital = SubEntry<TAlrovat_11>(*file);
        QVERIFY(capital);
        TtvAlt11 frame;
        frame.SetNodeHandler(capital);
        frame.AssignControls();
        QVERIFY(!frame.tvCheckBox2);
        QCOMPARE(frame.ContinueCheckbox(), nullptr);
        QCOMPARE(frame.height(), frame.findChild<QWidget *>(u"tvEdit1"_s)->geometry().bottom() + 1 + 3);
        TypeText(frame.findChild<QWidget *>(u"tvEdit1"_s), u"HUF"_s);
        QCOMPARE(capital->Pénznem->XMLNode().Text(), u"HUF"_s);
        frame.UnassignControls();
    }

    // The currency goes in as capitals, whatever case the keys give.
    void CurrencyTypedInCapitals()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *capital = SubEntry<TAlrovat_11>(*file);
        QVERIFY(capital);
        TtvAlt11 frame;
        frame.SetNodeHandler(capital);
        frame.AssignControls();
        // Key events need a focused edit, and focus needs an active window, so the frame is shown
        // and activated before the keys are sent.
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        auto *currency = frame.findChild<TtvEdit *>(u"tvEdit1"_s);
        QVERIFY(currency);
        currency->setFocus();
        QTest::keyClicks(currency, u"huf"_s);
        QCOMPARE(currency->text(), u"HUF"_s);
        QCOMPARE(capital->Pénznem->XMLNode().Text(), u"HUF"_s);
        // The returned state is not used. The call comes first so that the state strings read
        // below belong to a request evaluated with the new currency. Other complaints may remain
        // in them, so just the message about the currency format is looked for.
        file->Root->State();
        QVERIFY2(!capital->StateString().contains(u"pénznem formátuma"_s), qPrintable(capital->StateString()));
        QVERIFY2(!capital->Pénznem->StateString().contains(u"pénznem formátuma"_s),
                 qPrintable(capital->Pénznem->StateString()));
        frame.UnassignControls();
    }

    // Here the continue box is hidden and kept off the printout but still exists, so the pointer
    // stays valid, in contrast to the capital frame. The frame names the parent section as its
    // section handler, not the sub-entry it edits.
    void MainActivityFrame()
    {
        auto file = NewRequest(dtRegistration, KftForm());
        auto *activity = SubEntry<TAlrovat_09>(*file);
        QVERIFY(activity);
        TtvAlt9Fixed frame;
        frame.SetNodeHandler(activity);
        frame.AssignControls();
        QCOMPARE(frame.tvLabel2->text(), u"A cég főtevékenysége:"_s);
        QCOMPARE(frame.height(), 106);
        QVERIFY(frame.tvCheckBox2->isHidden());
        QVERIFY(!frame.tvCheckBox2->Printable());
        QCOMPARE(activity->TEÁOR25->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame.tvTEAOR1));
        QCOMPARE(activity->TevékenységiKörMegnevezés->XMLInputControl(), static_cast<ItvXMLInputControl *>(frame.tvMemo1));
        QCOMPARE(frame.SectionNodeHandler(), activity->ParentNode());
        frame.UnassignControls();
        QCOMPARE(activity->TEÁOR25->XMLInputControl(), nullptr);
    }

    // The language picked in section 4 is the sub-entry's "Nyelv": it is saved and
    // satisfies the mandatory check.
    void ForeignNameLanguageIsSaved_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("registration") << int(dtRegistration);
        QTest::newRow("change") << int(dtChange);
    }
    void ForeignNameLanguageIsSaved()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        auto file = NewRequest(TDocumentType(kind), KftForm());
        auto *sub = SubEntry<TAlrovat_04>(*file);
        QVERIFY(sub);
        TtvAlt4 frame;
        frame.SetNodeHandler(sub);
        frame.AssignControls();
        frame.show();
        frame.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        auto *language = frame.findChild<TtvEditWithList *>(u"tvEditWithList1"_s);
        QVERIFY(language);
        QCOMPARE(sub->Nyelv->XMLInputControl(), static_cast<ItvXMLInputControl *>(language));

        TypeText(frame.findChild<QWidget *>(u"tvMemo1"_s), u"Minta Trading Ltd."_s);
        QCOMPARE(sub->Név->XMLNode().Text(), u"Minta Trading Ltd."_s);
        QCOMPARE(sub->Nyelv->State(), tvsError); // mandatory while empty
        // A change request numbers its sub-entries.
        if (kind == dtChange)
            TypeText(frame.tvNumEdit1.data(), u"1"_s);
        // The line shows the name and the code, but just the code goes into the edit and the node:
        // "angol [en]" is stored as "en". With that the mandatory check on the language no longer
        // reports an error.
        PickLine(language, u"angol [en]"_s);
        QCOMPARE(language->text(), u"en"_s);
        QCOMPARE(sub->Nyelv->XMLNode().Text(), u"en"_s);
        QVERIFY(sub->Nyelv->State() != tvsError);
        QVERIFY2(sub->State() != tvsError, qPrintable(sub->StateString()));
        QVERIFY(file->Document->IsDocumentModified());
        frame.UnassignControls();
        QCOMPARE(sub->Nyelv->XMLInputControl(), nullptr);

        const QString name = dir.filePath(u"r.xml"_s);
        // The file is written after the frame has let go of its nodes, so the texts read back from
        // the reopened request come from the saved XML and not from a live control.
        SaveRequest(*file, name);
        auto reopened = OpenRequest(name);
        auto *again = SubEntry<TAlrovat_04>(*reopened);
        QVERIFY(again);
        QCOMPARE(again->Név->XMLNode().Text(), u"Minta Trading Ltd."_s);
        QCOMPARE(again->Nyelv->XMLNode().Text(), u"en"_s);
        QVERIFY(again->State() != tvsError);
    }

    // Ticking "Törölve:" and unticking it again leaves the sub-entry as it was: "false",
    // unchanged, in its old state, and the request unmodified.
    void DeletedBoxUntickedWritesFalse_data()
    {
        QTest::addColumn<QByteArray>("subEntry");
        QTest::addColumn<int>("panel");
        // The row's index goes along as "panel" and selects the factory in the test, so this list
        // and the make table must keep the same order. "TAlrovat_10" has index 6, and make[6]
        // builds a TtvAlt10. An entry added to one needs its partner at the same place in the
        // other.
        const char *subEntries[] = {"TAlrovat_02", "TAlrovat_03", "TAlrovat_04", "TAlrovat_05",
                                    "TAlrovat_06", "TAlrovat_07", "TAlrovat_10", "TAlrovat_11"};
        for (int i = 0; i < int(std::size(subEntries)); ++i)
            QTest::newRow(subEntries[i]) << QByteArray(subEntries[i]) << i;
    }
    void DeletedBoxUntickedWritesFalse()
    {
        QFETCH(QByteArray, subEntry);
        QFETCH(int, panel);
        using TMake = std::unique_ptr<TtvAltBase> (*)();
        static const TMake make[] = {
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt2); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt3); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt4); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt5); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt6); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt7); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt10); },
            [] { return std::unique_ptr<TtvAltBase>(new TtvAlt11); },
        };
        // A change request is used because a registration can drop the deleted box, as
        // SeatFrameChangeBlock shows for section 5.
        auto file = NewRequest(dtChange, KftForm());
        TAlrovat *sub = FindSubEntry(file->Request, file->Request->XMLNode(), subEntry.constData());
        QVERIFY(sub);
        const std::unique_ptr<TtvAltBase> frame = make[panel]();
        frame->SetNodeHandler(sub);
        frame->AssignControls();
        frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
        // The state is taken after binding and showing, and the document must still be unmodified
        // here. A later difference can therefore come from the two clicks alone.
        const TtvState before = sub->State();
        QCOMPARE(sub->Törölve()->XMLNode().Text(), u"false"_s);
        QVERIFY(!file->Document->IsDocumentModified());

        ClickBox(frame->tvCheckBox1);
        QCOMPARE(sub->Törölve()->XMLNode().Text(), u"true"_s);
        // The second click has to write "false" back instead of emptying the node, since the
        // comparison with the original value decides whether the sub-entry counts as changed.
        ClickBox(frame->tvCheckBox1);
        QCOMPARE(sub->Törölve()->XMLNode().Text(), u"false"_s);
        QVERIFY(!sub->Changed());
        QCOMPARE(sub->State(), before);
        QVERIFY(!file->Document->IsDocumentModified());
        frame->UnassignControls();
    }
};

QTEST_MAIN(TestUtv4GeneralPanels)
#include "tst_Utv4GeneralPanels.moc"

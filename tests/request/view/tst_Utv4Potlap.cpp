// The supplement sheets in an owner stripe that sits in a section frame on a paper:
// inserting and removing them, the mandatory rules, unbinding and binding again, and
// the minor's sheet.

#include "RequestFiles.h"
#include "ModelSupport.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4Section.h"
#include "core/editor/Utv4Shape.h"
#include "core/model/Startup.h"
#include "core/model/UDocUtils.h"
#include "core/model/UsrMessages.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4BSection.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4Potlap_common.h"
#include "request/view/Utv4Potlap_kezbesitesi.h"
#include "request/view/Utv4Potlap_kiskoru.h"
#include "request/view/Utv4TermSzemely.h"

#include <QApplication>
#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The tests compare this text and the next one with what the program reports, character by
// character, so a changed wording there fails here until both are changed together.
const QString SAgentMissing = u"A megbízott adatai nincsenek kitöltve."_s;
const QString SDiscard = u"A megbízott adatai elvesznek. Biztosan folytatja?"_s;

// Finds the id of a company form by its code: the id is the index of the table row that begins
// with the code and a space. The space keeps a code from matching a longer one that merely starts
// with the same digits. The search starts at 1, so 0 is free to mean that no row matched.
TFirmTypeID Form(const QString &Code)
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(Code + u' '))
            return TFirmTypeID(id);
    return 0;
}

// Searches depth first, in document order, for the first node below Node whose handler is a T.
// Node itself is not tested. The cast yields null for a handler of another type, and the search
// then goes on into that node's children. The result is null when nothing matches, so a caller
// that is not sure of the document has to check it.
template<class T> T *FindHandler(TtvNodeHandler *Root, const IXMLNode &Node)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (auto *h = dynamic_cast<T *>(Root->GetHandler(c)))
            return h;
        if (T *h = FindHandler<T>(Root, c))
            return h;
    }
    return nullptr;
}

// Walks down one child element per step, so "Személymutató/Név" goes to Személymutató and then to
// its Név. Once a step is missing the node stays null for the remaining steps, and the caller gets
// a null node.
IXMLNode At(const IXMLNode &Node, const QString &Path)
{
    IXMLNode n = Node;
    for (const QString &step : Path.split(u'/'))
        n = n.IsNull() ? IXMLNode() : n.ChildNodes().FindNode(step);
    return n;
}

// Every non-empty text below the element.
QStringList Texts(const IXMLNode &Node)
{
    // Each entry reads name=text and the list follows document order. Elements that exist but hold
    // no text add nothing, so an empty list means that the whole subtree is blank, not that it has
    // no elements.
    QStringList texts;
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling())
        if (c.NodeType() == ntElement) {
            if (c.IsTextElement() && !c.Text().isEmpty())
                texts << c.LocalName() + u'=' + c.Text();
            texts << Texts(c);
        }
    return texts;
}

// A check box or radio button is hit in the middle of its glyph, any other widget at a fixed point
// near its top left corner.
void Click(QWidget *W)
{
    auto *box = qobject_cast<TCRBase *>(W);
    QTest::mouseClick(W, Qt::LeftButton, {}, box ? box->GlyphArea().center() : QPoint(4, 4));
}

// A section frame on a paper of real stripes, holding an owner stripe with a label
// below it, and a band below the section.
template<class TOwner, class TFrame = TtvSection> struct TScene
{
    // The section is sized from the owner's height before any sheet is in: an owner 283 high gives
    // a section 333 high with the label at 303, ten below the owner's end at 293. Label and band
    // both lie below the owner, so a test can see whether they move when it grows.
    explicit TScene(const QString &FormCode = u"09"_s)
    {
        File = NewRequest(dtRegistration, Form(FormCode));
        // The lookup is for this one entry type. A scene made with another form code must find its
        // own handler, as the sole proprietor's test does.
        Member = FindHandler<TAlrovat_09_01>(File->Request, File->Request->XMLNode());
        Paper.resize(760, 700);
        Section = new TFrame;
        Owner = new TOwner(Section);
        Owner->move(75, 10);
        Section->resize(700, Owner->height() + 50);
        Below = new TtvLabel(Section);
        Below->setText(u"Folytatás:"_s);
        Below->move(80, Owner->height() + 20);
        Band = new TtvStripe;
        Band->resize(700, 60);
        Paper.AddStripe(Section);
        Paper.AddStripe(Band);
        Paper.AlignPaper();
        Paper.show();
        Paper.activateWindow();
    }
    // The owner is unbound while the request and its handlers are still alive, because this body
    // runs before the members are destroyed.
    ~TScene()
    {
        Owner->UnassignControls();
    }
    QList<TtvStripe *> Sheets() const
    {
        QList<TtvStripe *> sheets;
        // Only direct children of the owner count, so stripes nested inside a sheet are never
        // taken for sheets.
        for (TtvStripe *s : Owner->template findChildren<TtvStripe *>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<TtvPotlapKezbesitesi *>(s) || qobject_cast<TtvPotlapKiskoru *>(s))
                sheets << s;
        // Children come in the order they were added to the parent, which need not be their order
        // on the page. Sorted by position, index 0 is the topmost sheet, and the tests rely on
        // that when they cast by index.
        std::sort(sheets.begin(), sheets.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
        return sheets;
    }
    // Owns the request that Member points into. It is declared before Paper and so is destroyed
    // after it.
    std::unique_ptr<TRequestFile> File;
    TAlrovat_09_01 *Member = nullptr;
    TOiletPaper Paper;
    TFrame *Section = nullptr;
    TOwner *Owner = nullptr;
    TtvLabel *Below = nullptr;
    TtvStripe *Band = nullptr;
};

using TMemberScene = TScene<TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>;

} // namespace

// Each test builds its own request and window; the recording message service is the one thing they
// share.
class TestUtv4Potlap final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpCodeLists();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // The service was registered by the address of a member of this object, so it is taken out
        // again before the object goes away.
        SetMessageService(nullptr);
        SetApplicationActiveQuery({});
    }
    // Several tests check the exact number of messages or that there were none, so questions
    // recorded by an earlier test must not remain.
    void init() { FMessages.Clear(); }

    void bothKindsInsertThreeSheetsDrawnAsOneFrame()
    {
        TMemberScene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        QVERIFY(s.Sheets().isEmpty());
        // The sizes are taken after binding and before the click, so the differences checked later
        // come from the sheets alone.
        const int owner = s.Owner->height();
        const int section = s.Section->height();
        const int below = s.Below->y();
        const int band = s.Band->y();
        Click(s.Owner->tvCheckBox1);
        QVERIFY(s.Owner->tvCheckBox1->Checked());
        const QList<TtvStripe *> sheets = s.Sheets();
        QCOMPARE(sheets.size(), 3);
        auto *agent = qobject_cast<TtvPotlapKezbesitesi *>(sheets[0]);
        auto *minor1 = qobject_cast<TtvPotlapKiskoru *>(sheets[1]);
        auto *minor2 = qobject_cast<TtvPotlapKiskoru *>(sheets[2]);
        QVERIFY(agent && minor1 && minor2);
        QCOMPARE(agent->size(), QSize(595, 649));
        QCOMPARE(minor1->size(), QSize(595, 925));
        // In Qt the bottom of a rectangle is its last row inside, top + height - 1, so one more is
        // the first row below the box. From there the sheets follow without a gap: the second
        // starts 649 below the first, the third 1574 below it.
        QCOMPARE(agent->y(), s.Owner->tvCheckBox1->geometry().bottom() + 1);
        QCOMPARE(minor1->y(), agent->y() + 649);
        QCOMPARE(minor2->y(), minor1->y() + 925);
        QCOMPARE(minor1->tvLabel3->text(), u"Kiskorú egyik törvényes képviselőjének adatai:"_s);
        QCOMPARE(minor2->tvLabel3->text(), u"Kiskorú másik törvényes képviselőjének adatai:"_s);
        QCOMPARE(minor2->tvLabel4->text(), u"Kiskorú másik törvényes képviselője kézbesítési megbízottjának adatai:"_s);
        // Where two sheets touch, their lines are hidden.
        QVERIFY(agent->Frame.tvShape4->isHidden());
        QVERIFY(minor1->Frame.tvShape1->isHidden() && minor1->Frame.tvShape4->isHidden());
        QVERIFY(minor2->Frame.tvShape1->isHidden());
        QVERIFY(!agent->Frame.tvShape1->isHidden() && !minor2->Frame.tvShape4->isHidden());
        // 2499 in all. The growth has to pass through every level by the same amount: the owner
        // and the section get taller, the label and the band move down.
        constexpr int grown = 649 + 925 + 925;
        QCOMPARE(s.Owner->height(), owner + grown);
        QCOMPARE(s.Section->height(), section + grown);
        QCOMPARE(s.Below->y(), below + grown);
        QCOMPARE(s.Band->y(), band + grown);
        // With both kinds shown none is required.
        TTermészetesSzemély *person = s.Member->TermészetesSzemély;
        QVERIFY(!person->KézbesítésiMegbízott->Mandatory());
        QVERIFY(!person->KiskorúKépviselője->KépviselőAdatai1->Mandatory());
        QVERIFY(!person->KiskorúKépviselője->KépviselőAdatai2->Mandatory());
        // The sheets follow the box in the tab order.
        s.Owner->tvCheckBox1->setFocus();
        QTest::keyClick(s.Owner->tvCheckBox1, Qt::Key_Tab);
        // Focus may land on a control nested at any depth in the first sheet, so ancestry is
        // tested and not a particular control.
        QVERIFY(agent->isAncestorOf(QApplication::focusWidget()));
    }

    // No kinds are set here, and the owner then inserts the agent's sheet alone. In that case
    // ticking the box makes the agent mandatory, and the still empty entry reports an error at
    // once.
    void theAgentAloneIsRequiredUntilANameIsTyped()
    {
        TMemberScene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        Click(s.Owner->tvCheckBox1);
        QCOMPARE(s.Sheets().size(), 1);
        auto *agent = qobject_cast<TtvPotlapKezbesitesi *>(s.Sheets()[0]);
        TKézbesítésiMegbízott *handler = s.Member->TermészetesSzemély->KézbesítésiMegbízott;
        QVERIFY(handler->Mandatory());
        QCOMPARE(handler->State(), tvsError);
        QCOMPARE(handler->StateString(), SAgentMissing);
        TypeText(agent->tvTermSzemelyAdoNincsAdoazonosito1->tvEdit1, u"Kézbesítő Kata"_s);
        QCOMPARE(At(handler->XMLNode(), u"Személymutató/Név"_s).Text(), u"Kézbesítő Kata"_s);
        // State() is called before StateString() is read, as in the first check. Only the
        // disappearance of this one message is tested; with just a name typed, the entry may still
        // report something else.
        handler->State();
        QVERIFY(handler->StateString() != SAgentMissing);
    }

    void untickingAsksAndYesClearsEverything()
    {
        TMemberScene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        const int section = s.Section->height();
        const int band = s.Band->y();
        Click(s.Owner->tvCheckBox1);
        const QList<TtvStripe *> sheets = s.Sheets();
        auto *agent = qobject_cast<TtvPotlapKezbesitesi *>(sheets[0]);
        auto *minor1 = qobject_cast<TtvPotlapKiskoru *>(sheets[1]);
        TypeText(agent->tvNemTermSzemelyKezbesitesiMegbizott1->tvAddress1->tvEditWithList2, u"Bécs"_s);
        TypeText(minor1->tvEdit1, u"Szülő Sára"_s);
        TypeText(minor1->tvTermSzemelyAdoNincsAdoazonosito1->tvEdit1, u"Megbízott Márk"_s);
        TypeText(minor1->tvNemTermSzemely1->tvAddress1->tvEditWithList2, u"Linz"_s);
        const IXMLNode person = s.Member->TermészetesSzemély->XMLNode();
        // Three of the four typed texts went into the first minor's sheet. The fourth, Bécs,
        // belongs to the agent and lies outside this element.
        QCOMPARE(Texts(At(person, u"KiskorúKépviselője"_s)).size(), 3);

        // The answer has to be set before the click, because the question is put and answered
        // while the click is handled. A count of one afterwards also shows that ticking the box
        // and typing asked nothing.
        FMessages.SetNextAnswer(idNo);
        Click(s.Owner->tvCheckBox1);
        QCOMPARE(FMessages.Messages().size(), 1);
        QCOMPARE(FMessages.Messages()[0].Text, SDiscard);
        QCOMPARE(FMessages.Messages()[0].DefaultButton, int(idNo));
        QVERIFY(s.Owner->tvCheckBox1->Checked());
        QCOMPARE(s.Sheets().size(), 3);
        QCOMPARE(Texts(At(person, u"KiskorúKépviselője"_s)).size(), 3);

        // With Yes the sheets go and so do the texts under both elements, and the section and the
        // band return to the values measured before the box was ticked.
        FMessages.SetNextAnswer(idYes);
        Click(s.Owner->tvCheckBox1);
        QVERIFY(!s.Owner->tvCheckBox1->Checked());
        QVERIFY(s.Sheets().isEmpty());
        QCOMPARE(Texts(At(person, u"KiskorúKépviselője"_s)), QStringList());
        QCOMPARE(Texts(At(person, u"KézbesítésiMegbízott"_s)), QStringList());
        QCOMPARE(s.Section->height(), section);
        QCOMPARE(s.Band->y(), band);
        QVERIFY(!s.Member->TermészetesSzemély->KézbesítésiMegbízott->Mandatory());
        QVERIFY(!s.Member->TermészetesSzemély->KiskorúKépviselője->KépviselőAdatai1->Mandatory());
    }

    // Unbinding looks like unticking on the screen, with the sheets gone and the box cleared, but
    // it must leave the entry alone: the name and the mandatory flag stay, and no question is
    // asked.
    void unbindingKeepsTheDataAndBindingShowsItAgain()
    {
        TMemberScene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        Click(s.Owner->tvCheckBox1);
        auto *agent = qobject_cast<TtvPotlapKezbesitesi *>(s.Sheets()[0]);
        TypeText(agent->tvTermSzemelyAdoNincsAdoazonosito1->tvEdit1, u"Kézbesítő Kata"_s);
        const int height = s.Owner->height();
        s.Owner->UnassignControls();
        QVERIFY(s.Sheets().isEmpty());
        QVERIFY(!s.Owner->tvCheckBox1->Checked());
        TKézbesítésiMegbízott *handler = s.Member->TermészetesSzemély->KézbesítésiMegbízott;
        QVERIFY(handler->Mandatory());
        QCOMPARE(At(handler->XMLNode(), u"Személymutató/Név"_s).Text(), u"Kézbesítő Kata"_s);
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        // Checked after binding again, so it covers both the unbinding and the binding.
        QVERIFY(FMessages.Messages().isEmpty());
        QVERIFY(s.Owner->tvCheckBox1->Checked());
        QCOMPARE(s.Sheets().size(), 1);
        QCOMPARE(s.Owner->height(), height);
        // The sheet has to be fetched anew. The earlier pointer belongs to a sheet that was
        // removed on unbinding and must not be used any more.
        agent = qobject_cast<TtvPotlapKezbesitesi *>(s.Sheets()[0]);
        QCOMPARE(agent->tvTermSzemelyAdoNincsAdoazonosito1->tvEdit1->text(), u"Kézbesítő Kata"_s);
    }

    void aLoadedAgentShowsTheBoxTickedAndOneSheet()
    {
        TMemberScene s;
        TKézbesítésiMegbízott *handler = s.Member->TermészetesSzemély->KézbesítésiMegbízott;
        // The name is written to the entry before the owner is bound, so the box is ticked by the
        // data found there and not by a click.
        Set(handler->CégAzonosító->Név, u"Posta Kft."_s);
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        QVERIFY(s.Owner->tvCheckBox1->Checked());
        QCOMPARE(s.Sheets().size(), 1);
        auto *agent = qobject_cast<TtvPotlapKezbesitesi *>(s.Sheets()[0]);
        QCOMPARE(agent->tvNemTermSzemelyKezbesitesiMegbizott1->tvMemo1->toPlainText(), u"Posta Kft."_s);
        QVERIFY(FMessages.Messages().isEmpty());
    }

    // Here the agent is mandatory as soon as the box is ticked, again without any kinds being set.
    // With a single sheet the band moves by 649.
    void aFirmOwnerAlwaysRequiresItsAgent()
    {
        TScene<TtvNemTermSzemelyX> s;
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetNodeHandler(s.Member->Cégmutató);
        const int band = s.Band->y();
        Click(s.Owner->tvCheckBox1);
        QCOMPARE(s.Sheets().size(), 1);
        QCOMPARE(s.Band->y(), band + 649);
        QVERIFY(s.Member->Cégmutató->KézbesítésiMegbízott->Mandatory());
    }

    void theMinorsNoTaxIdBoxEmptiesTheTaxId()
    {
        TMemberScene s;
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
        s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
        Click(s.Owner->tvCheckBox1);
        // With both kinds set, index 0 is the agent's sheet and index 1 the first minor's, which
        // edits KépviselőAdatai1.
        auto *minor = qobject_cast<TtvPotlapKiskoru *>(s.Sheets()[1]);
        TypeText(minor->tvEdit3, u"8123456789"_s);
        TKépviselőAdatai *rep = s.Member->TermészetesSzemély->KiskorúKépviselője->KépviselőAdatai1;
        QCOMPARE(rep->AdóAzonosítóJel->XMLNode().Text(), u"8123456789"_s);
        // Ticking disables the field and empties both the field and its node, and writes "true" to
        // the box's own node. Unticking is checked only for making the field usable again.
        Click(minor->tvCheckBox1);
        QVERIFY(!minor->tvEdit3->isEnabled());
        QCOMPARE(minor->tvEdit3->text(), QString());
        QCOMPARE(rep->AdóAzonosítóJel->XMLNode().Text(), QString());
        QCOMPARE(rep->NincsAdóazonosítóJel->XMLNode().Text(), u"true"_s);
        Click(minor->tvCheckBox1);
        QVERIFY(minor->tvEdit3->isEnabled());
    }

    // The owner is bound to the person inside the entry, yet the agent it edits hangs on the entry
    // itself. The owner therefore has to reach the enclosing entry, which Alrovat_11_01() returns,
    // and flag, typed name and clearing are all checked there.
    void aSoleProprietorsAgentIsTheSubEntrys()
    {
        TScene<TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito> s(u"11"_s);
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        auto *sub = FindHandler<TAlrovat_11_01>(s.File->Request, s.File->Request->XMLNode());
        QVERIFY(sub);
        s.Owner->SetNodeHandler(sub->Személymutató);
        QCOMPARE(s.Owner->Alrovat_11_01(), sub);
        Click(s.Owner->tvCheckBox1);
        QCOMPARE(s.Sheets().size(), 1);
        QVERIFY(sub->KézbesítésiMegbízott->Mandatory());
        auto *agent = qobject_cast<TtvPotlapKezbesitesi *>(s.Sheets()[0]);
        TypeText(agent->tvTermSzemelyAdoNincsAdoazonosito1->tvEdit1, u"Kézbesítő Kata"_s);
        QCOMPARE(At(sub->KézbesítésiMegbízott->XMLNode(), u"Személymutató/Név"_s).Text(), u"Kézbesítő Kata"_s);
        FMessages.SetNextAnswer(idYes);
        Click(s.Owner->tvCheckBox1);
        QVERIFY(!sub->KézbesítésiMegbízott->Mandatory());
        QCOMPARE(Texts(sub->KézbesítésiMegbízott->XMLNode()), QStringList());
    }

    void anOwnerWithoutParentInsertsNothing()
    {
        auto file = NewRequest(dtRegistration, Form(u"09"_s));
        auto *member = FindHandler<TAlrovat_09_01>(file->Request, file->Request->XMLNode());
        // The owner stands alone, with no section or paper around it, so there is nothing for a
        // sheet to be laid out in. The call that shows the sheets must then leave the sheet
        // pointer null and the height at 283.
        TtvTermSzemelyX owner;
        owner.SetNodeHandler(member->TermészetesSzemély);
        owner.AgentSheets()->ShowAgentSheets();
        QVERIFY(!owner.AgentSheets()->Kézbesítési());
        QCOMPARE(owner.height(), 283);
        // Unbound by hand, since no scene does it here, and while the request is still alive.
        owner.UnassignControls();
    }

    // Pictures to look at: TV_SCREENSHOT_DIR=<folder>, run under a real display.
    void screenshot()
    {
        const QString folder = qEnvironmentVariable("TV_SCREENSHOT_DIR");
        if (folder.isEmpty())
            QSKIP("no screenshot folder");
        {
            TScene<TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito, TtvBSection> s;
            s.Section->tvLabel1->setText(u"1/"_s);
            QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
            s.Owner->SetMegbízottak(cmtKézbesítési | cmtKiskorú);
            s.Owner->SetNodeHandler(s.Member->TermészetesSzemély);
            TypeText(s.Owner->tvEdit1, u"Kiskorú Kornél"_s);
            Click(s.Owner->tvCheckBox1);
            QCOMPARE(s.Sheets().size(), 3);
            // Grabbing renders the whole section, including what reaches beyond the 700 high
            // window. Saving fails the test if the folder does not exist or cannot be written.
            QVERIFY(s.Section->grab().save(folder + u"/member_sheets.png"_s));
        }
        TScene<TtvNemTermSzemelyX, TtvBSection> s;
        s.Section->tvLabel1->setText(u"1/"_s);
        QVERIFY(QTest::qWaitForWindowActive(&s.Paper));
        s.Owner->SetNodeHandler(s.Member->Cégmutató);
        TypeText(s.Owner->tvMemo2, u"Külföldi Tag GmbH"_s);
        Click(s.Owner->tvCheckBox1);
        QCOMPARE(s.Sheets().size(), 1);
        QVERIFY(s.Section->grab().save(folder + u"/firm_agent_sheet.png"_s));
    }

private:
    // Takes the place of the message boxes: it records each question and returns the answer a test
    // has set, so no dialog waits for a user.
    TRecordingMessageService FMessages;
};

// Supplies a main with a QApplication, which the widgets need. The moc file is included below
// because the test class with its Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestUtv4Potlap)
#include "tst_Utv4Potlap.moc"

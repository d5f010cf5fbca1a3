/*
 * Drives the panels as a user would, with clicks and typed keys, and reads the result back from
 * the request's XML. TPanel creates a request, binds a panel to the first sub-entry of its section
 * and shows it; the tests find controls by name and read elements with Text. Two tests walk the
 * rows of each panel's layout, while the others pin down the behaviour of particular panels.
 * Rebind moves one frame between sub-entries to test pooling. The re-check after a click on the
 * deleted box is queued, so the event loop must run before its effect on the person is tested.
 */
#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4Date.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4ZipNoHandler.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Rovat.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/UPanelClasses.h"
#include "request/view/Utv4Address.h"
#include "request/view/Utv4CegfFamily.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4Potlap_common.h"
#include "request/view/Utv4Reszveny.h"
#include "request/view/Utv4TermSzemely.h"

#include <QTest>

#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Walks the XML depth first and returns the first element of that name whose handler is a TRovat.
// A match with another handler is not the end: the search goes on inside that element.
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

// Tells a missing element from an empty one: without a handler the result is a marker text, so a
// comparison with QString() passes only when the element has a handler and holds no text.
QString Text(TtvNodeHandler *Sub, const QString &Path)
{
    TtvNodeHandler *h = HandlerAt(Sub, Path);
    return h ? h->XMLNode().Text() : u"<none>"_s;
}

// A request of the panel's company form and kind, and the panel bound to the first
// sub-entry of its section, shown in an active window.
struct TPanel
{
    // File is declared before Frame so that the frame is destroyed first, while the request with
    // its bound sub-entry still exists.
    std::unique_ptr<TRequestFile> File;
    TRovat *Section = nullptr;
    TAlrovat *Alrovat = nullptr;
    std::unique_ptr<TtvCegfSection> Frame;

    // False means that the section or its first sub-entry is missing, or that the window did not
    // become active in time. ClassName must name a row of the family table, because that row is
    // used at once. Callers wrap the call in QVERIFY, so a test does not go on with a null Frame.
    bool Open(const char *ClassName, TDocumentType Kind)
    {
        const TCegfFamilyRow *row = CegfFamilyRow(QString::fromLatin1(ClassName));
        File = NewRequest(Kind, TFirmTypeID(row->FirmTypeID));
        Section = FindSection(File->Request, File->Request->XMLNode(), QString::fromUtf8(row->SectionElement));
        if (!Section || Section->Alrovatok().isEmpty())
            return false;
        Alrovat = Section->Alrovatok().first();
        Frame.reset(qobject_cast<TtvCegfSection *>(view::PanelClass(QString::fromLatin1(ClassName))->Create(nullptr)));
        // The sub-entry is set before AssignControls, which works on the handler set last. The
        // window must be active afterwards, because the tests send keys to the focused control.
        Frame->SetNodeHandler(Alrovat);
        Frame->AssignControls();
        Frame->show();
        Frame->activateWindow();
        return QTest::qWaitForWindowActive(Frame.get());
    }
    // A second sub-entry of the section, after the first.
    TAlrovat *Continue() { return Section->ContinueAlrovat(Alrovat); }
    template<class T>
    T *C(const char *Name) const
    {
        return Frame->Control<T>(Name);
    }
    // Shows another sub-entry in the same frame. The controls are released while the old handler
    // is still set, and only then assigned to the new one. Passing the current sub-entry makes the
    // panel read its elements again.
    void Rebind(TAlrovat *Other)
    {
        Frame->UnassignControls();
        Frame->SetNodeHandler(Other);
        Frame->AssignControls();
    }
};

void Click(QWidget *W)
{
    // The point is 8 pixels from the left edge at half height, (8, 10) for a control 20 high.
    // Without it QTest would click the centre of the widget.
    QTest::mouseClick(W, Qt::LeftButton, Qt::NoModifier, QPoint(8, W->height() / 2));
}

bool Listed(const TCegfFamilyRow &Row, TDocumentType Kind)
{
    // The second comparison covers both single kinds. For a row listed only in change requests the
    // left side is false, so the result is true exactly when Kind is not dtRegistration.
    return Row.ListedIn == TCegfListed::Both || (Row.ListedIn == TCegfListed::Registration) == (Kind == dtRegistration);
}

TSzemélymutató *PersonOf(TAlrovat *Sub)
{
    return dynamic_cast<TSzemélymutató *>(HandlerAt(Sub, u"TermészetesSzemély/Személymutató"_s));
}

// A person with a name and a home, so that only the tax identifier and the birth date
// are missing.
void FillPerson(TAlrovat *Sub)
{
    const std::pair<QString, QString> values[] = {
        {u"Név"_s, u"Kiss Anna"_s},
        {u"AnyjaNeve"_s, u"Nagy Éva"_s},
        {u"Lakóhely/TagoltCím/Hely"_s, u"Eger"_s},
        {u"Lakóhely/TagoltCím/Irsz"_s, u"3300"_s},
    };
    for (const auto &[path, value] : values)
        HandlerAt(Sub, u"TermészetesSzemély/Személymutató/"_s + path)->SetLeafText(value);
}

// Finds the first person in document order, however deep, for panels whose person stands under
// another path than the one PersonOf uses.
TSzemélymutató *FirstPerson(TtvNodeHandler *Root, const IXMLNode &Node)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (auto *h = dynamic_cast<TSzemélymutató *>(Root->GetHandler(c)))
            return h;
        if (TSzemélymutató *h = FirstPerson(Root, c))
            return h;
    }
    return nullptr;
}

QString PersonHint(TAlrovat *Sub)
{
    TSzemélymutató *p = PersonOf(Sub);
    // The state is invalidated and asked for again before its text is read, so the hint matches
    // the values the test has just set. The sub-entry must have a person at PersonOf's path.
    p->InvalidateState();
    p->State();
    return p->StateString();
}

} // namespace

class TestUtv4CegfPanels final : public QObject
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

    // Every row of every panel, in each kind of request that lists it: typing into or
    // clicking its control writes its element; stripes show their element.
    void EveryRowWritesItsElement_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("kind");
        // Registrations of firm types 1 and 9 are left out here rather than skipped later: a
        // missing section makes Open return false, and the tests treat that as a failure.
        for (const TCegfFamilyRow &row : CegfFamily())
            for (TDocumentType kind : {dtRegistration, dtChange})
                if (Listed(row, kind) && !(row.FirmTypeID == 1 && kind == dtRegistration) &&
                    !(row.FirmTypeID == 9 && kind == dtRegistration))
                    QTest::addRow("%s %s", row.ClassName, kind == dtRegistration ? "reg" : "chg")
                        << QString::fromLatin1(row.ClassName) << int(kind);
    }
    void EveryRowWritesItsElement()
    {
        QFETCH(QString, panel);
        QFETCH(int, kind);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), TDocumentType(kind)));
        // Counts the rows that got as far as a check, so a layout whose rows were all passed over
        // cannot succeed.
        int checked = 0;
        for (const TCegfRow &row : p.Frame->Layout().Rows) {
            const QString path = QString::fromUtf8(row.Path);
            // The object is null for a row that this kind of request has removed from the panel.
            // Such rows, and rows without a path, have no element to check.
            QObject *object = CegfRowObject(p.Frame.get(), row);
            if (path.isEmpty() || !object)
                continue;
            TtvNodeHandler *handler = HandlerAt(p.Alrovat, path);
            QVERIFY2(handler, row.Path);
            const QByteArray what = QByteArray(row.ObjectName) + " -> " + row.Path;
            switch (row.Kind) {
            case TCegfControl::Edit:
            case TCegfControl::NumEdit:
            case TCegfControl::Memo: {
                auto *w = static_cast<QWidget *>(object);
                w->setFocus();
                // A numeric control, or one flagged crDigitsOnly, gets "12" and must store it as
                // typed. Otherwise "ab" is typed, and the expected text is "AB" when the row has
                // crUpperCase.
                const bool digits = row.Kind == TCegfControl::NumEdit || (row.Flags & crDigitsOnly);
                TypeText(w, digits ? u"12"_s : u"ab"_s);
                const QString expected = digits ? u"12"_s : (row.Flags & crUpperCase) ? u"AB"_s : u"ab"_s;
                QVERIFY2(handler->XMLNode().Text() == expected, what.constData());
                break;
            }
            case TCegfControl::CheckBox: {
                auto *box = static_cast<TtvCheckBox *>(object);
                // The box is expected to start unticked: the first click must write the row's
                // checked text and the second its unchecked text. A row without an unchecked text
                // expects the element to become empty.
                Click(box);
                QVERIFY2(handler->XMLNode().Text() == QString::fromUtf8(row.TxtChecked), what.constData());
                Click(box);
                QVERIFY2(handler->XMLNode().Text() == QString::fromUtf8(row.TxtUnchecked ? row.TxtUnchecked : ""),
                         what.constData());
                break;
            }
            case TCegfControl::RadioGroup: {
                auto *group = static_cast<TtvRadioButtonGroup *>(object);
                QVERIFY(!group->Buttons().isEmpty());
                // Each item is clicked in turn and must write its own text. One that is already
                // ticked is clicked off first, so that the second click really is a choice.
                for (TCRBase *item : group->Buttons()) {
                    if (item->Checked())
                        Click(item); // a ticked radio item unticks on a click
                    Click(item);
                    QVERIFY2(handler->XMLNode().Text() == item->TxtChecked(), what.constData());
                }
                break;
            }
            // For these kinds, and for EditWithList below, only the connection is checked and
            // nothing is typed: the element's handler must name this very control. The
            // dynamic_cast crosses from QObject to the control's interface.
            case TCegfControl::ZipNo:
            case TCegfControl::Date:
                QVERIFY2(handler->XMLInputControl() == dynamic_cast<ItvXMLInputControl *>(object), what.constData());
                break;
            case TCegfControl::EditWithList:
                QVERIFY2(handler->XMLInputControl() == dynamic_cast<ItvXMLInputControl *>(object), what.constData());
                break;
            case TCegfControl::Address:
            case TCegfControl::Reszveny:
            case TCegfControl::ReszvenyX:
            case TCegfControl::Stripe:
                QVERIFY2(static_cast<TtvStripe *>(object)->NodeHandler() == handler, what.constData());
                break;
            default:
                break;
            }
            ++checked;
        }
        QVERIFY(checked > 0);
    }

    // Every embedded person, firm and agent stripe is of its row's class, bound to its
    // row's element, with its row's options.
    void EmbeddedStripesHaveTheirOptions_data() { EveryRowWritesItsElement_data(); }
    void EmbeddedStripesHaveTheirOptions()
    {
        QFETCH(QString, panel);
        QFETCH(int, kind);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), TDocumentType(kind)));
        for (const TCegfRow &row : p.Frame->Layout().Rows) {
            if (row.Kind != TCegfControl::Stripe)
                continue;
            // Unlike the writing test, this one does not pass over a null object: a Stripe row
            // must have its frame in each kind of request that lists the panel.
            auto *stripe = qobject_cast<TtvStripe *>(CegfRowObject(p.Frame.get(), row));
            QVERIFY2(stripe, row.ObjectName);
            QCOMPARE(QLatin1String(stripe->ClassType()->Name), QLatin1String(row.ClassName));
            QCOMPARE(stripe->NodeHandler(), HandlerAt(p.Alrovat, QString::fromUtf8(row.Path)));
            // Stays -1 for a stripe that is neither of the two types asked below, so a row that
            // names agents cannot pass with such a stripe.
            int agents = -1;
            if (auto *x = qobject_cast<TtvTermSzemelyX *>(stripe)) {
                agents = x->Megbízottak();
                QCOMPARE(x->DeleteLowerAddress(), row.DeleteLowerAddress);
                QCOMPARE(x->UpperAddressForeign(), row.UpperAddressForeign);
            } else if (auto *f = qobject_cast<TtvNemTermSzemelyX *>(stripe)) {
                agents = f->Megbízottak();
            }
            // An Agents value of 0 sets no expectation. Otherwise the row's flags are translated
            // to the stripe's: with only caKiskorú set, the stripe must report cmtKiskorú and
            // nothing more.
            if (row.Agents != 0) {
                const int expected = ((row.Agents & caKézbesítési) ? cmtKézbesítési : 0) |
                                     ((row.Agents & caKiskorú) ? cmtKiskorú : 0);
                QCOMPARE(agents, expected);
            }
            if (row.AgentCaption)
                QCOMPARE(stripe->findChild<TtvCheckBox *>(u"tvCheckBox1"_s, Qt::FindDirectChildrenOnly)->Caption(),
                         QString::fromUtf8(row.AgentCaption));
            // Both captions go to the same box, tvCheckBox2, so a row passes only if it gives at
            // most one of them or the same text twice.
            for (const char *caption : {row.NoTaxIdCaption, row.NoForeignTaxIdCaption})
                if (caption)
                    QCOMPARE(stripe->findChild<TtvCheckBox *>(u"tvCheckBox2"_s, Qt::FindDirectChildrenOnly)->Caption(),
                             QString::fromUtf8(caption));
            if (row.StripeTitle)
                QCOMPARE(stripe->findChild<TtvLabel *>(u"tvLabel3"_s, Qt::FindDirectChildrenOnly)->text(),
                         QString::fromUtf8(row.StripeTitle));
        }
    }

    void ExamplePaths_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("path");
        QTest::newRow("09_2 Alrovatszám") << u"TtvCegf09_2"_s << u"tvEdit3"_s
                                           << u"Zálogkötelezett/CégjegyzékAlrovatszám"_s;
        QTest::newRow("18_2 court code") << u"TtvCegf18_2"_s << u"tvZipNoHandler1"_s << u"SzolgálatiHely/JelzőSzám"_s;
        QTest::newRow("21_1 voting right") << u"TtvCegf21_1"_s << u"tvNumEdit2"_s
                                            << u"KözjegyzőTagokAdatai/SzavazatiJogTerjedelme"_s;
    }
    void ExamplePaths()
    {
        QFETCH(QString, panel);
        QFETCH(QString, control);
        QFETCH(QString, path);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtChange));
        QWidget *w = p.C<QWidget>(control.toLatin1().constData());
        // In the pledge panels tvEdit3 is expected inside a person stripe, not directly on the
        // frame, so it is taken from the member instead of the lookup by name.
        // PledgorNumberLivesInThePersonStripe checks that place.
        if (auto *pledge = qobject_cast<TtvCegfPledge *>(p.Frame.get()); pledge && control == u"tvEdit3"_s)
            w = pledge->tvEdit3;
        QVERIFY(w);
        w->setFocus();
        TypeText(w, u"12"_s);
        // Only the first two characters are compared, so a control that adds something after the
        // typed "12" passes as well.
        QCOMPARE(Text(p.Alrovat, path).left(2), u"12"_s);
    }

    // Compares the same panel in both kinds of request. Six controls must be gone in a
    // registration, and the person's rows move up. tvDate4 and tvEdit1 are also looked up in the
    // change panel, which shows that their absence is not just a wrong name.
    void AssociationMemberInRegistration()
    {
        TPanel change;
        QVERIFY(change.Open("TtvCegf07_1", dtChange));
        TPanel reg;
        QVERIFY(reg.Open("TtvCegf07_1", dtRegistration));
        for (const char *gone : {"tvLabel5", "tvDate4", "tvLabel6", "tvEdit1", "tvLabel9", "tvDate2"})
            QVERIFY2(!reg.C<QWidget>(gone), gone);
        QVERIFY(change.C<QWidget>("tvDate4") && change.C<QWidget>("tvEdit1"));
        // The person's rows start 53 pixels higher.
        QCOMPARE(reg.C<QWidget>("tvLabel3")->y(), change.C<QWidget>("tvLabel3")->y() - 53);
        if (QWidget *stripe = reg.C<QWidget>("tvTermSzemelyXAdoNincsKulfoldiAzonosito1"))
            QCOMPARE(stripe->y(), change.C<QWidget>("tvTermSzemelyXAdoNincsKulfoldiAzonosito1")->y() - 53);
        // The joining member's rows of the grouping (19_1): only the date goes, nothing moves.
        TPanel eg;
        QVERIFY(eg.Open("TtvCegf19_1", dtRegistration));
        QVERIFY(!eg.C<QWidget>("tvDate4") && !eg.C<QWidget>("tvLabel5"));
        QVERIFY(eg.C<QWidget>("tvEdit1"));
        QCOMPARE(eg.C<QWidget>("tvLabel3")->y(), 85);
    }

    void EndDateInRegistration_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("kept");
        QTest::newRow("03_1") << u"TtvCegf03_1"_s << false;
        QTest::newRow("06_1") << u"TtvCegf06_1"_s << false;
        QTest::newRow("06_2") << u"TtvCegf06_2"_s << true;
    }
    void EndDateInRegistration()
    {
        QFETCH(QString, panel);
        QFETCH(bool, kept);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtRegistration));
        QCOMPARE(p.C<QWidget>("tvDate2") != nullptr, kept);
        QVERIFY(p.C<QWidget>("tvDate1"));
    }

    // --- pledges

    void PledgeHeadingsFollowTheChoice_data()
    {
        // The prefix is the noun expected in the headings after a choice. The stored element text
        // is the same in both panels; only the headings differ.
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("mortgage") << u"TtvCegf09_2"_s << u"zálogjogosult"_s;
        QTest::newRow("sub-pledge") << u"TtvCegf09_4"_s << u"alzálogjogosult"_s;
    }
    void PledgeHeadingsFollowTheChoice()
    {
        QFETCH(QString, panel);
        QFETCH(QString, prefix);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtChange));
        auto *heading = p.C<TtvLabel>("tvLabel5");
        auto *firmHeading = p.C<TtvLabel>("tvLabel6");
        // Before a choice both panels show the layout's own heading, which is the same text even
        // for the sub-pledge panel.
        QCOMPARE(heading->text(), u"A zálogjogosult adatai:"_s);
        Click(p.C<TtvRadioButton>("tvRadioButton2"));
        QCOMPARE(Text(p.Alrovat, u"Zálogjogosult/ZálogjogosultVagyBizományos"_s), u"zálogjogosulti bizományos"_s);
        // The Hungarian article is "Az" before a vowel: alzálogjogosult gives "Az alzálogjogosulti
        // bizományos adatai:", while zálogjogosult gives "A zálogjogosulti bizományos adatai:".
        // Testing for 'a' is enough for these two prefixes.
        const QString article = prefix.startsWith(u'a') ? u"Az "_s : u"A "_s;
        QCOMPARE(heading->text(), article + prefix + u"i bizományos adatai:"_s);
        QCOMPARE(firmHeading->text(), u"A nem természetes személy "_s + prefix + u"i bizományos adatai:"_s);
        Click(p.C<TtvRadioButton>("tvRadioButton1"));
        QCOMPARE(Text(p.Alrovat, u"Zálogjogosult/ZálogjogosultVagyBizományos"_s), u"zálogjogosult"_s);
        QCOMPARE(heading->text(), article + prefix + u" adatai:"_s);
        QCOMPARE(firmHeading->text(), u"A nem természetes személy "_s + prefix + u" adatai:"_s);
    }

    void PledgeBoundShowsStoredChoiceAndPoolingStartsOver()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf09_2", dtChange));
        TAlrovat *second = p.Continue();
        TAlrovat *third = p.Section->ContinueAlrovat(second);
        // The choice is set in the XML before this sub-entry is bound, so the heading can only
        // come from the stored value; no click takes part.
        HandlerAt(second, u"Zálogjogosult/ZálogjogosultVagyBizományos"_s)->XMLNode().SetText(u"zálogjogosulti bizományos"_s);
        p.Rebind(second);
        QCOMPARE(p.C<TtvLabel>("tvLabel5")->text(), u"A zálogjogosulti bizományos adatai:"_s);
        // The next pledge has no choice: the layout's headings, not the previous pledge's.
        p.Rebind(third);
        QCOMPARE(p.C<TtvLabel>("tvLabel5")->text(), u"A zálogjogosult adatai:"_s);
        QCOMPARE(p.C<TtvLabel>("tvLabel6")->text(), u"A nem természetes személy zálogjogosult adatai:"_s);
        // Restoring the headings must not write a choice into a pledge that has none.
        QCOMPARE(Text(third, u"Zálogjogosult/ZálogjogosultVagyBizományos"_s), QString());
    }

    void PledgorNumberLivesInThePersonStripe_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("mortgage") << u"TtvCegf09_2"_s;
        QTest::newRow("sub-pledge") << u"TtvCegf09_4"_s;
    }
    void PledgorNumberLivesInThePersonStripe()
    {
        QFETCH(QString, panel);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtChange));
        auto *pledge = qobject_cast<TtvCegfPledge *>(p.Frame.get());
        auto *stripe = p.C<TtvStripe>("tvTermSzemelyXSzuletesiIdoAdo1");
        if (!stripe)
            QSKIP("the person stripes are not part of the view library");
        QCOMPARE(pledge->tvEdit3->parentWidget(), stripe);
        QCOMPARE(pledge->tvLabel7->parentWidget(), stripe);
        auto *agentBox = stripe->findChild<TtvCheckBox *>(u"tvCheckBox1"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(agentBox);
        // Tab must lead from the number to the agent box below it, so the field has to be placed
        // in the stripe's focus chain and not only given a new parent.
        QCOMPARE(pledge->tvEdit3->nextInFocusChain(), static_cast<QWidget *>(agentBox));
        QVERIFY(pledge->tvEdit3->y() < agentBox->y());
        // It moves with the stripe's rows: a control above it that grows pushes it down.
        const int before = pledge->tvEdit3->mapTo(p.Frame.get(), QPoint()).y();
        auto *first = stripe->findChild<QWidget *>(u"tvEdit1"_s, Qt::FindDirectChildrenOnly);
        QVERIFY(first && first->y() < pledge->tvEdit3->y());
        stripe->MoveControlsVerticallyFromPos(first->y() + first->height(), 30);
        QCOMPARE(pledge->tvEdit3->mapTo(p.Frame.get(), QPoint()).y(), before + 30);
        // Typing writes the pledgor's sub-entry number.
        pledge->tvEdit3->setFocus();
        TypeText(pledge->tvEdit3, u"7"_s);
        QCOMPARE(Text(p.Alrovat, u"Zálogkötelezett/CégjegyzékAlrovatszám"_s), u"7"_s);
    }

    // --- pooling and deletion

    void PooledMemberKeepsShapeAndFollowsTheNewMember()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf09_1", dtRegistration));
        // This is the height after the registration adjustment. Rebinding must not apply the
        // adjustment a second time, which would show as a different height.
        const int height = p.Frame->height();
        TAlrovat *second = p.Continue();
        HandlerAt(second, u"EgyéniVállalkozóiNyilvántartásiSzám"_s)->XMLNode().SetText(u"555"_s);
        auto *number = p.C<TtvEdit>("tvEdit1");
        number->setFocus();
        TypeText(number, u"11"_s);
        p.Rebind(second);
        QCOMPARE(p.Frame->height(), height);
        QVERIFY(!p.Frame->ChangeDate && p.Frame->ContinueBox);
        QCOMPARE(number->text(), u"555"_s);
        number->setFocus();
        // Puts the cursor behind "555" without selecting, so that the typed 6 is appended and
        // gives "5556"; a selection would be overwritten.
        number->end(false);
        TypeText(number, u"6"_s);
        QCOMPARE(Text(second, u"EgyéniVállalkozóiNyilvántartásiSzám"_s), u"5556"_s);
        QCOMPARE(Text(p.Alrovat, u"EgyéniVállalkozóiNyilvántartásiSzám"_s), u"11"_s);
        QVERIFY(p.Frame->Unassignable());
    }

    void DeletedShareholderNeedsNoTaxIdOrBirthDate()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf10z_1", dtChange));
        FillPerson(p.Alrovat);
        // The hint names one missing value at a time, the birth date before the tax identifier.
        // The date is therefore filled in once to see the second hint, then cleared so that both
        // are missing when the box is ticked.
        QCOMPARE(PersonHint(p.Alrovat), u"A születési idő megadása kötelező."_s);
        HandlerAt(p.Alrovat, u"TermészetesSzemély/Személymutató/SzületésiIdő"_s)->SetLeafText(u"1980-01-01"_s);
        QCOMPARE(PersonHint(p.Alrovat), u"Az adóazonosító jel kitöltése kötelező."_s);
        HandlerAt(p.Alrovat, u"TermészetesSzemély/Személymutató/SzületésiIdő"_s)->SetLeafText(QString());
        Click(p.Frame->DeletedBox);
        QCOMPARE(p.Alrovat->Törölve()->XMLNode().Text(), u"true"_s);
        QCoreApplication::processEvents();
        QVERIFY(!PersonOf(p.Alrovat)->TaxIDNeeded());
        QVERIFY(!PersonOf(p.Alrovat)->BirthDateNeeded());
        const QString hint = PersonHint(p.Alrovat);
        QVERIFY2(!hint.contains(u"kötelező"_s), qPrintable(hint));
        Click(p.Frame->DeletedBox);
        QCoreApplication::processEvents();
        QCOMPARE(PersonHint(p.Alrovat), u"A születési idő megadása kötelező."_s);
    }

    // In each of the 20 panels with persons, a changed "Törölve:" re-runs its row's
    // adjustments on the sub-entry once the queue has run.
    void DeletedRerunsTheRowsAdjustments_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("birth");
        // The number of panels with such an adjustment is pinned: a row that lost its Deleted
        // value would otherwise just drop out of the data and go unnoticed.
        int count = 0;
        for (const TCegfFamilyRow &row : CegfFamily())
            if (row.Deleted != TCegfDeleted::None) {
                QTest::newRow(row.ClassName) << QString::fromLatin1(row.ClassName)
                                             << (row.Deleted == TCegfDeleted::TaxBirth);
                ++count;
            }
        QCOMPARE(count, 20);
    }
    void DeletedRerunsTheRowsAdjustments()
    {
        QFETCH(QString, panel);
        QFETCH(bool, birth);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtChange));
        auto *person = FirstPerson(p.Alrovat, p.Alrovat->XMLNode());
        QVERIFY(person);
        QVERIFY(person->TaxIDNeeded());
        // Where the row is not TaxBirth, the birth date may be needed or not beforehand, and the
        // click must leave that unchanged.
        const bool birthBefore = person->BirthDateNeeded();
        if (birth)
            QVERIFY(birthBefore);
        Click(p.Frame->DeletedBox);
        // Nothing happens before the queue runs: the box has not written its value then.
        QVERIFY(person->TaxIDNeeded());
        QCoreApplication::processEvents();
        QVERIFY(!person->TaxIDNeeded());
        QCOMPARE(person->BirthDateNeeded(), birth ? false : birthBefore);
        Click(p.Frame->DeletedBox);
        QCoreApplication::processEvents();
        QVERIFY(person->TaxIDNeeded());
        QCOMPARE(person->BirthDateNeeded(), birthBefore);
    }

    // The re-check reaches the sub-entry whose box was ticked, even when the pooled frame
    // shows another one by the time the queue runs.
    void DeletedRecheckFollowsTheTickedSubEntry()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf09_1", dtChange));
        TAlrovat *second = p.Continue();
        FillPerson(p.Alrovat);
        FillPerson(second);
        // The frame shows both sub-entries before the click, so the deleted box has been bound to
        // each of them and must act for the current one.
        p.Rebind(second);
        p.Rebind(p.Alrovat);
        QVERIFY(PersonOf(second)->TaxIDNeeded());
        Click(p.Frame->DeletedBox);
        // The frame moves on between the click and the queue. The re-check must go by the
        // sub-entry bound at the time of the click; asking the frame which one it shows would
        // reach the second.
        p.Rebind(second);
        QCoreApplication::processEvents();
        QVERIFY(!PersonOf(p.Alrovat)->TaxIDNeeded());
        QVERIFY(!PersonHint(p.Alrovat).contains(u"kötelező"_s));
        QVERIFY(PersonOf(second)->TaxIDNeeded());
        QCOMPARE(PersonHint(second), u"A születési idő megadása kötelező."_s);
    }

    // --- company forms

    void ManagementTypes_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("closed") << u"TtvCegf10z_9"_s << QStringList{u"igazgatóság"_s, u"egyszemélyes igazgatóság"_s};
        QTest::newRow("public") << u"TtvCegf10ny_9"_s << QStringList{u"igazgatóság"_s, u"igazgatótanács"_s};
        QTest::newRow("European") << u"TtvCegf20_8"_s
                                  << QStringList{u"igazgatóság"_s, u"egyszemélyes igazgatóság"_s, u"igazgatótanács"_s};
    }
    void ManagementTypes()
    {
        QFETCH(QString, panel);
        QFETCH(QStringList, items);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtChange));
        QStringList captions;
        for (TCRBase *item : p.C<TtvRadioButtonGroup>("tvRadioButtonGroup1")->Buttons())
            captions << item->Caption();
        QCOMPARE(captions, items);
    }

    // Both boxes write to the same element, each its own caption. Ticking the second therefore has
    // to untick the first, or two boxes would claim one value.
    void SoleProprietorTicksOneBox()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf11_1", dtChange));
        auto *owner = p.C<TtvCheckBox>("tvCheckBox1");
        auto *representative = p.C<TtvCheckBox>("tvCheckBox2");
        Click(owner);
        QCOMPARE(Text(p.Alrovat, u"EgyéniCégTagja"_s), owner->Caption());
        Click(representative);
        QVERIFY(!owner->Checked());
        QCOMPARE(Text(p.Alrovat, u"EgyéniCégTagja"_s), representative->Caption());
    }

    void ForeignEnterpriseBoxes_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::newRow("12_1") << u"TtvCegf12_1"_s;
        QTest::newRow("17_1") << u"TtvCegf17_1"_s;
    }
    void ForeignEnterpriseBoxes()
    {
        QFETCH(QString, panel);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), dtRegistration));
        // Unticking must leave these elements empty; they do not get "false".
        for (const auto &[box, element] : {std::pair{"tvCheckBox3", u"NincsEUID"_s}, std::pair{"tvCheckBox2", u"NincsAdószám"_s}}) {
            Click(p.C<TtvCheckBox>(box));
            QCOMPARE(Text(p.Alrovat, u"Cégmutató/CégAzonosító/"_s + element), u"true"_s);
            Click(p.C<TtvCheckBox>(box));
            QCOMPARE(Text(p.Alrovat, u"Cégmutató/CégAzonosító/"_s + element), QString());
        }
        auto *country = p.C<TtvEditWithList>("tvEditWithList1");
        country->setFocus();
        // Of "atx" the first two letters are raised to capitals and the third is not kept, which
        // leaves the two-letter code "AT" in both control and element.
        TypeText(country, u"atx"_s);
        QCOMPARE(country->text(), u"AT"_s);
        QCOMPARE(Text(p.Alrovat, u"Cégmutató/CégAzonosító/Ország"_s), u"AT"_s);
        QVERIFY(country->Lines().size() > 100);
        QVERIFY(country->ButtonVisible());
        QCOMPARE(country->DropDownWidth(), 400);
    }

    void AddressKinds_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("types");
        QTest::newRow("bailiff's office") << u"TtvCegf18_2"_s << int(dtChange) << int(atHungarian);
        QTest::newRow("notary's office") << u"TtvCegf21_1"_s << int(dtChange) << int(atHungarian);
        QTest::newRow("grouping's previous seat") << u"TtvCegf19_2"_s << int(dtRegistration) << int(atBoth);
        QTest::newRow("European company's previous seat") << u"TtvCegf20_7"_s << int(dtRegistration) << int(atBoth);
        QTest::newRow("cooperative's previous seat") << u"TtvCegf23_1"_s << int(dtRegistration) << int(atBoth);
    }
    void AddressKinds()
    {
        QFETCH(QString, panel);
        QFETCH(int, kind);
        QFETCH(int, types);
        TPanel p;
        QVERIFY(p.Open(panel.toLatin1().constData(), TDocumentType(kind)));
        QCOMPARE(p.C<TtvAddress>("tvAddress1")->AddressType(), types);
    }

    void SportsBranchMark()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf17_4", dtRegistration));
        auto *box = p.C<TtvCheckBox>("tvCheckBox1");
        Click(box);
        QCOMPARE(Text(p.Alrovat, u"SportfióktelepMegjelölés"_s),
                 u"Annak jelölése, hogy a cég a sportról szóló 2004. évi I. törvény szerint alapított sportfióktelep"_s);
        Click(box);
        QCOMPARE(Text(p.Alrovat, u"SportfióktelepMegjelölés"_s), QString());
    }

    void RepresentativesOfTheForeignGrouping()
    {
        TPanel reg;
        QVERIFY(reg.Open("TtvCegf22_2b", dtRegistration));
        QVERIFY(!reg.Frame->DeletedBox && !reg.Frame->ChangeDate);
        QCOMPARE(reg.Frame->ContinueCheckbox(), reg.Frame->ContinueBox.data());
        TPanel chg;
        QVERIFY(chg.Open("TtvCegf22_2v", dtChange));
        QVERIFY(chg.Frame->DeletedBox && chg.Frame->ChangeDate);
    }

    // The third item depends on the kind of request. In a registration caption and written value
    // agree; in a change request the caption offers two titles, but the element gets only the
    // first, "ügyvezető elnök".
    void CooperativeManagementThirdItem()
    {
        TPanel reg;
        QVERIFY(reg.Open("TtvCegf23_2", dtRegistration));
        auto *third = reg.C<TtvRadioButton>("tvRadioButton3");
        QCOMPARE(third->Caption(), u"igazgató elnök"_s);
        Click(third);
        QCOMPARE(Text(reg.Alrovat, u"Típus"_s), u"igazgató elnök"_s);
        TPanel chg;
        QVERIFY(chg.Open("TtvCegf23_2", dtChange));
        third = chg.C<TtvRadioButton>("tvRadioButton3");
        QCOMPARE(third->Caption(), u"ügyvezető elnök/igazgató elnök"_s);
        Click(third);
        QCOMPARE(Text(chg.Alrovat, u"Típus"_s), u"ügyvezető elnök"_s);
    }

    // A change request that stored "igazgató elnök" shows it on the third item; the value
    // stays until the user chooses, and choosing the item writes the item's own value.
    void CooperativeStoredChairmanIsShown()
    {
        TPanel p;
        QVERIFY(p.Open("TtvCegf23_2", dtChange));
        TAlrovat *stored = p.Alrovat;
        HandlerAt(stored, u"Típus"_s)->SetLeafText(u"igazgató elnök"_s);
        p.Rebind(stored);
        auto *third = p.C<TtvRadioButton>("tvRadioButton3");
        QVERIFY(third->Checked());
        QCOMPARE(Text(stored, u"Típus"_s), u"igazgató elnök"_s);
        // Takes the current XML as the baseline, so that IsDocumentModified reveals a write made
        // by the rebinding that follows. The value set above would otherwise count as a
        // modification.
        p.File->Document->StoreCurrentXML();
        p.Rebind(stored);
        QVERIFY(!p.File->Document->IsDocumentModified());
        // The item is already ticked, yet this click must keep it ticked and replace the stored
        // "igazgató elnök" with the item's own value. An ordinary ticked item would untick here.
        Click(third);
        QVERIFY(third->Checked());
        QCOMPARE(Text(stored, u"Típus"_s), u"ügyvezető elnök"_s);
        // Another item and back: the ordinary choice.
        Click(p.C<TtvRadioButton>("tvRadioButton1"));
        QCOMPARE(Text(stored, u"Típus"_s), u"igazgatóság"_s);
    }
};

QTEST_MAIN(TestUtv4CegfPanels)
#include "tst_Utv4CegfPanels.moc"

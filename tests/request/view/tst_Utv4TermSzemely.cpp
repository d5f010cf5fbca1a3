// The person and firm stripes bound to a request: what typing writes, the model's
// errors they show, and nothing written once unbound.

#include "RequestFiles.h"
#include "TestSupport.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4FirmRegNo.h"
#include "core/editor/Utv4Memo.h"
#include "core/clients/ClientBase.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UsrMessages.h"
#include "core/model/UDocUtils.h"
#include "request/RequestStartup.h"
#include "request/Utv4AlrovatKepviselo.h"
#include "request/Utv4AlrovatokTag.h"
#include "request/Utv4PersonTypes.h"
#include "request/view/Utv4ClientBaseNTForm.h"
#include "request/view/Utv4NemTermSzemely.h"
#include "request/view/Utv4Potlap_kezbesitesi.h"
#include "request/view/Utv4Potlap_kiskoru.h"
#include "request/view/Utv4TermSzemely.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace tv;
using namespace tv::request;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// Turns a two-digit form code into its place in the company form table. The space added to the
// code makes it match as a whole: "09" finds only an entry that begins with "09 ".
TFirmTypeID Form(const QString &Code)
{
    const QStringList &table = CompanyFormTable();
    // Place 0 is skipped because 0 is the answer for a code that is not found.
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(Code + u' '))
            return TFirmTypeID(id);
    return 0;
}

// Looks at each child's own handler before going into that child, so the outermost match on a
// branch is returned first. The start node is not tested.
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

template<class T> T *Find(TRequestFile &File)
{
    return FindHandler<T>(File.Request, File.Request->XMLNode());
}

// The element at a path of child names below Node; null when missing.
IXMLNode At(const IXMLNode &Node, const QString &Path)
{
    IXMLNode n = Node;
    for (const QString &step : Path.split(u'/'))
        n = n.IsNull() ? IXMLNode() : n.ChildNodes().FindNode(step);
    return n;
}

// The small requests the stripes are bound to: a Kft member, a sole proprietor's
// sub-entry, a section-13 representative, and their delivery agents.
struct TRequests
{
    // The sole proprietor needs a request of its own because the company form is fixed when the
    // request is made. Member and Rep both come from the Kft request. A pointer stays null when
    // its sub-entry is not found.
    TRequests()
    {
        Kft = NewRequest(dtRegistration, Form(u"09"_s));
        Sole = NewRequest(dtRegistration, Form(u"11"_s));
        Member = Find<TAlrovat_09_01>(*Kft);
        SoleSub = Find<TAlrovat_11_01>(*Sole);
        Rep = Find<TAlrovat_13>(*Kft);
    }
    // The raw pointers below lead into these two files, so a TRequests has to outlive the widgets
    // bound to it. The tests declare it before the host widget for that reason.
    std::unique_ptr<TRequestFile> Kft;
    std::unique_ptr<TRequestFile> Sole;
    TAlrovat_09_01 *Member = nullptr;
    TAlrovat_11_01 *SoleSub = nullptr;
    TAlrovat_13 *Rep = nullptr;
};

using TMake = std::function<TtvStripe *()>;
using THandler = std::function<TtvNodeHandler *(TRequests &)>;

// One row of the table that drives most tests. It holds functions and not objects because a widget
// and a request are made anew for each test; the table itself can then be shared.
struct TStripeCase
{
    const char *Name;
    TMake Make;
    THandler Handler;
    // object name of the control (address town: "tvAddress1.town") -> element path, typed text
    QList<std::tuple<QString, QString, QString>> Inputs;
};

// These pick the handler a stripe is bound to, and the element paths in Cases() start from it.
// AgentIndex returns the index itself, so a name is at "Név"; MemberPerson returns its parent, so
// the same name is at "Személymutató/Név". They read through the sub-entry pointers of TRequests
// without a check, so those must have been found.
TtvNodeHandler *MemberPerson(TRequests &R) { return R.Member->TermészetesSzemély; }
TtvNodeHandler *MemberIndex(TRequests &R) { return R.Member->TermészetesSzemély->Személymutató; }
TtvNodeHandler *AgentIndex(TRequests &R) { return R.Member->TermészetesSzemély->KézbesítésiMegbízott->Személymutató; }
TtvNodeHandler *AgentFirmId(TRequests &R) { return R.Member->TermészetesSzemély->KézbesítésiMegbízott->CégAzonosító; }
TtvNodeHandler *MemberFirm(TRequests &R) { return R.Member->Cégmutató; }
TtvNodeHandler *RepFirm(TRequests &R) { return R.Rep->Cégmutató; }
TtvNodeHandler *SoleIndex(TRequests &R) { return R.SoleSub->Személymutató; }

// The widget comes without a parent, so the caller must give it one or hold it in a smart pointer.
template<class T> TMake Make()
{
    return [] { return new T; };
}

// The order of the rows matters. stripeHeights_data matches its heights to them by position, and
// other tests pick rows by number, such as 6 and 14 for pasting, or 11 and above for firms. A row
// put in the middle shifts all of these.
const QList<TStripeCase> &Cases()
{
    using I = std::tuple<QString, QString, QString>;
    const I name{u"tvEdit1"_s, u"Név"_s, u"Kovács Éva"_s};
    const I mother{u"tvEdit2"_s, u"AnyjaNeve"_s, u"Nagy Ágnes"_s};
    const I taxId{u"tvEdit3"_s, u"AdóazonosítóJel"_s, u"8123456789"_s};
    const I foreignId{u"tvEdit4"_s, u"KülföldiAdóazonosítóJel"_s, u"AT-77"_s};
    const I country{u"tvEditWithList1"_s, u"Ország"_s, u"at"_s};
    const I town{u"tvAddress1.town"_s, u"Lakóhely/TagoltCím/Hely"_s, u"Győr"_s};
    const I foreignTown{u"tvAddress2.town"_s, u"KülföldiLakóhely/TagoltCím/Hely"_s, u"Wien"_s};
    // Puts the person's index in front of each path, for stripes bound one level higher: "Név"
    // becomes "Személymutató/Név". The control names and typed texts stay as they are.
    const auto under = [](const QList<I> &List) {
        QList<I> out;
        for (const auto &[c, p, t] : List)
            out << I{c, u"Személymutató/"_s + p, t};
        return out;
    };
    // This box and the next write an element of the same name from different controls. No row
    // lists both, so one cannot undo the other's result.
    const I noId{u"tvCheckBox1"_s, u"NincsAdóazonosítóJel"_s, u"click"_s};
    const I noForeignId{u"tvCheckBox2"_s, u"NincsAdóazonosítóJel"_s, u"click"_s};
    const I birth{u"tvDateSimple1"_s, u"SzületésiIdő"_s, u"19800102"_s};
    const I regNo{u"tvFirmRegNo1"_s, u"Cégjegyzékszám"_s, u"0109123456"_s};
    const I euid{u"tvEdit5"_s, u"EUID"_s, u"huomt"_s};
    const I noEuid{u"tvCheckBox3"_s, u"NincsEUID"_s, u"click"_s};
    const I seatTown{u"tvAddress1.town"_s, u"TagoltCím/Hely"_s, u"Pécs"_s};
    // Does for firms what under does for persons: "EUID" becomes "CégAzonosító/EUID".
    const auto firm = [](const QList<I> &List) {
        QList<I> out;
        for (const auto &[c, p, t] : List)
            out << I{c, u"CégAzonosító/"_s + p, t};
        return out;
    };
    // Built once, on the first call, so references to its rows stay valid for the whole run.
    static const QList<TStripeCase> cases{
        {"TtvTermSzemely", Make<TtvTermSzemely>(), AgentIndex, {name, mother, town}},
        {"TtvTermSzemelyAdo", Make<TtvTermSzemelyAdo>(), AgentIndex, {name, mother, taxId, foreignId, country, town}},
        {"TtvTermSzemelyAdoNincsAdoazonosito", Make<TtvTermSzemelyAdoNincsAdoazonosito>(), AgentIndex,
         {name, taxId, noId, town}},
        {"TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito", Make<TtvTermSzemelyAdoSzulidoNincsKulfoldiAzonosito>(),
         SoleIndex, {name, mother, birth, taxId, foreignId, noForeignId, town}},
        {"TtvTermSzemelyAdoCsakMagyarAzonosito", Make<TtvTermSzemelyAdoCsakMagyarAzonosito>(), MemberIndex,
         {name, mother, taxId, town}},
        {"TtvTermSzemelyX", Make<TtvTermSzemelyX>(), MemberPerson, under({name, mother, town, foreignTown})},
        {"TtvTermSzemelyXAdo", Make<TtvTermSzemelyXAdo>(), MemberPerson,
         under({name, mother, taxId, foreignId, country, town, foreignTown})},
        {"TtvTermSzemelyXAdoNincsKulfoldiAzonosito", Make<TtvTermSzemelyXAdoNincsKulfoldiAzonosito>(), MemberPerson,
         under({name, taxId, noForeignId, foreignTown})},
        {"TtvTermSzemelyXSzuletesiIdoAdo", Make<TtvTermSzemelyXSzuletesiIdoAdo>(), MemberPerson,
         under({name, mother, birth, taxId, foreignId, country, town, foreignTown})},
        {"TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito",
         Make<TtvTermSzemelyXSzuletesiIdoAdoNincsKulfoldiAzonosito>(), MemberPerson,
         under({name, birth, noForeignId, town})},
        {"TtvTermSzemelyMegbizott", Make<TtvTermSzemelyMegbizott>(), MemberPerson,
         under({name, mother, taxId, foreignId, country, noForeignId, town})},
        {"TtvNemTermSzemely", Make<TtvNemTermSzemely>(), AgentFirmId,
         {regNo, euid, noEuid, {u"tvMemo1"_s, u"Név"_s, u"Alfa Kft."_s}, seatTown}},
        {"TtvNemTermSzemelyKezbesitesiMegbizott", Make<TtvNemTermSzemelyKezbesitesiMegbizott>(), AgentFirmId,
         {regNo, {u"tvEdit1"_s, u"NyilvántartásiSzám"_s, u"K-12"_s}, {u"tvMemo1"_s, u"Név"_s, u"Béta Bt."_s},
          seatTown}},
        {"TtvNemTermSzemelyX", Make<TtvNemTermSzemelyX>(), MemberFirm,
         firm({regNo, {u"tvEdit1"_s, u"NyilvántartásiSzám"_s, u"NY-1"_s}, euid, noEuid,
               {u"tvEdit2"_s, u"KülföldiNyilvántartásiSzám"_s, u"FN 1"_s},
               {u"tvMemo1"_s, u"KülföldiNyilvántartóHatóságNeve"_s, u"Handelsgericht"_s},
               {u"tvMemo2"_s, u"Név"_s, u"Gamma Zrt."_s}, seatTown})},
        {"TtvNemTermSzemelyXAdo", Make<TtvNemTermSzemelyXAdo>(), RepFirm,
         firm({regNo, {u"tvMemo2"_s, u"Név"_s, u"Delta Kft."_s}, {u"tvEdit3"_s, u"Adószám"_s, u"12345678208"_s},
               {u"tvEdit4"_s, u"KülföldiAdószám"_s, u"ATU1"_s}, {u"tvEditWithList1"_s, u"Ország"_s, u"at"_s},
               seatTown})},
        {"TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito", Make<TtvNemTermSzemelyXAdoNincsKulfoldiAzonosito>(), MemberFirm,
         firm({{u"tvMemo2"_s, u"Név"_s, u"Epszilon Kft."_s}, {u"tvCheckBox2"_s, u"NincsAdószám"_s, u"click"_s}})},
        {"TtvNemTermSzemelyMegbizott", Make<TtvNemTermSzemelyMegbizott>(), MemberFirm,
         firm({regNo, euid, noEuid, {u"tvMemo2"_s, u"Név"_s, u"Zéta Kft."_s}, seatTown})},
        {"TtvKulfoldiVallalkozasMegbizott", Make<TtvKulfoldiVallalkozasMegbizott>(), MemberFirm,
         firm({{u"tvMemo1"_s, u"Név"_s, u"Eta GmbH"_s}, seatTown})},
    };
    return cases;
}

// Finds the input by its object name. The form "tvAddress1.town" is split at the dot: the first
// part names the address stripe, and its second list edit is the town. The search covers direct
// children only, so a control of the same name inside a nested address stripe is not taken by
// mistake. The result is null when there is no such control.
QWidget *InputOf(TtvStripe *Stripe, const QString &Name)
{
    if (Name.endsWith(u".town"_s)) {
        auto *a = Stripe->findChild<TtvAddress *>(Name.section(u'.', 0, 0), Qt::FindDirectChildrenOnly);
        return a ? a->tvEditWithList2 : nullptr;
    }
    return Stripe->findChild<QWidget *>(Name, Qt::FindDirectChildrenOnly);
}

// What the user does to the control: a click for a box, typed text for the rest.
void Enter(QWidget *W, const QString &Text)
{
    // The word "click" is reserved and cannot be used as text to type. A check box or radio box is
    // hit in the middle of its glyph, whose place depends on the box; another control is hit near
    // its top left corner.
    if (Text == u"click"_s) {
        auto *box = qobject_cast<TCRBase *>(W);
        QTest::mouseClick(W, Qt::LeftButton, {}, box ? box->GlyphArea().center() : QPoint(4, 4));
        return;
    }
    W->setFocus();
    TypeText(W, Text);
}

// Labels show their whole text: on one line, or wrapped within their height. The
// address stripes' own captions are theirs.
QStringList CaptionsCut(QWidget *Frame)
{
    QStringList cut;
    // Walks up the parents and stops at Frame, so a label counts as the address's own only if an
    // address stripe lies between the two.
    const auto inAddress = [Frame](QWidget *W) {
        for (QWidget *p = W->parentWidget(); p && p != Frame; p = p->parentWidget())
            if (qobject_cast<TtvAddress *>(p))
                return true;
        return false;
    };
    for (QLabel *l : Frame->findChildren<QLabel *>()) {
        // Visibility is asked relative to Frame, so the check also works on a frame that was never
        // shown.
        if (!l->isVisibleTo(Frame) || l->text().isEmpty() || inAddress(l))
            continue;
        // A wrapped label has a fixed width and can only run out of height, a single-line label
        // only out of width, so each is measured in its own direction.
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                        : l->sizeHint().width() <= l->width();
        // The entry gives the needed size and then the available one: a one-line caption that
        // needs 130 pixels in a label of 120 ends in "130/120".
        if (!fits)
            cut << l->text() + u' ' + QString::number(l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().width()) + u'/' + QString::number(l->wordWrap() ? l->height() : l->width());
    }
    // These boxes paint their captions themselves and have no label to ask, so the text width is
    // compared with the area kept for it. Boxes inside address stripes are included here, unlike
    // labels.
    for (TCRBase *b : Frame->findChildren<TCRBase *>())
        if (b->isVisibleTo(Frame) && b->LabelArea().width() < b->fontMetrics().horizontalAdvance(b->Caption()))
            cut << b->Caption() + u' ' + QString::number(b->fontMetrics().horizontalAdvance(b->Caption())) + u'/' + QString::number(b->LabelArea().width());
    return cut;
}

// Gives the element text that a typed text should lead to: a tick becomes "true", the date digits
// get hyphens, and country and EUID letters become capitals. It goes by the typed text alone, not
// by the control, so a new row that uses one of these texts gets the same conversion.
QString Expected(const QString &Text)
{
    if (Text == u"click"_s)
        return u"true"_s;
    if (Text == u"19800102"_s)
        return u"1980-01-02"_s;
    if (Text == u"at"_s)
        return u"AT"_s;
    if (Text == u"huomt"_s)
        return u"HUOMT"_s;
    return Text;
}

} // namespace

class TestUtv4TermSzemely final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Must come first: init deletes the whole configuration folder before each test, and that
        // must be the one in the temporary home, not the user's own.
        QVERIFY(UseTemporaryHome(FHome));
        StartUp();
        StartUpCodeLists();
        // Answers yes whenever the application is asked if it is active, so the outcome does not
        // depend on which window has the desktop's focus.
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        SetMessageService(nullptr);
        SetApplicationActiveQuery({});
    }
    // The folder is removed before the client base is loaded, so each data row begins without
    // entries saved by an earlier one. The tests that count stored entries rely on this.
    void init()
    {
        QDir(ConfigFolder()).removeRecursively();
        FMessages.Clear();
        LoadClientBase();
    }
    void cleanup() { ClearClientBase(); }

    void typingWritesTheBoundElement_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].Name) << i;
    }
    // Goes through the inputs twice. While bound, each entry must reach its element at once; after
    // unbinding, the same controls are used again and no element may change.
    void typingWritesTheBoundElement()
    {
        QFETCH(int, index);
        const TStripeCase &c = Cases()[index];
        TRequests r;
        QWidget host;
        host.resize(620, 600);
        TtvStripe *stripe = c.Make();
        stripe->setParent(&host);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        TtvNodeHandler *handler = c.Handler(r);
        QVERIFY(handler);
        // Setting the handler is enough to bind a stripe; no separate call to assign the controls
        // is made here.
        stripe->SetNodeHandler(handler);
        QCOMPARE(stripe->width(), 605);
        for (const auto &[control, path, text] : c.Inputs) {
            QWidget *w = InputOf(stripe, control);
            QVERIFY2(w, qPrintable(control));
            QVERIFY2(w->isVisibleTo(stripe), qPrintable(control));
            Enter(w, text);
            // Compared right after each entry and not at the end, so a later input of the same row
            // that affects an earlier one does not disturb the result.
            QCOMPARE(At(handler->XMLNode(), path).Text(), Expected(text));
        }
        stripe->UnassignControls();
        // The handler and its elements still exist here, only the link to the controls is gone. A
        // box is clicked again, which would change its element if it were still bound, and the
        // other controls get an "x".
        for (const auto &[control, path, text] : c.Inputs) {
            const QString before = At(handler->XMLNode(), path).Text();
            Enter(InputOf(stripe, control), text == u"click"_s ? text : u"x"_s);
            QCOMPARE(At(handler->XMLNode(), path).Text(), before);
        }
    }

    void stripeHeights_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("height");
        // One height for each row of Cases(), in the same order: 183 belongs to TtvTermSzemely,
        // 243 to TtvTermSzemelyAdo. A new row needs a height at the same place, or the loop reads
        // a wrong one or runs past the end.
        const int heights[] = {183, 243, 275, 333, 187, 283, 343, 373, 373, 403, 273, 232, 263, 408, 468, 498, 258, 183};
        for (int i = 0; i < Cases().size(); ++i)
            QTest::newRow(Cases()[i].Name) << i << heights[i];
    }
    void stripeHeights()
    {
        QFETCH(int, index);
        QFETCH(int, height);
        std::unique_ptr<TtvStripe> s(Cases()[index].Make());
        // Measured on a stripe that is neither bound nor shown, so the size must already be right
        // after construction.
        QCOMPARE(s->size(), QSize(605, height));
        // Every control lies inside the stripe, every caption fits.
        for (QWidget *w : s->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!w->isHidden())
                QVERIFY2(QRect(QPoint(), s->size()).contains(w->geometry()), qPrintable(w->objectName()));
        QVERIFY2(CaptionsCut(s.get()).isEmpty(), qPrintable(CaptionsCut(s.get()).join(u" | "_s)));
    }

    void sheetCaptionsFit()
    {
        TtvPotlapKezbesitesi agent;
        QVERIFY2(CaptionsCut(&agent).isEmpty(), qPrintable(CaptionsCut(&agent).join(u" | "_s)));
        TtvPotlapKiskoru minor;
        // Called before measuring, so the captions are checked in the form they take with this
        // text in them.
        minor.FormatCaptions(u"másik "_s);
        QVERIFY2(CaptionsCut(&minor).isEmpty(), qPrintable(CaptionsCut(&minor).join(u" | "_s)));
    }

    // A missing name counts as an error only once something else about the person is filled in:
    // none at first, one after the mother's name is typed, and none again after a single letter of
    // the name.
    void emptyNameShowsTheModelsError()
    {
        TRequests r;
        QWidget host;
        auto *s = new TtvTermSzemelyXSzuletesiIdoAdo(&host);
        host.show();
        host.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        s->SetNodeHandler(r.Member->TermészetesSzemély);
        s->tvEdit2->setFocus();
        // The states are worked out when asked, as the section's icon asks.
        r.Kft->Root->State();
        QVERIFY(!s->tvEdit1->XMLError());
        TypeText(s->tvEdit2, u"Nagy Ágnes"_s);
        r.Kft->Root->State();
        QVERIFY(s->tvEdit1->XMLError());
        QCOMPARE(s->tvEdit1->toolTip(), u"A személy nevének magadása kötelező."_s);
        s->tvEdit1->setFocus();
        TypeText(s->tvEdit1, u"K"_s);
        r.Kft->Root->State();
        QVERIFY(!s->tvEdit1->XMLError());
    }

    // The clipboard text "ab 12 345 678 901 x" holds the eleven digits 12345678901. Letters and
    // blanks are dropped and the rest is cut to the field's length: ten digits for a person's tax
    // number, all eleven for a firm's.
    void pastingKeepsTheFirstNumbers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("kept");
        QTest::newRow("TtvTermSzemelyXAdo") << 6 << u"1234567890"_s;
        QTest::newRow("TtvTermSzemelyXSzuletesiIdoAdo") << 8 << u"1234567890"_s;
        QTest::newRow("TtvTermSzemelyAdo") << 1 << u"1234567890"_s;
        QTest::newRow("TtvNemTermSzemelyXAdo") << 14 << u"12345678901"_s;
    }
    void pastingKeepsTheFirstNumbers()
    {
        QFETCH(int, index);
        QFETCH(QString, kept);
        TRequests r;
        QWidget host;
        TtvStripe *stripe = Cases()[index].Make();
        stripe->setParent(&host);
        host.show();
        TtvNodeHandler *handler = Cases()[index].Handler(r);
        stripe->SetNodeHandler(handler);
        auto *edit = stripe->findChild<TtvEdit *>(u"tvEdit3"_s, Qt::FindDirectChildrenOnly);
        QGuiApplication::clipboard()->setText(u"ab 12 345 678 901 x"_s);
        edit->setFocus();
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), kept);
        // Row 14 is bound above the firm's data and row 1 directly to the person's index; the two
        // remaining rows, 6 and 8, are bound to the person above the index.
        const QString path = index == 14 ? u"CégAzonosító/Adószám"_s
                             : index == 1 ? u"AdóazonosítóJel"_s
                                          : u"Személymutató/AdóazonosítóJel"_s;
        QCOMPARE(At(handler->XMLNode(), path).Text(), kept);
    }

    void theSaveItemNeedsTheData_data()
    {
        QTest::addColumn<int>("index");
        // An empty entry leaves its control untouched, while blanks are really typed. The rows
        // with blanks thus show that a field holding only spaces counts as missing.
        QTest::addColumn<QStringList>("inputs"); // name, mother or reg. no., town 1, town 2
        QTest::addColumn<bool>("enabled");
        QTest::newRow("person, all") << 0 << QStringList{u"Kiss Pál"_s, u"Nagy Éva"_s, u"Győr"_s, {}} << true;
        QTest::newRow("person, town blank") << 0 << QStringList{u"Kiss Pál"_s, u"Nagy Éva"_s, u"  "_s, {}} << false;
        QTest::newRow("person, mother blank") << 0 << QStringList{u"Kiss Pál"_s, u" "_s, u"Győr"_s, {}} << false;
        QTest::newRow("person, name blank") << 0 << QStringList{u"   "_s, u"Nagy Éva"_s, u"Győr"_s, {}} << false;
        // One of the two towns is enough: this row leaves the Hungarian one empty and the item is
        // still enabled.
        QTest::newRow("X, foreign town only") << 5 << QStringList{u"Kiss Pál"_s, u"Nagy Éva"_s, {}, u"Wien"_s} << true;
        QTest::newRow("X, no town") << 5 << QStringList{u"Kiss Pál"_s, u"Nagy Éva"_s, u" "_s, u" "_s} << false;
        QTest::newRow("firm, all") << 11 << QStringList{u"Alfa Kft."_s, u"0109123456"_s, u"Pécs"_s, {}} << true;
        QTest::newRow("firm, no reg. no.") << 11 << QStringList{u"Alfa Kft."_s, {}, u"Pécs"_s, {}} << false;
        QTest::newRow("firm X, no name") << 13 << QStringList{u"  "_s, u"0109123456"_s, u"Pécs"_s, {}} << false;
        QTest::newRow("firm X, all") << 13 << QStringList{u"Alfa Kft."_s, u"0109123456"_s, u"Pécs"_s, {}} << true;
    }
    void theSaveItemNeedsTheData()
    {
        QFETCH(int, index);
        QFETCH(QStringList, inputs);
        QFETCH(bool, enabled);
        TRequests r;
        QWidget host;
        TtvStripe *stripe = Cases()[index].Make();
        stripe->setParent(&host);
        host.show();
        stripe->SetNodeHandler(Cases()[index].Handler(r));
        const bool firm = index >= 11;
        // The firm's name is in tvMemo1 in row 11 but in tvMemo2 in row 13. A firm has no fourth
        // input, so its name stays empty here and the firm rows must leave their fourth text empty
        // too.
        const QStringList names = firm ? QStringList{index == 11 ? u"tvMemo1"_s : u"tvMemo2"_s, u"tvFirmRegNo1"_s,
                                                     u"tvAddress1.town"_s, {}}
                                       : QStringList{u"tvEdit1"_s, u"tvEdit2"_s, u"tvAddress1.town"_s,
                                                     u"tvAddress2.town"_s};
        for (int i = 0; i < 4; ++i)
            if (!inputs[i].isEmpty())
                Enter(InputOf(stripe, names[i]), inputs[i]);
        auto *button = stripe->findChild<QPushButton *>(u"Button1"_s, Qt::FindDirectChildrenOnly);
        // The call returns only after the click has been handled, so the menu has to open without
        // waiting for a choice; otherwise the test would stop here.
        QTest::mouseClick(button, Qt::LeftButton);
        auto *menu = button->findChild<QMenu *>(u"PopupMenu1"_s);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        QCOMPARE(menu->actions().at(0)->text(), u"Személy kiválasztása"_s);
        // Choosing a person is possible in all rows; only the save item below depends on what was
        // filled in.
        QVERIFY(menu->actions().at(0)->isEnabled());
        QCOMPARE(menu->actions().at(1)->text(), u"Személy mentése adatbázisba"_s);
        QCOMPARE(menu->actions().at(1)->isEnabled(), enabled);
        menu->hide();
    }

    void savingTwiceStoresOnePerson()
    {
        TRequests r;
        QWidget host;
        auto *s = new TtvTermSzemelyXAdo(&host);
        host.show();
        s->SetNodeHandler(r.Member->TermészetesSzemély);
        TypeText(s->tvEdit1, u"Kiss Pál"_s);
        TypeText(s->tvEdit2, u"Nagy Éva"_s);
        TypeText(s->tvAddress1->tvEditWithList2, u"Győr"_s);
        // The action is triggered directly, without opening the menu. The second trigger finds the
        // same person in the base, so it only raises the other message and the count stays at 1.
        s->Tools->Szemlymentseadatbzisba1->trigger();
        s->Tools->Szemlymentseadatbzisba1->trigger();
        QCOMPARE(FMessages.Messages().size(), 2);
        QCOMPARE(FMessages.Messages()[0].Text, u"Személy mentve az adatbázisba."_s);
        QCOMPARE(FMessages.Messages()[1].Text, u"Ez a személy már szerepel az adatbázisban."_s);
        const IXMLNode root = ClientBaseDocument().DocumentElement();
        QCOMPARE(root.ChildNodes().Count(), 1);
        QCOMPARE(root.FirstChild().LocalName(), u"Személymutató"_s);
        QCOMPARE(At(root.FirstChild(), u"Név"_s).Text(), u"Kiss Pál"_s);
    }

    void aFirmSavedFromAnAgentSheetIsStoredAsAFirm()
    {
        TRequests r;
        QWidget host;
        auto *s = new TtvNemTermSzemelyKezbesitesiMegbizott(&host);
        host.show();
        s->SetNodeHandler(AgentFirmId(r));
        Enter(s->tvFirmRegNo1, u"0109123456"_s);
        Enter(s->tvMemo1, u"Omega Kft."_s);
        Enter(s->tvAddress1->tvEditWithList2, u"Szeged"_s);
        s->Tools->Szemlymentseadatbzisba1->trigger();
        s->Tools->Szemlymentseadatbzisba1->trigger();
        QCOMPARE(FMessages.Messages()[0].Text, u"Személy mentve az adatbázisba."_s);
        // The base's own wording for every kind of entry.
        QCOMPARE(FMessages.Messages()[1].Text, u"Ez a személy már szerepel az adatbázisban."_s);
        const IXMLNode root = ClientBaseDocument().DocumentElement();
        QCOMPARE(root.ChildNodes().Count(), 1);
        // The stripe is bound to the firm's CégAzonosító, but the base must hold the entry under
        // Cégmutató, the element that marks it as a firm.
        QCOMPARE(root.FirstChild().LocalName(), u"Cégmutató"_s);
        // The request keeps its agent where it was.
        QCOMPARE(At(AgentFirmId(r)->XMLNode(), u"Név"_s).Text(), u"Omega Kft."_s);
        // A new form reads the base after the save, so its single line shows that the entry can be
        // offered for choice there.
        TtvClientBaseNTForm form;
        form.SetEditModeChoice();
        form.show();
        QCOMPARE(form.tvEditWithList1->Lines().size(), 1);
        QVERIFY(form.tvEditWithList1->Lines().at(0).startsWith(u"Omega Kft."_s));
    }

    void theLowerAddressCanBeDropped()
    {
        TRequests r;
        QWidget host;
        auto *s = new TtvTermSzemelyXAdo(&host);
        // Both settings are made before the handler is set, so they are in force when the
        // addresses are bound. The upper address then takes both kinds, and the lower one is
        // hidden, not printed and left without an element.
        s->SetDeleteLowerAddress(true);
        s->SetUpperAddressForeign(true);
        host.show();
        s->SetNodeHandler(r.Member->TermészetesSzemély);
        QVERIFY(s->tvAddress2->isHidden());
        QVERIFY(!s->tvAddress2->Printable());
        QVERIFY(!s->tvAddress2->TagoltCím());
        QCOMPARE(s->tvAddress1->AddressType(), atBoth);
        // In row 6 of Cases() the same control writes to this very path. Here the typed town must
        // not reach the request.
        TypeText(s->tvAddress2->tvEditWithList2, u"Wien"_s);
        QCOMPARE(At(r.Member->TermészetesSzemély->XMLNode(), u"Személymutató/KülföldiLakóhely/TagoltCím/Hely"_s).Text(),
                 QString());
        s->UnassignControls();
    }

    void theFirmsSeatTakesTheTypesSet_data()
    {
        QTest::addColumn<int>("types");
        QTest::addColumn<bool>("hungarianLayout");
        QTest::newRow("foreign") << int(atForeign) << false;
        QTest::newRow("Hungarian") << int(atHungarian) << true;
        QTest::newRow("both") << int(atBoth) << false;
    }
    // The types are set before binding and must survive it. Only atHungarian alone gives the
    // Hungarian layout; atBoth, the value a new stripe starts with, gives the other one, just as
    // atForeign does.
    void theFirmsSeatTakesTheTypesSet()
    {
        QFETCH(int, types);
        QFETCH(bool, hungarianLayout);
        TRequests r;
        TtvNemTermSzemely s;
        QCOMPARE(s.AddressType(), atBoth);
        s.SetAddressType(types);
        s.SetNodeHandler(AgentFirmId(r));
        QCOMPARE(s.tvAddress1->AddressType(), types);
        QCOMPARE(s.tvAddress1->IsHungarianLayout(), hungarianLayout);
        QVERIFY(s.tvAddress1->TagoltCím());
    }

    // Setting a null handler and unbinding afterwards must both run through, leaving no element to
    // return and the box unticked.
    void unbindingAFirmWithoutHandlerIsHarmless()
    {
        TtvNemTermSzemelyX s;
        s.SetNodeHandler(nullptr);
        s.UnassignControls();
        QVERIFY(!s.Cégmutató());
        QVERIFY(!s.tvCheckBox1->Checked());
    }

private:
    // The folder is deleted when this member is destroyed, so it has to live as long as the test
    // object and not just for initTestCase.
    QTemporaryDir FHome;
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4TermSzemely)
#include "tst_Utv4TermSzemely.moc"

/*
 * Tests the tables that say which chapter panels each contract type has, and the links a view
 * makes between those panels. Fakes registered under the names of chapter panels take their place
 * when a TtvVisualSZMDoc opens a new document, and record what reaches them: the handler a
 * members' chapter is given, and the updates sent towards the closing chapter. The tests then call
 * that handler by hand and compare the recorded senders. Qt Test runs the slots in declaration
 * order, and those that walk the panels of every type stand before those that register fakes,
 * since no call here takes a registration back.
 */
#include "contract/view/USZMChapterTables.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/USZMPanelClasses.h"
#include "contract/view/USZMTablePanel.h"
#include "contract/view/UVisualSZMDoc.h"
#include "core/editor/EditorStartup.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"

#include <QLabel>
#include <QtTest>

#include <set>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// A members' chapter that only tells.
class TFakeMembers final : public TtvStripe, public ISZMTagChangeSource
{
public:
    explicit TFakeMembers(QWidget *Owner) : TtvStripe(Owner) { resize(666, 40); }
    void SetTagChange(QObject *Context, TTagChange Handler) override
    {
        // The parameter hides the field of the same name, hence this->. The tests compare the
        // stored object with the panel that is to be told.
        this->Context = Context;
        TagChange = std::move(Handler);
    }
    QObject *Context = nullptr;
    TTagChange TagChange;
};

// The signature panel inside a closing chapter: it records what reaches it.
class TFakeSignatories final : public TtvStripe, public ISZMSignatories
{
public:
    explicit TFakeSignatories(QWidget *Owner) : TtvStripe(Owner) { resize(600, 80); }
    // Keeps the sender of each call in order, null included, so one list shows both how often the
    // panel was told and by whom.
    void UpdateChildren(QObject *Sender) override { Updates.append(Sender); }
    void SetMinimumCount(int Value) override
    {
        MinimumCount = Value;
        // True when the minimum came while the panel had no node yet. The field starts false, so
        // it stays false if this is never called, and a later call overwrites what an earlier one
        // found.
        MinimumBeforeHandler = !NodeHandler();
    }
    QList<QObject *> Updates;
    int MinimumCount = 0;
    bool MinimumBeforeHandler = false;
};

// Closing chapter with one signature panel as its child. The subclass supplies the object name,
// because the two chapters name that panel differently. Target is a plain pointer: a test that
// deletes the panel must not read it again.
class TFakeClosing : public TtvStripe
{
public:
    TFakeClosing(QWidget *Owner, const char *TargetName) : TtvStripe(Owner)
    {
        resize(666, 200);
        Target = new TFakeSignatories(this);
        Target->setObjectName(QString::fromLatin1(TargetName));
    }
    TFakeSignatories *Target;
};

// Closing chapter that takes the member and the name updates itself, so it has no signature panel
// inside and is the end of the link on its own.
class TFakeEcClosing final : public TtvStripe, public ISZMMemberName
{
public:
    explicit TFakeEcClosing(QWidget *Owner) : TtvStripe(Owner) { resize(650, 302); }
    void SetEcTagAdatai(TEcTagAdatai *Value) override { Member = Value; }
    void UpdateName(QObject *Sender) override { Updates.append(Sender); }
    TEcTagAdatai *Member = nullptr;
    QList<QObject *> Updates;
};

class TFakeBtClosing final : public TFakeClosing
{
public:
    explicit TFakeBtClosing(QWidget *Owner) : TFakeClosing(Owner, "tvSZM_Alairo1") {}
};

class TFakeKftClosing final : public TFakeClosing
{
public:
    explicit TFakeKftClosing(QWidget *Owner) : TFakeClosing(Owner, "tvSZM_alairo_kft1") {}
};

// Tells whether a stripe is a T or derives from it; a null stripe gives false. References that
// share a fake type cannot be told apart this way: a TFakeMembers made for sBeltag also passes for
// sKultag, so the tests pick panels by their position in the chapter list.
template<typename T>
bool IsA(const TtvStripe *Stripe)
{
    return dynamic_cast<const T *>(Stripe) != nullptr;
}

// One class reference per registered name; the fakes answer the name they stand for.
#define TV_FAKE_CLASS(Var, Name, Type)                                                                       \
    const TtvStripeClassRef Var{Name, [](QWidget *o) -> TtvStripe * { return new Type(o); }, &IsA<Type>};

// Kept at namespace scope because their addresses go to RegisterSZMPanelClass and have to stay
// valid from one slot to the next.
TV_FAKE_CLASS(sBeltag, "TtvSZM_tarsasag_beltagja_bt", TFakeMembers)
TV_FAKE_CLASS(sKultag, "TtvSZM_tarsasag_kultagja_bt", TFakeMembers)
TV_FAKE_CLASS(sBtClosing, "TtvSZM_zaro_rendelkezesek_bt", TFakeBtClosing)
TV_FAKE_CLASS(sKftMembers, "TtvSZM_tagok_adatai_egysz_kft", TFakeMembers)
TV_FAKE_CLASS(sKftClosing, "TtvSZM_egyeb_rendelkezesek_egysz_kft", TFakeKftClosing)
TV_FAKE_CLASS(sEcMember, "TtvSZM_tag_adatai_ec", TFakeMembers)
TV_FAKE_CLASS(sEcClosing, "TtvSZM_egyeb_rendelkezesek_egysz_ec", TFakeEcClosing)

} // namespace

class TestUSZMChapterTables final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartUp();
        StartUpEditor();
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // Undoes initTestCase in reverse order. The service is a field of this object, so its
        // address is withdrawn before the rest is shut down.
        SetMessageService(nullptr);
        ShutDownEditor();
        ShutDown();
    }

    // A label placed without a width is as wide as its words: the same words in the
    // same face measure alike, another face or other words measure anew.
    void unsizedLabelsFitTheirWordsInTheirFace()
    {
        // FitSZMTexts gets just the frame and these rows, so ObjectName is what ties a row to its
        // label.
        static const TtvPanelRow rows[] = {
            {.ObjectName = "lblA", .Geometry = QRect(10, 10, 0, 17)},
            {.ObjectName = "lblB", .Geometry = QRect(10, 40, 0, 17)},
            {.ObjectName = "lblC", .Geometry = QRect(10, 70, 0, 17)},
            {.ObjectName = "lblD", .Geometry = QRect(10, 100, 0, 17)},
        };
        const QString words = u"A tag neve és lakóhelye:"_s;
        QWidget frame;
        frame.resize(600, 140);
        QFont bold = frame.font();
        bold.setBold(true);
        QFont large = frame.font();
        large.setPointSize(large.pointSize() + 6);
        // The expected size comes from a separate label that Qt sizes itself, not from fixed
        // numbers, so the test does not depend on the platform's font. The whole size is compared,
        // height as well as width.
        QLabel reference(words);
        reference.adjustSize();
        auto label = [&](const char *Name, const QString &Text, const QFont &Font) {
            auto *l = new QLabel(Text, &frame);
            l->setObjectName(QString::fromLatin1(Name));
            l->setFont(Font);
            return l;
        };
        QLabel *a = label("lblA", words, frame.font());
        QLabel *b = label("lblB", words, bold);
        QLabel *c = label("lblC", words, large);
        QLabel *d = label("lblD", words + u" és székhelye"_s, frame.font());
        FitSZMTexts(&frame, rows);
        QCOMPARE(a->size(), reference.size());
        QLabel *others[] = {b, c, d};
        // b and c keep the words but change the face, d keeps the face but changes the words. Each
        // must match a fresh label of its own and be wider than a, so a measure remembered by
        // words alone would fail on b and c, and one remembered by face alone on d.
        for (QLabel *other : others) {
            QLabel alone(other->text());
            alone.setFont(other->font());
            alone.adjustSize();
            QCOMPARE(other->size(), alone.size());
            QVERIFY(other->width() > a->width());
        }
        // Measured again in a face it now has.
        a->setFont(large);
        // a now has the words and the face of c, so the second pass must give it c's size; a size
        // kept from the first pass would fail here.
        FitSZMTexts(&frame, rows);
        QCOMPARE(a->size(), c->size());
    }

    void everyTypeHasItsTables()
    {
        QCOMPARE(int(SZMTypeTables().size()), 7);
        // Walks the enum by number, which relies on the seven types being consecutive. Comparing
        // table->Type with t catches a lookup that returns another type's table.
        for (int t = tvSZMKft; t <= tvSZM1szZrt; ++t) {
            const TSZMTypeTable *table = SZMTypeTable(TtvSZMType(t));
            QVERIFY(table);
            QCOMPARE(int(table->Type), t);
            QVERIFY(SZMWiring(TtvSZMType(t)));
            QVERIFY(SZMPanelClass(QString::fromLatin1(table->OpeningClass)));
            // Every chapter is a panel of its own class.
            for (const TSZMChapter &c : table->Chapters) {
                const QString name = QString::fromLatin1(c.PanelClass);
                const TtvStripeClass cls = SZMPanelClass(name);
                QVERIFY2(cls, c.PanelClass);
                // Created without an owner, so the unique_ptr deletes it. The name must survive
                // the round trip from name to class, to panel, and back to the same name.
                std::unique_ptr<TtvStripe> panel(CreateSZMPanel(name));
                QVERIFY2(panel && cls->IsInstance(panel.get()), c.PanelClass);
                QCOMPARE(SZMPanelClassName(panel.get()), name);
            }
        }
        // For an undefined type or an unknown name the lookups answer null rather than some
        // default, so a caller has to test the result.
        QVERIFY(!SZMTypeTable(tvSZMUndefined));
        QVERIFY(!SZMWiring(tvSZMUndefined));
        QVERIFY(!SZMPanelClass(u"TtvSZM_nincs_ilyen"_s));
        QVERIFY(!CreateSZMPanel(u"TtvSZM_nincs_ilyen"_s));
    }

    // Every type's view stands with its chapters linked, and opens unmodified.
    void everyTypeStandsLinked()
    {
        for (TtvSZMType type : {tvSZMKft, tvSZM1szKft, tvSZMBt, tvSZMKkt, tvSZMEc, tvSZMZrt, tvSZM1szZrt}) {
            TtvVisualSZMDoc view;
            QVERIFY(view.NewEmptyDocument(type));
            // Asked straight after opening, because linking the chapters already sends updates to
            // panels, and these must not count as an edit.
            QVERIFY(!view.IsModified());
            QVERIFY(view.CloseDocument());
        }
        // The recorder is shared by the slots and nothing here empties it, so a message from an
        // earlier slot would fail this too.
        QVERIFY(FMessages.Messages().isEmpty());
    }

    void partnershipSignatories()
    {
        // Must come before NewEmptyDocument, which builds the panels. Otherwise the casts below
        // give null and the QVERIFY on them ends the test.
        for (TtvStripeClass c : {&sBeltag, &sKultag, &sBtClosing})
            RegisterSZMPanelClass(c);
        TtvVisualSZMDoc view;
        QVERIFY(view.NewEmptyDocument(tvSZMBt));
        const QList<TtvStripe *> panels = view.ChapterPanels();
        auto *inner = dynamic_cast<TFakeMembers *>(panels.at(1));
        auto *outer = dynamic_cast<TFakeMembers *>(panels.at(2));
        auto *closing = dynamic_cast<TFakeClosing *>(panels.last());
        QVERIFY(inner && outer && closing);
        TFakeSignatories *target = closing->Target;
        // The signature panel is bound to another node than the chapter around it, whose own node
        // is ZáróRendelkezések, as checked further down.
        QCOMPARE(target->NodeHandler(), view.Szerződésminta()->CégformátólFüggőAdatok);
        // Told once for each members' chapter, with no sender.
        QCOMPARE(target->Updates, (QList<QObject *>{nullptr, nullptr}));
        // 0 is also the field's start value, so this holds whether no minimum was set or a minimum
        // of 0 was.
        QCOMPARE(target->MinimumCount, 0);
        QVERIFY(inner->TagChange && outer->TagChange);
        // The link lives as long as the signature panel: it is the connections' context.
        QCOMPARE(inner->Context, target);
        QCOMPARE(outer->Context, target);
        // The argument must arrive unchanged as the sender: the two nulls from opening are
        // followed by inner, then outer.
        inner->TagChange(inner);
        outer->TagChange(outer);
        QCOMPARE(target->Updates, (QList<QObject *>{nullptr, nullptr, inner, outer}));
        // A members' chapter that tells after the signature panel went reaches nothing
        // (meant for the sanitizer: the link must not call the freed panel).
        delete target;
        inner->TagChange(inner);
        outer->TagChange(nullptr);
        // The counter-signature stays plain text outside the limited companies.
        QVERIFY(!view.Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->Base64EncodeText());
        // The chapter and its icon are bound as any other.
        QCOMPARE(closing->NodeHandler(), view.Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések);
        QVERIFY(view.CloseDocument());
    }

    void singleMemberKftSignatories()
    {
        for (TtvStripeClass c : {&sKftMembers, &sKftClosing})
            RegisterSZMPanelClass(c);
        TtvVisualSZMDoc view;
        QVERIFY(view.NewEmptyDocument(tvSZM1szKft));
        const QList<TtvStripe *> panels = view.ChapterPanels();
        auto *members = dynamic_cast<TFakeMembers *>(panels.at(1));
        auto *closing = dynamic_cast<TFakeClosing *>(panels.last());
        QVERIFY(members && closing);
        // This type asks for a minimum of 1, and it has to be set before the node is bound, which
        // the flag on the next line shows.
        QCOMPARE(closing->Target->MinimumCount, 1);
        QVERIFY(closing->Target->MinimumBeforeHandler);
        QCOMPARE(closing->Target->NodeHandler(), view.Szerződésminta()->CégformátólFüggőAdatok);
        // One members' chapter gives one update on opening, against two for the partnership with
        // its two such chapters.
        QCOMPARE(closing->Target->Updates, (QList<QObject *>{nullptr}));
        QVERIFY(view.Szerződésminta()->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->Base64EncodeText());
        members->TagChange(members);
        QCOMPARE(closing->Target->Updates, (QList<QObject *>{nullptr, members}));
        QVERIFY(view.CloseDocument());
    }

    void soleProprietorName()
    {
        for (TtvStripeClass c : {&sEcMember, &sEcClosing})
            RegisterSZMPanelClass(c);
        TtvVisualSZMDoc view;
        QVERIFY(view.NewEmptyDocument(tvSZMEc));
        const QList<TtvStripe *> panels = view.ChapterPanels();
        // Fixes the layout that the positions rest on: index 1 for the member and index 10, the
        // last, for the closing chapter.
        QCOMPARE(panels.size(), 11);
        auto *member = dynamic_cast<TFakeMembers *>(panels.at(1));
        auto *closing = dynamic_cast<TFakeEcClosing *>(panels.last());
        QVERIFY(member && closing);
        QCOMPARE(closing->Member, view.Szerződésminta()->CégformátólFüggőAdatok->EcTagAdatai);
        QCOMPARE(closing->Updates, (QList<QObject *>{nullptr}));
        // Here the closing chapter itself is the context, not a panel inside it.
        QCOMPARE(member->Context, closing);
        member->TagChange(member);
        QCOMPARE(closing->Updates, (QList<QObject *>{nullptr, member}));
        QVERIFY(view.CloseDocument());
    }

private:
    TRecordingMessageService FMessages;
};

// Sets up the application object that widgets need before the first one is made. The .moc include
// after it is needed because a Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(TestUSZMChapterTables)
#include "tst_USZMChapterTables.moc"

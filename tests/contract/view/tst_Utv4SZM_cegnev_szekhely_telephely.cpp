// The firm-name, seat and site chapters: the seven panels from one table, their wording and
// hints, the bindings, the lettered sites, the foreign-name bounds, the seat alternatives,
// the street-type check of the seat only and the company-form labels.

#include "contract/view/Utv4SZM_cegnev_szekhely_telephely.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMPanelClasses.h"
#include "contract/view/Utv4SZM_Address.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Info.h"
#include "core/editor/Utv4Label.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/model/Utv4Rovat.h"

#include "TestSupport.h"

#include <QToolButton>
#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

namespace {

// Test bench for one panel: it owns a new contract file of the given type and a shown window, and
// puts the panel of the given class on the paper inside that window. Tests edit through Panel and
// look for the result in General, so both ends of a binding come from the same file. Type and
// Class must belong together, as nothing here compares them.
struct TPanel
{
    // The order matters. The file comes first because General points into it, the paper comes
    // before the stripe it takes up, and the node handler is set before AssignControls so that the
    // controls are assigned with this file's chapters behind them. Alignment follows once the
    // stripe is in place, which gives the geometry tests settled positions.
    TPanel(TtvSZMType Type, TtvStripeClass Class)
    {
        File = NewSZMFile(Type);
        General = File->Root->ÁltalánosAdatok;
        Window.resize(900, 800);
        Paper = new TOiletPaper(&Window);
        Paper->setGeometry(0, 0, 880, 780);
        // The cast is unchecked, so Class must create a TtvSZM_cegnev_szekhely_telephely or a
        // descendant of it. A class name that finds nothing gives null and must be stopped before
        // it gets here, as panelsFromOneTable does with QVERIFY.
        Panel = static_cast<TtvSZM_cegnev_szekhely_telephely *>(Class->Create(nullptr));
        Paper->AddStripe(Panel);
        Panel->SetNodeHandler(General);
        Panel->AssignControls();
        Paper->AlignPaper();
        Window.show();
    }
    // Members are destroyed only after this body has run, so the panel goes while Window and File
    // still exist. Left to the window, it would outlive nothing it needs either, but here the
    // panel's end does not depend on who its parent is.
    ~TPanel() { delete Panel; }
    // The data side of the seat: the first entry of the chapter, or null when the chapter is empty
    // or the entry has another type.
    TAlrovat_Székhely *Seat() const
    {
        return dynamic_cast<TAlrovat_Székhely *>(General->CégSzékhelye->Alrovatok().value(0));
    }
    // For lettered site rows only: a row of another class gives null. The index must be below the
    // row count, since at() does not accept one outside the list. Rows are looked up anew on each
    // call, so the result follows additions and deletions.
    TtvSZMRS_telep_cim *Site(int i) const
    {
        return qobject_cast<TtvSZMRS_telep_cim *>(Panel->Telephelyek()->RepeatStripes().at(i));
    }
    // Only labels directly on the panel are collected. Captions inside the repeated rows or the
    // address fields are left out, so they can't satisfy a check meant for the panel itself.
    QStringList Labels() const
    {
        QStringList texts;
        for (TtvLabel *l : Panel->findChildren<TtvLabel *>(Qt::FindDirectChildrenOnly))
            texts << l->text();
        return texts;
    }
    std::unique_ptr<TSZMFile> File;
    TÁltalánosAdatok *General = nullptr;
    QWidget Window;
    TOiletPaper *Paper = nullptr;
    TtvSZM_cegnev_szekhely_telephely *Panel = nullptr;
};

} // namespace

class TestUtv4SZM_cegnev_szekhely_telephely final : public QObject
{
    Q_OBJECT

private slots:
    // The query answers true for the whole run, whichever window has the focus on the test
    // machine. The empty function set in cleanupTestCase takes this answer away again.
    void initTestCase() { SetApplicationActiveQuery([] { return true; }); }
    void cleanupTestCase() { SetApplicationActiveQuery({}); }

    // Each row gives a contract type, the class name to look up and the expected wording. The
    // partnership and Zrt. rows share one caption list and the two Kft. rows another. Trailing
    // spaces and colons count, because the texts are compared exactly: "1. " is not "1.".
    void panelsFromOneTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("nameSuffix");
        QTest::addColumn<QString>("shortSuffix");
        QTest::addColumn<QString>("alternativeB");
        const QStringList company{u"1.1."_s, u"A társaság cégneve:"_s, u"A társaság rövidített cégneve:"_s,
                                  u"1.2."_s, u"1.3."_s, u"A társaság székhelye:"_s, u"A társaság székhelye"_s,
                                  u"1.4."_s, u"A társaság telephelye(i):"_s, u"1.5."_s,
                                  u"A társaság fióktelepe(i):"_s};
        const QStringList kft{u"1. "_s, u"A társaság cégneve"_s, u"2. "_s, u"A társaság rövidített cégneve"_s,
                              u"3. "_s, u"4. "_s, u"5. "_s, u"A társaság székhelye"_s, u"6. "_s,
                              u"A központi ügyintézés helye"_s, u"7. "_s, u"8. "_s, u"A társaság telephelye(i)"_s,
                              u"9. "_s, u"A társaság fióktelepe(i)"_s};
        // The caption of the second alternative differs only in its last character: a colon in
        // most types, a full stop in the two Kft. forms.
        const QString colon = u"nem azonos a központi ügyintézés helyével:"_s;
        const QString stop = u"nem azonos a központi ügyintézés helyével."_s;
        QTest::newRow("bt") << int(tvSZMBt) << u"TtvSZM_cegnev_szekhely_telephely_bt"_s << company
                            << u" Betéti Társaság"_s << u" Bt."_s << colon;
        QTest::newRow("kkt") << int(tvSZMKkt) << u"TtvSZM_cegnev_szekhely_telephely_kkt"_s << company
                             << u"Közkereseti Társaság"_s << u" Kkt."_s << colon;
        QTest::newRow("zrt") << int(tvSZMZrt) << u"TtvSZM_cegnev_szekhely_telephely_zrt"_s << company
                             << u"Zártkörűen Működő Részvénytársaság"_s << u"Zrt."_s << colon;
        QTest::newRow("ec") << int(tvSZMEc) << u"TtvSZM_cegnev_szekhely_telephely_ec"_s
                            << QStringList{u"Az egyéni cég neve: "_s, u"Az egyéni cég rövidített cégneve: "_s,
                                           u"Az egyéni cég székhelye: "_s, u"Az egyéni cég székhelye"_s,
                                           u"Az egyéni cég telephelye(i): "_s, u"Az egyéni cég fióktelepe(i): "_s}
                            << u" Egyéni Cég"_s << u" ec."_s << colon;
        // An empty suffix stands for a panel that has no suffix label, or has one without text;
        // the test treats both alike.
        QTest::newRow("kft") << int(tvSZMKft) << u"TtvSZM_cegnev_szekhely_telephely_kft"_s << kft << QString()
                             << QString() << stop;
        QTest::newRow("egysz kft") << int(tvSZM1szKft) << u"TtvSZM_cegnev_szekhely_telephely_egysz_kft"_s << kft
                                   << QString() << QString() << stop;
    }
    // The class is found by name, as a caller with only the text would find it, and the lookup is
    // verified before the bench uses it. Captions are tested for presence alone: their order, and
    // further labels on the panel, don't matter.
    void panelsFromOneTable()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(QStringList, captions);
        QFETCH(QString, nameSuffix);
        QFETCH(QString, shortSuffix);
        QFETCH(QString, alternativeB);
        const TtvStripeClass c = SZMPanelClass(className);
        QVERIFY(c);
        TPanel p(TtvSZMType(type), c);
        const QStringList labels = p.Labels();
        for (const QString &caption : captions)
            QVERIFY2(labels.contains(caption), qPrintable(caption));
        // The suffix label may be null. It is then read as an empty string, which matches the
        // empty columns of the Kft. rows and fails for a type that should show its company form.
        QCOMPARE(p.Panel->NameSuffixLabel() ? p.Panel->NameSuffixLabel()->text() : QString(), nameSuffix);
        QCOMPARE(p.Panel->ShortSuffixLabel() ? p.Panel->ShortSuffixLabel()->text() : QString(), shortSuffix);
        QCOMPARE(p.Panel->tvCheckBox1()->Caption(), u"egyben a központi ügyintézés helye is."_s);
        QCOMPARE(p.Panel->tvCheckBox2()->Caption(), alternativeB);

        // The bindings: the names, the seat, the place of central administration.
        p.Panel->tvMemo1()->setPlainText(u"Minta"_s);
        // The text has to be in the node as soon as the memo is set: no focus change and no event
        // loop turn comes between the edit and this check.
        QCOMPARE(p.General->CégNeveÉsRövidNeve->Cégnév->XMLNode().Text(), u"Minta"_s);
        p.Panel->tvMemo2()->setPlainText(u"Mi"_s);
        QCOMPARE(p.General->CégNeveÉsRövidNeve->RövidNév->XMLNode().Text(), u"Mi"_s);
        // These compare pointers, not contents. Two addresses that are both empty would look equal
        // by value, while the same object proves that the field edits this very part of the file.
        QCOMPARE(p.Panel->tvSZM_Address_field1()->TagoltCím(), p.Seat()->TagoltCím);
        QCOMPARE(p.Panel->tvSZM_Address_field2()->TagoltCím(), p.Seat()->ÜgyintézésHelye->TagoltCím);
        QCOMPARE(p.Panel->IdegenNevek()->Rovat(), p.General->CégIdegenNeveÉsRövidNeve);
        QCOMPARE(p.Panel->Telephelyek()->Rovat(), p.General->CégTelephelye);
        QCOMPARE(p.Panel->Fióktelepek()->Rovat(), p.General->CégFióktelepe);
        // The street type is checked in the seat only.
        QVERIFY(p.Panel->tvSZM_Address_field1()->CheckJelleg());
        QVERIFY(!p.Panel->tvSZM_Address_field2()->CheckJelleg());
        // A new file already shows one site row, so nothing has to be added first. The cast goes
        // to TtvSZMRS_cim because the rows of every type in the table pass through here, the
        // lettered Kft. rows included.
        auto *site = qobject_cast<TtvSZMRS_cim *>(p.Panel->Telephelyek()->RepeatStripes().value(0));
        QVERIFY(site);
        QVERIFY(!site->tvSZM_Address_field1()->CheckJelleg());
    }

    // The glyphs are found by name, tvInfo1 for index 0 up to tvInfo9 for index 8, so the list
    // order is the numbering order. Joining the hint's lines makes a stray second line fail the
    // comparison, and the final count catches a glyph beyond the ninth.
    void kftInfoHintsInOrder()
    {
        TPanel p(tvSZMKft, TtvSZM_cegnev_szekhely_telephely_kft::StaticStripeClass());
        const QStringList expected{u"Kitöltése kötelező "_s,
                                   u"Szükség esetén kitöltendő "_s,
                                   u"Szükség esetén kitöltendő "_s,
                                   u"Szükség esetén kitöltendő "_s,
                                   u"Kitöltése kötelező "_s,
                                   u"Valamelyik pont kötelezően választandó. "_s,
                                   u"Az I. pont 6. alpont b) pontja választása esetén kitöltése kötelező. "_s,
                                   u"Szükség esetén kitöltendő "_s,
                                   u"Szükség esetén kitöltendő "_s};
        for (int i = 0; i < expected.size(); ++i) {
            auto *info = p.Panel->findChild<TtvInfo *>(u"tvInfo%1"_s.arg(i + 1), Qt::FindDirectChildrenOnly);
            QVERIFY(info);
            QCOMPARE(info->FormattedHint().join(u'\n'), expected[i]);
        }
        QCOMPARE(p.Panel->findChildren<TtvInfo *>(Qt::FindDirectChildrenOnly).size(), 9);
    }

    // The single-member form begins with e) where the ordinary Kft. begins with a), so the letter
    // can't be taken from the position of the check box.
    void singleMemberKftLettersItsFirstAlternativeE()
    {
        TPanel single(tvSZM1szKft, TtvSZM_cegnev_szekhely_telephely_egysz_kft::StaticStripeClass());
        QCOMPARE(single.Panel->tvCheckBox1()->NumberingValue(), u"e)"_s);
        TPanel kft(tvSZMKft, TtvSZM_cegnev_szekhely_telephely_kft::StaticStripeClass());
        QCOMPARE(kft.Panel->tvCheckBox1()->NumberingValue(), u"a)"_s);
        QCOMPARE(kft.Panel->tvCheckBox2()->NumberingValue(), u"b)"_s);
    }

    // One site has no letter and its address starts at the left edge, x = 1. From two sites on,
    // each row shows its letter and the address gives way to it; going back to one must undo both.
    void kftSiteLettersOnlyWithMoreThanOne()
    {
        TPanel p(tvSZMKft, TtvSZM_cegnev_szekhely_telephely_kft::StaticStripeClass());
        QCOMPARE(p.Panel->Telephelyek()->RowCount(), 1);
        QVERIFY(p.Site(0)->tvlblNumbering()->isHidden());
        QCOMPARE(p.Site(0)->tvlblNumbering()->text(), QString());
        QCOMPARE(p.Site(0)->tvSZM_Address_field1()->x(), 1);
        QTest::mouseClick(p.Site(0)->btnAdd(), Qt::LeftButton);
        QCOMPARE(p.Panel->Telephelyek()->RowCount(), 2);
        for (int i = 0; i < 2; ++i) {
            TtvLabel *label = p.Site(i)->tvlblNumbering();
            QCOMPARE(label->text(), i == 0 ? u"a)"_s : u"b)"_s);
            QVERIFY(!label->isHidden());
            TtvSZM_Address_field *field = p.Site(i)->tvSZM_Address_field1();
            // The field fills the space between letter and button. With a label at x = 1 and 14
            // wide it starts at 1 + 14 + 3 = 18, and it ends one pixel before the add button.
            QCOMPARE(field->x(), label->x() + label->width() + 3);
            QCOMPARE(field->x() + field->width(), p.Site(i)->btnAdd()->x() - 1);
        }
        QTest::mouseClick(p.Site(0)->btnDelete(), Qt::LeftButton);
        // The count is polled here, unlike after the addition, so the removal may finish in a
        // later turn of the event loop.
        QTRY_COMPARE(p.Panel->Telephelyek()->RowCount(), 1);
        QVERIFY(p.Site(0)->tvlblNumbering()->isHidden());
        QCOMPARE(p.Site(0)->tvSZM_Address_field1()->x(), 1);
    }

    // canAdd tells whether a first foreign name may be followed by a second one.
    void foreignNameBounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("className");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("bt") << int(tvSZMBt) << u"TtvSZM_cegnev_szekhely_telephely_bt"_s << false;
        QTest::newRow("kft") << int(tvSZMKft) << u"TtvSZM_cegnev_szekhely_telephely_kft"_s << false;
        QTest::newRow("kkt") << int(tvSZMKkt) << u"TtvSZM_cegnev_szekhely_telephely_kkt"_s << true;
        QTest::newRow("ec") << int(tvSZMEc) << u"TtvSZM_cegnev_szekhely_telephely_ec"_s << true;
    }
    void foreignNameBounds()
    {
        QFETCH(int, type);
        QFETCH(QString, className);
        QFETCH(bool, canAdd);
        TPanel p(TtvSZMType(type), SZMPanelClass(className));
        TtvRepeatRowBase *row = p.Panel->IdegenNevek()->RepeatStripes().value(0);
        QVERIFY(row);
        // At the upper bound the add button is hidden, so its visibility on the only row shows the
        // limit. Where adding is allowed, the click must really bring a second row.
        QCOMPARE(!row->btnAdd()->isHidden(), canAdd);
        if (canAdd) {
            QTest::mouseClick(row->btnAdd(), Qt::LeftButton);
            QCOMPARE(p.Panel->IdegenNevek()->RowCount(), 2);
        }
        // The row's own wording.
        auto *caption = row->findChild<TtvLabel *>(u"tvLabel1"_s, Qt::FindDirectChildrenOnly);
        QCOMPARE(caption->text(), type == tvSZMEc ? u"Az egyéni cég idegen nyelvű cégneve: "_s
                                                  : u"A társaság idegen nyelvű cégneve:"_s);
        auto *memo = row->findChild<TtvMemo *>(u"tvMemo3"_s, Qt::FindDirectChildrenOnly);
        memo->setPlainText(u"Sample Ltd."_s);
        // Row 0 writes to entry 0, even when a second row has been added before the typing.
        auto *item = dynamic_cast<TAlrovat_CégIdegenNeveÉsRövidNeve *>(p.General->CégIdegenNeveÉsRövidNeve->Alrovatok().value(0));
        QVERIFY(item);
        QCOMPARE(item->Cégnév->XMLNode().Text(), u"Sample Ltd."_s);
    }

    // The choice is stored as a letter in one element, so going from b) back to a) must overwrite
    // the value, not merely clear the other box.
    void secondAlternativeWritesB()
    {
        TPanel p(tvSZMBt, TtvSZM_cegnev_szekhely_telephely_bt::StaticStripeClass());
        p.Window.activateWindow();
        // The clicks wait for an active window, since the choice is made through real mouse
        // events.
        QVERIFY(QTest::qWaitForWindowActive(&p.Window));
        QTest::mouseClick(p.Panel->tvCheckBox2(), Qt::LeftButton, {}, QPoint(50, 10));
        QTRY_VERIFY(p.Panel->tvCheckBox2()->Checked());
        QCOMPARE(p.Seat()->ÜgyintézésHelye->Érték->XMLNode().Text(), u"b"_s);
        QVERIFY(p.Panel->tvSZM_Address_field2()->isEnabled());
        QTest::mouseClick(p.Panel->tvCheckBox1(), Qt::LeftButton, {}, QPoint(50, 10));
        QTRY_VERIFY(p.Panel->tvCheckBox1()->Checked());
        QCOMPARE(p.Seat()->ÜgyintézésHelye->Érték->XMLNode().Text(), u"a"_s);
        // The address field stays enabled under a) as well: the choice changes the stored letter,
        // not the access to the field.
        QVERIFY(p.Panel->tvSZM_Address_field2()->isEnabled());
    }

    void suffixFollowsTheMemoBottom()
    {
        TPanel p(tvSZMBt, TtvSZM_cegnev_szekhely_telephely_bt::StaticStripeClass());
        // The suffix touches the memo's right side and ends 5 pixels above its bottom. For a memo
        // at y = 40 and 26 high, the label's bottom is at 40 + 26 - 5 = 61; grown to 52, it is at
        // 87.
        const auto aligned = [&p] {
            for (auto [label, memo] : {std::pair{p.Panel->NameSuffixLabel(), p.Panel->tvMemo1()},
                                       std::pair{p.Panel->ShortSuffixLabel(), p.Panel->tvMemo2()}})
                if (label->y() + label->height() != memo->y() + memo->height() - 5 ||
                    label->x() != memo->x() + memo->width())
                    return false;
            return true;
        };
        QVERIFY(aligned());
        QCOMPARE(p.Panel->ShortSuffixLabel()->text(), u" Bt."_s);
        // The short name grows to two lines; the frame is resized after.
        p.Panel->tvMemo2()->resize(p.Panel->tvMemo2()->width(), 52);
        // The memo has its new height before the panel is resized, so the layout done on resize
        // can read it. In the opposite order the label could be placed by the old height.
        p.Panel->resize(p.Panel->width() + 10, p.Panel->height() + 26);
        QVERIFY(aligned());
    }
};

// QTEST_MAIN supplies the application object that widgets need. The test class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(TestUtv4SZM_cegnev_szekhely_telephely)
#include "tst_Utv4SZM_cegnev_szekhely_telephely.moc"

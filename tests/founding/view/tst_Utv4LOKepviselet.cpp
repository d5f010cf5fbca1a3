// Joint representation in the view: groups of at least two names, their buttons' hints,
// and the person picker writing only the name.

#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLKepviselet.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOKepviselet.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <QPushButton>
#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

class TestUtv4LOKepviselet final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home has to be in place before the founding side starts, so that the start
        // already works with it.
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        // Answers true whatever the window system says, so the tests do not depend on the window
        // really being in front.
        SetApplicationActiveQuery([] { return true; });
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    // A group starts with two name rows; each kind of row names its buttons.
    void groupStartsWithTwoNames()
    {
        TLOView v(tlotKftTársaságiSzerződés);
        auto *panel = v.Panel<TtvLOKepviseletKepviselet>();
        QVERIFY(panel);
        TtvLORSKepviseletEgyuttes *group = panel->tvLORSEgyuttes;
        QCOMPARE(group->Együttes(), v.Root()->KftTársaságiSzerződés->EgyüttesKépviselet->Együttes->Items(0));
        QCOMPARE(group->tvLORSCCegjegyzoEgyuttes->RowCount(), 2);
        // One group is 28 high plus 34 for each name row: 28 + 2 * 34 = 96. With a single group
        // the panel is exactly as high as the group.
        QCOMPARE(group->height(), 28 + 2 * 34);
        QCOMPARE(panel->height(), group->height());
        QCOMPARE(group->btnAdd()->toolTip(), u"Együtt jegyző csoport hozzáadása"_s);
        QCOMPARE(group->btnDelete()->toolTip(), u"Együtt jegyző csoport törlése"_s);
        // The cast is unchecked, so the index must point to an existing name row; the count of two
        // was verified above. This row also serves below as the one whose add button is pressed.
        auto *name = static_cast<TtvLORSKepviseletEgyuttesNev *>(group->tvLORSCCegjegyzoEgyuttes->RepeatStripes()[1]);
        QCOMPARE(name->btnAdd()->toolTip(), u"Személy hozzáadása a csoporthoz"_s);
        QCOMPARE(name->btnDelete()->toolTip(), u"Személy törlése a csoportból"_s);
        QCOMPARE(panel->tvLORSCEgyuttes->RSWarningNaming(), u"Az együttesen cégjegyzésre jogosultak"_s);
        QCOMPARE(group->tvLORSCCegjegyzoEgyuttes->RSWarningNaming(), u"Az együttes cégjegyzésre jogosult"_s);

        // A third name, then a second group: each grows what holds it.
        group->tvLORSCCegjegyzoEgyuttes->AddButtonClick(name);
        // Heights are read after this call, when the added row is part of the layout: 28 + 3 * 34
        // = 130 for the group, and the panel follows it.
        v.Validate();
        QCOMPARE(group->height(), 28 + 3 * 34);
        QCOMPARE(panel->height(), group->height());
        panel->tvLORSCEgyuttes->AddButtonClick(group);
        v.Validate();
        QCOMPARE(panel->tvLORSCEgyuttes->RowCount(), 2);
        auto *second = static_cast<TtvLORSKepviseletEgyuttes *>(panel->tvLORSCEgyuttes->RepeatStripes()[1]);
        QCOMPARE(second->tvLORSCCegjegyzoEgyuttes->RowCount(), 2);
        // Groups are stacked without a gap, so the second begins where the first, now with three
        // names, ends.
        QCOMPARE(second->y(), group->height());
        TypeText(static_cast<TtvLORSKepviseletEgyuttesNev *>(second->tvLORSCCegjegyzoEgyuttes->RepeatStripes()[0])->tvmemNev,
                 u"Élő Ábel"_s);
        // Typing into the first row of the second stripe must land in the second group of the
        // model, which shows that the stripes and the XML items keep the same order.
        auto *secondGroup = static_cast<TEgyüttes *>(v.Root()->KftTársaságiSzerződés->EgyüttesKépviselet->Együttes->Items(1));
        QCOMPARE(secondGroup->Név->Items(0)->NodeText(), u"Élő Ábel"_s);
    }

    // The picker writes the chosen person's name into the name row, and nothing else.
    void pickingAPersonWritesOnlyTheName()
    {
        // Fills the document before the view is used, so the picker has a member to offer. The
        // member gets a town as well as a name, because the town is what must not turn up in the
        // group afterwards.
        TLOView v(tlotKftTársaságiSzerződés, [](TLétesítőOkirat *Root) {
            auto *member = static_cast<TKFTTag *>(Root->KftTársaságiSzerződés->Tagok->Tag->Items(0));
            member->SzemélyAdatok->SetSzemélyTípus(sztTermészetesSzemély);
            member->SzemélyAdatok->TermészetesSzemély->Név->SetLeafText(u"Varga Júlia"_s);
            member->SzemélyAdatok->TermészetesSzemély->Lakcím->TagoltCím->Hely->SetLeafText(u"Pécs"_s);
        });
        auto *panel = v.Panel<TtvLOKepviseletKepviselet>();
        auto *row = static_cast<TtvLORSKepviseletEgyuttesNev *>(
            panel->tvLORSEgyuttes->tvLORSCCegjegyzoEgyuttes->RepeatStripes()[0]);
        TEgyüttes *group = panel->tvLORSEgyuttes->Együttes();
        // Kept as text, not as a node, so that it still holds the old state when it is compared
        // after the pick.
        const QString before = group->XMLNode().XML();
        TScriptedDialogService dialogs;
        // Declared after the service it refers to, so it is destroyed first, also when a failed
        // check leaves the test early.
        TDialogServiceGuard guard(dialogs);
        // The answer has to be queued before the click, since the dialog is run from within it. It
        // selects the line with the member's name and accepts the dialog.
        dialogs.Answer([](QDialog &Dialog) {
            // A cast to a reference throws if some other dialog was opened, so a wrong picker
            // cannot pass unnoticed.
            auto &picker = dynamic_cast<TtvLOTSzemelyPicker &>(Dialog);
            for (const QString &line : picker.tvewlOkiratSzemelyek->Lines())
                if (line.contains(u"Varga Júlia"_s))
                    picker.tvewlOkiratSzemelyek->SetText(line);
            return int(QDialog::Accepted);
        });
        QTest::mouseClick(row->btnNev, Qt::LeftButton);
        // Without this check a button that opened no dialog would show up only later, as a missing
        // name.
        QVERIFY(dialogs.Exhausted());
        v.Validate();
        QCOMPARE(group->Név->Items(0)->NodeText(), u"Varga Júlia"_s);
        QCOMPARE(row->tvmemNev->toPlainText(), u"Varga Júlia"_s);
        // The second row of the same group stays empty and the count stays two: the pick fills the
        // row whose button was clicked and adds none.
        QCOMPARE(group->Név->Items(1)->NodeText(), QString());
        QCOMPARE(group->Név->Count(), 2);
        QVERIFY(!group->XMLNode().XML().contains(u"Pécs"_s));
        QVERIFY(before != group->XMLNode().XML());
    }

private:
    QTemporaryDir FHome;
};

QTEST_MAIN(TestUtv4LOKepviselet)
#include "tst_Utv4LOKepviselet.moc"

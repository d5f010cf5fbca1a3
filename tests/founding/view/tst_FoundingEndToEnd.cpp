// A Kft filled in from empty to valid through its panels alone, with key and mouse events
// (the address form and the person picker included), saved, and opened again: valid and
// unmodified.

#include "tst_Utv4LOVezetesFixture.h"

#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CheckBox.h"
#include "core/editor/Utv4DateSimple.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/editor/Utv4TEAOR.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOAltalanos.h"
#include "founding/view/Utv4LOAtruhazas.h"
#include "founding/view/Utv4LOFelosztas.h"
#include "founding/view/Utv4LOGyules.h"
#include "founding/view/Utv4LOHozzajarulas.h"
#include "founding/view/Utv4LOIdo.h"
#include "founding/view/Utv4LOTEAOR.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"
#include "founding/view/Utv4LOTagsag.h"
#include "founding/view/Utv4LOToke.h"
#include "founding/view/Utv4LOUzletresz.h"
#include "founding/view/Utv4LOVezetes.h"
#include "founding/view/Utv4LO_CommonKelt.h"
#include "founding/view/Utv4LO_CommonKozlemenyHelye.h"
#include "founding/view/Utv4LO_CommonMegbizatas.h"
#include "founding/view/Utv4LO_CommonMegbizatasIdeje.h"
#include "founding/view/Utv4LO_CommonMegbizott.h"
#include "founding/view/Utv4LO_CommonMoneyType.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"
#include "founding/view/Utv4LOEllenjegyzes.h"

#include <QPushButton>
#include <QToolButton>

using namespace tv;
using namespace tv::founding;
using namespace tv::founding::view;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// The path of an element, by local names.
QString PathOf(const IXMLNode &Node)
{
    QStringList steps;
    for (IXMLNode n = Node; n && n.NodeType() == ntElement; n = n.ParentNode())
        steps.prepend(n.LocalName());
    return steps.join(u'/');
}

// The errors the root's state is made of: from the root down through the children in error
// that show their status, each handler none of whose children does, with its message.
void CollectErrors(TtvDocument *Document, TtvNodeHandler *Handler, QStringList &Errors)
{
    bool inner = false;
    for (IXMLNode c = Handler->XMLNode().FirstChild(); c; c = c.NextSibling())
        if (TtvNodeHandler *child = Document->GetHandler(c);
            child && child->DisplaysStatus() && child->State() == tvsError) {
            inner = true;
            CollectErrors(Document, child, Errors);
        }
    if (!inner)
        Errors.append(PathOf(Handler->XMLNode()) + u": "_s + Handler->StateString());
}

// What is left to fill in, one line each, printed for the failure's reader.
QByteArray LeafErrors(TtvDocument *Document, TtvNodeHandler *Root)
{
    QStringList errors;
    if (Root->State() == tvsError)
        CollectErrors(Document, Root, errors);
    for (const QString &e : std::as_const(errors))
        qWarning("%s", qPrintable(e));
    return errors.join(u'\n').left(900).toUtf8();
}

// Drives the view as a user does: each control is scrolled into sight first, and every
// step ends with the root's state, as every change in the view does.
struct TUser
{
    TLOView &V;

    void Reach(QWidget *W)
    {
        V.View.activateWindow();
        (void)QTest::qWaitForWindowActive(&V.View);
        V.View.ScrollInView(W);
        QApplication::processEvents();
    }
    void Click(QWidget *W)
    {
        Reach(W);
        QTest::mouseClick(W, Qt::LeftButton);
        V.Validate();
    }
    // Accented text goes through the typing helper.
    void Type(QWidget *W, const QString &Text)
    {
        Reach(W);
        W->setFocus();
        TypeText(W, Text);
        V.Validate();
    }
    void Keys(QWidget *W, const QString &Text)
    {
        Reach(W);
        W->setFocus();
        QTest::keyClicks(W, Text);
        V.Validate();
    }
    // The figures (the words follow by themselves) and the currency.
    void Amount(TtvLOCommonMoneyType *Money, const QString &Figures)
    {
        Keys(Money->tvnedtOsszeg, Figures);
        Keys(Money->tvedtPenznem, u"huf"_s);
    }
    // The address form opens when its line takes the focus; its fields are typed and OK
    // closes it.
    bool Address(TtvLOAddressInput *Input, const QString &Zip, const QString &Street, const QString &Number)
    {
        Reach(Input);
        Input->tvmemAddress->setFocus();
        if (!QTest::qWaitFor([Input] { return Input->AddressEdit() && Input->AddressEdit()->isVisible(); }, 3000))
            return false;
        TtvLOAddressEdit *form = Input->AddressEdit();
        form->tvedtIrsz->setFocus();
        QTest::keyClicks(form->tvedtIrsz, Zip);
        // The postal code names the town.
        if (form->tvedtwlHelysegnev->text().isEmpty())
            return false;
        form->tvedtKozterulet->setFocus();
        TypeText(form->tvedtKozterulet, Street);
        form->tvedtJelleg->setFocus();
        TypeText(form->tvedtJelleg, u"utca"_s);
        form->tvedtHsz->setFocus();
        TypeText(form->tvedtHsz, Number);
        QTest::mouseClick(form->btnOK, Qt::LeftButton);
        V.Validate();
        return !form->isVisible() && !Input->tvmemAddress->toPlainText().isEmpty();
    }
    // A natural person: the choice, the name typed, the residence through the form.
    bool Person(TtvLOCommonSzemely *Choice, const QString &Name, const QString &Zip, const QString &Street)
    {
        Click(Choice->tvrbTermeszetesSzemely);
        TtvLOCommonTermeszetesSzemely *person = Choice->TermeszetesSzemelyStripe();
        if (!person)
            return false;
        Type(person->tvmemNev, Name);
        return Address(person->tvLOAILakcim, Zip, Street, u"5."_s);
    }
    // The person picker, answered with the document's person of that name.
    bool Pick(QAbstractButton *Button, TScriptedDialogService &Dialogs, const QString &Name)
    {
        Dialogs.Answer([Name](QDialog &Dialog) {
            auto &picker = dynamic_cast<TtvLOTSzemelyPicker &>(Dialog);
            for (const QString &line : picker.tvewlOkiratSzemelyek->Lines())
                if (line.contains(Name))
                    picker.tvewlOkiratSzemelyek->SetText(line);
            return int(QDialog::Accepted);
        });
        Click(Button);
        return Dialogs.Exhausted();
    }
};

} // namespace

class TestFoundingEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpFoundingTest();
        SetApplicationActiveQuery([] { return true; });
        QVERIFY(FDir.isValid());
    }
    void cleanupTestCase() { ShutDownFoundingTest(); }

    void kftFromEmptyToValid()
    {
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        TLOView v(tlotKftTársaságiSzerződés);
        v.View.SetMainWindowActiveQuery([] { return true; });
        TUser u{v};

        // General data: name, seat through the address form, central administration at the seat.
        auto *general = v.Panel<TtvLOAltalanosAltalanosAdatok>();
        QVERIFY(general);
        u.Type(general->tvmemName, u"Minta Építő Korlátolt Felelősségű Társaság"_s);
        u.Type(general->tvmemShortName, u"Minta Építő Kft."_s);
        QVERIFY(u.Address(general->tvloaiSzekhely, u"1011"_s, u"Fő"_s, u"1."_s));
        u.Click(general->tvcbHelyeMegegyezikASzekhellyel);

        // Two members, each a natural person with a cash contribution and votes.
        auto *members = v.Panel<TtvLOTagsagKFTTagok>();
        QVERIFY(members);
        const QList<TtvRepeatRowBase *> rows = members->findChild<TtvLORepeatStripeContainer *>()->RepeatStripes();
        QCOMPARE(rows.size(), 2);
        const QStringList names{u"Kiss Péter"_s, u"Nagy Éva"_s};
        const QStringList amounts{u"2000000"_s, u"1000000"_s};
        const QStringList votes{u"60"_s, u"40"_s};
        for (int i = 0; i < 2; ++i) {
            auto *row = static_cast<TtvLORSTagsagKFTTag *>(rows[i]);
            QVERIFY(u.Person(row->tvLOCommonSzemely, names[i], i == 0 ? u"6720"_s : u"9021"_s, u"Kárász"_s));
            auto *contribution = static_cast<TtvLOHozzajarulasTorzsBetet *>(row->tvLOHozzajarulasTorzsBetet);
            u.Amount(contribution->tvLOCommonMoneyTypeTorzsbetet, amounts[i]);
            TtvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel *cash =
                contribution->tvLOHozzajarulasPenzbeliVagyoniBetetBefizetesHelyevel;
            u.Amount(cash->tvLOMoneyTypePenzbeliVagyoniBetet, amounts[i]);
            u.Amount(cash->tvLOMoneyTypeBejegyzesigSzolgaltatando, amounts[i]);
            u.Click(cash->tvrbPenzforgalmiSzamla);
            u.Keys(row->tvLOGyulesSzavazat->tvneSzavazatszam, votes[i]);
            u.Keys(row->tvLOGyulesSzavazat->tvneSzavazatiArany, votes[i]);
        }

        // Main activity by its code; duration unlimited.
        auto *activities = v.Panel<TtvLOTEAORTevekenysegiKorok>();
        u.Keys(activities->tvLOTKFotevekenyseg->tvTEAOR, u"6920"_s);
        u.Click(v.Panel<TtvLOIdoMukodesIdotartama>()->tvcbHatarozatlan);

        // Registered capital, all of it in cash.
        auto *capital = v.Panel<TtvLOTokeTorzstoke>();
        u.Amount(capital->tvLOMoneyTypeTorzstoke, u"3000000"_s);
        u.Amount(capital->tvLOMoneyTypePenzbeliVagyoniBetet, u"3000000"_s);

        // A jointly owned share: its size, a holder picked from the document and one typed,
        // the joint representative.
        TtvLORSUzletreszKozos *share = v.Panel<TtvLOUzletreszKozosUzletresz>()->tvLORSKozosUzletresz;
        u.Keys(share->tvneUzletreszMerteke, u"10"_s);
        auto *holder = static_cast<TtvLORSUzletreszTagNev *>(share->tvLORSCUzletreszTagNev->RepeatStripes().at(0));
        QVERIFY(u.Pick(holder->btnNev, dialogs, names[0]));
        u.Click(holder->btnAdd());
        auto *second = static_cast<TtvLORSUzletreszTagNev *>(share->tvLORSCUzletreszTagNev->RepeatStripes().at(1));
        u.Type(second->tvmemNev, names[1]);
        TtvLOCommonTermeszetesSzemely *representative = share->tvLOCommonTermeszetesSzemelyKozosKepviselo;
        u.Type(representative->tvmemNev, u"Szűts Ödön"_s);
        QVERIFY(u.Address(representative->tvLOAILakcim, u"7621"_s, u"Király"_s, u"3."_s));

        // Transfer of shares: the three questions.
        auto *transfer = v.Panel<TtvLOAtruhazasUzletreszAtruhazas>();
        u.Click(transfer->tvrbElovasarlasiJogMegilleti);
        u.Click(transfer->tvrbKivulalloSzukseges);
        u.Click(transfer->tvrbNemPenzertAtruhazhato);

        // Profit: interim dividend, and who is entitled to the dividend.
        auto *profit = v.Panel<TtvLOFelosztasNyeresegFelosztas>();
        u.Click(profit->tvrbHatarozhat);
        u.Click(profit->tvcbOsztalekraJogosult);

        // Members' meeting.
        auto *meeting = v.Panel<TtvLOGyulesTaggyules>();
        u.Click(meeting->tvrbDonteshozatalModjaTaggyules);
        u.Click(meeting->tvcbOsszehivasLegalabbEgy);
        u.Click(meeting->tvcbHelyszinSzekhely);
        u.Click(meeting->tvrbTaggyulesNapja);

        // The managing director: the first member, picked from the document, with the
        // mandate and the right of representation.
        auto *management = v.Panel<TtvLOVezetesKFTUgyvezetes>();
        TtvLOVezetesKFTUgyvezeto *director = management->tvLORSVezetesKFTUgyvezeto->tvLOVezetesKFTUgyvezeto;
        TtvLOCommonSzemely *directorChoice = director->tvLOCommonMegbizott->tvLOCommonSzemely;
        u.Click(directorChoice->tvrbTermeszetesSzemely);
        QVERIFY(directorChoice->TermeszetesSzemelyStripe());
        QVERIFY(u.Pick(directorChoice->TermeszetesSzemelyStripe()->btnNev, dialogs, names[0]));
        TtvLOCommonMegbizatas *mandate = director->tvLOCommonMegbizott->tvLOCommonMegbizatas;
        u.Click(mandate->tvrbMegbizasiJogviszony);
        u.Keys(mandate->tvLOCommonMegbizatasIdeje->tvdsMegbizatasKezdete, u"20260301"_s);
        u.Click(mandate->tvLOCommonMegbizatasIdeje->tvcbHatarozatlan);
        u.Click(director->tvLOVezetesKepviseletiJog->tvrbOnallo);

        // Publication, place and date, countersignature.
        u.Click(v.Panel<TtvLOCommonKozlemenyHelye>()->tvrbCegkozlony);
        auto *kelt = v.Panel<TtvLOCommonKelt>();
        u.Type(kelt->tvedtHely, u"Budapest"_s);
        u.Keys(kelt->tvdsDatum, u"20260227"_s);
        u.Type(v.Panel<TtvLOEllenjegyzes>()->tvmemEllenjegyzes, u"Dr. Fehér Ágnes ügyvéd"_s);

        v.Validate();
        QVERIFY2(v.Root()->State() == tvsOK, LeafErrors(v.View.tvDocument(), v.Root()).constData());

        const QString path = FDir.filePath(u"kft.xml"_s);
        dialogs.AnswerFile(path);
        QVERIFY(v.View.SaveFile());
        QVERIFY(dialogs.Exhausted());
        QVERIFY(!v.View.IsModified());

        TtvVisualLODoc reopened;
        reopened.resize(1400, 900);
        QVERIFY(reopened.OpenFile(path));
        reopened.show();
        QApplication::processEvents();
        TLétesítőOkirat *root = reopened.LétesítőOkirat();
        QVERIFY2(root->State() == tvsOK, LeafErrors(reopened.tvDocument(), root).constData());
        QVERIFY(!reopened.IsModified());
        TKftTársaságiSzerződés *kft = root->KftTársaságiSzerződés;
        QCOMPARE(kft->ÁltalánosAdatok->Cégnév->NodeText(), u"Minta Építő Korlátolt Felelősségű Társaság"_s);
        QCOMPARE(kft->Tagok->Tag->Count(), 2);
        auto *shared = static_cast<TKözös *>(kft->KözösÜzletrész->Üzletrész->Items(0));
        QCOMPARE(shared->Jogosultak->TagNév->Items(0)->NodeText(), names[0]);
        QCOMPARE(shared->Jogosultak->TagNév->Items(1)->NodeText(), names[1]);
        QVERIFY(kft->ÜzletrészÁtruházás->ElővásárlásiJog->IsTrue());
        // The figures brought their words, the currency its capitals.
        QCOMPARE(kft->TörzsTőke->Összeg->Betűvel->NodeText(), u"hárommillió"_s);
        QCOMPARE(kft->TörzsTőke->Összeg->Pénznem->NodeText(), u"HUF"_s);
        auto *manager = static_cast<TKFTÜgyvezető *>(kft->ÜgyvezetésKépviselet->Ügyvezető->Items(0));
        QCOMPARE(manager->TermészetesSzemély->Név->NodeText(), names[0]);
    }

private:
    QTemporaryDir FHome;
    QTemporaryDir FDir;
};

QTEST_MAIN(TestFoundingEndToEnd)
#include "tst_FoundingEndToEnd.moc"

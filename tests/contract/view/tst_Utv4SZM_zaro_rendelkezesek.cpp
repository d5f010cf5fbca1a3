// The closing provisions of a model contract and its chapters of fixed words: what the
// publication clause, the date, the counter-signature and the lawyer's number write, that
// the signatures and the fixed chapters write nothing, and the Ec's signature following
// its member's name.

#include "contract/view/Utv4SZM_zaro_rendelkezesek.h"

#include "contract/SZMFiles.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMPanelClasses.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZM_Alairo.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "contract/view/Utv4SZM_tag_adatai.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/UDialogService.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Label.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/UsrMessages.h"

#include "TestSupport.h"

#include <QtTest>

#include <memory>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace Qt::StringLiterals;

// Each test makes its own contract and window; what they share is the editor's start-up and the
// message recorder, set once for the whole run.
class TestUtv4SZM_zaro_rendelkezesek final : public QObject
{
    Q_OBJECT

    template<class T>
    static T *Child(QWidget *Parent, const char *Name)
    {
        // Gives null when the name is missing or the widget with that name is not a T. The search
        // goes through all levels below Parent.
        return Parent->findChild<T *>(QString::fromLatin1(Name));
    }

private slots:
    // The model is started before the editor, and cleanupTestCase() takes them down in the
    // opposite order. The fixed answer about the application being active keeps the results
    // independent of which window has the focus on the test machine.
    void initTestCase()
    {
        StartUp();
        StartUpEditor();
        SetApplicationActiveQuery([] { return true; });
        SetMessageService(&FMessages);
    }
    void cleanupTestCase()
    {
        // The recorder is a member of this object, so it is taken out of service before the object
        // can go.
        SetMessageService(nullptr);
        ShutDownEditor();
        ShutDown();
    }

    // "társaság honlapján" writes "a társaság honlapján"; date, counter-signature and
    // number are written, the signature blocks nothing.
    void zrtClosing()
    {
        auto file = NewSZMFile(tvSZMZrt);
        TZáróRendelkezések *closing = file->Root->ÁltalánosAdatok->ZáróRendelkezések;
        QWidget window;
        auto *chapter = new TtvSZM_zaro_rendelkezesek_zrt(&window);
        chapter->SetNodeHandler(closing);
        chapter->AssignControls();
        QVERIFY(tv::test::ShowActiveWindow(window));
        auto *website = Child<TtvCheckText>(chapter, "tvCheckBox2");
        // The caption has no article, while the stored text below begins with one. The two are
        // compared separately because the panel must not simply store its caption.
        QCOMPARE(website->Caption(), u"társaság honlapján"_s);
        QTest::mouseClick(website, Qt::LeftButton, {}, QPoint(website->CaptionRect().left() + 4, 8));
        QCOMPARE(closing->KözzétételMódja->XMLNode().FirstChild().Text(), u"a társaság honlapján"_s);
        // Taken after the publication clause was written, so the difference found later can come
        // only from the three typed fields.
        const QByteArray beforeTyping = file->Document->XMLDocument().SaveToBytes();
        // Each pair is a field and the text typed into it. The date and the number are later
        // compared whole.
        for (const auto &[edit, text] : {std::pair{"tvEdit1", u"Budapest, 2026. január 15."_s},
                                         std::pair{"tvEdit2", u"Ellenjegyzem: Dr. Jogász Judit"_s},
                                         std::pair{"tvEdit3", u"36061234"_s}}) {
            auto *e = Child<TtvEdit>(chapter, edit);
            e->setFocus();
            tv::test::TypeText(e, text);
        }
        QCOMPARE(closing->Kelt->XMLNode().Text(), u"Budapest, 2026. január 15."_s);
        QCOMPARE(closing->KASZ->XMLNode().Text(), u"36061234"_s);
        // Only the lawyer's name is looked for here, so the words around it may differ from what
        // was typed.
        QVERIFY(closing->Ellenjegyezte->XMLNode().Text().contains(u"Jogász Judit"_s));
        QVERIFY(file->Document->XMLDocument().SaveToBytes() != beforeTyping);
        QVERIFY(Child<TtvSZM_Alairo>(chapter, "tvSZM_Alairo1"));
        QCOMPARE(Child<TtvLabel>(chapter, "tvLabel21")->text(), u"A részvényesek aláírása:"_s);
        chapter->UnassignControls();
    }

    // The chapters of fixed words leave the document as it was.
    void fixedChaptersWriteNothing()
    {
        auto file = NewSZMFile(tvSZMBt);
        const QByteArray before = file->Document->XMLDocument().SaveToBytes();
        QWidget window;
        int top = 0;
        for (const char *name : {"TtvSZM_tagok_felelossege_bt", "TtvSZM_jogviszony_megszunese",
                                 "TtvSZM_tarsasag_megszunese_bt_kkt", "TtvSZM_tarsasag_megszunese_zrt"}) {
            // The panels are made from their class names, and the name read back must be the one
            // asked for. The null check comes first in the condition, so a name the factory does
            // not know fails with that name as the message.
            TtvStripe *panel = CreateSZMPanel(QString::fromLatin1(name));
            QVERIFY2(panel && SZMPanelClassName(panel) == QString::fromLatin1(name), name);
            // The window takes ownership here, so the panels need no delete.
            panel->setParent(&window);
            panel->move(0, top);
            top += panel->height();
            // All four get the root of the same Bt contract, even the one for a Zrt: they show
            // fixed words, so the kind of company behind them does not matter.
            panel->SetNodeHandler(file->Root);
            panel->AssignControls();
            QVERIFY(!panel->findChild<TtvLabel *>(u"tvLabel1"_s)->text().isEmpty());
        }
        QVERIFY(tv::test::ShowActiveWindow(window));
        QCOMPARE(file->Document->XMLDocument().SaveToBytes(), before);
    }

    // A new Ec: the signature's name follows the member's name typed in chapter 2.
    void ecSignatureFollowsTheMember()
    {
        // The dialog service and its guard are declared before the view, so they are destroyed
        // after it and cover dialogs raised while the view closes.
        TScriptedDialogService dialogs;
        TDialogServiceGuard guard(dialogs);
        TtvVisualSZMDoc view;
        view.resize(1300, 700);
        view.SetMainWindowActiveQuery([] { return true; });
        QVERIFY(view.NewEmptyDocument(tvSZMEc));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        TtvSZM_tag_adatai_ec *member = nullptr;
        TtvSZM_egyeb_rendelkezesek_egysz_ec *closing = nullptr;
        // Keeps the first panel of each of the two types and passes over the rest. Both must be
        // found, as the test links one chapter to the other.
        for (TtvStripe *p : view.ChapterPanels()) {
            if (!member)
                member = dynamic_cast<TtvSZM_tag_adatai_ec *>(p);
            if (!closing)
                closing = dynamic_cast<TtvSZM_egyeb_rendelkezesek_egysz_ec *>(p);
        }
        QVERIFY(member && closing);
        // Found by type alone, so the test does not depend on the object name of the field.
        auto *name = member->findChild<TtvSZM_nev_an_cim *>()->tvEdit1;
        name->setFocus();
        tv::test::TypeText(name, u"Egyéni Éva"_s);
        // Checked before the document is stored: the label has to follow the typing itself, not a
        // later save.
        QCOMPARE(Child<TtvLabel>(closing, "tvLabel12")->text(), u"Egyéni Éva"_s);
        view.StoreCurrentXML();
        view.CloseDocument();
    }

private:
    // A member and not a local, because the message service points to it from the first test to
    // the last.
    TRecordingMessageService FMessages;
};

QTEST_MAIN(TestUtv4SZM_zaro_rendelkezesek)
#include "tst_Utv4SZM_zaro_rendelkezesek.moc"

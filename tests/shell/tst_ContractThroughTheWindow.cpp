// Every model-contract type made through the window: created as the main window creates it,
// every chapter filled with key events, clicks and the pickers, saved through the dialog
// service and opened again. The reopened contract must be unmodified and show what was
// entered.

#include "ShellFakes.h"
#include "TestSupport.h"

#include "contract/Utv4SZM_XMLComplexTypes.h"
#include "contract/Utv4SZM_XMLGenerator.h"
#include "contract/view/UCheckText.h"
#include "contract/view/USZMCegjegyzes.h"
#include "contract/view/USZMPanelClasses.h"
#include "contract/view/UVisualSZMDoc.h"
#include "contract/view/Utv4SZM_Address.h"
#include "contract/view/Utv4SZM_nev_cim.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/UDialogService.h"
#include "core/editor/URepeatStripes.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4NumEdit.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4PanelBuilder.h"
#include "core/editor/Utv4TEAOR.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4NodeHandler.h"
#include "request/view/Utv4FirmPicker.h"
#include "request/view/Utv4PersonPicker.h"
#include "request/view/Utv4TermSzemely.h"
#include "shell/UContractView.h"
#include "shell/UMainWindow.h"
#include "shell/UVisualDocument.h"

#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <set>

using namespace tv;
using namespace tv::contract;
using namespace tv::contract::view;
using namespace tv::shell;
using namespace tv::test;
using namespace Qt::StringLiterals;

namespace {

// What a chapter offers to be filled; each chapter of the tables below names what it has,
// and the fill checks that it found every kind it names and no other.
enum TFill : unsigned {
    fNothing = 0,
    fEdits = 1,     // one-line edits, numbers included
    fMemos = 2,     // memos
    fChecks = 4,    // check texts
    fRows = 8,      // repeat rows with an add button
    fNames = 16,    // "Név:" buttons over the name picker
    fAddresses = 32, // address fields
    fPersons = 64,   // the person picker of a name-and-home row
    fFirms = 128,    // a firm picker
    fCodes = 256     // activity-code boxes
};

struct TChapterFill
{
    const char *PanelClass;
    unsigned Fill;
};

// One row per chapter panel class of the seven types.
const TChapterFill sChapters[] = {
#include "ContractThroughTheWindow.inc"
};

const TChapterFill *FillOf(const QString &PanelClass)
{
    for (const TChapterFill &c : sChapters)
        if (PanelClass == QLatin1String(c.PanelClass))
            return &c;
    return nullptr;
}

bool Inside(const QWidget *W, const QWidget *Stop, auto Predicate)
{
    for (const QWidget *p = W->parentWidget(); p && p != Stop; p = p->parentWidget())
        if (Predicate(p))
            return true;
    return false;
}

bool InAddressField(const QWidget *W, const QWidget *Panel)
{
    return Inside(W, Panel, [](const QWidget *p) { return qobject_cast<const TtvSZM_Address_field *>(p); });
}

bool Usable(const QWidget *W, const QWidget *Panel)
{
    return W->isVisibleTo(Panel) && W->isEnabled();
}

QString PathOf(const QWidget *W, const QWidget *Stop)
{
    QStringList parts;
    for (const QWidget *p = W; p && p != Stop; p = p->parentWidget())
        parts.prepend(p->objectName().isEmpty() ? QString::fromLatin1(p->metaObject()->className()) : p->objectName());
    return parts.join(u'/');
}

// The window's dialogs: the save dialog answers the file set, the person picker takes a
// name, every other dialog is left with Mégse.
class TWindowDialogs final : public TDialogService
{
public:
    int Exec(QDialog &Dialog) override
    {
        Shown << Dialog.windowTitle();
        if (auto *person = qobject_cast<request::TtvPersonPickerBase *>(&Dialog)) {
            ++Persons;
            person->tvTermSzemelyXSzuletesiIdoAdo1->tvEdit1->setText(u"Szabó Ödön"_s);
            return QDialog::Accepted;
        }
        if (qobject_cast<request::TtvFirmPickerBase *>(&Dialog))
            ++Firms;
        return QDialog::Rejected;
    }
    QString GetOpenFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QString();
    }
    QString GetSaveFileName(QWidget *, const QString &, const QString &, const QString &,
                            const QString &) override
    {
        return std::exchange(SaveAs, QString());
    }

    QString SaveAs;
    QStringList Shown;
    int Persons = 0;
    int Firms = 0;
};

// The required elements no control of a type's view shows, and how the view meets each: a
// value written as the amount is typed (its words, "Ft", or the amount itself), or none
// asked for in that type. Paths go from the root, each step the first element of its name.
constexpr char cRelaxed[] = "";
struct TUncontrolled
{
    std::initializer_list<TtvSZMType> Types;
    const char16_t *Path;
    const char *Value; // cRelaxed: not required
};

const TUncontrolled sUncontrolled[] = {
    {{tvSZMBt, tvSZMKkt, tvSZMEc, tvSZMZrt, tvSZM1szZrt}, u"ÁltalánosAdatok/TársaságVagyona/Pénznem", "Ft"},
    {{tvSZMBt, tvSZMKkt, tvSZMEc, tvSZMZrt, tvSZM1szZrt}, u"ÁltalánosAdatok/TársaságVagyona/Készpénz/Pénznem", "Ft"},
    {{tvSZMBt, tvSZMKkt, tvSZMEc, tvSZMZrt, tvSZM1szZrt},
     u"ÁltalánosAdatok/TársaságVagyona/NemPénzbeliHozzájárulás/Pénznem", "Ft"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Szövegesen", "egyezer"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Pénznem", "Ft"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/Szövegesen", "egyezer"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/Pénznem", "Ft"},
    {{tvSZMBt, tvSZMKkt},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóÖsszeg", "1000"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóSzövegesen", "egyezer"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/Készpénz/CégbejegyzésigSzolgáltatandóPénznem", "Ft"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Szövegesen", "egyezer"},
    {{tvSZMBt, tvSZMKkt, tvSZMZrt},
     u"ÁltalánosAdatok/TagokTörzsbetétje/Alrovat/NemPénzbeliHozzájárulás/Alrovat/Pénznem", "Ft"},
    {{tvSZMKft, tvSZM1szKft, tvSZMBt, tvSZMKkt, tvSZMEc, tvSZMZrt, tvSZM1szZrt},
     u"ÁltalánosAdatok/TagokFelelőssége", cRelaxed},
    {{tvSZMKft, tvSZM1szKft, tvSZMBt, tvSZMKkt, tvSZMEc, tvSZMZrt, tvSZM1szZrt},
     u"ÁltalánosAdatok/TagokFelelőssége/Érték", cRelaxed},
    {{tvSZMKft, tvSZM1szKft}, u"ÁltalánosAdatok/Könyvvizsgáló/Helyettes", cRelaxed},
    {{tvSZMZrt, tvSZM1szZrt}, u"ÁltalánosAdatok/TársaságVagyona/Könyvvizsgáló/Helyettes", cRelaxed},
    {{tvSZMEc}, u"ÁltalánosAdatok/ZáróRendelkezések/KözzétételMódja", cRelaxed},
    {{tvSZMEc}, u"ÁltalánosAdatok/ZáróRendelkezések/KözzétételMódja/Érték", cRelaxed},
    {{tvSZMEc, tvSZM1szZrt}, u"ÁltalánosAdatok/TagokTörzsbetétje", cRelaxed},
};

// The document's XML without its top-level comments (the generator's and the file block).
QString WithoutComments(IXMLDocument Doc)
{
    IXMLNodeList top = Doc.ChildNodes();
    for (int i = top.Count() - 1; i >= 0; --i)
        if (top.Get(i).NodeType() == ntComment)
            top.Delete(i);
    return Doc.XML();
}

} // namespace

class TestContractThroughTheWindow : public QObject
{
    Q_OBJECT

    TRecordingMessageService FMessages;
    TWindowDialogs FDialogs;
    int FNamesPicked = 0;
    QTemporaryDir FHome;
    std::unique_ptr<TForm1> FWindow;
    QStringList FUnknownButtons;
    QStringList FUnchecked;
    QStringList FCoveredButtons;
    QStringList FUnfilledAddresses;

    TtvVisualSZMDoc *View() const
    {
        TtvVisualDocument *frame = FWindow->tvVisualDocument();
        auto *page = frame ? qobject_cast<TtvContractView *>(frame->tvVisualSZMDoc()) : nullptr;
        return page ? page->tvVisualSZMDoc() : nullptr;
    }

    // The path of the element each bound control of the paper writes.
    QHash<const QObject *, QString> BoundPaths() const
    {
        QHash<const QObject *, QString> paths;
        TtvDocument *doc = View()->tvDocument();
        std::function<void(const IXMLNode &, const QString &)> walk = [&](const IXMLNode &n, const QString &path) {
            if (TtvNodeHandler *h = doc->GetHandler(n); h && h->XMLInputControl())
                paths.insert(h->XMLInputControl()->GetComponent(), path);
            for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
                if (c.NodeType() == ntElement)
                    walk(c, path + u'/' + c.LocalName());
        };
        const IXMLNode root = doc->XMLDocument().DocumentElement();
        walk(root, root.LocalName());
        return paths;
    }

    static QString NodePath(IXMLNode Node)
    {
        QStringList steps;
        for (; Node && Node.NodeType() == ntElement; Node = Node.ParentNode())
            steps.prepend(Node.LocalName());
        return steps.join(u'/');
    }

    // The element of the nearest stripe around W that has one.
    static QString StripePath(const QWidget *W)
    {
        for (; W; W = W->parentWidget())
            if (auto *stripe = qobject_cast<const TtvStripe *>(W))
                if (auto *h = dynamic_cast<TtvNodeHandler *>(stripe->NodeHandler()))
                    return NodePath(h->XMLNode());
        return QString();
    }

    // A person-or-firm place is filled as a person: the firm picker is left with Mégse, and
    // a firm half filled by hand would be a second, contradicting answer.
    static bool InFirm(const QString &Path)
    {
        return Path.contains(u"/Cégmutató"_s) || Path.contains(u"/CégAzonosító"_s) ||
               Path.contains(u"/SzemélyiFelelős"_s);
    }

    // What a user types into the element: a date, a number, or a name-like text.
    static QString ValueFor(const QString &Path, bool Number)
    {
        static const QStringList dates = {u"Ideje"_s, u"Kezdete"_s, u"Vége"_s, u"Határidő"_s, u"Napja"_s,
                                          u"Kelt"_s};
        const QString leaf = Path.section(u'/', -1);
        for (const QString &d : dates)
            if (leaf.endsWith(d))
                return u"2027-01-15"_s;
        return Number ? u"1000"_s : u"Ág 1"_s;
    }

    // Dialogs of the paper take the activation with them; the next control's focus needs
    // the window back.
    void Reactivate()
    {
        if (QApplication::activeWindow() != FWindow.get()) {
            FWindow->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
        }
    }

    // Scrolls the paper so that W stands in the viewport.
    void Reveal(QWidget *W)
    {
        QWidget *port = View()->Paper()->viewport();
        QScrollBar *scroll = View()->Paper()->verticalScrollBar();
        const int y = W->mapTo(port, QPoint(0, 0)).y();
        if (y < 0 || y + W->height() > port->height())
            scroll->setValue(scroll->value() + y - port->height() / 3);
    }

    // What the controls of the paper show, one line each, sorted.
    QStringList Shown() const
    {
        QStringList lines;
        const QList<TtvStripe *> panels = View()->ChapterPanels();
        for (int i = 0; i < panels.size(); ++i) {
            TtvStripe *panel = panels.at(i);
            const QString key = QString::number(i) + u' ';
            for (TtvEdit *e : panel->findChildren<TtvEdit *>())
                if (e->isVisibleTo(panel))
                    lines << key + PathOf(e, panel) + u'=' + e->text();
            for (TtvMemo *m : panel->findChildren<TtvMemo *>())
                if (m->isVisibleTo(panel))
                    lines << key + PathOf(m, panel) + u'=' + m->toPlainText();
            for (TtvCheckText *c : panel->findChildren<TtvCheckText *>())
                if (c->isVisibleTo(panel))
                    lines << key + PathOf(c, panel) + u'=' + (c->Checked() ? u"x"_s : u"-"_s);
        }
        lines.sort();
        return lines;
    }

    // The elements in error below the chapters that hold no element in error themselves.
    QStringList Errors() const
    {
        QStringList errors;
        TtvDocument *doc = View()->tvDocument();
        // Down the elements in error only: an element left in error below a parent that is
        // not (an unused alternative) is no error of the contract.
        std::function<bool(const IXMLNode &, const QString &)> walk = [&](const IXMLNode &n, const QString &path) {
            TtvNodeHandler *h = doc->GetHandler(n);
            if (!h || h->State() != tvsError)
                return false;
            bool inner = false;
            for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
                if (c.NodeType() == ntElement)
                    inner = walk(c, path + u'/' + c.LocalName()) || inner;
            if (!inner)
                errors << path + u" — "_s + h->StateString();
            return true;
        };
        // Only what the type's chapters are bound to: the model keeps elements of other
        // types that no chapter shows.
        for (TtvStripe *panel : View()->ChapterPanels()) {
            auto *h = dynamic_cast<TtvNodeHandler *>(panel->NodeHandler());
            if (h)
                walk(h->XMLNode(), SZMPanelClassName(panel) + u':' + h->XMLNode().LocalName());
        }
        errors.removeDuplicates();
        return errors;
    }

    // Fills one chapter panel; answers the kinds it found.
    unsigned Fill(TtvStripe *Panel)
    {
        unsigned found = 0;
        // Rows first, so that the new ones are filled too.
        for (TtvRepeatStripeContainer *c : Panel->findChildren<TtvRepeatStripeContainer *>()) {
            if (!Usable(c, Panel) || c->RepeatStripes().isEmpty())
                continue;
            TtvRepeatRowBase *last = c->RepeatStripes().last();
            QToolButton *add = last->btnAdd();
            if (!add || !Usable(add, Panel))
                continue;
            // A user reaches the button only where nothing of the row covers it.
            if (last->childAt(add->geometry().center()) != add)
                FCoveredButtons << PathOf(add, Panel);
            const auto before = c->RepeatStripes().size();
            Reveal(add);
            QTest::mouseClick(add, Qt::LeftButton);
            if (c->RepeatStripes().size() > before)
                found |= fRows;
        }
        const QHash<const QObject *, QString> paths = BoundPaths();
        const auto pathOf = [&paths](const QObject *Control) { return paths.value(Control); };
        // One alternative of each choice, every lone check text.
        std::set<const TtvCheckTextGroup *> chosen;
        for (TtvCheckText *c : Panel->findChildren<TtvCheckText *>()) {
            if (!Usable(c, Panel))
                continue;
            const TtvCheckTextGroup *g = c->CheckTextGroup();
            if (g && !chosen.insert(g).second)
                continue;
            found |= fChecks;
            if (c->Checked())
                continue;
            Reveal(c);
            Reactivate();
            QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(qMin(c->width() / 2, 8), qMin(c->height() / 2, 8)));
            if (!c->Checked())
                FUnchecked << PathOf(c, Panel);
        }
        // Every picker button: the name pickers answer a name, the person picker takes over
        // the name typed into it, a firm picker is left with Mégse.
        for (QPushButton *b : Panel->findChildren<QPushButton *>()) {
            if (!Usable(b, Panel) || InAddressField(b, Panel) || InFirm(StripePath(b)))
                continue;
            const int names = FNamesPicked;
            const int persons = FDialogs.Persons;
            const int firms = FDialogs.Firms;
            Reveal(b);
            QTest::mouseClick(b, Qt::LeftButton);
            Reactivate();
            if (FNamesPicked > names)
                found |= fNames;
            if (FDialogs.Persons > persons)
                found |= fPersons;
            if (FDialogs.Firms > firms)
                found |= fFirms;
            if (FNamesPicked == names && FDialogs.Persons == persons && FDialogs.Firms == firms)
                FUnknownButtons << PathOf(b, Panel) + u' ' + b->text();
        }
        for (TtvEdit *e : Panel->findChildren<TtvEdit *>()) {
            if (!Usable(e, Panel) || e->isReadOnly() || InAddressField(e, Panel) || !e->text().isEmpty() ||
                InFirm(pathOf(e)))
                continue;
            found |= fEdits;
            Reveal(e);
            Reactivate();
            e->setFocus();
            TypeText(e, ValueFor(pathOf(e), qobject_cast<TtvNumEdit *>(e)));
        }
        for (TtvTEAOR *t : Panel->findChildren<TtvTEAOR *>()) {
            if (!Usable(t, Panel))
                continue;
            found |= fCodes;
            Reveal(t);
            Reactivate();
            t->setFocus();
            QTest::keyClicks(t, u"6201"_s);
        }
        for (TtvMemo *m : Panel->findChildren<TtvMemo *>()) {
            if (!Usable(m, Panel) || m->isReadOnly() || InAddressField(m, Panel) || !m->toPlainText().isEmpty() ||
                InFirm(pathOf(m)))
                continue;
            found |= fMemos;
            Reveal(m);
            Reactivate();
            m->setFocus();
            TypeText(m, u"Tükör"_s);
        }
        for (TtvSZM_Address_field *a : Panel->findChildren<TtvSZM_Address_field *>()) {
            if (!Usable(a, Panel) || InFirm(StripePath(a)))
                continue;
            found |= fAddresses;
            Reveal(a);
            Reactivate();
            a->tvMemo1->setFocus();
            if (!QTest::qWaitFor([a] { return a->SZM_Address() != nullptr; }, 2000)) {
                FUnfilledAddresses << PathOf(a, Panel);
                continue;
            }
            TtvSZM_Address *form = a->SZM_Address();
            form->tvEdit1->setFocus();
            QTest::keyClicks(form->tvEdit1, u"1011"_s);
            for (auto [edit, text] : {std::pair{form->tvEdit3, u"Fő"_s}, {form->tvEdit4, u"utca"_s},
                                      {form->tvEdit5, u"7"_s}}) {
                edit->setFocus();
                TypeText(edit, text);
            }
            QTest::mouseClick(form->Button1, Qt::LeftButton);
            if (!QTest::qWaitFor([form] { return !form->isVisible(); }, 2000))
                FUnfilledAddresses << PathOf(a, Panel);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(UseTemporaryHome(FHome));
        StartUpMainWindowTest(&FMessages);
        StartUpCodeLists();
        SetDialogService(&FDialogs);
        SetSZMNamePicker([this](QWidget *, int, QString &Name) {
            ++FNamesPicked;
            Name = u"Kovács Éva"_s;
            return true;
        });
    }
    void cleanupTestCase()
    {
        SetSZMNamePicker({});
        SetDialogService(nullptr);
        ShutDownCodeLists();
        ShutDownMainWindowTest();
    }
    void init()
    {
        FMessages.Clear();
        FUnknownButtons.clear();
        FUnchecked.clear();
        FCoveredButtons.clear();
        FUnfilledAddresses.clear();
        FWindow = std::make_unique<TForm1>();
        FWindow->resize(1200, 900);
        FWindow->show();
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    }
    void cleanup()
    {
        FWindow.reset();
    }

    void everyTypeThroughTheWindow_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("Kft") << int(tvSZMKft);
        QTest::newRow("1szKft") << int(tvSZM1szKft);
        QTest::newRow("Bt") << int(tvSZMBt);
        QTest::newRow("Kkt") << int(tvSZMKkt);
        QTest::newRow("Ec") << int(tvSZMEc);
        QTest::newRow("Zrt") << int(tvSZMZrt);
        QTest::newRow("1szZrt") << int(tvSZM1szZrt);
    }
    void everyTypeThroughTheWindow()
    {
        QFETCH(int, type);
        FWindow->ÚjSzerződésminta(type);
        QVERIFY(View());
        const bool discover = !qEnvironmentVariableIsEmpty("TV_DISCOVER_FILL");
        for (TtvStripe *panel : View()->ChapterPanels()) {
            const QString name = SZMPanelClassName(panel);
            const unsigned found = Fill(panel);
            if (discover) {
                qInfo().noquote() << u"    {\"%1\", %2},"_s.arg(name).arg(found);
                for (const QString &b : std::as_const(FUnknownButtons))
                    qInfo().noquote() << u"      button "_s << b;
                FUnknownButtons.clear();
                continue;
            }
            const TChapterFill *row = FillOf(name);
            QVERIFY2(row, qPrintable(name));
            QCOMPARE(found, row->Fill);
        }
        // Every button of the chapters is a picker the fill answered.
        QVERIFY2(FUnknownButtons.isEmpty(), qPrintable(FUnknownButtons.join(u", "_s)));
        // Every click and every address reached its control.
        QVERIFY2(FUnchecked.isEmpty(), qPrintable(FUnchecked.join(u", "_s)));
        QVERIFY2(FCoveredButtons.isEmpty(), qPrintable(FCoveredButtons.join(u", "_s)));
        QVERIFY2(FUnfilledAddresses.isEmpty(), qPrintable(FUnfilledAddresses.join(u", "_s)));
        const QStringList typed = Shown();
        QVERIFY(!typed.isEmpty());
        // What no control fills is written or not asked for...
        TtvDocument *doc = View()->tvDocument();
        for (const TUncontrolled &u : sUncontrolled) {
            if (std::find(u.Types.begin(), u.Types.end(), TtvSZMType(type)) == u.Types.end())
                continue;
            const QString path = QString::fromUtf16(u.Path);
            TtvNodeHandler *h = HandlerAt(doc->GetHandler(doc->XMLDocument().DocumentElement()), path);
            QVERIFY2(h, qPrintable(path));
            if (u.Value == cRelaxed)
                QVERIFY2(!h->Mandatory(), qPrintable(path));
            else
                QCOMPARE(h->XMLNode().Text(), QString::fromUtf8(u.Value));
        }
        // ... and the contract validates.
        const QStringList errors = Errors();
        QVERIFY2(errors.isEmpty(), qPrintable(u"elements in error:\n  "_s + errors.join(u"\n  "_s)));
        QVERIFY(View()->Szerződésminta()->State() != tvsError);

        QTemporaryDir dir;
        const QString path = dir.filePath(u"szerződés.xml"_s);
        FDialogs.SaveAs = path;
        FWindow->Action(u"ActFileSave"_s)->trigger();
        QVERIFY(QFile::exists(path));
        // A copy to look at in the program, when asked for.
        if (const QString keep = qEnvironmentVariable("TV_KEEP_DIR"); !keep.isEmpty())
            QFile::copy(path, keep + u'/' + QString::fromLatin1(QTest::currentDataTag()) + u".xml"_s);
        QVERIFY(!View()->IsModified());
        FMessages.Clear();
        FWindow->Action(u"ActFileClose"_s)->trigger();
        QVERIFY(!FWindow->tvVisualDocument() || !FWindow->tvVisualDocument()->IsSZMDocumentOpen());
        FWindow->ActFileOpenAccept(path);
        QVERIFY(View());
        QCOMPARE(View()->Filename(), path);
        QVERIFY(!View()->IsModified());
        QCOMPARE(Shown(), typed);
        const QStringList reopenedErrors = Errors();
        QVERIFY2(reopenedErrors.isEmpty(), qPrintable(u"reopened, in error:\n  "_s + reopenedErrors.join(u"\n  "_s)));
        // What the reopened contract would save is the file as it was saved.
        IXMLDocument copy = IXMLDocument::Create(u"1.0"_s);
        QVERIFY(CreateSZMXMLDocument(View()->tvDocument(), copy));
        QCOMPARE(WithoutComments(copy), WithoutComments(IXMLDocument::LoadFromFile(path)));
        // Opening a stored contract tells that its format is the program's own.
        QCOMPARE(FMessages.Messages().size(), 1);
        QVERIFY(FMessages.Messages().first().Text.contains(u"régebbi, saját formátumában"_s));
    }
};

QTEST_MAIN(TestContractThroughTheWindow)
#include "tst_ContractThroughTheWindow.moc"

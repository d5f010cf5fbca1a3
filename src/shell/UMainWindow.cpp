/*
 * Builds the main window from static tables of actions, menu rows and company forms, then runs the
 * commands that create, open, import, save, print and close documents. A request and a second
 * document (model contract or founding document) can be open side by side in one frame, which lies
 * over the start page and exists only while needed. Opening commands prepare the frame, open into
 * it, show it on success and free it if it stayed empty. UpdateActions then recalculates what is
 * enabled from the rule stored for each action. FActionListSuspended holds those updates back
 * while documents are changing, so a command must call UpdateActions after its suspended scope has
 * ended.
 */
#include "shell/UMainWindow.h"

#include "core/clients/ClientBase.h"
#include "core/editor/UMainWindowRef.h"
#include "core/editor/Utv4ExceptionBoundary.h"
#include "core/model/UDocUtils.h"
#include "core/model/StoredSettings.h"
#include "core/model/UpgradeDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/VerString.h"
#include "core/editor/UDialogService.h"
#include "shell/ShellIcons.h"
#include "shell/ShellSeams.h"
#include "shell/UDelayedPoster.h"
#include "shell/ULawyerHandling.h"
#include "shell/UPreview.h"
#include "shell/UProgramOptions.h"
#include "net/UTVHost.h"
#include "shell/UVisualDocument.h"
#include "shell/UWizard.h"
#include "shell/Utv4TransPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLockFile>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace tv::shell {

// The work panel: the start page keeps its place in the middle, the document frame covers
// the whole panel while it exists.
class TWorkPanel final : public QWidget
{
public:
    explicit TWorkPanel(QWidget *Parent) : QWidget(Parent)
    {
        setObjectName(QStringLiteral("Panel1"));
        // A plain QWidget child does not paint its palette's Window colour unless this is set, so
        // without it the grey set below would not show.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xAB, 0xAB, 0xAB));
        setPalette(p);
    }
    // Both pointers are borrowed and may be null. Code that deletes the frame must also reset
    // Frame, or the next resize would reach a deleted widget.
    TfmeWizard *Wizard = nullptr;
    QWidget *Frame = nullptr;

    // Places both children by hand, as the panel has no layout. With a panel 1000 wide and a start
    // page 800 wide the page goes to x = 100; a page wider than the panel gets a negative x and is
    // cut on both sides. A new frame or the first show needs a direct call, since neither has to
    // bring a resize event.
    void Arrange()
    {
        if (Wizard)
            Wizard->move((width() - Wizard->width()) / 2, (height() - Wizard->height()) / 2);
        if (Frame)
            Frame->setGeometry(rect());
    }

protected:
    void resizeEvent(QResizeEvent *) override { Arrange(); }
};

namespace {

// One row of the action table. A null text leaves that property of the action unset, as in the row
// of ActOnlineSaveAs, which has neither caption nor hint.
struct TActionSpec
{
    // Serves both as the object name and as the key under which Action() finds the entry, so menu
    // rows and handlers must spell it exactly the same way, accents included.
    const char16_t *Name;
    const char16_t *Caption;
    const char16_t *Hint;
    // Read as Latin-1 and parsed by QKeySequence, so it takes the portable form such as "Ctrl+F4".
    const char *Shortcut;
    int Image; // -1: none
    // Goes to FRules, from which UpdateActionStates decides whether the action is enabled.
    TEnableRule Rule;
};

// The action list: caption with mnemonic, hint (the status tip), shortcut, image, rule.
const TActionSpec ActionSpecs[] = {
    {u"ActFileNew", u"Ú&j", u"Új dokumentum", nullptr, 0, TEnableRule::Always},
    {u"ActFileNewCégbejegyzés", u"&Cégbejegyzési kérelem", nullptr, nullptr, -1, TEnableRule::NoRequest},
    {u"ActFileNewVáltozásbejegyzés", u"&Változásbejegyzési kérelem", nullptr, nullptr, -1, TEnableRule::NoRequest},
    {u"ActFileNewCégnévfoglalás", u"Cégnév&foglalási kérelem", nullptr, nullptr, -1, TEnableRule::NoRequest},
    {u"ActFileNewSzerződésminta", u"&Szerződésminta (alapítás)", nullptr, nullptr, -1, TEnableRule::NoSecond},
    {u"ActFileSave", u"&Mentés", u"Mentés", "Ctrl+S", 1, TEnableRule::Frame},
    {u"ActFileSaveAs", u"Mentés má&sként", u"Mentés más néven", nullptr, -1, TEnableRule::Frame},
    {u"ActFileOpen", u"Meg&nyitás", u"Megnyitás", "Ctrl+O", 2, TEnableRule::NotRequestAndSecond},
    {u"ActFileImport", u"&Importálás", u"Letöltött cégadatok importálása", nullptr, 6, TEnableRule::NoRequest},
    {u"ActFileDoImport", u"&Importálás", u"Letöltött cégadatok importálása", nullptr, -1, TEnableRule::NoRequest},
    {u"ActFileBeforePrint", u"Nyomt&atás", u"Nyomtatás", "Ctrl+P", 3, TEnableRule::Frame},
    {u"ActFilePrintAPEH", u"NAV Nyilatkozat nyomtatása", u"Csak a NAV nyilatkozat nyomtatása", nullptr, 5,
     TEnableRule::RequestTabRegistration},
    {u"ActFileWebPreview", u"&Webes előnézet", nullptr, "Ctrl+W", -1, TEnableRule::WebPreview},
    {u"ActFileClose", u"Be&zárás", u"A dokumentum bezárása", "Ctrl+F4", 4, TEnableRule::Frame},
    {u"ActFileExit", u"&Kilépés", u"Kilépés a Tarvelloból", nullptr, 43, TEnableRule::Always},
    {u"ActLawyerSelect", u"Kiválasztás", u"A jogi képviselő kiválasztása", nullptr, -1, TEnableRule::Always},
    {u"ActLawyerLoad", u"Adatok dokumentumba írása", u"A kiválasztott jogi képviselő adatainak dokumentumba írása",
     nullptr, 9, TEnableRule::RequestAndLawyer},
    {u"ActLawyerNew", u"Új jogi képviselő felvétele", u"Új jogi képviselő felvétele", nullptr, -1, TEnableRule::Always},
    {u"ActLawyerEdit", u"Adatok szerkesztése", u"A jogi képviselő adatainak szerkesztése", nullptr, -1,
     TEnableRule::Always},
    {u"ActLawyerDelete", u"Törlés", u"A jogi képviselő adatainak törlése", nullptr, -1, TEnableRule::Always},
    {u"ActClientsNewTSz", u"Új ügyfél felvétele", u"Új ügyfél felvétele", nullptr, -1, TEnableRule::Always},
    {u"ActClientsEditTsz", u"Adatok szerkesztése", u"Az ügyfél adatainak szerkesztése", nullptr, -1,
     TEnableRule::Always},
    {u"ActClientsDeleteTSz", u"Törlés", u"Az ügyfél adatainak törlése", nullptr, -1, TEnableRule::Always},
    {u"ActClientsNewNTSz", u"Új ügyfél felvétele", u"Új ügyfél felvétele", nullptr, -1, TEnableRule::Always},
    {u"ActClientsEditNTsz", u"Adatok szerkesztése", u"Az ügyfél adatainak szerkesztése", nullptr, -1,
     TEnableRule::Always},
    {u"ActClientsDeleteNTSz", u"Törlés", u"Az ügyfél adatainak törlése", nullptr, -1, TEnableRule::Always},
    {u"ActClientsSave", u"Adatbázis kimentése", u"Az összes ügyfél adatainak kimentése", nullptr, -1,
     TEnableRule::Always},
    {u"ActClientsLoad", u"Adatbázis betöltése", u"Kimentett ügyfelek adatainak betöltése", nullptr, -1,
     TEnableRule::Always},
    {u"ActOnlineDownload", u"&Cégbizonyítvány letöltése", u"Cégbizonyítvány letöltése és mentése", nullptr, 7,
     TEnableRule::Lawyer},
    {u"ActOnlineNew", u"Ú&j változásbejegyzés...", u"Új változásbejegyzés online dokumentumból", nullptr, 8,
     TEnableRule::NoRequestAndLawyer},
    {u"ActOnlineSaveAs", nullptr, nullptr, nullptr, -1, TEnableRule::Lawyer},
    // The side-document exports (UMainWindowExports.cpp).
    {u"ActExportGenerateSignatureTemplate", u"&Aláírás-minta generálása", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportGenerateGt23", u"&Nyilatkozat eltiltásról", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportAcceptance", u"&Megválasztást elfogadó nyilatkozatok", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportSupervisor", u"&Felügyelőbizottsági tag nyilatkozata", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportPropertyUsage", u"&Ingatlanhasználati nyilatkozat", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportFoundingDecision", u"A&lapításkori határozatok", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportDepositPayment", u"&Befizetési nyilatkozat", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportMembersList", u"&Tagjegyzék", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportAuthorization", u"M&eghatalmazás", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportApportPayment", u"A&pport nyilatkozat", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportSZMRtf", u"Sz&erkeszthető szerződés", nullptr, nullptr, -1, TEnableRule::Export},
    {u"ActExportGeneratePDF", u"&PDF szerződésminta előállítása", nullptr, nullptr, -1, TEnableRule::Export},
};

// One company form with its captions in the two submenus. The captions may differ for the same
// form, as they do for tag 16.
struct TFormItem
{
    // Key of the item maps and the value later cast to TFirmTypeID. The numbers have gaps (there
    // is no 12), so a tag is not a row index.
    int Tag;
    const char16_t *Registration; // null: not offered for registration
    // Unlike Registration it is not tested for null before use, so each row needs it.
    const char16_t *Change;
};

// The company forms of the two "new request" submenus; the Tag is the company form.
const TFormItem FormItems[] = {
    {1, nullptr, u"Vállalat"},
    {2, u"Szövetkezet", u"Szövetkezet"},
    {3, u"Közkereseti társaság", u"Közkereseti társaság"},
    {4, u"Betéti társaság", u"Betéti társaság"},
    {5, u"Egyesülés", u"Egyesülés"},
    {6, nullptr, u"Közös vállalat"},
    {7, u"Korlátolt felelősségű társaság", u"Korlátolt felelősségű társaság"},
    {8, u"Zártkörűen működő részvénytársaság", u"Zártkörűen működő részvénytársaság"},
    {9, nullptr, u"Nyilvánosan működő részvénytársaság"},
    {10, u"Egyéni cég", u"Egyéni cég"},
    {11, u"Külföldiek magyarországi közvetlen kereskedelmi képviselete",
     u"Külföldiek magyarországi közvetlen kereskedelmi képviselete"},
    {13, nullptr, u"Közhasznú társaság"},
    {14, u"Erdőbirtokossági társulat", u"Erdőbirtokossági társulat"},
    {15, u"Vízgazdálkodási társulat", u"Vízgazdálkodási társulat"},
    {16, u"Külföldi vállalkozás / nemzetközi sportszervezet magyarországi fióktelepe",
     u"Külföldi vállalkozás magyarországi fióktelepe"},
    {17, u"Végrehajtói iroda", u"Végrehajtói iroda"},
    {18, u"Európai gazdasági egyesülés", u"Európai gazdasági egyesülés"},
    {19, u"Európai részvénytársaság", u"Európai részvénytársaság"},
    {20, u"Közjegyzői iroda", u"Közjegyzői iroda"},
    {21, u"Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye",
     u"Külföldi székhelyű európai gazdasági egyesülés magyarországi telephelye"},
    {22, u"Európai szövetkezet", u"Európai szövetkezet"},
};

struct TFoundingItem
{
    // The ampersand marks the mnemonic letter; the caption is shown only and is not used as a key.
    const char16_t *Caption;
    int Tag; // TLOType
};

// Rows stand in menu order and tags follow their own numbering, which is not that of FormItems:
// the limited liability company is 2 here and 7 there, the limited partnership 1 here and 4 there.
const TFoundingItem FoundingItems[] = {
    {u"&Korlátolt felelősségű társaság", 2},
    {u"&Egyszemélyes korlátolt felelősségű társaság", 3},
    {u"&Betéti társaság", 1},
    {u"Kö&zkereseti társaság", 6},
    {u"E&gyéni cég", 7},
    {u"Zá&rtkörűen működő részvénytársaság", 4},
    {u"Eg&yszemélyes zártkörűen működő részvénytársaság", 5},
    {u"&Végrehajtói iroda", 8},
    {u"Egy&személyes végrehajtói iroda", 9},
};

// The menu tree: Depth 0 heads a main menu, a name starting with "Act" is an action, "-" a
// separator, anything else a submenu caption heading the deeper entries after it.
struct TMenuEntry
{
    // May exceed the depth of the row before by one at most, and only after a caption row, because
    // the parent menu is looked up one level higher.
    int Depth;
    const char16_t *Item;
    // On an action row it replaces the action's own status tip. On a caption row it also selects
    // the branch that builds the recent files submenu, so giving another caption a hint would turn
    // that into a second one.
    const char16_t *Hint = nullptr;
};

// Menu captions double as keys in FMenus with their ampersands, and BuildMenus compares some of
// them literally. Changing a caption here means changing those places as well.
const TMenuEntry MenuEntries[] = {
    {0, u"&Fájl"},
    {1, u"ActFileNew"},
    {1, u"ActFileSave"},
    {1, u"ActFileSaveAs"},
    {1, u"ActFileOpen"},
    {1, u"Újranyitás...", u"Korábban szerkesztett dokumentum újranyitása"},
    {1, u"ActFileImport"},
    {1, u"ActFileBeforePrint"},
    {1, u"ActFileWebPreview"},
    {1, u"ActFileClose"},
    {1, u"-"},
    {1, u"ActFileExit"},
    {0, u"&Jogi képviselő"},
    {1, u"ActLawyerSelect"},
    {1, u"ActLawyerLoad"},
    {1, u"-"},
    {1, u"ActLawyerNew"},
    {1, u"ActLawyerEdit"},
    {1, u"ActLawyerDelete"},
    {0, u"Ü&gyfelek"},
    {1, u"Természetes személyek"},
    {2, u"ActClientsNewTSz"},
    {2, u"ActClientsEditTsz"},
    {2, u"ActClientsDeleteTSz"},
    {1, u"Nem természetes személyek"},
    {2, u"ActClientsNewNTSz"},
    {2, u"ActClientsEditNTsz"},
    {2, u"ActClientsDeleteNTSz"},
    {1, u"-"},
    {1, u"ActClientsSave"},
    {1, u"ActClientsLoad"},
    {0, u"E&xportálás"},
    {1, u"&Kérelemből"},
    {2, u"ActExportGenerateSignatureTemplate"},
    {2, u"ActExportGenerateGt23"},
    {2, u"ActExportAcceptance"},
    {2, u"ActExportSupervisor"},
    {2, u"ActExportPropertyUsage"},
    {1, u"&Szerződésmintából"},
    {2, u"ActExportFoundingDecision"},
    {2, u"ActExportDepositPayment"},
    {2, u"ActExportMembersList"},
    {2, u"ActExportAuthorization"},
    {2, u"ActExportApportPayment"},
    {1, u"-"},
    {1, u"ActExportSZMRtf"},
    {1, u"-"},
    {1, u"ActExportGeneratePDF"},
    {0, u"&Online"},
    {1, u"ActOnlineDownload", u"Cégbizonyítvány letöltése és mentése"},
    {1, u"ActOnlineNew"},
    {0, u"&Egyéb..."},
    {1, u"&Automatikus programfrissítés"},
    {1, u"&TEÁOR nyomtatása szerződésmintára"},
    {1, u"&Villogó hibajelzés"},
    {1, u"-"},
    {1, u"&Felhasználói kézikönyv..."},
    {1, u"-"},
    {1, u"&Névjegy"},
};

// The commands' pictures (the indexes of the action list's images).
QIcon ImageIcon(int Image)
{
    // The numbers are not continuous: after 9 comes 43. A number without a case gives an empty
    // icon, so the action shows its text alone.
    switch (Image) {
    case 0: return CommandIcon(QStringLiteral("document-new"));
    case 1: return CommandIcon(QStringLiteral("document-save"));
    case 2: return CommandIcon(QStringLiteral("document-open"));
    case 3: return CommandIcon(QStringLiteral("document-print"));
    case 4: return CommandIcon(QStringLiteral("process-stop"));
    case 5: return CommandIcon(QStringLiteral("document-print-preview"));
    case 6: return CommandIcon(QStringLiteral("edit-paste"));
    case 7: return CommandIcon(QStringLiteral("network-receive"));
    case 8: return CommandIcon(QStringLiteral("internet-web-browser"));
    case 9: return CommandIcon(QStringLiteral("x-office-address-book"));
    case 43: return CommandIcon(QStringLiteral("system-log-out"));
    default: return QIcon();
    }
}

} // namespace

namespace {

// Command-line paths against the folder the program was started in, so that the document
// and the recent-files list keep a name that holds wherever the program goes next.
QStringList AbsolutePaths(const QStringList &Args)
{
    // An empty argument stays empty. Others are made absolute and tidied: started in /home/a,
    // "../b/x.xml" becomes "/home/b/x.xml". Relative names depend on the current folder, so this
    // has to happen before anything changes it.
    QStringList paths;
    for (const QString &arg : Args)
        paths.append(arg.isEmpty() ? arg : QDir::cleanPath(QFileInfo(arg).absoluteFilePath()));
    return paths;
}

} // namespace

TForm1::TForm1(const QStringList &Args, QWidget *Parent) : QMainWindow(Parent), FArgs(AbsolutePaths(Args))
{
    setObjectName(QStringLiteral("Form1"));
    // The application's own name wins; the fixed title is used only when none was set.
    setWindowTitle(QApplication::applicationName().isEmpty() ? QStringLiteral("Tarvello")
                                                              : QApplication::applicationName());
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setMinimumSize(1024, 768);
    // Comes before the menus and the tool bar, which fetch their actions by name and would
    // otherwise find none.
    BuildActions();
    BuildMenus();
    BuildToolBar();
    BuildWorkArea();
    BuildStatusBar();
    BuildPeriphery();
    SetMainWindow(this);
    BindLawyerActions();
    BindOnlineActions();
    BindClientActions();
    // Runs last because it walks FRules, which BuildActions and BuildMenus both add to, and
    // refreshes the information panel, which the work area creates.
    UpdateActions();
}

TForm1::~TForm1()
{
    // Clears the registration only if it still points here, so a window registered later keeps its
    // own.
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

// The window owns the action as its parent. Names must be unique: a second insert under the same
// name would replace the first entry in the map.
QAction *TForm1::AddAction(const QString &Name)
{
    auto *a = new QAction(this);
    a->setObjectName(Name);
    FActions.insert(Name, a);
    return a;
}

void TForm1::BuildActions()
{
    for (const TActionSpec &s : ActionSpecs) {
        QAction *a = AddAction(QString::fromUtf16(s.Name));
        if (s.Caption)
            a->setText(QString::fromUtf16(s.Caption));
        if (s.Hint)
            a->setStatusTip(QString::fromUtf16(s.Hint));
        if (s.Shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(s.Shortcut)));
        // Zero is a valid picture, so the test is for a negative number and not for zero.
        if (s.Image >= 0)
            a->setIcon(ImageIcon(s.Image));
        FRules.insert(a, s.Rule);
    }
    // Connects a parameterless member function to an action by name. The handler is captured by
    // value, since the lambda outlives this call, and the checked flag of the signal is dropped.
    // The name must stand in ActionSpecs.
    auto on = [this](const char16_t *Name, void (TForm1::*Handler)()) {
        GuardedConnect(Action(QString::fromUtf16(Name)), &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
    };
    on(u"ActFileNewCégnévfoglalás", &TForm1::ÚjCégnévfoglalás);
    on(u"ActFileSave", &TForm1::ActFileSaveExecute);
    on(u"ActFileSaveAs", &TForm1::ActFileSaveAsExecute);
    on(u"ActFileOpen", &TForm1::FileOpenDialog);
    on(u"ActFileImport", &TForm1::FileImportDialog);
    on(u"ActFileBeforePrint", &TForm1::ActFileBeforePrintExecute);
    on(u"ActFilePrintAPEH", &TForm1::ActFilePrintAPEHExecute);
    on(u"ActFileClose", &TForm1::ActFileCloseExecute);
    on(u"ActClientsSave", &TForm1::ClientsSave);
    on(u"ActClientsLoad", &TForm1::ClientsLoad);
    // Goes through close() rather than quitting directly, so closeEvent can still refuse when a
    // document stays open.
    GuardedConnect(Action(QStringLiteral("ActFileExit")), &QAction::triggered, this, [this] { close(); });
    BindExportActions();
}

void TForm1::BuildMenus()
{
    // Holds the chain of open menus, with the menu of depth d at index d.
    QList<QMenu *> stack;
    for (std::size_t n = 0; n < std::size(MenuEntries); ++n) {
        const TMenuEntry &e = MenuEntries[n];
        // True when the next row lies deeper, which makes this caption a submenu. The last row has
        // no successor and so can never head one.
        const bool heads = n + 1 < std::size(MenuEntries) && MenuEntries[n + 1].Depth > e.Depth;
        const QString item = QString::fromUtf16(e.Item);
        // Cuts the chain back to this row's ancestors. "Természetes személyek" is put at index 1
        // and serves the three rows of depth 2 after it; the next row of depth 1 shortens the list
        // to one entry, leaving only "Ü&gyfelek" as parent.
        stack.resize(e.Depth);
        // Null only for depth 0. The branches for deeper rows use it without a test and rely on
        // the table's order.
        QMenu *parent = e.Depth > 0 ? stack.value(e.Depth - 1) : nullptr;
        if (e.Depth == 0) {
            QMenu *m = menuBar()->addMenu(item);
            FMenus.insert(item, m);
            stack.append(m);
        } else if (item == QLatin1String("-")) {
            parent->addSeparator();
        } else if (item.startsWith(QLatin1String("Act"))) {
            QAction *a = Action(item);
            if (item == QLatin1String("ActFileNew")) {
                // "Új" heads the submenus of new documents.
                QMenu *m = parent->addMenu(a->icon(), a->text());
                // A submenu is represented by a QAction of its own, not by ActFileNew, so icon,
                // text and status tip have to be copied over.
                m->menuAction()->setStatusTip(a->statusTip());
                FMenus.insert(QStringLiteral("Új"), m);
                // Only the caption is taken from the named action. The submenu's menuAction is
                // another object with no rule yet, so it gets its own entry in FRules; without
                // that it would stay enabled while a request is open.
                QMenu *reg = m->addMenu(Action(QStringLiteral("ActFileNewCégbejegyzés"))->text());
                QMenu *chg = m->addMenu(Action(QStringLiteral("ActFileNewVáltozásbejegyzés"))->text());
                FMenus.insert(QStringLiteral("Cégbejegyzési kérelem"), reg);
                FMenus.insert(QStringLiteral("Változásbejegyzési kérelem"), chg);
                // The heading actions' enabled state drives their submenus.
                FRules.insert(reg->menuAction(), TEnableRule::NoRequest);
                FRules.insert(chg->menuAction(), TEnableRule::NoRequest);
                for (const TFormItem &f : FormItems) {
                    const int tag = f.Tag;
                    // Forms without a registration caption are left out of FRegistrationItems too.
                    // For tag 1 CompanyFormItem(true, 1) is therefore null while
                    // CompanyFormItem(false, 1) gives an item.
                    if (f.Registration) {
                        QAction *ra = reg->addAction(QString::fromUtf16(f.Registration));
                        ra->setData(tag);
                        FRegistrationItems.insert(tag, ra);
                        GuardedConnect(ra, &QAction::triggered, this, [this, tag] { ÚjBejegyzés(tag); });
                    }
                    QAction *ca = chg->addAction(QString::fromUtf16(f.Change));
                    ca->setData(tag);
                    FChangeItems.insert(tag, ca);
                    GuardedConnect(ca, &QAction::triggered, this, [this, tag] { ÚjVáltozás(tag); });
                }
                m->addAction(Action(QStringLiteral("ActFileNewCégnévfoglalás")));
                QMenu *szm = m->addMenu(Action(QStringLiteral("ActFileNewSzerződésminta"))->text());
                FMenus.insert(QStringLiteral("Szerződésminta"), szm);
                // Ties the whole submenu to the second document: while a model contract or
                // founding document is open, it cannot be entered.
                FRules.insert(szm->menuAction(), TEnableRule::NoSecond);
                for (const TFoundingItem &f : FoundingItems) {
                    const int tag = f.Tag;
                    QAction *fa = szm->addAction(QString::fromUtf16(f.Caption));
                    fa->setData(tag);
                    FFoundingItems.insert(tag, fa);
                    GuardedConnect(fa, &QAction::triggered, this, [this, tag] { ÚjLétesítőOkirat(tag); });
                }
            } else {
                parent->addAction(a);
                if (e.Hint)
                    a->setStatusTip(QString::fromUtf16(e.Hint));
            }
        } else if (e.Hint) {
            // "Újranyitás...": the recent files go below its separator.
            QMenu *m = parent->addMenu(item);
            m->menuAction()->setStatusTip(QString::fromUtf16(e.Hint));
            // The separator carries an object name so that it can be found again as the mark below
            // which entries are inserted.
            m->addSeparator()->setObjectName(QStringLiteral("N7"));
            FReopenItem = m->menuAction();
            FRules.insert(FReopenItem, TEnableRule::NotRequestAndSecond);
            FMenus.insert(item, m);
        } else if (heads) {
            QMenu *m = parent->addMenu(item);
            FMenus.insert(item, m);
            // Only a menu that heads deeper rows joins the chain; the recent files submenu above
            // does not, as its entries are not in the table.
            stack.append(m);
            // Works out the states afresh whenever this submenu opens. UpdateActionStates is
            // called directly, so it runs even while UpdateActions is suspended.
            if (item == u"&Kérelemből")
                GuardedConnect(m, &QMenu::aboutToShow, this, [this] { UpdateActionStates(); });
        } else {
            QAction *a = parent->addAction(item);
            // Picks the on/off options of the last menu: program update, TEÁOR printing and
            // blinking error marks. The other two captions there also start with an ampersand, so
            // they are excluded by name, and a new plain command in this menu would need the same.
            if (e.Depth == 1 && parent == FMenus.value(QStringLiteral("&Egyéb..."))
                && item.startsWith(QLatin1Char('&')) && item != u"&Felhasználói kézikönyv..."
                && item != u"&Névjegy")
                a->setCheckable(true);
        }
    }
}

void TForm1::BuildToolBar()
{
    auto *bar = addToolBar(QStringLiteral("ToolBar1"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(16, 16));
    bar->addSeparator();
    // The same QAction objects as in the menus, so enabling, icon and status tip stay in step
    // without further code.
    for (const char16_t *name : {u"ActFileOpen", u"ActFileImport", u"ActFileSave", u"ActFileBeforePrint",
                                 u"ActFilePrintAPEH"})
        bar->addAction(Action(QString::fromUtf16(name)));
    bar->addSeparator();
    bar->addAction(Action(QStringLiteral("ActOnlineNew")));
    bar->addAction(Action(QStringLiteral("ActOnlineDownload")));
    auto *pnl = new TtvTransPanel(bar);
    pnl->setObjectName(QStringLiteral("PnlLawyer"));
    pnl->setFixedHeight(22);
    pnl->setMinimumWidth(420);
    auto *row = new QHBoxLayout(pnl);
    row->setContentsMargins(4, 0, 4, 0);
    auto *lbl = new QLabel(QStringLiteral("Kiválasztott jogi képviselő:"), pnl);
    lbl->setObjectName(QStringLiteral("LblLawyer"));
    lbl->setMinimumWidth(124);
    row->addWidget(lbl);
    FCbLawyers = new QComboBox(pnl);
    FCbLawyers->setObjectName(QStringLiteral("CbLawyers"));
    FCbLawyers->setFixedWidth(284);
    FCbLawyers->setToolTip(QStringLiteral("Jogi képviselő választása a helyi adatbázisból"));
    // The tool tip shows at the pointer, the status tip in the status bar; both carry the same
    // text.
    FCbLawyers->setStatusTip(FCbLawyers->toolTip());
    row->addWidget(FCbLawyers);
    bar->addWidget(pnl);
    bar->addAction(Action(QStringLiteral("ActLawyerLoad")));
    // The legend of the state icons, shown under the button while it is open.
    auto *legend = new QToolButton(bar);
    legend->setObjectName(QStringLiteral("BitBtn1"));
    legend->setIcon(CommandIcon(QStringLiteral("dialog-information")));
    legend->setText(QStringLiteral("Ikonok jelentése"));
    legend->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    legend->setFocusPolicy(Qt::NoFocus);
    legend->setToolTip(QStringLiteral("Az állapotjelző ikonok jelentése"));
    legend->setStatusTip(legend->toolTip());
    FPopupMenu1 = new QMenu(this);
    FPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto *picture = new QLabel(FPopupMenu1);
    picture->setObjectName(QStringLiteral("miIconExplanation"));
    picture->setPixmap(StateIconLegend());
    picture->setStyleSheet(QStringLiteral("background: white;"));
    auto *item = new QWidgetAction(FPopupMenu1);
    // The widget action takes ownership of the label and shows it as the menu's single entry.
    item->setDefaultWidget(picture);
    FPopupMenu1->addAction(item);
    // popup() returns at once, unlike exec(). The button's lower left corner is turned into screen
    // coordinates because a menu is placed on the screen, not in the tool bar.
    connect(legend, &QToolButton::clicked, this,
            [this, legend] { FPopupMenu1->popup(legend->mapToGlobal(legend->rect().bottomLeft())); });
    bar->addWidget(legend);
    auto *spacer = new TtvTransPanel(bar);
    spacer->setObjectName(QStringLiteral("PnlSpacer"));
    // Takes up the free width and so pushes the close button after it to the far end of the bar.
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    bar->addAction(Action(QStringLiteral("ActFileClose")));
}

void TForm1::BuildWorkArea()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The information panel shows the save reminder; until it has one it takes no room.
    FInfoPanel = new TTopInfoPanel(central);
    column->addWidget(FInfoPanel);
    FPanel1 = new TWorkPanel(central);
    // The stretch factor of 1 gives the panel the height that the information panel does not use.
    column->addWidget(FPanel1, 1);
    FWizard = new TfmeWizard(FPanel1);
    // Stays hidden until the first showEvent, which shows and centres it.
    FWizard->hide();
    FPanel1->Wizard = FWizard;
    FWizard->Label1()->setText(QStringLiteral("Tarvello ") + ProgramVersion2());
    GuardedConnect(FWizard, &TfmeWizard::ShapeClicked, this, [this](int Number) { ShapeClicked(Number); });
    setCentralWidget(central);
}

void TForm1::BuildStatusBar()
{
    FVersionPanel = new QLabel(QStringLiteral("Verzió: ") + ProgramFileVersion(), statusBar());
    FVersionPanel->setObjectName(QStringLiteral("VersionPanel"));
    FVersionPanel->setFixedWidth(300);
    FVersionPanel->setAlignment(Qt::AlignCenter);
    // A permanent widget is not covered by temporary messages, so the version stays visible beside
    // a text such as the one shown during an import.
    statusBar()->addPermanentWidget(FVersionPanel);
}

// Null for a tag that the chosen submenu does not offer; a caller that triggers the result must
// know that the tag exists.
QAction *TForm1::CompanyFormItem(bool Registration, int Tag) const
{
    return (Registration ? FRegistrationItems : FChangeItems).value(Tag);
}

QAction *TForm1::FoundingItem(int Tag) const
{
    return FFoundingItems.value(Tag);
}

// Does nothing while a command has suspended updates, and the skipped call is not remembered. That
// is why commands call it once more after their scope.
void TForm1::UpdateActions()
{
    if (FActionListSuspended > 0)
        return;
    ConnectSaveTimer();
    RefreshInfoPanel();
    UpdateActionStates();
}

// Reads the state of the documents once, then applies it to each entry of FRules, submenu headings
// included. It does not look at the suspension counter.
void TForm1::UpdateActionStates()
{
    const bool frame = FtvVisualDocument != nullptr;
    const bool req = frame && FtvVisualDocument->IsTVDocumentOpen();
    // Model contract and founding document share the place of the second document, so either of
    // them sets this.
    const bool sec = frame && (FtvVisualDocument->IsSZMDocumentOpen() || FtvVisualDocument->IsLODocumentOpen());
    const bool reqTab = req && FtvVisualDocument->IsRequestTabActive();
    // The check on req comes first because the request's view is used without a null test.
    const bool reg = req && FtvVisualDocument->tvVisualFirmDoc()->IsRegRequest();
    const bool lawyer = !LawyerNode().IsNull();
    for (auto i = FRules.cbegin(); i != FRules.cend(); ++i) {
        bool on = true;
        switch (i.value()) {
        case TEnableRule::Always: on = true; break;
        case TEnableRule::NoRequest: on = !req; break;
        case TEnableRule::NoSecond: on = !sec; break;
        case TEnableRule::Frame: on = frame; break;
        // Opening stays possible while one of the two places is free: a request alone or a
        // contract alone leaves it enabled, both together disable it.
        case TEnableRule::NotRequestAndSecond: on = !(req && sec); break;
        case TEnableRule::RequestTabRegistration: on = reqTab && reg; break;
        case TEnableRule::RequestAndLawyer: on = req && lawyer; break;
        case TEnableRule::Lawyer: on = lawyer; break;
        case TEnableRule::NoRequestAndLawyer: on = !req && lawyer; break;
        case TEnableRule::WebPreview:
        // Skips setEnabled for these two rules; the two calls after the loop decide them. A break
        // here would enable such actions for a moment, whatever their real state.
        case TEnableRule::Export: continue;
        case TEnableRule::Never: on = false; break;
        }
        i.key()->setEnabled(on);
    }
    UpdateExportActionStates();
    UpdateWebPreviewAction();
}

// False means that a frame was there already, not that creation failed. The Prepare methods test
// the pointer first and so get true.
bool TForm1::CreateDocumentFrame()
{
    if (FtvVisualDocument)
        return false;
    FtvVisualDocument = new TtvVisualDocument(FPanel1);
    FPanel1->Frame = FtvVisualDocument;
    // Gives the new frame the panel's full size now. It stays invisible until ShowFrame, which
    // runs only after a document has opened.
    FPanel1->Arrange();
    GuardedConnect(FtvVisualDocument, &TtvVisualDocument::TabChanged, this, [this] { UpdateActions(); });
    return true;
}

// Leaves the frame alone while any document is open, so it can be called after a success as well
// as a failure. Both pointers are cleared together, since the panel keeps its own copy.
void TForm1::FreeEmptyDocumentFrame()
{
    if (FtvVisualDocument && !FtvVisualDocument->IsDocumentOpen()) {
        delete FtvVisualDocument;
        FtvVisualDocument = nullptr;
        FPanel1->Frame = nullptr;
    }
}

// True means that a frame exists and its request place is free. An open second document is not
// touched. False means that the old request was not closed, and the caller must then leave
// everything as it is.
bool TForm1::PrepareForRequest()
{
    if (!FtvVisualDocument)
        return CreateDocumentFrame();
    if (FtvVisualDocument->IsTVDocumentOpen())
        return FtvVisualDocument->CloseTVDocument();
    return true;
}

// Frees the second place from whichever kind holds it and leaves the request open. If the first
// close is refused, the && stops before the second is tried.
bool TForm1::PrepareForModelContract()
{
    if (!FtvVisualDocument)
        return CreateDocumentFrame();
    return FtvVisualDocument->CloseLODocument() && FtvVisualDocument->CloseSZMDocument();
}

// Same rule as for a model contract, with the contract closed first.
bool TForm1::PrepareForFoundingDocument()
{
    if (!FtvVisualDocument)
        return CreateDocumentFrame();
    return FtvVisualDocument->CloseSZMDocument() && FtvVisualDocument->CloseLODocument();
}

void TForm1::ShowFrame()
{
    FtvVisualDocument->show();
    // The start page is a sibling on the same panel, so the frame has to be lifted above it to
    // cover it.
    FtvVisualDocument->raise();
}

namespace {
// Suspends the window's action updates for a scope; the command runs UpdateActions itself.
struct TSuspend
{
    // A counter rather than a flag lets scopes nest: it goes 0, 1, 2, 1, 0, and updates resume
    // only at 0. The destructor also runs when an exception leaves the scope, so updates cannot
    // stay blocked.
    explicit TSuspend(int &Counter) : C(Counter) { ++C; }
    ~TSuspend() { --C; }
    int &C;
};
} // namespace

// Common path for the three kinds of new request. The outcome is carried out of the suspended
// scope in two flags, because the later steps must run after the actions have been updated.
void TForm1::NewRequest(int Kind, int Tag)
{
    bool created = false;
    bool lawyer = false;
    {
        TSuspend s(FActionListSuspended);
        if (PrepareForRequest()) {
            created = FtvVisualDocument->OpenEmptyTVDocument(Kind, TFirmTypeID(Tag));
            if (created) {
                ShowFrame();
                lawyer = !LawyerNode().IsNull();
            } else {
                // Drops a frame made just for this attempt, but keeps one that still holds a
                // second document.
                FreeEmptyDocumentFrame();
            }
        }
    }
    UpdateActions();
    if (!created)
        return;
    // The current representative is loaded before StoreCurrentXML, so the stored state already
    // includes that step.
    if (lawyer)
        ActLawyerLoadExecute();
    FtvVisualDocument->tvVisualFirmDoc()->StoreCurrentXML();
}

void TForm1::ÚjBejegyzés(int Tag)
{
    NewRequest(dtRegistration, Tag);
}

void TForm1::ÚjVáltozás(int Tag)
{
    NewRequest(dtChange, Tag);
}

void TForm1::ÚjCégnévfoglalás()
{
    // A name reservation offers no choice of company form, so the tag is 0.
    NewRequest(dtReservation, 0);
}

void TForm1::ÚjLétesítőOkirat(int Tag)
{
    {
        // Changing the page below can raise TabChanged, whose UpdateActions call returns at once
        // while this lives. The actions are then updated once, at the end.
        TSuspend s(FActionListSuspended);
        if (PrepareForFoundingDocument()) {
            if (FtvVisualDocument->OpenEmptyLODocument(TLOType(Tag))) {
                ShowFrame();
                FtvVisualDocument->tvVisualLODoc()->StoreCurrentXML();
                FtvVisualDocument->tvPageControl1()->setCurrentWidget(FtvVisualDocument->TabSheet3());
                // Also when the page was current already: the frame and the actions follow it.
                FtvVisualDocument->PageChanged();
            } else {
                // Reached when nothing was opened; the user then sees the start page again unless
                // a request is still in the frame.
                FreeEmptyDocumentFrame();
            }
        }
    }
    UpdateActions();
}

void TForm1::ÚjSzerződésminta(int Tag)
{
    {
        TSuspend s(FActionListSuspended);
        if (PrepareForModelContract()) {
            if (FtvVisualDocument->OpenEmptySZMDocument(TtvSZMType(Tag))) {
                // Filled in before StoreCurrentXML, so the stored state already contains the
                // counter-signer.
                FillModelContractCounterSigner(true);
                ShowFrame();
                FtvVisualDocument->tvVisualSZMDoc()->StoreCurrentXML();
                FtvVisualDocument->tvPageControl1()->setCurrentWidget(FtvVisualDocument->TabSheet2());
                // Hands the menu's current choice to the new document, which would otherwise not
                // know it until printing.
                FtvVisualDocument->SZMSetPrintTEAOR(PrintTEAORChecked());
            } else {
                FreeEmptyDocumentFrame();
            }
        }
    }
    UpdateActions();
}

void TForm1::OpenRequestFile(const QString &FileName)
{
    // A refused close ends the attempt silently and leaves the old request open.
    if (!PrepareForRequest())
        return;
    // Handlers are tried from top to bottom, so the version error has to stand before the broader
    // Exception, or it could be reported as a damaged file. A frame left empty by a failure is not
    // freed here; ActFileOpenAccept does that for the three openers.
    try {
        if (FtvVisualDocument->OpenKérelem(FileName))
            ShowFrame();
    } catch (const EInvalidDocumentVersion &) {
        // The version chain has told why the file cannot be opened.
    } catch (const Exception &) {
        ShowFileDamagedOrForeign();
    } catch (...) {
        ReportCurrentException(); // a fault of the program, not of the file
    }
}

void TForm1::OpenModelContractFile(const QString &FileName)
{
    if (!PrepareForModelContract())
        return;
    try {
        if (FtvVisualDocument->OpenSZM(FileName)) {
            // Called without the argument that a new contract passes, and before the frame is
            // shown.
            FillModelContractCounterSigner();
            ShowFrame();
            FtvVisualDocument->SZMSetPrintTEAOR(PrintTEAORChecked());
        }
    } catch (const EInvalidDocumentVersion &) {
        // The version chain has told why the file cannot be opened.
    } catch (const Exception &) {
        ShowFileDamagedOrForeign();
    } catch (...) {
        ReportCurrentException(); // a fault of the program, not of the file
    }
}

void TForm1::OpenFoundingDocumentFile(const QString &FileName)
{
    if (!PrepareForFoundingDocument())
        return;
    try {
        // A false result shows no message here and leaves the frame hidden.
        if (FtvVisualDocument->OpenLO(FileName))
            ShowFrame();
    } catch (const EInvalidDocumentVersion &) {
        // The version chain has told why the file cannot be opened.
    } catch (const Exception &) {
        ShowFileDamagedOrForeign();
    } catch (...) {
        ReportCurrentException(); // a fault of the program, not of the file
    }
}

void TForm1::ActFileOpenAccept(const QString &FileName)
{
    // A file that is gone or cannot be read is told as such, not as damaged.
    if (!CheckFileReadable(FileName))
        return;
    // The kind is read from the file first, because it decides which place has to be freed. A file
    // of unknown kind therefore closes nothing.
    TDocumentInformation info;
    GetFileDocumentInformation(FileName, info);
    // Delays the import until the suspended scope has ended: ActFileDoImport updates the actions
    // and loads the representative itself, and its update would be skipped inside.
    bool extract = false;
    {
        TSuspend s(FActionListSuspended);
        switch (info.DocumentKind) {
        case dkUnknown: ShowFileDamagedOrForeign(); break;
        case dkKérelem: OpenRequestFile(FileName); break;
        case dkSzerződésminta: OpenModelContractFile(FileName); break;
        case dkKiadmány: extract = true; break;
        case dkLétesítőOkirat: OpenFoundingDocumentFile(FileName); break;
        }
    }
    if (extract) {
        ShowExtractOpenedForImport();
        ActFileDoImport(FileName);
    }
    // Clears away a frame that an opener created but could not fill.
    FreeEmptyDocumentFrame();
    // After the line above, a remaining frame means that some document is open.
    if (FtvVisualDocument)
        AddRecentFile(FileName);
    UpdateActions();
}

void TForm1::ActFileDoImport(const QString &FileName)
{
    statusBar()->showMessage(QStringLiteral("Dokumentum konvertálása..."));
    bool lawyer = false;
    // Asks for the request's place before the suspension starts, so a close that the user refuses
    // skips the import and just clears the message.
    if (PrepareForRequest()) {
        TSuspend s(FActionListSuspended);
        bool ok = false;
        try {
            ok = FtvVisualDocument->ImportFile(FileName);
        } catch (...) {
            // Frees the empty frame before passing the error on; without this a hidden, empty
            // frame would stay and count as present in the Frame rule. The suspension ends by
            // itself as the exception leaves the block.
            FreeEmptyDocumentFrame();
            throw;
        }
        if (ok) {
            ShowFrame();
            lawyer = !LawyerNode().IsNull();
        }
        // Does nothing after a successful import, because the frame then holds a document.
        FreeEmptyDocumentFrame();
    }
    statusBar()->clearMessage();
    UpdateActions();
    // Waits until the suspension is over and the actions are up to date.
    if (lawyer)
        ActLawyerLoadExecute();
}

void TForm1::FileOpenDialog()
{
    const QString name = tv::DialogService().GetOpenFileName(this, QString(), QString(),
                                                                  QStringLiteral("XML dokumentum (*.xml)"));
    // An empty name means that the dialog was cancelled.
    if (!name.isEmpty())
        ActFileOpenAccept(name);
}

void TForm1::FileImportDialog()
{
    const QString name = tv::DialogService().GetOpenFileName(this, QString(), QString(),
                                                                  QStringLiteral("XML dokumentum (*.xml)"));
    // Import has no readability check of its own further on, so a name that does not exist is
    // dropped here.
    if (!name.isEmpty() && QFileInfo::exists(name))
        ActFileDoImport(name);
}

void TForm1::ActFileSaveExecute()
{
    // Brings the timer connection, information panel and action states up to date before saving,
    // whichever way the command was started.
    UpdateActions();
    // The follow-up runs only if SaveFile reports success, so a cancelled or failed save does not
    // count as saved.
    if (FtvVisualDocument && FtvVisualDocument->SaveFile())
        ActiveDocumentSaved();
}

void TForm1::ActFileSaveAsExecute()
{
    RefreshInfoPanel();
    if (FtvVisualDocument && FtvVisualDocument->SaveFileAs())
        ActiveDocumentSaved();
}

void TForm1::ActFileCloseExecute()
{
    if (FtvVisualDocument) {
        TSuspend s(FActionListSuspended);
        // Closes only the active document. With a request and a contract both open the frame stays
        // for the other one; a refused close leaves everything as it was.
        if (FtvVisualDocument->CloseActiveDocument())
            FreeEmptyDocumentFrame();
    }
    UpdateActions();
    statusBar()->clearMessage();
}

void TForm1::ActFileBeforePrintExecute()
{
    UpdateActions();
    if (FtvVisualDocument) {
        // Passes the option on again, since it may have been switched in the menu after the
        // document was opened.
        FtvVisualDocument->SZMSetPrintTEAOR(PrintTEAORChecked());
        FtvVisualDocument->PrintActiveDocument();
    }
}

void TForm1::ActFilePrintAPEHExecute()
{
    UpdateActions();
    // The frame can exist without a request, for example with only a contract open, hence the
    // second test.
    if (FtvVisualDocument && FtvVisualDocument->tvVisualFirmDoc())
        FtvVisualDocument->tvVisualFirmDoc()->PrintApeh();
}

void TForm1::ClientsSave()
{
    const QString target = tv::DialogService().GetSaveFileName(
        this, QString(), QStringLiteral("Ügyfelek.dat"), QStringLiteral("dat file-ok (*.dat)"), QStringLiteral("dat"));
    if (target.isEmpty())
        return;
    // Saving the client base onto itself is quietly skipped. Absolute paths are compared, so a
    // relative spelling of the same file is recognised too.
    if (QFileInfo(target).absoluteFilePath() == QFileInfo(ClientBaseFileName()).absoluteFilePath())
        return;
    // Written beside the target and put in its place only when complete: a copy that fails
    // leaves the file the user chose to replace as it was.
    QFile source(ClientBaseFileName());
    QSaveFile file(target);
    // The steps run in order and stop at the first failure. If the source has 5000 bytes and write
    // returns 4096 or -1, commit is never reached, and QSaveFile discards its temporary file when
    // it goes out of scope.
    const bool copied = source.open(QIODevice::ReadOnly) && file.open(QIODevice::WriteOnly)
                        && file.write(source.readAll()) == source.size() && file.commit();
    if (!copied)
        ShowReadOnlyNotSaveable();
}

void TForm1::ClientsLoad()
{
    const QString name = tv::DialogService().GetOpenFileName(this, QString(), QString(),
                                                                  QStringLiteral("dat file-ok (*.dat)"));
    if (!name.isEmpty())
        ImportClientBase(name);
}

// Maps the numbered shapes of the start page to existing commands, so they follow the same path as
// the menus. An unknown number does nothing.
void TForm1::ShapeClicked(int Number)
{
    switch (Number) {
    case 1: Action(QStringLiteral("ActFileOpen"))->trigger(); break;
    case 2:
        // Triggering a disabled action has no effect, so the state is tested first to give the
        // user a reason instead of silence.
        if (Action(QStringLiteral("ActOnlineNew"))->isEnabled())
            Action(QStringLiteral("ActOnlineNew"))->trigger();
        else
            ShowError(QStringLiteral("A letöltéshez kérjük válasszon jogi képviselőt!"));
        break;
    // The tags must exist in both submenus, as the result is used without a null test; 7 and 4 do.
    case 3: CompanyFormItem(true, 7)->trigger(); break;
    case 4: CompanyFormItem(false, 7)->trigger(); break;
    case 5: CompanyFormItem(true, 4)->trigger(); break;
    case 6: CompanyFormItem(false, 4)->trigger(); break;
    case 7: Action(QStringLiteral("ActFileImport"))->trigger(); break;
    // Founding documents use their own tags: 2 is the limited liability company and 1 the limited
    // partnership.
    case 8: FoundingItem(2)->trigger(); break;
    case 9: FoundingItem(1)->trigger(); break;
    case 10: ShellLauncher()->OpenURL(QStringLiteral("https://") + net::ServerHostName() + QStringLiteral("/")); break;
    default: break;
    }
}

void TForm1::showEvent(QShowEvent *Event)
{
    QMainWindow::showEvent(Event);
    // A show event comes again whenever the window is hidden and shown, so the start steps are
    // limited to the first one. The flag is set before they run, which also covers a second event
    // arriving in the meantime.
    if (FStartActionsRun)
        return;
    FStartActionsRun = true;
    UpdateActions();
    PostStartMessages();
    FWizard->show();
    // The panel has its real size by now, so the start page can be centred properly.
    FPanel1->Arrange();
}

void TForm1::RunStartActions()
{
    // Only the first argument is opened; further ones are ignored.
    if (!FArgs.isEmpty())
        ActFileOpenAccept(FArgs.first());
}

// Decides whether the window may close. True means that documents and frame are gone; false leaves
// the program running with whatever is still open.
bool TForm1::FormCloseQuery()
{
    // Stays set while the documents are closing and is taken back if one of them remains open.
    FExiting = true;
    if (FtvVisualDocument) {
        FtvVisualDocument->CloseAllDocuments();
        // The outcome is read from what is still open, not from a return value. Some documents may
        // have closed before one was kept, so the actions are updated before returning.
        if (FtvVisualDocument->IsDocumentOpen()) {
            FExiting = false;
            UpdateActions();
            return false;
        }
        delete FtvVisualDocument;
        FtvVisualDocument = nullptr;
        FPanel1->Frame = nullptr;
    }
    // Reached only when the exit is certain, so a refused close leaves the update check running.
    StopUpdateCheck();
    return true;
}

void TForm1::closeEvent(QCloseEvent *Event)
{
    // An ignored close event keeps the window open, whether it came from the exit command or the
    // title bar.
    if (FormCloseQuery())
        Event->accept();
    else
        Event->ignore();
}

} // namespace tv::shell

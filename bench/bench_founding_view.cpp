// The founding-document view's costs, each on the offscreen platform.
#include "core/clients/ClientBase.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/editor/Utv4OiletPaper.h"
#include "core/editor/Utv4RadioButton.h"
#include "core/model/Startup.h"
#include "core/model/UsrMessages.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLKepviselet.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/Utv4LOXMLVezetes.h"
#include "founding/Utv4LOXMLVezeto.h"
#include "founding/view/ULORepeatStripes.h"
#include "founding/view/UVisualLODoc.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOTEAOR.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"
#include "founding/view/Utv4LOTagsag.h"
#include "founding/view/Utv4LO_CommonSzemely.h"
#include "founding/view/Utv4LO_CommonTermeszetesSzemely.h"
#include "founding/view/Utv4LOVezetes.h"
#include "founding/view/Utv4LOVezetesUgyvezetes.h"
#include "founding/view/Utv4LOVezeto.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>

using namespace tv;

// --- the address form and the natural-person picker
//
// A Kft of 50 members, each with a residence: opening the address form over the seat
// (the form made, bound, its list filled from every address of the document, shown):
// under 20 ms. A keystroke in the form's street-name field, through the element to the line:
// under 5 ms. The natural-person picker over a client base of 5,000 persons, shown with
// both lists filled: under 200 ms.

namespace pick {

// BM_OpenAddressEdit accepts the form only when its list has exactly this many lines.
// FiftyMembers() gives each member a house number of its own and leaves the seat unfilled.
constexpr int Members = 50;
constexpr int ClientBasePersons = 5000;

// Builds the document in memory only. The first member takes the item a new document already has,
// and each later one is added after its predecessor, so 50 passes end with 50 members in order.
std::unique_ptr<founding::TFoundingFile> FiftyMembers()
{
    auto file = founding::NewFoundingDocument(tlotKftTársaságiSzerződés);
    founding::TKftTársaságiSzerződés *kft = file->LétesítőOkirat->KftTársaságiSzerződés;
    founding::TNamedSequence *tags = kft->Tagok->Tag;
    for (int i = 0; i < Members; ++i) {
        auto *tag = static_cast<founding::TKFTTag *>(i == 0 ? tags->Items(0) : tags->AddNewItemAfter(tags->Items(i - 1)));
        tag->SzemélyAdatok->SetSzemélyTípus(founding::sztTermészetesSzemély);
        // The person and the address are put together as plain values and handed over in one
        // SetTSzemély() call, after the type has been set to a natural person.
        TTSzemély p;
        p.Név = QStringLiteral("Tag Tódor %1").arg(i + 1);
        TCím c;
        c.Irsz = QStringLiteral("1011");
        c.Hely = QStringLiteral("Budapest");
        c.Terület = QStringLiteral("Fő");
        c.Jelleg = QStringLiteral("utca");
        c.Hsz = QString::number(i + 1);
        p.AddCím(c);
        tag->SzemélyAdatok->TermészetesSzemély->SetTSzemély(p);
    }
    return file;
}

// The address line on a shown window, bound to the seat.
struct TAddressHost
{
    // Declared before Window so that it is destroyed after it: the input line, a child of the
    // window, is bound to an element of this document and must not outlive it.
    std::unique_ptr<founding::TFoundingFile> File = FiftyMembers();
    QWidget Window;
    // Owned by Window as its parent, so nothing here deletes it. Window has to stay declared above
    // it, since it is passed to this initialiser.
    founding::TtvLOAddressInput *Input = new founding::TtvLOAddressInput(&Window);
    TAddressHost()
    {
        Window.setGeometry(100, 300, 640, 60);
        Input->setGeometry(10, 10, 600, 27);
        Input->SetNodeHandler(File->LétesítőOkirat->KftTársaságiSzerződés->ÁltalánosAdatok->Székhely->TagoltCím);
        Window.show();
        // Open() works by giving a child the keyboard focus, and in Qt that takes effect only in
        // an active window, hence the wait for activation.
        Window.activateWindow();
        (void)QTest::qWaitForWindowActive(&Window);
    }
    // The form has no call of its own to open it: focus on the address line does it, once the
    // events have run. The result can be null, so callers test it before use.
    founding::TtvLOAddressEdit *Open()
    {
        Input->tvmemAddress->setFocus();
        QApplication::processEvents();
        return Input->AddressEdit();
    }
    void Close()
    {
        Window.activateWindow();
        (void)QTest::qWaitForWindowActive(&Window);
        // Focus moves from the address line to the window itself, so that the next Open() is again
        // a real change of focus and not a call on a widget that already has it.
        Window.setFocus();
        QApplication::processEvents();
        // Carries out pending deleteLater() calls now. processEvents() may leave them waiting for
        // a return to the main event loop, which this program never enters.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_OpenAddressEdit(benchmark::State &State)
{
    TAddressHost h;
    for (auto _ : State) {
        founding::TtvLOAddressEdit *form = h.Open();
        // The size test makes sure the time covers a filled list. SkipWithError() does not leave
        // the loop by itself, so the break is needed.
        if (!form || form->tvedtwlCimek->Lines().size() != Members) {
            State.SkipWithError("the form did not open with every address");
            break;
        }
        // Only opening is to be measured, so closing the form and getting the window ready for the
        // next round stay off the clock.
        State.PauseTiming();
        h.Close();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAddressEdit)->Unit(benchmark::kMillisecond);

void BM_AddressKeystroke(benchmark::State &State)
{
    TAddressHost h;
    // The form is opened once, before the loop, and stays open for all the keystrokes.
    founding::TtvLOAddressEdit *form = h.Open();
    if (!form) {
        State.SkipWithError("the form did not open");
        return;
    }
    form->tvedtKozterulet->setFocus();
    int i = 0;
    for (auto _ : State) {
        // Even passes type a letter and odd ones delete it, so the field is never more than one
        // letter longer than at the start, however many iterations run. The reported time is the
        // mean of the two kinds of key.
        QTest::keyClick(form->tvedtKozterulet, (i++ % 2) ? Qt::Key_Backspace : Qt::Key_A);
        // Reading the address line back inside the loop puts the end of the path, from the field
        // through the element to the line, into the measured time.
        benchmark::DoNotOptimize(h.Input->tvmemAddress->toPlainText());
    }
}
BENCHMARK(BM_AddressKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PersonPicker5000(benchmark::State &State)
{
    // Names are numbered from 1, so they are all different, while postal codes repeat after 100
    // and house numbers after 300. The last person, i = 4999, is Ügyfél 5000 with code 7699 and
    // house number 199.
    QString body;
    for (int i = 0; i < ClientBasePersons; ++i)
        body += QStringLiteral("<Személymutató><Név>Ügyfél %1</Név><Lakóhely><TagoltCím><Irsz>%2</Irsz><Hely>Pécs</Hely>"
                               "<Terület>Király</Terület><Jelleg>utca</Jelleg><Hsz>%3</Hsz></TagoltCím></Lakóhely>"
                               "</Személymutató>")
                    .arg(i + 1)
                    .arg(7600 + i % 100)
                    .arg(i % 300);
    // Keeps the program's client base while the generated one takes its place. It is put back
    // after the loop, also when the run was broken off, so later benchmarks do not see the 5,000
    // persons.
    const IXMLDocument saved = ClientBaseDocument();
    ClientBaseDocument() = IXMLDocument::LoadFromXML(QStringLiteral("<Ügyfelek>%1</Ügyfelek>").arg(body));
    auto file = FiftyMembers();
    for (auto _ : State) {
        // A new picker for each pass. Hiding it is off the clock, but its destructor runs at the
        // end of the loop body, after timing has resumed, and so counts.
        founding::TtvLOTSzemelyPicker picker(nullptr, file->LétesítőOkirat);
        picker.show();
        // Guards against a fast but empty result: each person of the client base has to have its
        // line.
        if (picker.tvewlAdatbazis->Lines().size() != ClientBasePersons) {
            State.SkipWithError("the client base was not listed");
            break;
        }
        State.PauseTiming();
        picker.hide();
        State.ResumeTiming();
    }
    ClientBaseDocument() = saved;
}
BENCHMARK(BM_PersonPicker5000)->Unit(benchmark::kMillisecond);

} // namespace pick

// --- the view itself
//
// The founding-document view on a generated Kft: 50 members, 30 further activities, 20 sites
// and 10 branches, 20 company managers and 10 joint-representation groups of five names, saved
// by the program (offscreen platform, a view of 1400 × 900). Beside
// the bare libxml2 parse of its bytes ("BM_BareParse"):
// - BM_LOViewOpen: load, chain, bind, layout and the first display (budget 1 s with the
//   members' panels);
// - BM_LOViewPageDown: Page Down from the top to the bottom, each step with the painting it
//   leaves to the event loop (budget 1.5 s in all with the members' panels); counter: steps;
// - BM_LOViewAddActivity: the add button of the last further activity's row: the item, its
//   row, the root's state and every icon (budget 20 ms);
// - BM_LOViewKeystroke/50 and /5: a letter typed into the last further activity and taken
//   back, each key through the root's state to every icon (budget 5 ms a key, and the
//   50-member key within 1.5 × the 5-member one: counter xFiveMembers on the /5 run).
// - BM_LOViewAddManager: the add button of the last company manager's row, with the root's
//   state and every icon (budget 30 ms);
// - BM_LOViewManagerKeystroke: a letter typed into the 20th company manager's name and taken
//   back (budget 5 ms a key);
// - BM_LOViewZrtSwitch: a Zrt with 20 filled-in managing directors switched to the chief
//   executive, the question answered yes: the managers' rows go, 19 managers are deleted and
//   the last is cleared, the chief executive's panel is made (budget 100 ms);
// - BM_LOViewMemberKeystroke/50 and /5: a letter typed into the last member's name and
//   taken back, each key through the root's state to every icon and thumbnail (budget 5 ms a
//   key, and the 50-member key within 1.5 × the 5-member one: counter xFiveMembers on the /5
//   run);
// - BM_LOViewAddMember: the add button of the last member's row: the member, its row with
//   every section, the root's state and every icon (budget 50 ms).
// Open and Page Down report fastest_ms, their fastest run, and xBareParse, that run over the
// fastest bare parse.

namespace viewbench {

using namespace tv::founding;
using namespace tv::founding::view;

using TClock = std::chrono::steady_clock;

double Ms(TClock::duration D)
{
    return std::chrono::duration<double, std::milli>(D).count();
}

// The fastest bare parse, for the ratios.
double GBareParseMs = std::numeric_limits<double>::max();

// Adds items to a sequence until it holds Count.
void Grow(TNamedSequence *Sequence, int Count)
{
    // Adds after the last item, so the sequence must already hold one. It never removes any, which
    // makes a second call with the same count do nothing.
    while (Sequence->Count() < Count)
        Sequence->AddNewItemAfter(Sequence->Items(Sequence->Count() - 1));
}

void FillAddress(TTagoltCím *Address, int I)
{
    if (!Address || !Address->TagoltCím)
        return;
    Address->TagoltCím->Irsz->SetLeafText(QStringLiteral("1055"));
    Address->TagoltCím->Hely->SetLeafText(QStringLiteral("Budapest"));
    Address->TagoltCím->Terület->SetLeafText(QStringLiteral("Kossuth"));
    Address->TagoltCím->Jelleg->SetLeafText(QStringLiteral("utca"));
    Address->TagoltCím->Hsz->SetLeafText(QString::number(I + 1));
}

// Only the number of members varies. Activities, sites, branches, managers and groups are the same
// for every call, so a difference between the 5-member and the 50-member document comes from the
// members.
QByteArray MakeKft(int Members)
{
    auto file = NewFoundingDocument(tlotKftTársaságiSzerződés);
    TKftTársaságiSzerződés *kft = file->LétesítőOkirat->KftTársaságiSzerződés;
    kft->ÁltalánosAdatok->Cégnév->SetLeafText(QStringLiteral("Minta Kft."));
    FillAddress(kft->ÁltalánosAdatok->Székhely, 0);
    Grow(kft->Tagok->Tag, Members);
    for (int i = 0; i < Members; ++i) {
        auto *member = dynamic_cast<TKFTTag *>(kft->Tagok->Tag->Items(i));
        if (member && member->SzemélyAdatok) {
            member->SzemélyAdatok->SetSzemélyTípus(sztTermészetesSzemély);
            if (TTermészetesSzemély *person = member->SzemélyAdatok->TermészetesSzemély) {
                person->Név->SetLeafText(QStringLiteral("Tag Tódor %1").arg(i + 1));
                FillAddress(person->Lakcím, i);
            }
        }
    }
    kft->TevékenységiKörök->Főtevékenység->SetLeafText(QStringLiteral("Számítógépes programozás"));
    // The keystroke benchmark looks for the last of these as item 29, so the two numbers belong
    // together.
    Grow(kft->TevékenységiKörök->TovábbiTevékenység, 30);
    for (int i = 0; i < 30; ++i)
        kft->TevékenységiKörök->TovábbiTevékenység->Items(i)->SetLeafText(QStringLiteral("Tevékenység %1").arg(i + 1));
    TNamedSequence *sites = kft->ÁltalánosAdatok->CégTelephelyek->Telephely;
    Grow(sites, 20);
    for (int i = 0; i < 20; ++i)
        FillAddress(dynamic_cast<TTagoltCím *>(sites->Items(i)), i);
    TNamedSequence *branches = kft->ÁltalánosAdatok->CégFióktelepek->Fióktelep;
    Grow(branches, 10);
    for (int i = 0; i < 10; ++i)
        if (auto *branch = dynamic_cast<TFióktelep *>(branches->Items(i))) {
            branch->Név->SetLeafText(QStringLiteral("Fiók %1").arg(i + 1));
            FillAddress(branch->Cím, i);
        }
    TNamedSequence *managers = kft->Cégvezetők->Cégvezető;
    // BM_LOViewAddManager and BM_LOViewManagerKeystroke both rely on exactly 20 managers being
    // here.
    Grow(managers, 20);
    for (int i = 0; i < 20; ++i)
        if (auto *manager = dynamic_cast<TCégvezető *>(managers->Items(i))) {
            manager->Név->SetLeafText(QStringLiteral("Cégvezető %1").arg(i + 1));
            FillAddress(manager->Lakcím, i);
            manager->KinevezésIdőpontja->SetLeafText(QStringLiteral("2026-01-15"));
        }
    kft->Cégvezetők->ÁltalánosKépviseletiJogBiztosítható->SetLeafText(QStringLiteral("true"));
    TNamedSequence *groups = kft->EgyüttesKépviselet->Együttes;
    Grow(groups, 10);
    for (int g = 0; g < 10; ++g)
        if (auto *group = dynamic_cast<TEgyüttes *>(groups->Items(g))) {
            // Ten groups of five give 50 names, numbered group/place from Jegyző 1/1 to Jegyző
            // 10/5.
            Grow(group->Név, 5);
            for (int n = 0; n < 5; ++n)
                group->Név->Items(n)->SetLeafText(QStringLiteral("Jegyző %1/%2").arg(g + 1).arg(n + 1));
        }
    IXMLDocument clean;
    // The bytes come from an exported copy, not from the model's own document, so the views open
    // what the program's export produces.
    ExportFoundingXML(file->Document.get(), clean);
    return clean.SaveToBytes();
}

// Both documents are made on the first call and kept until the program ends, so the reference
// stays valid. Callers make that call before their timed loops. A count other than 5 gets the
// 50-member document.
const QByteArray &Bytes(int Members = 50)
{
    static const QByteArray bytes = MakeKft(50);
    static const QByteArray few = MakeKft(5);
    return Members == 5 ? few : bytes;
}

// Parses the bytes anew on each call, so no two views share a document. The document information
// has to be read from the XML first, because opening needs it.
bool OpenBytes(TtvVisualLODoc &View, const QByteArray &Data)
{
    const IXMLDocument xml = IXMLDocument::LoadFromBytes(Data);
    TDocumentInformation info;
    GetDocumentInformation(xml, info);
    // A name for the view only: the data comes from memory and this function reads no file.
    info.FileName = QStringLiteral("bench.xml");
    return View.OpenLOFile(xml, info);
}

// Registered ahead of the view benchmarks, and so run before them by default. That matters because
// their xBareParse counters divide by the GBareParseMs it leaves behind.
void BM_BareParse(benchmark::State &state)
{
    const QByteArray &bytes = Bytes();
    for (auto _ : state) {
        const auto start = TClock::now();
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, 0);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
        // The minimum is held in a global, so it spans every call the library makes to this
        // function while it looks for an iteration count.
        GBareParseMs = std::min(GBareParseMs, Ms(TClock::now() - start));
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

void BM_LOViewOpen(benchmark::State &state)
{
    const QByteArray &bytes = Bytes();
    double fastest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        TtvVisualLODoc view;
        view.resize(1400, 900);
        // The function's own clock starts after the view is made and sized, so fastest_ms leaves
        // that out, while the library's time for the iteration includes it.
        const auto start = TClock::now();
        if (!OpenBytes(view, bytes)) {
            state.SkipWithError("the generated Kft does not open");
            return;
        }
        QApplication::processEvents();
        fastest = std::min(fastest, Ms(TClock::now() - start));
        state.PauseTiming();
        // Closing is off the clock. The view's destructor runs later, at the end of the loop body,
        // when the library is timing again.
        view.CloseDocument();
        state.ResumeTiming();
    }
    state.counters["fastest_ms"] = fastest;
    state.counters["xBareParse"] = fastest / GBareParseMs;
}
BENCHMARK(BM_LOViewOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LOViewPageDown(benchmark::State &state)
{
    TtvVisualLODoc view;
    view.resize(1400, 900);
    // The view asks this function whether the main window is active. The benchmark has no main
    // window, so the answer is fixed.
    view.SetMainWindowActiveQuery([] { return true; });
    if (!OpenBytes(view, Bytes())) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    // Switched on only once the view is shown, and switched off again after the loop, before the
    // view is destroyed.
    view.HandleEvents(true);
    QApplication::processEvents();
    // The keys are sent to the list view, while progress is read from the paper's scroll bar, so
    // the measured step includes the way from one to the other.
    QWidget *focus = view.ListView();
    focus->setFocus();
    QScrollBar *bar = view.Paper()->verticalScrollBar();
    double fastest = std::numeric_limits<double>::max();
    int steps = 0;
    for (auto _ : state) {
        // Each run has to start from the top, since the previous one left the bar at its maximum.
        // The return happens before the function's own clock starts, so fastest_ms does not
        // contain it.
        bar->setValue(0);
        QApplication::processEvents();
        steps = 0;
        const auto start = TClock::now();
        while (bar->value() < bar->maximum()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(focus, &press);
            QApplication::sendEvent(focus, &release);
            // Lets the painting caused by this step happen now. Otherwise several steps could be
            // merged into one repaint and the total would be too low.
            QApplication::processEvents();
            // A key that does not move the bar would keep the loop going for ever, so it gives up
            // after 10000 steps.
            if (++steps > 10000)
                break;
        }
        fastest = std::min(fastest, Ms(TClock::now() - start));
    }
    state.counters["steps"] = steps;
    state.counters["fastest_ms"] = fastest;
    state.counters["xBareParse"] = fastest / GBareParseMs;
    view.HandleEvents(false);
}
BENCHMARK(BM_LOViewPageDown)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LOViewAddActivity(benchmark::State &state)
{
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, Bytes())) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    // The activities' container is recognised by the name it uses in warnings, so a change to that
    // wording in the panel ends this benchmark with "no activity rows".
    QApplication::processEvents();
    // The further activities' rows, as the activity panel shows them.
    TtvLORepeatStripeContainer *rows = nullptr;
    for (auto *c : view.Paper()->findChildren<TtvLORepeatStripeContainer *>())
        if (c->RSWarningNaming() == QStringLiteral("A további tevékenység"))
            rows = c;
    if (!rows) {
        state.SkipWithError("no activity rows");
        return;
    }
    for (auto _ : state) {
        rows->AddButtonClick(rows->LastChild());
        // The returned state is not used. The call is there for its work, so that computing the
        // root's state after the addition is part of the time.
        view.LétesítőOkirat()->State();
        QApplication::processEvents();
        state.PauseTiming();
        // Takes the added row away off the clock, so every pass starts from the same number of
        // rows. LastChild() is asked again because the last row is no longer the one used for
        // adding.
        rows->DeleteButtonClick(rows->LastChild());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows->RowCount());
}
BENCHMARK(BM_LOViewAddActivity)->Unit(benchmark::kMillisecond)->Iterations(20);

// The fastest key of the 50-member Kft, for the /5 run's ratio.
double GKeystroke50Ms = 0;

// Runs first with 50 members and then with 5. The 50-member run leaves its fastest key in a
// global, from which the 5-member run works out the ratio.
void BM_LOViewKeystroke(benchmark::State &state)
{
    const int members = int(state.range(0));
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, Bytes(members))) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    QApplication::processEvents();
    // The edit of the last further activity. In an empty container the index is -1, for which
    // value() gives null, so memo stays null and the benchmark is skipped.
    TtvMemo *memo = nullptr;
    for (TtvStripe *stripe : view.Stripes())
        if (auto *chapter = dynamic_cast<TtvLOTEAORTevekenysegiKorok *>(stripe))
            if (auto *row = static_cast<TtvLORSTEAORTevekenysegiKor *>(
                    chapter->tvLORSCTovabbiTevekenyseg->RepeatStripes().value(
                        chapter->tvLORSCTovabbiTevekenyseg->RepeatStripes().size() - 1)))
                memo = row->tvLOTevekenysegiKor->tvmemTevekenysegiKorMegnevezes;
    if (!memo) {
        state.SkipWithError("no further activity row");
        return;
    }
    view.ScrollInView(memo);
    memo->setFocus();
    // With the cursor at the end, the letter is appended and Backspace removes that same letter,
    // leaving the text as it was.
    memo->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    TtvNodeHandler *root = view.LétesítőOkirat();
    double fastest = std::numeric_limits<double>::max();
    // Sends press and release straight to the edit, then computes the root's state and lets the
    // events run, all within one time. It also lowers fastest, which is why the trial keys below
    // call for a reset.
    const auto key = [&](Qt::Key Key, const QString &Text) {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
        const auto start = TClock::now();
        QApplication::sendEvent(memo, &press);
        QApplication::sendEvent(memo, &release);
        root->State();
        QApplication::processEvents();
        const double ms = Ms(TClock::now() - start);
        fastest = std::min(fastest, ms);
        return ms;
    };
    // The key reaches the element.
    TtvNodeHandler *activity = view.LétesítőOkirat()->KftTársaságiSzerződés->TevékenységiKörök->TovábbiTevékenység->Items(
        29);
    // A trial pair before the timing: the letter must arrive in the XML element and must be gone
    // again after Backspace. Without this, keys that get lost would be measured as very fast ones.
    key(Qt::Key_X, QStringLiteral("x"));
    const bool reached = activity->XMLNode().Text().endsWith(u'x');
    key(Qt::Key_Backspace, QString());
    if (!reached || activity->XMLNode().Text().endsWith(u'x')) {
        state.SkipWithError("the key does not reach the last further activity");
        return;
    }
    // Forgets the trial keys, so that only keys from the timed loop count as the fastest.
    fastest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const double typed = key(Qt::Key_X, QStringLiteral("x"));
        const double erased = key(Qt::Key_Backspace, QString());
        // The mean of the two keys, in the seconds the library expects: halved for the mean and
        // divided by 1000 for the unit. Keys of 3 ms and 5 ms give 8 / 2000 = 0.004 s, which is 4
        // ms a key.
        state.SetIterationTime((typed + erased) / 2000.0);
    }
    state.counters["fastest_ms"] = fastest;
    // The ratio is written only if a 50-member run came before it; run alone, the 5-member case
    // finds 0 here and omits the counter. A 3 ms key against a 2.5 ms one gives 1.2.
    if (members == 50)
        GKeystroke50Ms = fastest;
    else if (GKeystroke50Ms > 0)
        state.counters["xFiveMembers"] = GKeystroke50Ms / fastest;
}
// The order of the two arguments matters, since the second run uses the first one's result. Manual
// time makes the library report the value set in each iteration and not its own clock.
BENCHMARK(BM_LOViewKeystroke)->Arg(50)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// The company managers' panel of an open view.
TtvLOVezetoCegvezetokKepviseletiJogMegadhato *ManagersPanel(const TtvVisualLODoc &View)
{
    // The first panel of the type is taken, and null means that the view has none. Both callers
    // test for it.
    for (TtvStripe *stripe : View.Stripes())
        if (auto *panel = dynamic_cast<TtvLOVezetoCegvezetokKepviseletiJogMegadhato *>(stripe))
            return panel;
    return nullptr;
}

void BM_LOViewAddManager(benchmark::State &state)
{
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, Bytes())) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    QApplication::processEvents();
    TtvLOVezetoCegvezetokKepviseletiJogMegadhato *panel = ManagersPanel(view);
    // The 20 rows are the managers MakeKft() writes, so this also confirms that all of them came
    // through saving and opening.
    if (!panel || panel->tvLORSCCegvezeto->RowCount() != 20) {
        state.SkipWithError("no 20 company managers' rows");
        return;
    }
    TtvLORepeatStripeContainer *rows = panel->tvLORSCCegvezeto;
    for (auto _ : state) {
        rows->AddButtonClick(rows->LastChild());
        view.LétesítőOkirat()->State();
        QApplication::processEvents();
        state.PauseTiming();
        // Undoes the addition outside the timing, so the cost of adding is always measured on 20
        // existing rows.
        rows->DeleteButtonClick(rows->LastChild());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows->RowCount());
}
BENCHMARK(BM_LOViewAddManager)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_LOViewManagerKeystroke(benchmark::State &state)
{
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, Bytes())) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    QApplication::processEvents();
    TtvLOVezetoCegvezetokKepviseletiJogMegadhato *panel = ManagersPanel(view);
    // value() gives null when there are fewer than 20 rows, so a missing panel and a missing row
    // end in the same test.
    auto *row = panel ? static_cast<TtvLORSVezetoCegvezeto *>(panel->tvLORSCCegvezeto->RepeatStripes().value(19)) : nullptr;
    if (!row) {
        state.SkipWithError("no 20th company manager");
        return;
    }
    TtvMemo *memo = row->tvmemNev;
    view.ScrollInView(memo);
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    TtvNodeHandler *root = view.LétesítőOkirat();
    // Unlike the activity benchmark's helper of the same name, this one only returns the time. The
    // trial keys therefore leave no trace in fastest, which is set up after them.
    const auto key = [&](Qt::Key Key, const QString &Text) {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
        const auto start = TClock::now();
        QApplication::sendEvent(memo, &press);
        QApplication::sendEvent(memo, &release);
        root->State();
        QApplication::processEvents();
        return Ms(TClock::now() - start);
    };
    key(Qt::Key_X, QStringLiteral("x"));
    // Read from the row's model element and not from the edit, to prove that the key got through
    // to the document.
    const bool reached = row->Cégvezető()->Név->NodeText().endsWith(u'x');
    key(Qt::Key_Backspace, QString());
    if (!reached) {
        state.SkipWithError("the key does not reach the 20th manager");
        return;
    }
    double fastest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const double typed = key(Qt::Key_X, QStringLiteral("x"));
        const double erased = key(Qt::Key_Backspace, QString());
        // Each key counts by itself for the fastest, while the iteration time reported to the
        // library is the mean of the pair.
        fastest = std::min({fastest, typed, erased});
        state.SetIterationTime((typed + erased) / 2000.0);
    }
    state.counters["fastest_ms"] = fastest;
}
BENCHMARK(BM_LOViewManagerKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// The members' rows of an open view.
TtvLORepeatStripeContainer *MemberRows(const TtvVisualLODoc &View)
{
    // findChild() without a name returns the first container it finds below the members' panel.
    // Callers check what they get: one the number of rows, the other the type of the last row.
    for (TtvStripe *stripe : View.Stripes())
        if (auto *panel = dynamic_cast<TtvLOTagsagKFTTagok *>(stripe))
            return panel->findChild<TtvLORepeatStripeContainer *>();
    return nullptr;
}

// The fastest key of the 50-member Kft, for the /5 run's ratio.
double GMemberKeystroke50Ms = 0;

void BM_LOViewMemberKeystroke(benchmark::State &state)
{
    const int members = int(state.range(0));
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, Bytes(members))) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    QApplication::processEvents();
    TtvLORepeatStripeContainer *rows = MemberRows(view);
    // The last member is at index 49 or 4, depending on the argument. Each step of this chain
    // passes a null on, so the single test of person covers a missing container, row or panel.
    auto *row = rows ? dynamic_cast<TtvLORSTagsagKFTTag *>(rows->RepeatStripes().value(members - 1)) : nullptr;
    TtvLOCommonTermeszetesSzemely *person = row ? row->tvLOCommonSzemely->TermeszetesSzemelyStripe() : nullptr;
    if (!person) {
        state.SkipWithError("no last member's person panel");
        return;
    }
    TtvMemo *memo = person->tvmemNev;
    view.ScrollInView(memo);
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    TtvNodeHandler *root = view.LétesítőOkirat();
    const auto key = [&](Qt::Key Key, const QString &Text) {
        QKeyEvent press(QEvent::KeyPress, Key, Qt::NoModifier, Text);
        QKeyEvent release(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
        const auto start = TClock::now();
        QApplication::sendEvent(memo, &press);
        QApplication::sendEvent(memo, &release);
        root->State();
        QApplication::processEvents();
        return Ms(TClock::now() - start);
    };
    TtvNodeHandler *name = person->TermészetesSzemély()->Név;
    key(Qt::Key_X, QStringLiteral("x"));
    // Both the arrival and the removal of the letter are checked in the XML, so the timed loop
    // starts with the name unchanged.
    const bool reached = name->XMLNode().Text().endsWith(u'x');
    key(Qt::Key_Backspace, QString());
    if (!reached || name->XMLNode().Text().endsWith(u'x')) {
        state.SkipWithError("the key does not reach the last member's name");
        return;
    }
    double fastest = std::numeric_limits<double>::max();
    for (auto _ : state) {
        const double typed = key(Qt::Key_X, QStringLiteral("x"));
        const double erased = key(Qt::Key_Backspace, QString());
        fastest = std::min({fastest, typed, erased});
        state.SetIterationTime((typed + erased) / 2000.0);
    }
    state.counters["fastest_ms"] = fastest;
    // Works as in the activity benchmark but with a global of its own, so the two ratios do not
    // mix. The 5-member run relies on the 50-member one having been run before it.
    if (members == 50)
        GMemberKeystroke50Ms = fastest;
    else if (GMemberKeystroke50Ms > 0)
        state.counters["xFiveMembers"] = GMemberKeystroke50Ms / fastest;
}
BENCHMARK(BM_LOViewMemberKeystroke)->Arg(50)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_LOViewAddMember(benchmark::State &state)
{
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, Bytes())) {
        state.SkipWithError("the generated Kft does not open");
        return;
    }
    view.show();
    QApplication::processEvents();
    TtvLORepeatStripeContainer *rows = MemberRows(view);
    if (!rows || rows->RowCount() != 50) {
        state.SkipWithError("no 50 members' rows");
        return;
    }
    // Should the new member's delete ask, it is answered yes.
    TRecordingMessageService messages;
    // While this service is installed, a question is recorded and answered by the program, so no
    // message box can stop the benchmark waiting for a user.
    SetMessageService(&messages);
    for (auto _ : state) {
        rows->AddButtonClick(rows->LastChild());
        view.LétesítőOkirat()->State();
        QApplication::processEvents();
        state.PauseTiming();
        // The answer is set anew before each deletion, as it is meant for the next question only.
        messages.SetNextAnswer(idYes);
        rows->DeleteButtonClick(rows->LastChild());
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // messages is a local object, so the service must be taken out before the function ends and
    // destroys it.
    SetMessageService(nullptr);
    state.counters["rows"] = double(rows->RowCount());
    // The number of messages recorded over all the iterations together, not for one deletion.
    state.counters["questions"] = double(messages.Messages().size());
}
BENCHMARK(BM_LOViewAddMember)->Unit(benchmark::kMillisecond)->Iterations(20);

// 20 filled-in managing directors of a Zrt.
void FillZrtManagers(TZRTÜgyvezetés *Management)
{
    // Called once to build the document and again after each switch. In the second case the 20
    // items already exist, so nothing is added and only the texts are written again.
    Grow(Management->Ügyvezető, 20);
    for (int i = 0; i < 20; ++i)
        if (auto *manager = dynamic_cast<TÜgyvezető *>(Management->Ügyvezető->Items(i))) {
            manager->SetSzemélyTípus(sztTermészetesSzemély);
            manager->TermészetesSzemély->Név->SetLeafText(QStringLiteral("Ügyvezető %1").arg(i + 1));
            FillAddress(manager->TermészetesSzemély->Lakcím, i);
            manager->KépviseletiJog->SetLeafText(QStringLiteral("Önálló"));
        }
}

void BM_LOViewZrtSwitch(benchmark::State &state)
{
    // A document of its own, as Bytes() makes only Kfts. It takes the same way through export and
    // bytes, so the view does not work on the model that was filled here.
    auto file = NewFoundingDocument(tlotZrtAlapszabály);
    FillZrtManagers(file->LétesítőOkirat->ZrtAlapszabály->ÜgyvezetésKépviselet);
    IXMLDocument clean;
    ExportFoundingXML(file->Document.get(), clean);
    const QByteArray bytes = clean.SaveToBytes();
    TtvVisualLODoc view;
    view.resize(1400, 900);
    if (!OpenBytes(view, bytes)) {
        state.SkipWithError("the generated Zrt does not open");
        return;
    }
    view.show();
    QApplication::processEvents();
    TtvLOVezetesZrtUgyvezetes *panel = nullptr;
    for (TtvStripe *stripe : view.Stripes())
        if (auto *p = dynamic_cast<TtvLOVezetesZrtUgyvezetes *>(stripe))
            panel = p;
    // The management of the document the view has opened, not of file above, so its count follows
    // what the panel does.
    TZRTÜgyvezetés *management = view.LétesítőOkirat()->ZrtAlapszabály->ÜgyvezetésKépviselet;
    TRecordingMessageService messages;
    SetMessageService(&messages);
    int left = 0;
    for (auto _ : state) {
        // Tested in every pass, because each one depends on the previous pass having restored the
        // panel and all 20 managers.
        if (!panel || !panel->UgyvezetoStripe() || management->Ügyvezető->Count() != 20) {
            state.SkipWithError("no 20 managing directors shown");
            break;
        }
        // Has to come before the radio button is set, since the question is asked during that
        // call.
        messages.SetNextAnswer(idYes);
        panel->tvrbVezerigazgato->SetChecked(true);
        view.LétesítőOkirat()->State();
        QApplication::processEvents();
        // Read before the managers are restored, so the counter shows how many the switch left and
        // not the 20 of the next round.
        left = management->Ügyvezető->Count();
        state.PauseTiming();
        // Back to the managers, and 20 of them again.
        panel->tvrbUgyvezeto->SetChecked(true);
        // The stripe is asked for only now: the switch removed the earlier one, so a pointer kept
        // from before it could not be used.
        TtvLORepeatStripeContainer *rows = panel->UgyvezetoStripe()->tvLORSCVezetesUgyvezeto;
        // Rows are added through the container's own button so that the view and the model grow
        // together. FillZrtManagers() then finds all 20 items there and only writes their texts.
        while (rows->RowCount() < 20)
            rows->AddButtonClick(rows->LastChild());
        FillZrtManagers(management);
        // Settles the state and the pending events off the clock, so the next switch is not
        // charged for work left over from the refilling.
        view.LétesítőOkirat()->State();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    SetMessageService(nullptr);
    state.counters["left"] = left;
}
BENCHMARK(BM_LOViewZrtSwitch)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace viewbench

int main(int argc, char **argv)
{
    // Qt reads this variable when QApplication is constructed, so it has to be set before that. A
    // platform chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUp();
    StartUpCodeLists();
    StartUpEditor();
    // On the offscreen platform no user brings the program to the front, so the question whether
    // it is active gets a fixed yes.
    SetApplicationActiveQuery([] { return true; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The query is emptied once the benchmarks are done, and the parts are then shut down in the
    // reverse order of their start.
    SetApplicationActiveQuery({});
    ShutDownEditor();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}

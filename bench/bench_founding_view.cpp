// The founding-document view's costs, each on the offscreen platform.
#include "core/clients/ClientBase.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/editor/EditorStartup.h"
#include "core/editor/Utv4CommonGui.h"
#include "core/editor/Utv4Edit.h"
#include "core/editor/Utv4EditWithList.h"
#include "core/editor/Utv4Memo.h"
#include "core/model/Startup.h"
#include "founding/FoundingFiles.h"
#include "founding/Utv4LONamedSequence.h"
#include "founding/Utv4LOXMLAltalanos.h"
#include "founding/Utv4LOXMLTagsag.h"
#include "founding/view/Utv4LOAddressEdit.h"
#include "founding/view/Utv4LOAddressInput.h"
#include "founding/view/Utv4LOTSzemelyPicker.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace tv;

// --- the address form and the natural-person picker
//
// A Kft of 50 members, each with a residence: opening the address form over the seat
// (the form made, bound, its list filled from every address of the document, shown):
// under 20 ms. A keystroke in the form's town field, through the element to the line:
// under 5 ms. The natural-person picker over a client base of 5,000 persons, shown with
// both lists filled: under 200 ms.

namespace pick {

constexpr int Members = 50;
constexpr int ClientBasePersons = 5000;

std::unique_ptr<founding::TFoundingFile> FiftyMembers()
{
    auto file = founding::NewFoundingDocument(tlotKftTársaságiSzerződés);
    founding::TKftTársaságiSzerződés *kft = file->LétesítőOkirat->KftTársaságiSzerződés;
    founding::TNamedSequence *tags = kft->Tagok->Tag;
    for (int i = 0; i < Members; ++i) {
        auto *tag = static_cast<founding::TKFTTag *>(i == 0 ? tags->Items(0) : tags->AddNewItemAfter(tags->Items(i - 1)));
        tag->SzemélyAdatok->SetSzemélyTípus(founding::sztTermészetesSzemély);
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
    std::unique_ptr<founding::TFoundingFile> File = FiftyMembers();
    QWidget Window;
    founding::TtvLOAddressInput *Input = new founding::TtvLOAddressInput(&Window);
    TAddressHost()
    {
        Window.setGeometry(100, 300, 640, 60);
        Input->setGeometry(10, 10, 600, 27);
        Input->SetNodeHandler(File->LétesítőOkirat->KftTársaságiSzerződés->ÁltalánosAdatok->Székhely->TagoltCím);
        Window.show();
        Window.activateWindow();
        (void)QTest::qWaitForWindowActive(&Window);
    }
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
        Window.setFocus();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

void BM_OpenAddressEdit(benchmark::State &State)
{
    TAddressHost h;
    for (auto _ : State) {
        founding::TtvLOAddressEdit *form = h.Open();
        if (!form || form->tvedtwlCimek->Lines().size() != Members) {
            State.SkipWithError("the form did not open with every address");
            break;
        }
        State.PauseTiming();
        h.Close();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_OpenAddressEdit)->Unit(benchmark::kMillisecond);

void BM_AddressKeystroke(benchmark::State &State)
{
    TAddressHost h;
    founding::TtvLOAddressEdit *form = h.Open();
    if (!form) {
        State.SkipWithError("the form did not open");
        return;
    }
    form->tvedtKozterulet->setFocus();
    int i = 0;
    for (auto _ : State) {
        QTest::keyClick(form->tvedtKozterulet, (i++ % 2) ? Qt::Key_Backspace : Qt::Key_A);
        benchmark::DoNotOptimize(h.Input->tvmemAddress->toPlainText());
    }
}
BENCHMARK(BM_AddressKeystroke)->Unit(benchmark::kMicrosecond);

void BM_PersonPicker5000(benchmark::State &State)
{
    QString body;
    for (int i = 0; i < ClientBasePersons; ++i)
        body += QStringLiteral("<Személymutató><Név>Ügyfél %1</Név><Lakóhely><TagoltCím><Irsz>%2</Irsz><Hely>Pécs</Hely>"
                               "<Terület>Király</Terület><Jelleg>utca</Jelleg><Hsz>%3</Hsz></TagoltCím></Lakóhely>"
                               "</Személymutató>")
                    .arg(i + 1)
                    .arg(7600 + i % 100)
                    .arg(i % 300);
    const IXMLDocument saved = ClientBaseDocument();
    ClientBaseDocument() = IXMLDocument::LoadFromXML(QStringLiteral("<Ügyfelek>%1</Ügyfelek>").arg(body));
    auto file = FiftyMembers();
    for (auto _ : State) {
        founding::TtvLOTSzemelyPicker picker(nullptr, file->LétesítőOkirat);
        picker.show();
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

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StartUp();
    StartUpCodeLists();
    StartUpEditor();
    SetApplicationActiveQuery([] { return true; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetApplicationActiveQuery({});
    ShutDownEditor();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}

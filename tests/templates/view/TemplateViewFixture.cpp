/*
 * Starts the program's services once per process and, for the lifetime of a TDialogTestEnv, puts
 * scripted and recording services and a fixed clock in place of the global ones. Files saved by a
 * test land in the environment's temporary folder, where SavedFile() picks up the single result.
 */
#include "TemplateViewFixture.h"

#include "core/editor/EditorStartup.h"
#include "core/model/Startup.h"
#include "core/model/VerString.h"
#include "platform/rtl/CodePage.h"
#include "request/RequestStartup.h"
#include "request/view/RequestViewStartup.h"
#include "templates/URTFGeneratorTV.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace tv::test {

templates::TLawyer SampleLawyer()
{
    templates::TLawyer l;
    l.Name = u"Dr. Jogász Júlia"_s;
    l.KASZ = u"36061234"_s;
    l.Address.ZipNo = u"1052"_s;
    l.Address.City = u"Budapest"_s;
    l.Address.PublicPlaceName = u"Váci utca"_s;
    l.Address.HouseNo = u"10"_s;
    return l;
}

void StartUpForDialogs()
{
    static bool started = false;
    if (started)
        return;
    // Set before the calls, so a start-up that is broken off is not repeated.
    started = true;
    StartUp();
    request::StartUpRequest();
    StartUpEditor();
    request::StartUpRequestView();
    SetProgramFileVersionForTests(u"4.26.2.0"_s);
}

// The global setters get pointers to members, and the destructor clears them, so two environments
// must not overlap.
TDialogTestEnv::TDialogTestEnv()
{
    SetDialogService(&Dialogs);
    SetShellLauncher(&Launcher);
    SetMessageService(&Messages);
    templates::SetTemplateClock([] { return FixedToday; });
}

TDialogTestEnv::~TDialogTestEnv()
{
    templates::SetTemplateClock({});
    SetMessageService(nullptr);
    SetShellLauncher(nullptr);
    SetDialogService(nullptr);
}

QStringList TDialogTestEnv::Files() const
{
    return QDir(Dir.path()).entryList(QDir::Files, QDir::Name);
}

QByteArray TDialogTestEnv::SavedFile() const
{
    const QStringList files = Files();
    if (files.size() != 1) {
        // qFail records the failure but does not leave the calling test, which goes on with an
        // empty array.
        QTest::qFail(qPrintable(u"one saved file expected, found: "_s + files.join(u", "_s)), __FILE__, __LINE__);
        return QByteArray();
    }
    QFile f(Dir.filePath(files.first()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray FileBytesOf(const QString &Rtf)
{
    return ToWindows1250Lines(RtfTextLines(Rtf));
}

} // namespace tv::test

// Hostile files through every path that opens one: the request open (load, namespace
// unification, file-information block, model), the extract import, the settings and the
// client base. Each input is generated here from a small valid file of its kind with
// hostile content put into it (floods of comments and processing instructions, tens of
// thousands of attributes, entity expansion, a zlib bomb, deep nesting). Each must be
// opened or refused within its time budget, without raising anything but the program's
// own exception; the run ends with a table and fails when one did not.
//
// The budget is 2,000 ms per input and path on top of what a bare libxml2 parse of the
// same bytes costs (libxml2 2.9's own check for duplicate attributes is quadratic: 40,000
// attributes take it about 2 s, which no caller can undercut); TV_HOSTILE_BUDGET_MS
// overrides the 2,000 (the sanitizer build gives more). The ctest "bench_hostile_inputs"
// runs each case once.
#include "RequestFiles.h"

#include "core/clients/ClientBase.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Cipher.h"
#include "core/model/Startup.h"
#include "core/model/StoredSettings.h"
#include "core/model/UVisualDocCommon.h"
#include "core/model/UsrMessages.h"
#include "core/model/Utv4Document.h"
#include "platform/rtl/Exception.h"
#include "request/OnlineConverter.h"
#include "request/RequestStartup.h"
#include "request/Utv4ElementTypes.h"
#include "request/Utv4Request.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <zlib.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

using namespace tv;
using namespace tv::test;

namespace {

QTemporaryDir *Dir = nullptr;

// ---------------------------------------------------------------------------------------
// The files the hostile content goes into

// A valid file of one kind, with the places content is put into.
struct TShape
{
    QByteArray Text;
    QByteArray RootName;
};

QByteArray ReadAll(const QString &name)
{
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("nem olvasható: ") + name);
    return f.readAll();
}

// A saved Kft change request whose request element is in an older namespace than its
// root, so that opening it unifies the namespaces (a copy of the whole tree).
TShape RequestShape()
{
    auto f = NewRequest(dtChange, 7);
    auto *root = static_cast<request::TVáltozásbejegyzésiKérelem *>(f->Request);
    root->ACégjegyzékszám->XMLNode().SetText(QStringLiteral("01-09-123456"));
    root->ACégjegyzékszám->ChildNodeChanged();
    const QString path = Dir->filePath(QStringLiteral("base-request.xml"));
    SaveRequest(*f, path);
    QByteArray text = ReadAll(path);
    text.replace("<VáltozásbejegyzésiKérelem",
                 "<VáltozásbejegyzésiKérelem xmlns=\"http://schema.e-cegjegyzek.hu/schema/cegnyomtatvany/"
                 "cegnyomtatvany-20240101#\"");
    return {text, "Nyomtatvány"};
}

TShape ExtractShape()
{
    return {ReadAll(QStringLiteral(TARVELLO_SOURCE_DIR "/tests/data/extract/kft.xml")), "Cégjegyzék"};
}

TShape SettingsShape()
{
    LoadStoredSettings(Dir->filePath(QStringLiteral("program")));
    SettingsDocument()
        .DocumentElement()
        .ChildNodes()
        .GetOrCreate(QStringLiteral("Ügyvédek"))
        .AddChild(QStringLiteral("Ügyvéd"))
        .AddChild(QStringLiteral("Név"))
        .SetText(QStringLiteral("Minta Mária"));
    QByteArray text = SettingsDocument().SaveToBytes();
    ReleaseStoredSettings();
    return {text, "Tarvello"};
}

QString ClientBasePath;

TShape ClientBaseShape()
{
    LoadClientBase();
    ClientBasePath = ClientBaseFileName();
    IXMLDocument base = ClientBaseDocument();
    base.DocumentElement().AddChild(QStringLiteral("Személymutató")).AddChild(QStringLiteral("Név")).SetText(
        QStringLiteral("Minta Mária"));
    QByteArray text = base.SaveToBytes();
    ClearClientBase();
    return {text, "Ügyféladatbázis"};
}

// Where the pieces go, found in the text of a shape.
struct TPlaces
{
    qsizetype BeforeRoot;  // just before the root's start tag
    qsizetype RootAttrs;   // inside the root's start tag, before its ">"
    qsizetype InRoot;      // after the root's start tag
    qsizetype LeafAttrs;   // inside the start tag of the first element holding text
    qsizetype InLeaf;      // after that start tag
};

TPlaces Places(const QByteArray &text, const QByteArray &root)
{
    TPlaces p{};
    p.BeforeRoot = text.indexOf(QByteArray("<" + root));
    p.RootAttrs = text.indexOf('>', p.BeforeRoot);
    p.InRoot = p.RootAttrs + 1;
    static const QRegularExpression leaf(QStringLiteral("<[^/!?>][^<>]*>[^<\\s][^<]*</"));
    const QString s = QString::fromUtf8(text);
    const auto m = leaf.match(s, QString::fromUtf8(text.left(p.InRoot)).size());
    if (p.BeforeRoot < 0 || !m.hasMatch())
        throw Exception(QStringLiteral("a minta nem megfelelő"));
    const QByteArray before = s.left(m.capturedStart()).toUtf8();
    p.LeafAttrs = text.indexOf('>', before.size());
    p.InLeaf = p.LeafAttrs + 1;
    return p;
}

// ---------------------------------------------------------------------------------------
// Hostile content

// A zlib stream that inflates to Size zero bytes, built from one repeated flushed block
// instead of compressing the whole of it.
QByteArray ZlibBomb(quint64 size)
{
    constexpr int chunk = 1 << 20;
    const QByteArray zeros(chunk, '\0');
    z_stream zs{};
    deflateInit(&zs, 9);
    std::vector<unsigned char> out(compressBound(chunk) + 64);
    auto run = [&](int length, int flush) {
        zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
        zs.avail_in = uInt(length);
        zs.next_out = out.data();
        zs.avail_out = uInt(out.size());
        deflate(&zs, flush);
        return QByteArray(reinterpret_cast<const char *>(out.data()), qsizetype(out.size() - zs.avail_out));
    };
    const QByteArray first = run(chunk, Z_FULL_FLUSH); // header and one block
    const QByteArray block = run(chunk, Z_FULL_FLUSH); // the same block without a header
    QByteArray end = run(0, Z_FINISH);
    deflateEnd(&zs);
    QByteArray bomb = first;
    for (quint64 n = 2; n < size / chunk; ++n)
        bomb += block;
    bomb += block;
    // Adler-32 of Size zero bytes: a stays 1, b counts the bytes.
    const quint32 adler = quint32((size % 65521) << 16) | 1u;
    end.chop(4);
    for (int shift = 24; shift >= 0; shift -= 8)
        end += char((adler >> shift) & 0xFF);
    return bomb + end;
}

QByteArray Insert(QByteArray text, qsizetype at, const QByteArray &piece)
{
    return text.insert(at, piece);
}

struct TInput
{
    const char *Name;
    // The hostile file made from a shape; empty when the input does not apply to it.
    std::function<QByteArray(const TShape &, const TPlaces &)> Make;
};

const std::vector<TInput> &Inputs()
{
    static const std::vector<TInput> inputs = {
        {"comments at the top level",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.BeforeRoot, QByteArray("<!--c-->\n").repeated(100000));
         }},
        {"processing instructions at the top level",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.BeforeRoot, QByteArray("<?p x?>\n").repeated(100000));
         }},
        {"comments inside the root",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.InRoot, QByteArray("<!--c-->").repeated(100000));
         }},
        {"comments inside a leaf",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.InLeaf, QByteArray("<!--c-->").repeated(100000));
         }},
        {"processing instructions inside a leaf",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.InLeaf, QByteArray("<?p x?>").repeated(100000));
         }},
        {"text between comments inside a leaf",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.InLeaf, QByteArray("x<!--c-->").repeated(50000));
         }},
        {"40,000 attributes on the root",
         [](const TShape &s, const TPlaces &p) {
             QByteArray attrs;
             for (int i = 0; i < 40000; ++i)
                 attrs += " a" + QByteArray::number(i) + "=\"v\"";
             return Insert(s.Text, p.RootAttrs, attrs);
         }},
        {"40,000 attributes on a leaf",
         [](const TShape &s, const TPlaces &p) {
             QByteArray attrs;
             for (int i = 0; i < 40000; ++i)
                 attrs += " a" + QByteArray::number(i) + "=\"v\"";
             return Insert(s.Text, p.LeafAttrs, attrs);
         }},
        {"40,000 namespace declarations on the root",
         [](const TShape &s, const TPlaces &p) {
             QByteArray attrs;
             for (int i = 0; i < 40000; ++i)
                 attrs += " xmlns:p" + QByteArray::number(i) + "=\"urn:p" + QByteArray::number(i) + "\"";
             return Insert(s.Text, p.RootAttrs, attrs);
         }},
        {"100 KB entity referenced 20,000 times in an attribute",
         [](const TShape &s, const TPlaces &p) {
             QByteArray text = Insert(s.Text, p.RootAttrs, " x=\"" + QByteArray("&e;").repeated(20000) + "\"");
             return Insert(text, p.BeforeRoot,
                           "<!DOCTYPE " + s.RootName + " [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]>\n");
         }},
        {"100 KB entity referenced 20,000 times in a leaf",
         [](const TShape &s, const TPlaces &p) {
             QByteArray text = Insert(s.Text, p.InLeaf, QByteArray("&e;").repeated(20000));
             return Insert(text, p.BeforeRoot,
                           "<!DOCTYPE " + s.RootName + " [<!ENTITY e \"" + QByteArray(100 * 1024, 'x') + "\">]>\n");
         }},
        {"nested entities (a billion laughs)",
         [](const TShape &s, const TPlaces &p) {
             QByteArray dtd = "<!DOCTYPE " + s.RootName + " [<!ENTITY l0 \"lol\">";
             for (int i = 1; i <= 9; ++i)
                 dtd += "<!ENTITY l" + QByteArray::number(i) + " \""
                        + QByteArray("&l" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
             dtd += "]>\n";
             return Insert(Insert(s.Text, p.InLeaf, "&l9;"), p.BeforeRoot, dtd);
         }},
        {"100,000 levels deep",
         [](const TShape &s, const TPlaces &p) {
             return Insert(s.Text, p.InRoot, QByteArray("<m>").repeated(100000) + QByteArray("</m>").repeated(100000));
         }},
        {"4 GiB zlib bomb in the file-information block",
         [](const TShape &s, const TPlaces &) {
             static const QRegularExpression block(QStringLiteral("<!--RmlsZUluZm8=.*?RmlsZUluZm8=-->"),
                                                   QRegularExpression::DotMatchesEverythingOption);
             QString text = QString::fromUtf8(s.Text);
             const auto m = block.match(text);
             if (!m.hasMatch())
                 return QByteArray(); // only saved requests carry the block
             static const QByteArray packed = ZlibBomb(quint64(4) << 30).toBase64();
             text.replace(m.capturedStart(), m.capturedLength(),
                          QStringLiteral("<!--RmlsZUluZm8=") + QString::fromLatin1(packed)
                              + QStringLiteral("RmlsZUluZm8=-->"));
             return text.toUtf8();
         }},
    };
    return inputs;
}

// ---------------------------------------------------------------------------------------
// The paths

std::string OpenRequestFile(const QString &path)
{
    auto f = OpenRequest(path);
    benchmark::DoNotOptimize(f->Root->State());
    return "opened";
}

std::string ImportExtract(const QString &path)
{
    const IXMLDocument extract = IXMLDocument::LoadFromFile(path);
    IXMLDocument target = IXMLDocument::Create(QStringLiteral("1.0"));
    TtvDocument doc(target);
    doc.SetDocumentType(dtChange);
    IXMLNode info;
    FindOrCreateFileInfoNode(target, info);
    ActivateXMLDocument(target);
    IXMLNode root;
    request::CreateRootElement(target, root);
    return request::ConvertCompanyExtract(extract, target) ? "converted" : "conversion failed, reported";
}

QString SettingsPath;

std::string LoadSettingsFile(const QString &path)
{
    EncryptStringToFile(ReadAll(path), SettingsPath, DataFileKey());
    const TSettingsLoadResult result = LoadStoredSettings(Dir->filePath(QStringLiteral("program")));
    ReleaseStoredSettings();
    if (!result.MovedAsideTo.isEmpty())
        return "set aside: " + result.Reason.left(60).toStdString();
    return "opened";
}

std::string LoadClientBaseFile(const QString &path)
{
    EncryptStringToFile(ReadAll(path), ClientBasePath, DataFileKey());
    LoadClientBase();
    const bool kept = ClientBaseDocument().DocumentElement().HasChildNodes();
    ClearClientBase();
    return kept ? "opened" : "set aside, a new base started";
}

struct TPath
{
    const char *Name;
    TShape (*Shape)();
    // What became of the file when nothing was raised.
    std::string (*Open)(const QString &path);
};

const TPath Paths[] = {
    {"request open", RequestShape, OpenRequestFile},
    {"extract import", ExtractShape, ImportExtract},
    {"settings", SettingsShape, LoadSettingsFile},
    {"client base", ClientBaseShape, LoadClientBaseFile},
};

// ---------------------------------------------------------------------------------------
// The run and its verdict

struct TResult
{
    std::string Input;
    std::string Path;
    double BareMilliseconds = 0; // a bare libxml2 parse of the same bytes, when measured
    double Milliseconds = 0;
    std::string Outcome; // "opened", "refused: <message>" or what went wrong
    bool Sound = true;
};

std::vector<TResult> Results;
double BudgetMilliseconds = 2000;

double BareParseMilliseconds(const QByteArray &bytes)
{
    const auto start = std::chrono::steady_clock::now();
    xmlDocPtr d = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOENT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (d)
        xmlFreeDoc(d);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One open of the file; the outcome and the time it took.
double OpenOnce(const TPath &path, const QString &file, TResult &r)
{
    const auto start = std::chrono::steady_clock::now();
    try {
        r.Outcome = path.Open(file);
    } catch (const Exception &e) {
        r.Outcome = "refused: " + e.Message().left(70).toStdString();
    } catch (const std::bad_alloc &) {
        r.Outcome = "std::bad_alloc";
        r.Sound = false;
    } catch (const std::exception &e) {
        r.Outcome = std::string("foreign exception: ") + e.what();
        r.Sound = false;
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void RunCase(benchmark::State &state, const TPath &path, const QString &file, std::size_t resultIndex)
{
    TResult &r = Results[resultIndex];
    for (auto _ : state)
        r.Milliseconds = OpenOnce(path, file, r);
    // A case over the plain budget is measured twice more, each time beside a bare parse
    // of the same bytes (its floor), and the fastest of each counts: a busy machine
    // slows one run, not three.
    if (r.Milliseconds > BudgetMilliseconds) {
        const QByteArray bytes = ReadAll(file);
        r.BareMilliseconds = BareParseMilliseconds(bytes);
        for (int again = 0; again < 2 && r.Milliseconds > r.BareMilliseconds + BudgetMilliseconds; ++again) {
            r.Milliseconds = std::min(r.Milliseconds, OpenOnce(path, file, r));
            r.BareMilliseconds = std::min(r.BareMilliseconds, BareParseMilliseconds(bytes));
        }
    }
    state.counters["budget_ms"] = BudgetMilliseconds;
}

int Report()
{
    int failures = 0;
    int run = 0;
    std::printf("\n%-56s %-15s %8s %8s  %s\n", "input", "path", "bare ms", "ms", "outcome");
    for (const TResult &r : Results) {
        if (r.Outcome == "not run")
            continue; // left out by --benchmark_filter
        ++run;
        const bool overBudget = r.Milliseconds > r.BareMilliseconds + BudgetMilliseconds;
        const bool failed = overBudget || !r.Sound;
        failures += failed ? 1 : 0;
        const std::string bare = r.BareMilliseconds > 0 ? std::to_string(int(r.BareMilliseconds + 0.5)) : "-";
        std::printf("%-56s %-15s %8s %8.1f  %s%s\n", r.Input.c_str(), r.Path.c_str(), bare.c_str(), r.Milliseconds,
                    failed ? (overBudget ? "OVER BUDGET " : "UNSOUND ") : "", r.Outcome.c_str());
    }
    std::printf("\n%d of %d cases sound and within the bare parse + %.0f ms\n", run - failures, run,
                BudgetMilliseconds);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    Dir = &dir;
    // The settings and the client base live under the home folder: a temporary one.
    qputenv("HOME", QFile::encodeName(dir.path()));
    QStandardPaths::setTestModeEnabled(true);
    if (const QByteArray budget = qgetenv("TV_HOSTILE_BUDGET_MS"); !budget.isEmpty())
        BudgetMilliseconds = budget.toDouble();
    TRecordingMessageService messages; // boxes get their default answer, nothing blocks
    SetMessageService(&messages);
    StartUp();
    StartUpCodeLists();
    request::StartUpRequest();
    QDir().mkpath(dir.filePath(QStringLiteral("program")));
    LoadStoredSettings(dir.filePath(QStringLiteral("program")));
    SettingsPath = SettingsFileName();
    ReleaseStoredSettings();

    benchmark::Initialize(&argc, argv);
    int n = 0;
    for (const TPath &path : Paths) {
        const TShape shape = path.Shape();
        const TPlaces places = Places(shape.Text, shape.RootName);
        for (const TInput &input : Inputs()) {
            const QByteArray bytes = input.Make(shape, places);
            if (bytes.isEmpty())
                continue;
            const QString file = dir.filePath(QStringLiteral("hostile-%1.xml").arg(++n));
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                return 2;
            f.close();
            Results.push_back({input.Name, path.Name, 0, 0, "not run", true});
            const std::size_t index = Results.size() - 1;
            benchmark::RegisterBenchmark((std::string(path.Name) + " / " + input.Name).c_str(),
                                         [&path, file, index](benchmark::State &state) {
                                             RunCase(state, path, file, index);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int rc = Report();
    SetMessageService(nullptr);
    FinalizeStoredSettings();
    ShutDownCodeLists();
    ShutDown();
    Dir = nullptr;
    return rc;
}

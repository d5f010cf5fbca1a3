// The document model against bare libxml2 on a request-like document of about 5,000
// elements, 10 levels deep.
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlsave.h>

using namespace tv;

namespace {

// Each element writes itself, then calls this twice for the next depth, so depths 0 to 10 give
// 2^11 - 1 = 2,047 Elem elements. The 1,023 above the last depth also hold three Mező fields each:
// 2,047 + 3,069 = 5,116 elements, which is also where the shared counter ends.
void Generate(QString &out, int depth, int &counter)
{
    const QString name = QStringLiteral("Elem%1").arg(depth);
    out += QLatin1Char('<') + name + QStringLiteral(" sorszám=\"") + QString::number(++counter) + QStringLiteral("\">");
    if (depth < 10) {
        for (int i = 0; i < 3; ++i)
            out += QStringLiteral("<Mező%1>Érték %2</Mező%1>").arg(i).arg(++counter);
        Generate(out, depth + 1, counter);
        Generate(out, depth + 1, counter);
    } else {
        out += QStringLiteral("levél");
    }
    out += QStringLiteral("</") + name + QLatin1Char('>');
}

const QByteArray &Sample()
{
    // Built on the first call and kept until exit; callers take the reference before their timed
    // loop, so generating the text is not measured.
    static const QByteArray bytes = [] {
        QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        int counter = 0;
        Generate(s, 0, counter);
        return s.toUtf8();
    }();
    return bytes;
}

// Registers a parent before its children and skips text nodes, so only elements are passed to the
// document.
void RegisterAll(TtvDocument &doc, const IXMLNode &n)
{
    doc.RegisterNode(n);
    for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            RegisterAll(doc, c);
}

// Walks the same elements as RegisterAll, one lookup for each; found only counts the hits and
// nothing checks it.
void LookUpAll(TtvDocument &doc, const IXMLNode &n, int &found)
{
    if (doc.GetHandler(n))
        ++found;
    for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            LookUpAll(doc, c, found);
}

void BM_BareParse(benchmark::State &state)
{
    const QByteArray &xml = Sample();
    for (auto _ : state) {
        xmlDocPtr d = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(d);
        xmlFreeDoc(d);
    }
}
BENCHMARK(BM_BareParse)->Unit(benchmark::kMicrosecond);

void BM_LoadRegisterLookUp(benchmark::State &state)
{
    const QByteArray &xml = Sample();
    for (auto _ : state) {
        // Built inside the loop, so its destruction is timed too, as xmlFreeDoc is in the bare
        // parse.
        TtvDocument doc(IXMLDocument::LoadFromBytes(xml));
        RegisterAll(doc, doc.XMLDocument().DocumentElement());
        int found = 0;
        LookUpAll(doc, doc.XMLDocument().DocumentElement(), found);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LoadRegisterLookUp)->Unit(benchmark::kMicrosecond);

void BM_LeafChangeToRoot(benchmark::State &state)
{
    TtvDocument doc(IXMLDocument::LoadFromBytes(Sample()));
    RegisterAll(doc, doc.XMLDocument().DocumentElement());
    IXMLNode n = doc.XMLDocument().DocumentElement();
    // Goes down one depth per turn: at Elem0, mid(4) gives 0, so it looks for Elem1. It stops at
    // Elem10, which holds only text.
    while (IXMLNode next = n.ChildNodes().FindNode(QStringLiteral("Elem%1").arg(n.LocalName().mid(4).toInt() + 1)))
        n = next;
    TtvNodeHandler *leaf = doc.GetHandler(n);
    int fired = 0;
    doc.SetOnNodeTextChanged([&](QObject *) { ++fired; });
    // The handler is notified directly and no XML text is edited, so the time is that of the
    // notification alone.
    for (auto _ : state)
        leaf->ChildNodeChanged();
    benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_LeafChangeToRoot)->Unit(benchmark::kNanosecond);

void BM_BareParseSerialise(benchmark::State &state)
{
    const QByteArray &xml = Sample();
    for (auto _ : state) {
        xmlDocPtr d = xmlReadMemory(xml.constData(), int(xml.size()), nullptr, nullptr, XML_PARSE_NONET);
        xmlBufferPtr buf = xmlBufferCreate();
        xmlSaveCtxtPtr save = xmlSaveToBuffer(buf, "UTF-8", XML_SAVE_FORMAT);
        xmlSaveDoc(save, d);
        // Closing flushes the pending output into buf, so it must come before the length is read
        // and buf is freed.
        xmlSaveClose(save);
        benchmark::DoNotOptimize(xmlBufferLength(buf));
        xmlBufferFree(buf);
        xmlFreeDoc(d);
    }
}
BENCHMARK(BM_BareParseSerialise)->Unit(benchmark::kMicrosecond);

void BM_IsDocumentModified(benchmark::State &state)
{
    TtvDocument doc(IXMLDocument::LoadFromBytes(Sample()));
    RegisterAll(doc, doc.XMLDocument().DocumentElement());
    // Sets the state to compare with; nothing in the loop edits the document, so the unmodified
    // case is timed.
    doc.StoreCurrentXML();
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.IsDocumentModified());
}
BENCHMARK(BM_IsDocumentModified)->Unit(benchmark::kMicrosecond);

} // namespace

// The documents are local to the benchmarks, so they are gone before ShutDown runs.
int main(int argc, char **argv)
{
    StartUp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDown();
    return 0;
}

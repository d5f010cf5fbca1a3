// Builds a new request of every kind and company form and prints each element path once,
// with the section number of the elements that are sections ("rovat" attribute).
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Startup.h"
#include "core/model/Utv4Document.h"
#include "request/RequestStartup.h"
#include "request/Utv4Request.h"

#include <QSet>
#include <QTextStream>

#include <memory>

using namespace tv;
using namespace tv::request;

namespace {

// Each request tree is walked depth first, parents before children. Build makes one tree per call,
// and main passes the same set and stream to all calls, so a path met under one form is not
// printed again for a later one.
void Walk(const IXMLNode &n, const QString &parent, QSet<QString> &seen, QTextStream &out)
{
    const QString path = parent + QLatin1Char('/') + n.LocalName();
    if (!seen.contains(path)) {
        seen.insert(path);
        out << path;
        // The first element met at a path settles this column; a later one with a different value
        // adds nothing.
        if (n.HasAttribute(QStringLiteral("rovat")))
            out << '\t' << n.Attribute(QStringLiteral("rovat"));
        out << '\n';
    }
    // Descend even below a known path, since another form may have new children there.
    for (IXMLNode c = n.FirstChild(); c; c = c.NextSibling())
        if (c.NodeType() == ntElement)
            Walk(c, path, seen, out);
}

void Build(TDocumentType kind, TFirmTypeID form, QSet<QString> &seen, QTextStream &out)
{
    auto doc = std::make_unique<TtvDocument>(IXMLDocument::Create());
    ItvXMLHandlerComponent *root = nullptr;
    CreateFormDocument(doc.get(), kind, root);
    int pos = 0;
    if (kind == dtRegistration)
        new TCégbejegyzésiKérelem(root, QStringLiteral("CégbejegyzésiKérelem"), pos, form);
    else if (kind == dtChange)
        new TVáltozásbejegyzésiKérelem(root, QStringLiteral("VáltozásbejegyzésiKérelem"), pos, form);
    else
        new TNévfoglalásiKérelem(root, QStringLiteral("NévfoglalásiKérelem"), pos);
    // The empty parent gives the root a leading slash: /A, then /A/B for its child.
    Walk(doc->XMLDocument().DocumentElement(), QString(), seen, out);
}

} // namespace

int main()
{
    StartUp();
    StartUpCodeLists();
    StartUpRequest();
    QTextStream out(stdout);
    QSet<QString> seen;
    for (TFirmTypeID form = 1; form <= MaxFirmTypeID; ++form) {
        Build(dtRegistration, form, seen, out);
        Build(dtChange, form, seen, out);
    }
    // Build ignores the form for this kind, so one call with 0 is enough.
    Build(dtReservation, 0, seen, out);
    out.flush();
    ShutDownCodeLists();
    ShutDown();
    return 0;
}

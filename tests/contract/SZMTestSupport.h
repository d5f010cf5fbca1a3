#pragma once

// Helpers of the model-contract tests: fixtures, handlers by element path, the
// canonical text of a document.

#include "contract/SZMFiles.h"

#include "TestSupport.h"

#include <QFile>
#include <QString>

namespace tv::contract::test {

inline QString Fixture(const QString &name)
{
    return tv::test::DataPath(QStringLiteral("contract/") + name);
}

// The element at a path of local names below the root; "Alrovat#2" is the second of its
// name. Null when missing.
inline IXMLNode NodeAt(const IXMLDocument &doc, const QString &path)
{
    IXMLNode n = doc.DocumentElement();
    if (path.isEmpty())
        return n;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        const qsizetype hash = part.indexOf(QLatin1Char('#'));
        const QString name = hash < 0 ? part : part.left(hash);
        int wanted = hash < 0 ? 1 : part.mid(hash + 1).toInt();
        IXMLNode found;
        for (IXMLNode c = n ? n.FirstChild() : IXMLNode(); c; c = c.NextSibling())
            if (c.NodeType() == ntElement && c.LocalName() == name && --wanted == 0) {
                found = c;
                break;
            }
        n = found;
        if (!n)
            break;
    }
    return n;
}

inline TtvNodeHandler *HandlerAt(TtvDocument *doc, const QString &path)
{
    const IXMLNode n = NodeAt(doc->XMLDocument(), path);
    return n ? doc->GetHandler(n) : nullptr;
}

// The document as a reader compares it: parsed again without blank text, indented.
inline QString Canonical(const QString &xml)
{
    return IXMLDocument::LoadFromXML(xml).XML(TXMLIndent::Indented);
}

inline QString ReadText(const QString &fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}


} // namespace tv::contract::test

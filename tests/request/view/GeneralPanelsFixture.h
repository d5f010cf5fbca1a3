#pragma once

// Requests and sub-entries for the general-data panel tests.

#include "RequestFiles.h"
#include "core/codelists/Utv4CodeLists.h"
#include "core/model/Utv4Rovat.h"

#include <QStringList>

namespace tv::test {

inline TFirmTypeID KftFormID()
{
    const QStringList &table = CompanyFormTable();
    for (int id = 1; id < table.size(); ++id)
        if (table.at(id).startsWith(QStringLiteral("09 ")))
            return TFirmTypeID(id);
    return 0;
}

// The first sub-entry below Node whose section builds sub-entries of ClassName ("TAlrovat_16").
inline TAlrovat *FindSubEntry(TtvNodeHandler *Root, const IXMLNode &Node, const char *ClassName)
{
    for (IXMLNode c = Node.FirstChild(); !c.IsNull(); c = c.NextSibling()) {
        if (auto *rovat = dynamic_cast<TRovat *>(Root->GetHandler(c)))
            if (rovat->AlrovatClass() && qstrcmp(rovat->AlrovatClass()->Name, ClassName) == 0 &&
                !rovat->Alrovatok().isEmpty())
                return rovat->Alrovatok().first();
        if (TAlrovat *a = FindSubEntry(Root, c, ClassName))
            return a;
    }
    return nullptr;
}

// The sub-entry class of a panel class ("TtvAlt16" → "TAlrovat_16").
inline QByteArray SubEntryClassOf(const char *PanelClass)
{
    return QByteArray("TAlrovat_") + QByteArray(PanelClass).mid(6);
}

inline TAlrovat *FindSubEntry(TRequestFile &File, const char *PanelClass)
{
    return FindSubEntry(File.Request, File.Request->XMLNode(), SubEntryClassOf(PanelClass).constData());
}

} // namespace tv::test

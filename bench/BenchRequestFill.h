#pragma once

// How the request benchmarks fill a request: what a keystroke does, and a section of persons
// continued to a given size.

#include "core/model/Utv4Rovat.h"
#include "request/Utv4PersonTypes.h"

#include <QString>

namespace tv::bench {

// What a keystroke does to a leaf element or an attribute.
inline void Fill(TtvNodeHandler *h, const QString &text)
{
    IXMLNode n = h->XMLNode();
    n.SetText(text);
    h->ChildNodeChanged();
}

// A section continued to Count sub-entries, each numbered and its person named.
template<class T>
void ContinueTo(TRovat *Rovat, int Count, const QString &Name)
{
    while (Rovat->Alrovatok().size() < Count)
        Rovat->Alrovatok().last()->ContinueAlrovat();
    for (int i = 0; i < Count; ++i) {
        auto *a = static_cast<T *>(Rovat->Alrovatok().at(i));
        Fill(a->Sorszám(), QString::number(i + 1));
        request::TSzemélymutató *p = a->TermészetesSzemély->Személymutató;
        Fill(p->Név, Name + QString::number(i + 1));
        Fill(p->SzületésiIdő, QStringLiteral("1980-01-01"));
        Fill(p->AnyjaNeve, QStringLiteral("Minta Anna"));
    }
}

} // namespace tv::bench

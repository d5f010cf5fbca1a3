#pragma once

// The chapter tests of the management, procurist and supervision chapters: the shared
// pieces of LoChapterTests.h and the fixtures' officers and mandates.

#include "LoChapterTests.h"

#include "rtf/ULORtfConventions.h"

namespace tv::test::lortf {

using namespace Qt::Literals::StringLiterals;
using namespace tv::test::lochapter;

inline QStringList ChapterOf(TLOType Type, const QString &Inner, const QString &Title)
{
    return ExportChapter(Type, Inner, Title);
}

// Elements of the fixtures.
inline QString NaturalPerson(const QString &Name, const QString &Place = u"Szeged"_s)
{
    return u"<TermészetesSzemély><Név>"_s + Name + u"</Név><Lakcím>"_s + Address(Place) +
           u"</Lakcím></TermészetesSzemély>"_s;
}

// A legal person with both registration numbers, acting through a natural person.
inline QString Firm(const QString &Name, const QString &Register, const QString &Company,
                    const QString &Representative)
{
    return u"<Cégmutató><Elnevezés>"_s + Name + u"</Elnevezés><NyilvántartásiSzám>"_s + Register +
           u"</NyilvántartásiSzám><Cégjegyzékszám>"_s + Company + u"</Cégjegyzékszám><Székhely>"_s +
           Address(u"Győr"_s) + u"</Székhely><KépviseletreJogosult><Név>"_s + Representative +
           u"</Név><Lakcím>"_s + Address(u"Tata"_s) + u"</Lakcím></KépviseletreJogosult></Cégmutató>"_s;
}

// A mandate: its kind, its start, and (when given) indefinite and its end.
inline QString Term(const QString &Start, bool Indefinite, const QString &End)
{
    QString s = u"<MegbízatásIdeje>"_s;
    if (!Start.isEmpty())
        s += u"<MegbízatásKezdete>"_s + Start + u"</MegbízatásKezdete>"_s;
    if (Indefinite)
        s += u"<Határozatlan>true</Határozatlan>"_s;
    if (!End.isEmpty())
        s += u"<MegbízatásLejárta>"_s + End + u"</MegbízatásLejárta>"_s;
    return s + u"</MegbízatásIdeje>"_s;
}

// The children of a mandate element, for one that is a mandate itself.
inline QString MandateBody(const QString &Kind, const QString &Start, bool Indefinite, const QString &End)
{
    QString s;
    if (!Kind.isEmpty())
        s += u"<MegbízatásTípusa>"_s + Kind + u"</MegbízatásTípusa>"_s;
    return s + Term(Start, Indefinite, End);
}

inline QString Mandate(const QString &Kind, const QString &Start, bool Indefinite, const QString &End)
{
    return u"<Megbízatás>"_s + MandateBody(Kind, Start, Indefinite, End) + u"</Megbízatás>"_s;
}

} // namespace tv::test::lortf

/*
 * Decodes code list resources into lines, checks them and loads or clears all the code lists of
 * the program together. CodeListLines is the common way in, also for packed data, and faults are
 * raised as ECodeListError with the name of the list. StartUpCodeLists and ShutDownCodeLists count
 * their callers and must be called in pairs.
 */
#include "core/codelists/Utv4CodeLists.h"

#include "core/codelists/CCSelector.h"
#include "core/codelists/Utv4CountryCodesUtils.h"
#include "core/codelists/Utv4IrszDB.h"
#include "core/codelists/Utv4TEAORList.h"
#include "core/codelists/Utv4XMLChecker.h"
#include "platform/rtl/Resources.h"
#include "platform/rtl/ZStream.h"

#include <QScopeGuard>
#include <QStringDecoder>

#include <optional>

namespace tv {

void RaiseDamagedCodeList(const QString &ResName, const QString &Detail)
{
    throw ECodeListError(QStringLiteral("A(z) „%1” kódlista sérült: %2").arg(ResName, Detail));
}

void RaiseBadCodeListLine(const QString &ResName, qsizetype LineNo, const QString &Line)
{
    // Enough of the line to find it, not a screenful of garbage.
    QString shown = Line.left(40);
    if (shown.size() < Line.size())
        shown += QStringLiteral("…");
    RaiseDamagedCodeList(ResName, QStringLiteral("a(z) %1. sor hibás: „%2”.").arg(LineNo).arg(shown));
}

QStringList CodeListLines(const QByteArray &Bytes, const QString &ResName)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    QString text;
    // The byte order mark decides the encoding: with it the text is UTF-8, without it
    // Windows-1250.
    if (Bytes.startsWith(bom)) {
        QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        // Assigning to a QString is what runs the conversion, so hasError means something only
        // after this line.
        text = decoder.decode(QByteArrayView(Bytes).sliced(bom.size()));
        if (decoder.hasError())
            RaiseDamagedCodeList(ResName, QStringLiteral("nem érvényes UTF-8 szöveg."));
    } else {
        QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
        if (!decoder.isValid())
            RaiseDamagedCodeList(ResName, QStringLiteral("a Windows-1250 kódlap nem érhető el."));
        text = decoder.decode(Bytes);
        if (decoder.hasError())
            RaiseDamagedCodeList(ResName, QStringLiteral("nem érvényes Windows-1250 szöveg."));
    }

    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // CR, LF and CR LF each end a line. Blank lines are kept so that line numbers in errors stay
    // right, but a final line end adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QStringList PackedCodeListLines(const QByteArray &Packed, const QString &ResName)
{
    QByteArray bytes;
    try {
        // A failure to unpack is raised again as a damaged list, so callers have one kind of error
        // to handle.
        bytes = ZDecompress(Packed);
    } catch (const Exception &e) {
        RaiseDamagedCodeList(ResName, e.Message());
    }
    return CodeListLines(bytes, ResName);
}

bool SplitCodeLine(const QString &Line, int Digits, QString &Code, QString &Value)
{
    // With Digits 4, "1011=Budapest" gives "1011" and "Budapest". The length check makes the later
    // indexing valid and rejects an empty value such as "1011=". Code and Value are untouched on
    // failure.
    if (Line.size() < Digits + 2 || Line.at(Digits) != u'=')
        return false;
    for (int i = 0; i < Digits; ++i) {
        const QChar c = Line.at(i);
        if (c < u'0' || c > u'9')
            return false;
    }
    Code = Line.left(Digits);
    Value = Line.mid(Digits + 1);
    return true;
}

namespace {

std::optional<QStringList> GLanguages;
int GStartUpCount = 0;

} // namespace

QStringList ParseLanguageList(const QByteArray &Bytes, const QString &ResName)
{
    const QStringList lines = CodeListLines(Bytes, ResName);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // "name [xx]"
        const QString &line = lines.at(i);
        const qsizetype n = line.size();
        // The ending " [xx]" takes five characters, so a length of at least 7 demands a name of
        // two or more. "angol [en]" passes.
        const bool ok = n >= 7 && line.at(n - 5) == u' ' && line.at(n - 4) == u'[' && line.at(n - 1) == u']'
            && line.at(n - 3) >= u'a' && line.at(n - 3) <= u'z' && line.at(n - 2) >= u'a' && line.at(n - 2) <= u'z';
        if (!ok)
            RaiseBadCodeListLine(ResName, i + 1, line);
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    return lines;
}

const QStringList &LanguageList()
{
    // Loads on demand if start-up hasn't done so. If parsing throws, the list stays unset and the
    // next call tries again. The returned reference holds until the lists are cleared.
    if (!GLanguages)
        GLanguages = ParseLanguageList(LoadResource(RISO639Languages), RISO639Languages);
    return *GLanguages;
}

void LoadAllCodeLists()
{
    InitXMLChecker();
    LoadZipNoList(RIRSZ);
    LoadDistList(RKER);
    LoadCodes(RCountryCodes);
    ReadAllCountryCodes();
    GLanguages = ParseLanguageList(LoadResource(RISO639Languages), RISO639Languages);
    LoadTEAORZList(RTEAOR);
}

void ClearAllCodeLists()
{
    // Clears in the reverse order of loading. It also runs after a failed start, so each call here
    // must cope with a list that was never loaded.
    ClearTEAORList();
    GLanguages.reset();
    ClearAllCountryCodes();
    ClearCodes();
    ClearZipNoLists();
    FinalXMLChecker();
}

void StartUpCodeLists()
{
    // Only the step from 0 to 1 loads; later callers just raise the count.
    if (GStartUpCount++ > 0)
        return;
    // A failed start leaves nothing half loaded.
    auto undo = qScopeGuard([] {
        --GStartUpCount;
        ClearAllCodeLists();
    });
    LoadAllCodeLists();
    undo.dismiss();
}

void ShutDownCodeLists()
{
    // A call without a matching start is ignored. After two starts the first shutdown takes the
    // count from 2 to 1 and keeps the lists; the second clears them.
    if (GStartUpCount == 0 || --GStartUpCount > 0)
        return;
    ClearAllCodeLists();
}

} // namespace tv

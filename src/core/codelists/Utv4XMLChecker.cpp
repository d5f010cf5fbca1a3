/*
 * Tests field values against a table of regular expressions and against the currency and
 * street-type lists, and suggests similar street types for one that is not listed. The format
 * checks all go through Matches, which compiles the patterns if they are not there yet. The
 * loaders parse into local containers and replace the shared ones only when the whole list is
 * good. Street types are also loaded on demand, but currencies are not: before a load, or after
 * FinalXMLChecker, no currency is known. The tax identifier functions at the end use no shared
 * state.
 */
#include "core/codelists/Utv4XMLChecker.h"

#include "core/codelists/Utv4CodeLists.h"
#include "platform/rtl/Resources.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace tv {

namespace {

// Each value is an index into PatternTexts and TChecker::Patterns, so a new one needs its text at
// the same place in PatternTexts. PatternCount sizes both arrays and must stay last.
enum TPattern {
    pEmail, pPercent, pCurrencyCode, pEUID, pCommonWebAddress, pHostName, pCompanyRegNo,
    pPersonalTaxId, pCourtDecisionNo, pSoleTraderRegNo, pCountryCode, pLanguageCode,
    pHouseNumber, pBuilding, pStaircase, pFloor, pDoor, PatternCount
};

// None of the patterns needs Unicode classes: \d stays ASCII, letters are spelt out.
const std::array<const char16_t *, PatternCount> PatternTexts = {
    uR"re([0-9A-Za-z!"&'\*\+\./\?#$%=_\{\|\}\^~§-]+@([-a-zA-Z0-9]+\.)+[a-zA-Z0-9]+)re",
    uR"re((100|\d{1,2}([.]\d{1,})?))re",
    uR"re([A-Z]{3})re",
    uR"re([A-Z]{2}[^ ]{2,15}\..{3,35})re",
    uR"re(^(https?:\/\/(?:www\.|(?!www))[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org)|https?:\/\/(?:www\.|(?!www))[a-zA-Z0-9\-_\.]\.(com|net|hu|eu|info|org)|www\.[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org)|[a-zA-Z0-9\-_\.]+\.(com|net|hu|eu|info|org))(|(\/|\?).*)?$)re",
    uR"re(^[a-zA-Z0-9]+(-[a-zA-Z0-9]+)*(\.[a-zA-Z0-9]+(-[a-zA-Z0-9]+)*)*$)re",
    uR"re((0[1-9]|1\d|20)([0-1]\d|2[0-3])(\d{6}))re",
    uR"re(8\d{9})re",
    uR"re((0[1-9]|1\d|20)(00)(\d{6}))re",
    uR"re(\d{1,19})re",
    uR"re([A-Z]{2})re",
    uR"re([a-z]{2})re",
    uR"re(([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])$|^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\-\/ ])*([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\.])$)re",
    uR"re(^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])+$)re",
    uR"re(^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])+$)re",
    uR"re(^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\.])*$)re",
    uR"re(^([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ])([a-zA-Z0-9áÁéÉíÍóÓöÖőŐúÚüÜűŰ\.])*$)re",
};

struct TChecker
{
    std::array<QRegularExpression, PatternCount> Patterns;
};

// Empty until CompilePatterns has succeeded, and again after FinalXMLChecker.
std::optional<TChecker> GChecker;
QHash<QString, QString> GCurrencies; // code -> name of its first line
QStringList GStreetTypes;
// Holds the entries of GStreetTypes for lookup without regard to case; the list itself keeps the
// spelling and order for suggestions. The two are replaced and cleared together.
QSet<QString> GStreetTypeSet; // case-folded

void CompilePatterns()
{
    TChecker checker;
    for (int i = 0; i < PatternCount; ++i) {
        // (*ANY): any line break ends a line for "$" and ".", as the values came from
        // Windows edits.
        QRegularExpression &re = checker.Patterns[i];
        re.setPattern(QStringLiteral("(*ANY)") + QString::fromUtf16(PatternTexts[i]));
        if (!re.isValid())
            throw Exception(QStringLiteral("Hibás minta (%1): %2").arg(i).arg(re.errorString()));
        re.optimize();
    }
    // Stored only when every pattern has compiled, so Matches never meets a partly filled set.
    GChecker = std::move(checker);
}

// The length comparison is what demands a whole match, since some patterns have no "$", and "$"
// itself also matches before a final line break: "A" followed by a line feed matches pBuilding
// with length 1 against size 2 and fails. An empty value fails every pattern, as each needs at
// least one character.
bool Matches(TPattern Pattern, const QString &Value)
{
    if (!GChecker)
        CompilePatterns();
    const QRegularExpressionMatch m = GChecker->Patterns[Pattern].match(
        Value, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    // The first match found counts, as it is: "100.5" matches "100" and so fails, even
    // though another alternative might have spanned more.
    return m.hasMatch() && m.capturedStart(0) == 0 && m.capturedLength(0) == Value.size();
}

} // namespace

void InitXMLChecker()
{
    CompilePatterns();
    LoadCurrencyData(LoadResource(RISO4217MoneyIDs), RISO4217MoneyIDs);
    LoadStreetTypeData(LoadResource(RKozterulet), RKozterulet);
}

void FinalXMLChecker()
{
    GChecker.reset();
    GCurrencies.clear();
    GStreetTypes.clear();
    GStreetTypeSet.clear();
}

bool IsEmailFormat(const QString &Value) { return Matches(pEmail, Value); }
// Takes 100, or one or two digits with an optional fraction after a point: "7" and "99.25" pass,
// "7." and "7,5" do not.
bool IsPercentFormat(const QString &Value) { return Matches(pPercent, Value); }
bool IsCurrencyCodeFormat(const QString &Value) { return Matches(pCurrencyCode, Value); }
bool IsEUIDFormat(const QString &Value) { return Matches(pEUID, Value); }
bool IsCommonWebAddressFormat(const QString &Value) { return Matches(pCommonWebAddress, Value); }
// Hyphens and dots may only stand singly between letters or digits: "a-b.c" passes, "a--b", "-a"
// and "a." fail.
bool IsHostNameFormat(const QString &Value) { return Matches(pHostName, Value); }
// Ten digits, the first two 01 to 20 and the next two 00 to 23: "0109123456" passes, "2109123456"
// fails. A value that passes IsCourtDecisionNoFormat, which wants 00 in the second pair, passes
// here too.
bool IsCompanyRegNoFormat(const QString &Value) { return Matches(pCompanyRegNo, Value); }
bool IsPersonalTaxIdFormat(const QString &Value) { return Matches(pPersonalTaxId, Value); }
bool IsCourtDecisionNoFormat(const QString &Value) { return Matches(pCourtDecisionNo, Value); }
bool IsSoleTraderRegNoFormat(const QString &Value) { return Matches(pSoleTraderRegNo, Value); }
bool IsCountryCodeFormat(const QString &Value) { return Matches(pCountryCode, Value); }
bool IsLanguageCodeFormat(const QString &Value) { return Matches(pLanguageCode, Value); }
// Blanks, hyphens and slashes may stand inside but not at either end, and a dot only at the end:
// "12/A." passes, "12-" fails.
bool IsHouseNumberFormat(const QString &Value) { return Matches(pHouseNumber, Value); }
bool IsBuildingFormat(const QString &Value) { return Matches(pBuilding, Value); }
bool IsStaircaseFormat(const QString &Value) { return Matches(pStaircase, Value); }
// Floor and door allow dots after the first character, building and staircase do not: "2." passes
// here but fails IsBuildingFormat.
bool IsFloorFormat(const QString &Value) { return Matches(pFloor, Value); }
bool IsDoorFormat(const QString &Value) { return Matches(pDoor, Value); }

bool HasWebScheme(const QString &Value)
{
    return Value.startsWith(QLatin1String("http://")) || Value.startsWith(QLatin1String("https://"));
}

bool IsValidWebAddress(const QString &Value)
{
    if (CountSpaces(Value) > 0)
        return false;
    // The protocol is what stands before the first "://"; without one the address is http.
    const qsizetype sep = Value.indexOf(QLatin1String("://"));
    // QUrl needs a scheme to tell the host from a path, so one is put in front when it is absent.
    const QString full = sep >= 0 ? Value : QStringLiteral("http://") + Value;
    // The host is checked as written: QUrl would turn an accented or percent-encoded host
    // into its ASCII form, which then looks like a host name.
    const qsizetype authStart = full.indexOf(QLatin1String("://")) + 3;
    // The authority runs to the first "/", "?" or "#", or to the end. Accents and percent signs
    // after that point are not refused by this loop.
    qsizetype authEnd = authStart;
    while (authEnd < full.size() && full.at(authEnd) != u'/' && full.at(authEnd) != u'?' && full.at(authEnd) != u'#')
        ++authEnd;
    for (qsizetype i = authStart; i < authEnd; ++i) {
        if (full.at(i).unicode() > 0x7F || full.at(i) == u'%')
            return false;
    }

    const QUrl url(full, QUrl::TolerantMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toUpper();
    if (scheme != QLatin1String("HTTP") && scheme != QLatin1String("HTTPS"))
        return false;
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        return false;
    // host() leaves out the port, so a port number never reaches the host-name pattern.
    QString host = url.host(QUrl::FullyDecoded);
    // An empty host would fail IsHostNameFormat; "localhost" passes it.
    if (host.isEmpty())
        host = QStringLiteral("localhost");
    return IsHostNameFormat(host);
}

void LoadCurrencyData(const QByteArray &Bytes, const QString &ResName)
{
    const QStringList lines = CodeListLines(Bytes, ResName);
    QHash<QString, QString> currencies;
    currencies.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        // Three capitals, "=" and at least one character of name. The size test comes first, and
        // the loop stops once ok is false, so at() is not called beyond the end of a short line.
        bool ok = line.size() > 4 && line.at(3) == u'=';
        for (int k = 0; ok && k < 3; ++k)
            ok = line.at(k) >= u'A' && line.at(k) <= u'Z';
        if (!ok)
            RaiseBadCodeListLine(ResName, i + 1, line);
        const QString code = line.left(3);
        // The first line of a repeated code wins; later ones are checked for format but not
        // stored.
        if (!currencies.contains(code))
            currencies.insert(code, line.mid(4));
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    GCurrencies = std::move(currencies);
}

bool IsISO4217Currency(const QString &Code)
{
    return GCurrencies.contains(Code);
}

QString CurrencyName(const QString &Code)
{
    return GCurrencies.value(Code);
}

void LoadStreetTypeData(const QByteArray &Bytes, const QString &ResName)
{
    const QStringList lines = CodeListLines(Bytes, ResName);
    QSet<QString> set;
    set.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        if (line.trimmed().isEmpty() || line.trimmed() != line)
            RaiseBadCodeListLine(ResName, i + 1, line);
        // trimmed() only looks at the ends, so this refuses a tab or other control character
        // inside the name.
        for (const QChar c : line) {
            if (c.category() == QChar::Other_Control)
                RaiseBadCodeListLine(ResName, i + 1, line);
        }
        set.insert(line.toCaseFolded());
    }
    if (lines.isEmpty())
        RaiseDamagedCodeList(ResName, QStringLiteral("üres."));
    GStreetTypes = lines;
    GStreetTypeSet = std::move(set);
}

const QStringList &StreetTypes()
{
    // The loader refuses an empty list, so an empty GStreetTypes can only mean that none is
    // loaded.
    if (GStreetTypes.isEmpty())
        LoadStreetTypeData(LoadResource(RKozterulet), RKozterulet);
    return GStreetTypes;
}

QString LettersOnly(const QString &S)
{
    QString result;
    result.reserve(S.size());
    const qsizetype n = S.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = S.at(i);
        // A letter outside the basic plane takes two code units: both are kept or both dropped,
        // and the extra step of i passes over the second. A lone surrogate is not a letter and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < n && S.at(i + 1).isLowSurrogate()) {
            if (QChar::isLetter(QChar::surrogateToUcs4(c, S.at(i + 1)))) {
                result.append(c);
                result.append(S.at(i + 1));
            }
            ++i;
        } else if (c.isLetter()) {
            result.append(c);
        }
    }
    return result;
}

QString FoldHungarianAccents(const QString &S)
{
    static const std::array<std::pair<char16_t, char16_t>, 14> Folds = {{
        {u'á', u'a'}, {u'Á', u'A'}, {u'é', u'e'}, {u'É', u'E'}, {u'í', u'i'}, {u'Í', u'I'},
        {u'ó', u'o'}, {u'Ó', u'O'}, {u'ő', u'ö'}, {u'Ő', u'Ö'}, {u'ú', u'u'}, {u'Ú', u'U'},
        {u'ű', u'ü'}, {u'Ű', u'Ü'},
    }};
    QString result = S;
    // No replacement is itself a key of the table, so the order of the pairs does not matter.
    // Since ő becomes ö and not o, "ö" and "o" still differ afterwards.
    for (const auto &[from, to] : Folds)
        result.replace(QChar(from), QChar(to));
    return result;
}

// For "út" in "utca", u matches at position 1 and adds 1/(1×1), then t at position 2 adds 1/(2×2),
// giving 1.25. Repeats further on add smaller terms: "a" in "kapa" gets 1/(2×2) + 1/(3×4) +
// 1/(4×4), about 0.40. Each matched letter adds something, so the result is above 0 exactly when
// the letters of A, if it has any, occur in B in order.
double StreetTypeSimilarity(const QString &A, const QString &B)
{
    const QString a = FoldHungarianAccents(LettersOnly(A));
    const QString b = FoldHungarianAccents(LettersOnly(B));
    if (a.size() > b.size() || a.isEmpty())
        return 0;
    double result = 0;
    qsizetype p = -1; // index in b of the previous letter's match
    for (const QChar c : a) {
        p = b.indexOf(c, p + 1);
        if (p < 0)
            return 0;
        // Every later start j (positions from 1) that still finds c adds 1 / (j × k).
        for (qsizetype j = p; j < b.size(); ++j) {
            const qsizetype k = b.indexOf(c, j);
            if (k >= 0)
                result += 1.0 / (double(j + 1) * double(k + 1));
        }
    }
    return result;
}

// Rounding makes 1.254 and 1.251 both 1.25, so the shorter entry wins. Comparing rounded values,
// rather than allowing a tolerance, also keeps the order transitive, which the sort in
// SuggestStreetTypes relies on.
int CompareBySimilarity(const QString &Typed, const QString &S1, const QString &S2)
{
    // Round half to even, to two decimals, so that near-equal values tie.
    const double s1 = std::nearbyint(StreetTypeSimilarity(Typed, S1) * 100) / 100;
    const double s2 = std::nearbyint(StreetTypeSimilarity(Typed, S2) * 100) / 100;
    if (s1 < s2)
        return 1;
    if (s1 > s2)
        return -1;
    if (S1.size() > S2.size())
        return 1;
    if (S1.size() < S2.size())
        return -1;
    return 0;
}

void SuggestStreetTypes(const QString &Typed, const QStringList &List, QString &Result)
{
    constexpr qsizetype MaxSuggestions = 5;
    QStringList candidates;
    if (!Typed.isEmpty()) {
        for (const QString &entry : List) {
            if (StreetTypeSimilarity(Typed, entry) > 0)
                candidates.append(entry);
        }
    }
    // Taken before the list is cut to size, after which the surplus could no longer be seen: seven
    // candidates give the best five and "...".
    const bool more = candidates.size() > MaxSuggestions;
    // Stable, so that equally good entries keep the list's order.
    std::stable_sort(candidates.begin(), candidates.end(), [&Typed](const QString &x, const QString &y) {
        return CompareBySimilarity(Typed, x, y) < 0;
    });
    if (candidates.size() > MaxSuggestions)
        candidates.resize(MaxSuggestions);
    if (candidates.isEmpty())
        Result.clear();
    else
        Result = candidates.join(QStringLiteral(", ")) + (more ? QStringLiteral("...") : QString());
}

void CheckStreetType(const QString &Value, bool &Valid, QString &Message)
{
    // Must come before the lookup below: this call loads GStreetTypeSet too when the lists are not
    // there yet.
    const QStringList &list = StreetTypes();
    if (Value.isEmpty() || GStreetTypeSet.contains(Value.toCaseFolded())) {
        Valid = true;
        return;
    }
    Valid = false;
    QString suggestions;
    SuggestStreetTypes(Value, list, suggestions);
    // With no suggestion the inner text is left out altogether, so its heading does not appear
    // above nothing.
    Message = SStreetTypeNotListed.arg(suggestions.isEmpty() ? QString() : SStreetTypeSuggestions.arg(suggestions));
}

namespace {

// Compares with 0 to 9 instead of using QChar::isDigit, which also accepts the digits of other
// scripts.
QString DecimalDigitsOf(const QString &S)
{
    QString digits;
    for (const QChar c : S)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

} // namespace

bool NormalizeTaxId(QString &S)
{
    const QString digits = DecimalDigitsOf(S);
    // The size is tested first, so digits[0] is not read from an empty string.
    if (digits.size() != 10 || digits[0] != QLatin1Char('8'))
        return false;
    S = digits;
    return true;
}

// Separators and other characters are ignored: "12345678-1-42" becomes "12345678142", eleven
// digits, and passes. Only the count is checked.
bool NormalizeTaxNumber(QString &S)
{
    const QString digits = DecimalDigitsOf(S);
    if (digits.size() != 11)
        return false;
    S = digits;
    return true;
}

} // namespace tv

/*
 * Turns the stored forms of numbers, dates and currencies into the Hungarian wording of a
 * document, and appends the paragraphs its chapters share to the line list. Input that does not
 * read as a number or date is passed on nearly as stored instead of being dropped.
 * WriteLoRtfHeader has to come first and WriteLoRtfEnd last: the header opens the group that the
 * end closes, and it defines the colour that ValueMark uses.
 */
#include "rtf/Utv4LORTFCommon.h"

#include "core/codelists/Utv4XMLChecker.h"
#include "core/model/UDocUtils.h"
#include "core/model/Utv4NodeHandler.h"
#include "core/model/VerString.h"
#include "founding/Utv4LOXMLCommon.h"
#include "founding/Utv4PNPenznem.h"
#include "founding/Utv4TCTagoltCim.h"
#include "platform/rtl/CodePage.h"
#include "rtf/Utv4LORTFEscape.h"

using namespace Qt::Literals::StringLiterals;

namespace tv::rtf {

using namespace founding;

namespace {

// Keeps the groups of a number and the parts of a date on one line.
constexpr QChar Nbsp(0x00A0);

// Takes in the space and the control characters below it, but not the no-break space.
bool IsBlank(QChar C)
{
    return C.unicode() <= 0x20;
}

QStringView TrimBlanks(QStringView S)
{
    qsizetype b = 0, e = S.size();
    while (b < e && IsBlank(S[b]))
        ++b;
    while (e > b && IsBlank(S[e - 1]))
        --e;
    return S.mid(b, e - b);
}

// ASCII digits alone, because ReadDecimal and FixedDigits do arithmetic on the character codes.
bool IsDigit(QChar C)
{
    return C >= u'0' && C <= u'9';
}

// A decimal read as digits: Value = Digits * 10^Exponent.
struct TDecimal
{
    // "-12.50" reads as Negative, Digits "1250" and Exponent -2.
    bool Negative = false;
    QString Digits;
    qint64 Exponent = 0;
};

// Sign, digits with at most one ".", and an optional exponent; nothing else. Values beyond
// what a double holds do not read either.
bool ReadDecimal(QStringView S, TDecimal &D)
{
    // Digits are appended to D, so it must come in fresh; after a false return its content is of
    // no use.
    S = TrimBlanks(S);
    qsizetype i = 0;
    if (i < S.size() && (S[i] == u'+' || S[i] == u'-'))
        D.Negative = S[i++] == u'-';
    qsizetype fraction = 0;
    bool point = false, digits = false;
    for (; i < S.size(); ++i) {
        if (IsDigit(S[i])) {
            D.Digits.append(S[i]);
            digits = true;
            if (point)
                ++fraction;
        } else if (S[i] == u'.' && !point) {
            point = true;
        } else {
            // A second point ends the digits as well, and the check that the whole text was used
            // then rejects it.
            break;
        }
    }
    if (!digits)
        return false;
    qint64 exponent = 0;
    if (i < S.size() && (S[i] == u'e' || S[i] == u'E')) {
        ++i;
        bool negative = false;
        if (i < S.size() && (S[i] == u'+' || S[i] == u'-'))
            negative = S[i++] == u'-';
        if (i >= S.size() || !IsDigit(S[i]))
            return false;
        for (; i < S.size() && IsDigit(S[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (S[i].unicode() - u'0');
        if (negative)
            exponent = -exponent;
    }
    if (i != S.size())
        return false;
    // Leading zeros say nothing.
    qsizetype lead = 0;
    // Stops before the last digit, so "000" leaves "0" and not an empty text.
    while (lead < D.Digits.size() - 1 && D.Digits[lead] == u'0')
        ++lead;
    D.Digits.remove(0, lead);
    // For "12.5e3" the digits are 125 and the exponent is 3 - 1 = 2, which is 12500.
    D.Exponent = exponent - fraction;
    // The sum is the number of digits before the point. Zero is exempt, as it stays zero under any
    // exponent.
    if (D.Digits != u"0"_s && D.Digits.size() + D.Exponent > 309)
        return false; // beyond a double: not a number the program shows
    return true;
}

// The digits of the value with exactly Decimals decimals, rounded half away from zero.
QString FixedDigits(const TDecimal &D, int Decimals, bool &Zero)
{
    // The result carries no point; the caller splits off the last Decimals characters. 2.675 to
    // two decimals has digits 2675 and shift -1: the 5 is dropped and rounds 267 up to 268,
    // meaning 2.68.
    QString digits = D.Digits;
    const qint64 shift = D.Exponent + Decimals; // digits to append (or drop when negative)
    if (shift >= 0) {
        digits.append(QString(qsizetype(shift), u'0'));
    } else {
        const qsizetype drop = qsizetype(-shift);
        bool up = false;
        // More places are dropped than there are digits, so the value is under a tenth of the last
        // place kept and cannot round up. With equal counts the first digit still decides: a lone
        // "6" becomes "1".
        if (drop > digits.size()) {
            digits = u"0"_s;
        } else {
            up = digits[digits.size() - drop] >= u'5';
            digits.chop(drop);
            if (digits.isEmpty())
                digits = u"0"_s;
        }
        if (up) {
            // Carries over the nines: "199" becomes "200", and "99" turns to "00" and then gets a
            // 1 in front.
            qsizetype k = digits.size() - 1;
            while (k >= 0 && digits[k] == u'9')
                digits[k--] = u'0';
            if (k >= 0)
                digits[k] = QChar(digits[k].unicode() + 1);
            else
                digits.prepend(u'1');
        }
    }
    // Tells the caller that nothing but zeros is left, so that no minus is put before a zero.
    Zero = true;
    for (const QChar c : digits)
        if (c != u'0')
            Zero = false;
    // Ensures at least one digit before the decimals: "5" with two decimals becomes "005", later
    // shown as 0,05.
    if (digits.size() <= Decimals)
        digits.prepend(QString(Decimals - digits.size() + 1, u'0'));
    return digits;
}

QString Grouped(QStringView Integer)
{
    qsizetype lead = 0;
    while (lead < Integer.size() - 1 && Integer[lead] == u'0')
        ++lead;
    Integer = Integer.mid(lead);
    QString out;
    out.reserve(Integer.size() + Integer.size() / 3);
    for (qsizetype i = 0; i < Integer.size(); ++i) {
        // Counts from the right end: in "12345" three digits remain at index 2, giving 12 345. The
        // test of i keeps a blank from standing before the first digit.
        if (i && (Integer.size() - i) % 3 == 0)
            out.append(Nbsp);
        out.append(Integer[i]);
    }
    return out;
}

QString TwoDigits(int N)
{
    return QString::number(N).rightJustified(2, u'0');
}

QString ValueMark(const QString &Text)
{
    return u"\\b\\cf1 "_s + EscapeRtf(Text) + u"\\cf0\\b0"_s;
}

} // namespace

// "1234.5" has one character after the point, so one decimal is kept and the result is "1 234,5"
// with a no-break space. A text that does not read just has its points changed to commas: "1.2.3"
// gives "1,2,3".
QString FormatLoNumber(const QString &S)
{
    TDecimal d;
    if (!ReadDecimal(S, d)) {
        QString s = S;
        return s.replace(u'.', u',');
    }
    const qsizetype point = S.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(qMin<qsizetype>(S.size() - point - 1, 18));
    bool zero = false;
    const QString digits = FixedDigits(d, decimals, zero);
    QString out;
    if (d.Negative && !zero)
        out.append(u'-');
    out.append(Grouped(QStringView(digits).left(digits.size() - decimals)));
    if (decimals) {
        out.append(u',');
        out.append(QStringView(digits).right(decimals));
    }
    return out;
}

// Wants a four-digit year and one or two digits each for month and day, so "2024-3-5" reads but a
// date followed by a time does not. A day missing from the calendar, such as 2023-02-30, gives an
// invalid QDate, which the formatters treat like unreadable text.
QDate ReadLoDate(const QString &S)
{
    const QStringView s = TrimBlanks(S);
    const qsizetype first = s.indexOf(u'-');
    const qsizetype second = first < 0 ? -1 : s.indexOf(u'-', first + 1);
    if (first != 4 || second < 0)
        return {};
    const QStringView year = s.left(first);
    const QStringView month = s.mid(first + 1, second - first - 1);
    const QStringView day = s.mid(second + 1);
    const auto allDigits = [](QStringView Part, int Min, int Max) {
        if (Part.size() < Min || Part.size() > Max)
            return false;
        for (const QChar c : Part)
            if (!IsDigit(c))
                return false;
        return true;
    };
    if (!allDigits(year, 4, 4) || !allDigits(month, 1, 2) || !allDigits(day, 1, 2))
        return {};
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

QString HungarianMonthName(int Month)
{
    static const char16_t *const Names[] = {u"január",  u"február", u"március",   u"április", u"május",    u"június",
                                            u"július",  u"augusztus", u"szeptember", u"október", u"november", u"december"};
    return Month >= 1 && Month <= 12 ? QString::fromUtf16(Names[Month - 1]) : QString();
}

// "2024-3-5" becomes "2024. 03. 05."; FormatLoLongDate makes "2024. március 5." of it, without
// padding the day.
QString FormatLoDate(const QString &S)
{
    const QDate d = ReadLoDate(S);
    if (!d.isValid())
        return S;
    return QString::number(d.year()) + u'.' + Nbsp + TwoDigits(d.month()) + u'.' + Nbsp + TwoDigits(d.day()) + u'.';
}

QString FormatLoLongDate(const QString &S)
{
    const QDate d = ReadLoDate(S);
    if (!d.isValid())
        return S;
    return QString::number(d.year()) + u'.' + Nbsp + HungarianMonthName(d.month()) + Nbsp + QString::number(d.day()) +
           u'.';
}

QString LoCurrencySymbolOf(const QString &Code)
{
    return Code == u"HUF"_s ? u"Ft"_s : Code;
}

// Lowers the letters A to Z alone and leaves accented ones as they are. A code without a name is
// returned itself.
QString LoCurrencyNameOf(const QString &Code)
{
    if (Code == u"HUF"_s)
        return u"forint"_s;
    QString name = CurrencyName(Code);
    for (QChar &c : name)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return name.isEmpty() ? Code : name;
}

QString LoCurrencySymbol(TMoneyType *M)
{
    return LoCurrencySymbolOf(M ? LoNodeText(M->Pénznem) : QString());
}

QString LoCurrencyName(TMoneyType *M)
{
    return LoCurrencyNameOf(M ? LoNodeText(M->Pénznem) : QString());
}

namespace {

// Each part brings its own separator and the final trim removes a leftover one, so parts may be
// absent in any combination. 3000000, "hárommillió" and HUF give "3 000 000 (hárommillió) HUF";
// the currency stays as stored and is not turned into "Ft".
QString JoinParts(TtvNodeHandler *Number, TtvNodeHandler *Words, TtvNodeHandler *Currency)
{
    QString s;
    if (LoFilled(Number))
        s += FormatLoNumber(LoNodeText(Number)) + u' ';
    if (LoFilled(Words))
        s += u'(' + LoNodeText(Words) + u") "_s;
    if (LoFilled(Currency))
        s += LoNodeText(Currency);
    return TrimBlanks(s).toString();
}

} // namespace

QString JoinLoThreePartValue(TMoneyType *M)
{
    return M ? JoinParts(M->Számmal, M->Betűvel, M->Pénznem) : QString();
}

QString JoinLoTwoPartValue(TNumber *N)
{
    return N ? JoinParts(N->Számmal, N->Betűvel, nullptr) : QString();
}

// Gives an empty text for a missing handler or node, so callers need no null checks of their own.
// It does not ask Changed; that is up to LoFilled.
QString LoNodeText(TtvNodeHandler *Handler)
{
    if (!Handler)
        return {};
    const IXMLNode node = Handler->XMLNode();
    return node ? node.Text() : QString();
}

bool LoFilled(TtvNodeHandler *Handler)
{
    return Handler && Handler->Changed();
}

void WriteLoRtfHeader(TLoRtfLines &Lines)
{
    // The first brace stays open over the whole document. Charset 238 and code page 1250 both mean
    // Central European text, matching the encoding in Bytes.
    Lines.Add(u"{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1038\\deflangfe1038{\\fonttbl{\\f0\\froman\\fprq2\\fcharset238"
              u"{\\*\\fname Times New Roman;}Times New Roman CE;}}\\paperw11907\\paperh16840\\margl1418\\margr1418"
              u"\\margt1418\\margb1418"_s);
    // The empty entry before the semicolon is colour 0, the default; the blue after it is
    // therefore "\cf1".
    Lines.Add(u"{\\colortbl ;\\red0\\green0\\blue96;}"_s);
    Lines.Add(u"{\\*\\generator Tarvello "_s + EscapeRtf(ProgramFileVersion()) + u"}\\viewkind1\\uc1 "_s);
}

void WriteLoChapterHeading(const QString &Title, TLoRtfLines &Lines)
{
    Lines.Add(u"\\pard\\widctlpar\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_s + EscapeRtf(Title) + u"\\b0\\par"_s);
}

// The comma is added just when both parts are filled, as in "Budapest, 2024. március 5.". With
// neither filled the paragraph is still written, with an empty mark after "Kelt: ".
void WriteLoPlaceAndDate(TKelt *Kelt, TLoRtfLines &Lines)
{
    const bool place = Kelt && LoFilled(Kelt->Hely);
    const bool date = Kelt && LoFilled(Kelt->Dátum);
    QString s;
    if (place) {
        s = LoNodeText(Kelt->Hely);
        if (date)
            s += u", "_s;
    }
    if (date)
        s += FormatLoLongDate(LoNodeText(Kelt->Dátum));
    Lines.Add(u"\\pard\\widctlpar\\sl405\\slmult0\\qj "_s + EscapeRtf(u"Kelt: ") + ValueMark(s) + u"\\par"_s);
}

void WriteLoSignatureName(TTermészetesSzemély *Person, TLoRtfLines &Lines)
{
    if (Person && LoFilled(Person->Név))
        Lines.Add(EscapeRtf(u"Név: ") + ValueMark(LoNodeText(Person->Név)) + u"\\par"_s);
    else
        Lines.Add(EscapeRtf(u"Név:") + u"\\par"_s);
}

// Without a firm, or without its name, a bare "Név:" line remains to be filled in by hand. The
// later lines appear just for filled data, with NyilvántartásiSzám preferred to Cégjegyzékszám as
// in LoRegistrationNumber.
void WriteLoRepresentedSignature(TCégmutató *Firm, TLoRtfLines &Lines)
{
    if (!Firm) {
        Lines.Add(EscapeRtf(u"Név:") + u"\\par"_s);
        return;
    }
    if (LoFilled(Firm->Elnevezés))
        Lines.Add(EscapeRtf(u"Név: ") + ValueMark(LoNodeText(Firm->Elnevezés)) + u"\\par"_s);
    else
        Lines.Add(EscapeRtf(u"Név:") + u"\\par"_s);
    if (LoFilled(Firm->NyilvántartásiSzám))
        Lines.Add(ValueMark(LoNodeText(Firm->NyilvántartásiSzám)) + u"\\par"_s);
    else if (LoFilled(Firm->Cégjegyzékszám))
        Lines.Add(ValueMark(LoNodeText(Firm->Cégjegyzékszám)) + u"\\par"_s);
    if (LoFilled(Firm->Székhely) && Firm->Székhely->TagoltCím)
        Lines.Add(ValueMark(FormatAddressNode(Firm->Székhely->TagoltCím->XMLNode())) + u"\\par"_s);
    if (Firm->KépviseletreJogosult && LoFilled(Firm->KépviseletreJogosult->Név))
        Lines.Add(EscapeRtf(u"Képviseletében eljár: ") + ValueMark(LoNodeText(Firm->KépviseletreJogosult->Név)) +
                  u"\\par"_s);
}

// Below the heading, each line of the stored text becomes a paragraph. Empty lines are kept as
// empty paragraphs, while a line break at the very end adds none.
void WriteLoCountersignature(TtvNodeHandler *Ellenjegyzés, TLoRtfLines &Lines)
{
    Lines.Add(u"\\pard\\widctlpar\\sl405\\slmult0\\qj\\i "_s +
              EscapeRtf(u"(Okirati ellenjegyzés / közjegyzői okirat elemei)") + u"\\i0\\par\\par"_s);
    const QString text = LoNodeText(Ellenjegyzés);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        Lines.Add(EscapeRtf(QStringView(text).mid(start, end - start)) + u"\\par"_s);
        // Takes CR LF as one break; otherwise "a", CR LF, "b" would get an empty paragraph in the
        // middle.
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

// Closes the group opened by WriteLoRtfHeader; entries added after it would lie outside the
// document.
void WriteLoRtfEnd(TLoRtfLines &Lines)
{
    Lines.Add(u"}"_s);
}

QByteArray TLoRtfLines::Bytes() const
{
    return ToWindows1250Lines(FEntries);
}

} // namespace tv::rtf

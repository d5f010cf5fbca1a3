/*
 * Finds one date in free text in two stages. DateFromText cuts the text from its first run of four
 * digits to its last digit, so "Budapest, 2021. jún. 30-án" becomes "2021. jún. 30".
 * ExtractDateFromText then splits that by position: four characters of year, one or two of day at
 * the end, and whatever lies between as the month. A failure at any step returns false before the
 * caller's date is touched.
 */
#include "templates/UDateExtractor.h"

#include <array>
#include <optional>

namespace tv::templates {

namespace {

// 0-based index of the first run of four digits, or -1.
qsizetype FindFourDigitRun(const QString &Text)
{
    int run = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        run = Text.at(i).isDigit() ? run + 1 : 0;
        // The run ends at i, so it began three characters earlier. A longer run counts from its
        // start: "20213" gives the position of "2021".
        if (run == 4)
            return i - 3;
    }
    return -1;
}

qsizetype LastDigitPosition(const QString &Text)
{
    for (qsizetype i = Text.size() - 1; i >= 0; --i)
        if (Text.at(i).isDigit())
            return i;
    return -1;
}

// At least two characters beyond the four-digit year are needed before the last digit, which makes
// seven in all: "2021630" passes, "202163" does not.
QString CutDateText(const QString &Text)
{
    const qsizetype y = FindFourDigitRun(Text);
    const qsizetype l = LastDigitPosition(Text);
    if (y < 0 || l <= y + 5)
        return {};
    return Text.mid(y, l - y + 1);
}

QString KeepLettersAndDigits(const QString &Text)
{
    QString out;
    for (const QChar c : Text)
        if (c.isLetter() || c.isDigit())
            out.append(c);
    return out;
}

// Upper case alone counts. An empty text passes too, and TryParseMonth then rejects it because no
// numeral equals it.
bool IsRomanNumeral(const QString &Text)
{
    for (const QChar c : Text)
        if (c != u'I' && c != u'V' && c != u'X')
            return false;
    return true;
}

bool IsAllDigits(const QString &Text)
{
    for (const QChar c : Text)
        if (!c.isDigit())
            return false;
    return true;
}

// Compares whole numerals, so a malformed one such as "IIII" gives 0.
int RomanMonthNumber(const QString &Text)
{
    static const std::array<QStringView, 12> numerals{u"I", u"II", u"III", u"IV", u"V", u"VI",
                                                      u"VII", u"VIII", u"IX", u"X", u"XI", u"XII"};
    for (size_t i = 0; i < numerals.size(); ++i)
        if (Text == numerals[i])
            return int(i) + 1;
    return 0;
}

int AbbreviatedMonthNumber(const QString &Text)
{
    static const std::array<QStringView, 12> months{u"JAN", u"FEB", u"MÁR", u"ÁPR", u"MÁJ", u"JÚN",
                                                    u"JÚL", u"AUG", u"SZE", u"OKT", u"NOV", u"DEC"};
    // Case folded as Unicode does: "már", "Márc" and "MÁRCIUS" are all March.
    const QString head = Text.left(3);
    for (size_t i = 0; i < months.size(); ++i)
        if (head.compare(months[i], Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    return 0;
}

// An integer reading that does not fit 0..65535 fails: cutting it to 16 bits would turn a
// stray "65537" into January.
std::optional<int> TryParseWord(const QString &Text)
{
    bool ok = false;
    const qlonglong v = Text.toLongLong(&ok);
    if (!ok || v < 0 || v > 65535)
        return std::nullopt;
    return int(v);
}

// The first form that fits decides: a text made up of I, V and X is never retried as a name.
std::optional<int> TryParseMonth(const QString &Text)
{
    if (IsRomanNumeral(Text)) {
        const int m = RomanMonthNumber(Text);
        return m > 0 ? std::optional<int>(m) : std::nullopt;
    }
    if (IsAllDigits(Text))
        return TryParseWord(Text);
    const int m = AbbreviatedMonthNumber(Text);
    return m > 0 ? std::optional<int>(m) : std::nullopt;
}

} // namespace

bool ExtractDateFromText(const QString &DateText, QDate &Date)
{
    const qsizetype n = DateText.size();
    if (n <= 4)
        return false;
    const QString yearPart = DateText.left(4);
    // Tells "30" from " 3" at the end. In "2021. VI. 30" the last but one character is a digit, so
    // the day is "30" and the month part ". VI. ", which strips down to "VI" and reads as 6.
    const bool twoDigitDay = DateText.at(n - 2).isDigit();
    const QString monthPart = DateText.mid(4, twoDigitDay ? n - 6 : n - 5);
    const QString dayPart = DateText.right(twoDigitDay ? 2 : 1);
    if (yearPart.size() != 4 || monthPart.isEmpty() || dayPart.isEmpty())
        return false;
    const auto year = TryParseWord(yearPart);
    const auto month = TryParseMonth(KeepLettersAndDigits(monthPart));
    const auto day = TryParseWord(dayPart);
    if (!year || !month || !day || *year < 1 || *year > 9999)
        return false;
    const QDate d(*year, *month, *day);
    // Refuses days the month does not have, such as 30 February, and months above 12, which
    // TryParseWord lets through.
    if (!d.isValid())
        return false;
    Date = d;
    return true;
}

bool DateFromText(const QString &Text, QDate &Date)
{
    const QString cut = CutDateText(Text);
    return !cut.isEmpty() && ExtractDateFromText(cut, Date);
}

} // namespace tv::templates

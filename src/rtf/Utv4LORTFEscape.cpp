#include "rtf/Utv4LORTFEscape.h"

#include <array>
#include <cstdint>

namespace tv::rtf {

namespace {

// Windows-1250, bytes 0x80 to 0xFF; 0 where the code page assigns nothing.
constexpr std::array<char16_t, 128> Cp1250High = {
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039, 0x015A, 0x0164,
    0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0,      0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9,
    0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139,
    0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1,
    0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD,
    0x0163, 0x02D9,
};

// The code page's byte of C, 0 when it has none (ASCII included: it needs no escape).
constexpr std::uint8_t Cp1250Byte(char16_t C)
{
    if (C < 0x80)
        return 0;
    for (std::size_t i = 0; i < Cp1250High.size(); ++i)
        if (Cp1250High[i] == C)
            return std::uint8_t(0x80 + i);
    return 0;
}

// One character's RTF text; the longest is "\u-32768?".
struct TEscape
{
    char Text[10] = {};
    std::uint8_t Length = 0;

    constexpr void Put(char C) { Text[Length++] = C; }
    constexpr void PutHex(std::uint8_t Byte)
    {
        constexpr char Digits[] = "0123456789abcdef";
        Put('\\');
        Put('\'');
        Put(Digits[Byte >> 4]);
        Put(Digits[Byte & 15]);
    }
    constexpr void PutUnicode(char16_t Unit)
    {
        // The unit as RTF's signed 16-bit number.
        int value = Unit >= 0x8000 ? int(Unit) - 0x10000 : int(Unit);
        Put('\\');
        Put('u');
        if (value < 0) {
            Put('-');
            value = -value;
        }
        char digits[6] = {};
        int n = 0;
        do {
            digits[n++] = char('0' + value % 10);
            value /= 10;
        } while (value);
        while (n)
            Put(digits[--n]);
        Put('?');
    }
};

constexpr bool IsControl(char16_t C)
{
    return C < 0x20 || (C >= 0x7F && C <= 0x9F);
}

// Every character that is neither in the fixed table nor dropped.
constexpr TEscape Widened(char16_t C)
{
    TEscape e;
    if (IsControl(C) || C == u'\\' || C == u'`')
        return e;
    if (const std::uint8_t byte = Cp1250Byte(C))
        e.PutHex(byte);
    else
        e.PutUnicode(C);
    return e;
}

// Below this every character has its text in one array; above it only the code page's
// few letters have a "\'hh" form, found in a short sorted list.
constexpr char16_t DirectLimit = 0x180;

constexpr std::array<TEscape, DirectLimit> BuildDirect()
{
    std::array<TEscape, DirectLimit> table{};
    for (char16_t c = 0; c < DirectLimit; ++c)
        table[c] = Widened(c);
    // The fixed table: the plain characters as themselves, the non-breaking space, the
    // Hungarian letters as their code-page escapes, and the braces escaped.
    for (const char16_t *p = RtfPlainCharacters; *p; ++p) {
        TEscape e;
        e.Put(char(*p));
        table[*p] = e;
    }
    {
        TEscape e;
        e.Put('\\');
        e.Put('~');
        table[0xA0] = e;
    }
    for (const char16_t *p = RtfHungarianLetters; *p; ++p) {
        TEscape e;
        e.PutHex(Cp1250Byte(*p));
        table[*p] = e;
    }
    for (char brace : {'{', '}'}) {
        TEscape e;
        e.Put('\\');
        e.Put(brace);
        table[std::size_t(brace)] = e;
    }
    return table;
}

constexpr std::array<TEscape, DirectLimit> Direct = BuildDirect();

struct THighEntry
{
    char16_t Char;
    std::uint8_t Byte;
};

constexpr std::size_t HighCount()
{
    std::size_t n = 0;
    for (char16_t c : Cp1250High)
        n += c >= DirectLimit;
    return n;
}

constexpr std::array<THighEntry, HighCount()> BuildHigh()
{
    std::array<THighEntry, HighCount()> list{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Cp1250High.size(); ++i)
        if (Cp1250High[i] >= DirectLimit)
            list[n++] = {Cp1250High[i], std::uint8_t(0x80 + i)};
    for (std::size_t i = 1; i < list.size(); ++i)
        for (std::size_t j = i; j > 0 && list[j - 1].Char > list[j].Char; --j) {
            const THighEntry t = list[j];
            list[j] = list[j - 1];
            list[j - 1] = t;
        }
    return list;
}

constexpr std::array<THighEntry, HighCount()> High = BuildHigh();

std::uint8_t HighByte(char16_t C)
{
    std::size_t lo = 0, hi = High.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (High[mid].Char < C)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo < High.size() && High[lo].Char == C ? High[lo].Byte : 0;
}

// Below U+0300 nothing composes or decomposes under NFC: a text of such characters is
// composed as it stands, and the common case skips the normalisation.
bool MayNeedComposing(QStringView Text)
{
    for (const QChar c : Text)
        if (c.unicode() >= 0x300)
            return true;
    return false;
}

} // namespace

QString CodePageEscape(char16_t C)
{
    const std::uint8_t byte = Cp1250Byte(C);
    if (!byte)
        return {};
    TEscape e;
    e.PutHex(byte);
    return QString::fromLatin1(e.Text, e.Length);
}

QString EscapeRtf(QStringView Text)
{
    if (Text.isEmpty())
        return {};
    QString composed;
    if (MayNeedComposing(Text)) {
        composed = Text.toString().normalized(QString::NormalizationForm_C);
        Text = composed;
    }
    // Room for four characters per character, grown when a longer escape needs it.
    QString out;
    out.resize(Text.size() * 4 + 16);
    char16_t *buffer = reinterpret_cast<char16_t *>(out.data());
    qsizetype used = 0;
    for (const QChar qc : Text) {
        const char16_t c = qc.unicode();
        if (out.size() - used < 10) {
            out.resize(out.size() * 2);
            buffer = reinterpret_cast<char16_t *>(out.data());
        }
        if (c < DirectLimit) {
            const TEscape &e = Direct[c];
            for (std::uint8_t i = 0; i < e.Length; ++i)
                buffer[used++] = char16_t(e.Text[i]);
            continue;
        }
        TEscape e;
        if (const std::uint8_t byte = HighByte(c))
            e.PutHex(byte);
        else
            e.PutUnicode(c);
        for (std::uint8_t i = 0; i < e.Length; ++i)
            buffer[used++] = char16_t(e.Text[i]);
    }
    out.truncate(used);
    return out;
}

} // namespace tv::rtf

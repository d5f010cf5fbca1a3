/*
 * Supplies the string steps by which RTF templates are loaded, filled and joined. A document
 * usually goes from LoadRtfTemplate through InsertGeneratorTag and a series of ReplacePlaceholder
 * calls, with keys from PlaceholderKey and values from TextToRtf, and possibly on to JoinRtfPages.
 * No function keeps state; each returns a new string. Replacement does no escaping, so whatever is
 * passed as a value becomes RTF code as it stands, and plain text must go through TextToRtf first.
 */
#include "templates/URTFGeneratorCommon.h"

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Resources.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QStringList>

namespace tv::templates {

namespace {

// Has to match the template's text character for character; otherwise InsertGeneratorTag returns
// the text unchanged.
constexpr QStringView GeneratorPlaceholder = u"{\\*\\generator Tarvello}";

bool IsTrimmedAway(QChar C)
{
    return C.unicode() <= 0x20;
}

void AppendUnicodeEscape(QString &Out, char16_t Unit)
{
    // RTF's "\u" takes a signed 16-bit number.
    const int value = Unit >= 0x8000 ? int(Unit) - 0x10000 : int(Unit);
    Out += u"\\u";
    Out += QString::number(value);
    Out += u'?';
}

} // namespace

QString LoadRtfTemplate(const QString &Name)
{
    // The templates are 7-bit, but decoding them as the program's code page and never the
    // locale's keeps any stray byte the letter it stands for in Windows-1250.
    const QString text = FromWindows1250(LoadResource(Name));
    // Brings CR LF, LF and lone CR to one form: "a\r\nb\n" splits into "a\r", "b" and an empty
    // piece, and comes out as "a\r\nb\r\n".
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // A final line end does not start another line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QString result;
    result.reserve(text.size() + lines.size());
    for (const QString &line : lines) {
        // A lone CR also ends a line.
        for (const QString &part : line.split(u'\r')) {
            result += part;
            result += u"\r\n";
        }
    }
    return result;
}

bool RtfTemplateExists(const QString &Name)
{
    return ResourceExists(Name);
}

QString PlaceholderKey(QStringView Readable)
{
    QString key;
    key.reserve(Readable.size() + 8);
    for (const QChar c : Readable) {
        if (c.unicode() < 0x80) {
            key += c;
            continue;
        }
        const QString hex = rtf::CodePageEscape(c.unicode());
        if (hex.isEmpty())
            AppendUnicodeEscape(key, c.unicode());
        else
            key += hex;
    }
    return key;
}

QString ReplacePlaceholder(const QString &Text, const QString &Placeholder, const QString &Value)
{
    // An empty placeholder would match at every position without moving the search on, and the
    // loop would never end.
    if (Placeholder.isEmpty())
        return Text;
    QString result;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = Text.indexOf(Placeholder, from);
        if (at < 0)
            break;
        result += QStringView(Text).mid(from, at - from);
        result += Value;
        from = at + Placeholder.size();
    }
    // Any match moves the position past 0, so 0 here means that nothing was found.
    if (from == 0)
        return Text;
    result += QStringView(Text).mid(from);
    return result;
}

QString TrimmedRtf(const QString &Text)
{
    qsizetype begin = 0;
    qsizetype end = Text.size();
    while (begin < end && IsTrimmedAway(Text.at(begin)))
        ++begin;
    while (end > begin && IsTrimmedAway(Text.at(end - 1)))
        --end;
    return Text.mid(begin, end - begin);
}

// With the value "5", "a <X> b" becomes "a 5 b"; with an empty one it becomes "a b", leaving no
// double blank.
QString ReplaceSpacedPlaceholder(const QString &Text, const QString &Placeholder, const QString &Value)
{
    const QString value = TrimmedRtf(Value);
    return ReplacePlaceholder(Text, u' ' + TrimmedRtf(Placeholder), value.isEmpty() ? QString() : u' ' + value);
}

QString TextToRtf(QStringView Text)
{
    QString out;
    out.reserve(Text.size() + Text.size() / 4);
    for (qsizetype i = 0; i < Text.size(); ++i) {
        const char16_t c = Text.at(i).unicode();
        // Each "continue" goes on with the loop over the characters, so the general handling below
        // the switch sees none of these.
        switch (c) {
        case u'\\': out += u"\\\\"; continue;
        case u'{': out += u"\\{"; continue;
        case u'}': out += u"\\}"; continue;
        // Written as escapes so that a value never spells a placeholder for a later fill;
        // every reader shows the same characters.
        case u'<': out += u"\\'3c"; continue;
        case u'>': out += u"\\'3e"; continue;
        case u'\t': out += u"\\tab "; continue;
        case u'\r':
            // CR LF is one line break; without skipping the LF it would make two paragraphs.
            if (i + 1 < Text.size() && Text.at(i + 1) == u'\n')
                ++i;
            out += u"\\par\r\n";
            continue;
        case u'\n': out += u"\\par\r\n"; continue;
        default: break;
        }
        if (c >= 0x20 && c < 0x7F) {
            out += QChar(c);
            continue;
        }
        const QString hex = c >= 0x80 ? rtf::CodePageEscape(c) : QString();
        if (!hex.isEmpty())
            out += hex;
        else
            AppendUnicodeEscape(out, c);
    }
    return out;
}

QString InsertGeneratorTag(const QString &Text, const QString &Version)
{
    return ReplacePlaceholder(Text, GeneratorPlaceholder.toString(),
                              QStringLiteral("{\\*\\generator Tarvello %1}").arg(Version));
}

// Leaves out the header with its font and colour tables. Numbers in the body that refer to such
// tables are then read against those of the document it is put into.
QString ExtractRtfBody(const QString &Document)
{
    const qsizetype start = Document.indexOf(u"\\pard");
    const qsizetype end = Document.lastIndexOf(u'}');
    if (start < 0 || end < 0 || end < start)
        return QString();
    return Document.mid(start, end - start);
}

// "{\rtf1\pard A}" and "{\rtf1\pard B}" give "{\rtf1\pard A\page\pard B}". Both should come from
// templates with the same tables, since First's header serves for the two.
QString JoinRtfPages(const QString &First, const QString &Second)
{
    const qsizetype end = First.lastIndexOf(u'}');
    const QString body = ExtractRtfBody(Second);
    if (end < 0 || body.isEmpty())
        return QString();
    return First.left(end) + u"\\page" + body + First.mid(end);
}

QString RtfUnderline(const QString &Text)
{
    return u"\\ul " + Text + u"\\ulnone ";
}

} // namespace tv::templates

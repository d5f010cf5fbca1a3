/*
 * Reads the bytes once from front to back and builds paragraphs of runs. Read handles braces and
 * plain characters and hands each backslash to Control, which finds the word or symbol and returns
 * where to go on; Word then changes the settings or adds text. Character settings live in FState,
 * saved at "{" and restored at "}", while text gathers in FCurrent until EndParagraph stores it. A
 * broken group structure stops the reading, with the error set and the paragraphs found so far
 * kept.
 */
#include "RtfReader.h"

#include "platform/rtl/CodePage.h"

#include <QSet>

#include <vector>

namespace tv::test {

namespace {

// What a group inherits from the one around it and gives up at its end. Because Skip is inherited
// too, groups nested in a skipped one stay out of the text as well.
struct TState
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Colour = 0;
    int UnicodeSkip = 1;
    bool Skip = false;
    bool Generator = false;
};

bool IsLetter(char C)
{
    return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z');
}

bool IsDigit(char C)
{
    return C >= '0' && C <= '9';
}

// Gives -1 for anything but a hex digit, as 0 is a valid value.
int HexValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

class TReader
{
public:
    explicit TReader(const QByteArray &Bytes) : FBytes(Bytes) {}

    TRtfDocument Read()
    {
        qsizetype i = 0;
        const qsizetype n = FBytes.size();
        int depth = 0;
        bool closedTop = false;
        while (i < n) {
            const char c = FBytes[i];
            if (closedTop) {
                if (c != '\r' && c != '\n')
                    return Fail(QStringLiteral("text after the closing brace at %1").arg(i));
                ++i;
                continue;
            }
            if (c == '{') {
                // The state is copied, not reset: a group starts with the settings around it. The
                // flag lets the very next control word or "\*" mark the group as one to skip.
                FStack.push_back(FState);
                FGroupStart = true;
                ++depth;
                ++i;
                continue;
            }
            if (c == '}') {
                if (depth == 0 || FStack.empty())
                    return Fail(QStringLiteral("a group closed twice at %1").arg(i));
                // Settings changed inside the group end here: after "{\b x}" the text is as bold
                // as it was before the brace.
                FState = FStack.back();
                FStack.pop_back();
                --depth;
                FGroupStart = false;
                if (depth == 0)
                    closedTop = true;
                ++i;
                continue;
            }
            if (c == '\\') {
                i = Control(i + 1);
                continue;
            }
            FGroupStart = false;
            // A raw 8-bit byte is a letter of the document's code page, 1250.
            if (uchar(c) >= 0x80)
                Text(FromWindows1250(QByteArray(1, c)));
            else if (c != '\r' && c != '\n')
                Text(QString(QChar(char16_t(uchar(c)))));
            ++i;
        }
        if (depth != 0)
            return Fail(QStringLiteral("%1 groups left open").arg(depth));
        if (!closedTop)
            return Fail(QStringLiteral("no document group"));
        // Text after the last "\par" still becomes a paragraph; when there is none, no empty one
        // is added.
        EndParagraph(false);
        FDocument.Balanced = true;
        return FDocument;
    }

private:
    TRtfDocument Fail(const QString &Error)
    {
        FDocument.Balanced = false;
        FDocument.Error = Error;
        return FDocument;
    }

    // After a "\": a control word with its parameter and delimiter, or a control symbol.
    qsizetype Control(qsizetype i)
    {
        const qsizetype n = FBytes.size();
        if (i >= n)
            return i;
        const char c = FBytes[i];
        if (!IsLetter(c)) {
            // Kept before the flag is cleared, as "\*" counts only as the first thing in its
            // group.
            const bool groupStart = FGroupStart;
            FGroupStart = false;
            switch (c) {
            case '\'': {
                // The length is tested before each digit is read. "\'e1" gives 14 * 16 + 1 = 225,
                // the byte that code page 1250 maps to "á"; without two hex digits no text is
                // added.
                const int hi = i + 1 < n ? HexValue(FBytes[i + 1]) : -1;
                const int lo = i + 2 < n ? HexValue(FBytes[i + 2]) : -1;
                if (hi >= 0 && lo >= 0)
                    Text(FromWindows1250(QByteArray(1, char(hi * 16 + lo))));
                return i + 3;
            }
            case '~': Text(QString(QChar(0x00A0))); return i + 1;
            case '{':
            case '}':
            case '\\': Text(QString(QChar(char16_t(uchar(c))))); return i + 1;
            case '*':
                if (groupStart)
                    FState.Skip = true;
                return i + 1;
            case '_': Text(QStringLiteral("-")); return i + 1;
            case '\r':
            case '\n': EndParagraph(true); return i + 1;
            // Other symbols, such as the optional hyphen "\-", add no text.
            default: return i + 1;
            }
        }
        qsizetype e = i;
        while (e < n && IsLetter(FBytes[e]))
            ++e;
        const QByteArray word = FBytes.mid(i, e - i);
        bool hasParam = false;
        int param = 0;
        qsizetype p = e;
        bool negative = false;
        // A minus belongs to the word only when a digit follows: "\li-360" has the parameter -360,
        // while in "\par-" the minus is left as text.
        if (p < n && FBytes[p] == '-' && p + 1 < n && IsDigit(FBytes[p + 1])) {
            negative = true;
            ++p;
        }
        if (p < n && IsDigit(FBytes[p])) {
            hasParam = true;
            while (p < n && IsDigit(FBytes[p]))
                param = param * 10 + (FBytes[p++] - '0');
            if (negative)
                param = -param;
            e = p;
        }
        // One blank after a control word is its delimiter and not text; a second one is text, so
        // "\b  x" reads as " x".
        if (e < n && FBytes[e] == ' ')
            ++e;
        const bool groupStart = FGroupStart;
        FGroupStart = false;
        Word(word, hasParam, param, groupStart);
        return e;
    }

    void Word(const QByteArray &W, bool HasParam, int Param, bool GroupStart)
    {
        static const QSet<QByteArray> Destinations = {"fonttbl", "colortbl", "stylesheet", "info",     "header",
                                                       "footer",  "headerl",  "headerr",    "footerl", "footerr",
                                                       "pict",    "object",   "field",      "fldinst"};
        // The name counts only at the start of a group. The mark goes into the state, so the
        // closing brace takes it back.
        if (GroupStart && Destinations.contains(W)) {
            FState.Skip = true;
            return;
        }
        // "\*" has already marked this group as skipped; the second mark lets Text collect its
        // content apart from the paragraphs.
        if (W == "generator" && FState.Skip) {
            FState.Generator = true;
            return;
        }
        if (W == "u" && HasParam) {
            // RTF writes the number as signed 16 bits, so -3913 stands for 65536 - 3913 = 61623. A
            // character beyond 16 bits comes as two such words, whose halves join in the string.
            Text(QString(QChar(char16_t(Param & 0xFFFF))));
            FPendingSkip = FState.UnicodeSkip;
            return;
        }
        if (W == "uc")
            FState.UnicodeSkip = HasParam ? Param : 1;
        else if (W == "par")
            EndParagraph(true);
        else if (W == "pard") {
            // Resets the paragraph settings only; bold, colour and the like stay until "\plain".
            FAlignment = QStringLiteral("ql");
            FLeftIndent = FFirstIndent = 0;
        } else if (W == "plain") {
            FState.Bold = FState.Italic = FState.Underline = false;
            FState.Colour = 0;
        } else if (W == "b")
            FState.Bold = !HasParam || Param != 0;
        else if (W == "i")
            FState.Italic = !HasParam || Param != 0;
        else if (W == "ul")
            FState.Underline = !HasParam || Param != 0;
        else if (W == "ulnone")
            FState.Underline = false;
        else if (W == "cf")
            FState.Colour = HasParam ? Param : 0;
        else if (W == "tab")
            Text(QStringLiteral("\t"));
        else if (W == "line")
            Text(QStringLiteral("\n"));
        else if (W == "qc" || W == "qj" || W == "ql" || W == "qr")
            FAlignment = QString::fromLatin1(W);
        else if (W == "li")
            FLeftIndent = Param;
        else if (W == "fi")
            FFirstIndent = Param;
    }

    void Text(const QString &T)
    {
        // Counts calls, not letters: plain characters and "\'hh" come one per call, so each counts
        // as one replacement. It stands before the other tests so that replacements in skipped
        // groups are used up too.
        if (FPendingSkip > 0) {
            --FPendingSkip;
            return;
        }
        // Must come before the test of Skip, which is also set in the generator group.
        if (FState.Generator) {
            FDocument.Generator += T;
            return;
        }
        if (FState.Skip)
            return;
        // The settings are those in force at the paragraph's first text; a later change in the
        // same paragraph no longer touches it.
        if (FCurrent.Runs.isEmpty()) {
            FCurrent.Alignment = FAlignment;
            FCurrent.LeftIndent = FLeftIndent;
            FCurrent.FirstIndent = FFirstIndent;
        }
        if (!FCurrent.Runs.isEmpty()) {
            TRtfRun &last = FCurrent.Runs.last();
            // Characters arrive one by one, so equal settings are joined here; otherwise each
            // letter would be a run of its own.
            if (last.Bold == FState.Bold && last.Italic == FState.Italic && last.Underline == FState.Underline &&
                last.Colour == FState.Colour) {
                last.Text += T;
                return;
            }
        }
        FCurrent.Runs.append({T, FState.Bold, FState.Italic, FState.Underline, FState.Colour});
    }

    // Always is true for a written paragraph mark, which keeps blank paragraphs, and false at the
    // end of the document, where only remaining text counts.
    void EndParagraph(bool Always)
    {
        // Paragraph marks inside a skipped group, such as a header, must not cut the body text.
        if (FState.Skip && Always)
            return;
        if (!Always && FCurrent.Runs.isEmpty())
            return;
        if (FCurrent.Runs.isEmpty()) {
            FCurrent.Alignment = FAlignment;
            FCurrent.LeftIndent = FLeftIndent;
            FCurrent.FirstIndent = FFirstIndent;
        }
        FDocument.Paragraphs.append(FCurrent);
        FCurrent = TRtfParagraph();
    }

    const QByteArray FBytes;
    TRtfDocument FDocument;
    TState FState;
    std::vector<TState> FStack;
    bool FGroupStart = false;
    int FPendingSkip = 0;
    TRtfParagraph FCurrent;
    // Alignment and indents stand outside TState, so a closing brace does not restore them; they
    // hold until changed or reset by "\pard".
    QString FAlignment = QStringLiteral("ql");
    int FLeftIndent = 0;
    int FFirstIndent = 0;
};

} // namespace

QString TRtfParagraph::Text() const
{
    QString s;
    for (const TRtfRun &r : Runs)
        s += r.Text;
    return s;
}

QString TRtfParagraph::MarkedText() const
{
    QString s;
    // Both marks are needed. The colour is an index into the document's colour table, not a colour
    // value.
    for (const TRtfRun &r : Runs)
        if (r.Bold && r.Colour == 1)
            s += r.Text;
    return s;
}

QStringList TRtfDocument::Texts() const
{
    QStringList list;
    for (const TRtfParagraph &p : Paragraphs)
        list.append(p.Text());
    return list;
}

TRtfDocument ReadRtf(const QByteArray &Bytes)
{
    // Each call takes a new reader, as its fields carry the state of one document.
    return TReader(Bytes).Read();
}

QString CollapseBlanks(const QString &Text)
{
    QString out;
    bool blank = false;
    for (const QChar c : Text) {
        if (c == u' ' || c == u'\t' || c.unicode() == 0x00A0) {
            blank = true;
            continue;
        }
        // The blank is written only when another character follows and something stands before it,
        // which trims both ends: "  a \t b " becomes "a b". Line feeds are kept like any other
        // character.
        if (blank && !out.isEmpty())
            out.append(u' ');
        blank = false;
        out.append(c);
    }
    return out;
}

} // namespace tv::test

#pragma once

// A small RTF reader for the tests of generated documents: groups, control words and
// symbols, "\'hh" and raw 8-bit bytes in Windows-1250, "\uN" with "\ucN", "\~", "\tab", "\line", the font,
// colour and style tables and every "{\*...}" group skipped; the text comes out as
// paragraphs of runs that know their bold, italic, underline and colour.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tv::test {

struct TRtfRun
{
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    int Colour = 0;
};

struct TRtfParagraph
{
    QList<TRtfRun> Runs;
    // "ql", "qc", "qj" or "qr", as the paragraph's settings had it.
    QString Alignment = QStringLiteral("ql");
    int LeftIndent = 0;
    int FirstIndent = 0;
    // The runs' text: "\tab" as a tab, "\line" as LF, "\~" as U+00A0.
    QString Text() const;
    // The text of the runs marked as values: bold and in colour 1.
    QString MarkedText() const;
};

struct TRtfDocument
{
    // Every group closed, none closed twice, and nothing after the last "}" but line ends.
    bool Balanced = false;
    QString Error;
    QList<TRtfParagraph> Paragraphs;
    // The generator tag's text, when the header has one.
    QString Generator;
    QStringList Texts() const;
};

TRtfDocument ReadRtf(const QByteArray &Bytes);

// A text with every run of blanks, tabs and non-breaking spaces made one blank, trimmed.
QString CollapseBlanks(const QString &Text);

} // namespace tv::test

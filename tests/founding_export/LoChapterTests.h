#pragma once

// Shared pieces of the chapter tests of the founding-document RTF: a document from a
// fragment of XML, its export, one chapter's entries and the reader's view of them.

#include "FoundingTestFiles.h"
#include "RtfReader.h"

#include "founding/FoundingFiles.h"
#include "founding/Utv4LOXMLSzerzodesMinta.h"
#include "founding_export/ULORtfExport.h"
#include "platform/rtl/CodePage.h"
#include "rtf/Utv4LORTFEscape.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace tv::test::lochapter {

using namespace Qt::Literals::StringLiterals;

inline const QString HeadingOpening = u"\\pard\\widctlpar\\sb160\\sa160\\sl405\\slmult0\\qc\\b "_s;
// The numbered point's opening in full.
inline const QString P = u"\\pard\\widctlpar\\fi-360\\li360\\sl405\\slmult0\\qj "_s;

// A document of Type whose document element holds Inner (tc: and pn: prefixes bound).
inline std::unique_ptr<founding::TFoundingFile> Open(TLOType Type, const QString &Inner)
{
    return OpenFoundingInner(Type, Inner);
}

inline QStringList Export(founding::TFoundingFile &File)
{
    rtf::TLoRtfLines lines;
    founding_export::WriteLoDocumentRtf(File.LétesítőOkirat, lines);
    return lines.Entries();
}

// The entries of the chapter whose heading begins with Title, up to the next heading (the
// last chapter runs to the end of the document).
inline QStringList Chapter(const QStringList &Entries, const QString &Title)
{
    const QString heading = HeadingOpening + rtf::EscapeRtf(Title);
    QStringList out;
    qsizetype i = 0;
    while (i < Entries.size() && !Entries[i].startsWith(heading))
        ++i;
    for (++i; i < Entries.size() && !Entries[i].startsWith(HeadingOpening); ++i)
        out.append(Entries[i]);
    return out;
}

// The chapter of a document of Type built from Inner.
inline QStringList ExportChapter(TLOType Type, const QString &Inner, const QString &Title)
{
    auto file = Open(Type, Inner);
    return file ? Chapter(Export(*file), Title) : QStringList{};
}

// The entries as the reader reads them.
inline QList<TRtfParagraph> Read(const QStringList &Entries)
{
    QStringList doc{u"{\\rtf1{\\colortbl ;\\red0\\green0\\blue96;}"_s};
    doc += Entries;
    doc.append(u"}"_s);
    return ReadRtf(ToWindows1250Lines(doc)).Paragraphs;
}

// The text of the runs that are underlined, bold and colour 1 (the chosen alternatives).
inline QStringList Chosen(const QList<TRtfParagraph> &Paragraphs)
{
    QStringList out;
    for (const TRtfParagraph &p : Paragraphs) {
        QString s;
        for (const TRtfRun &r : p.Runs)
            if (r.Underline && r.Bold && r.Colour == 1)
                s += r.Text;
        if (!s.trimmed().isEmpty())
            out.append(s.trimmed());
    }
    return out;
}

inline QStringList Chosen(const QStringList &Entries)
{
    return Chosen(Read(Entries));
}

inline QStringList Texts(const QList<TRtfParagraph> &Paragraphs)
{
    QStringList out;
    for (const TRtfParagraph &p : Paragraphs)
        out.append(p.Text());
    return out;
}

inline QStringList Texts(const QStringList &Entries)
{
    return Texts(Read(Entries));
}

// The values: bold colour 1 runs that are not underlined.
inline QStringList Values(const QList<TRtfParagraph> &Paragraphs)
{
    QStringList out;
    for (const TRtfParagraph &p : Paragraphs) {
        QString s;
        for (const TRtfRun &r : p.Runs)
            if (r.Bold && r.Colour == 1 && !r.Underline)
                s += r.Text;
        if (!s.isEmpty())
            out.append(s);
    }
    return out;
}

inline QStringList Values(const QStringList &Entries)
{
    return Values(Read(Entries));
}

// The index of the first entry from From on that begins with Prefix, or -1.
inline qsizetype IndexStarting(const QStringList &Entries, const QString &Prefix, qsizetype From = 0)
{
    for (qsizetype i = From; i < Entries.size(); ++i)
        if (Entries[i].startsWith(Prefix))
            return i;
    return -1;
}

// The values (bold, colour 1) of each paragraph that has any.
inline QStringList Marked(const QStringList &Entries)
{
    QStringList out;
    for (const TRtfParagraph &p : Read(Entries))
        if (!p.MarkedText().isEmpty())
            out.append(p.MarkedText());
    return out;
}

inline QString Address(const QString &Place)
{
    return u"<tc:TagoltCím><tc:Hely>"_s + Place + u"</tc:Hely></tc:TagoltCím>"_s;
}

inline QString Person(const QString &Name)
{
    return u"<SzemélyAdatok><TermészetesSzemély><Név>"_s + Name + u"</Név><Lakcím>"_s + Address(u"Szeged"_s) +
           u"</Lakcím></TermészetesSzemély></SzemélyAdatok>"_s;
}

inline QString Firm(const QString &Name)
{
    return u"<SzemélyAdatok><Cégmutató><Elnevezés>"_s + Name + u"</Elnevezés></Cégmutató></SzemélyAdatok>"_s;
}

// Person data with both a natural person's and a firm's name.
inline QString Both(const QString &Name, const QString &FirmName)
{
    return u"<SzemélyAdatok><TermészetesSzemély><Név>"_s + Name + u"</Név></TermészetesSzemély><Cégmutató><Elnevezés>"_s +
           FirmName + u"</Elnevezés></Cégmutató></SzemélyAdatok>"_s;
}

// Items of Element, each holding Inner[i].
inline QString Items(const QString &Element, const QStringList &Inner)
{
    QString s;
    for (const QString &i : Inner)
        s += u'<' + Element + u'>' + i + u"</"_s + Element + u'>';
    return s;
}

} // namespace tv::test::lochapter

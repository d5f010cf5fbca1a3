#pragma once

// The model contract as an editable RTF document: one full template per company form
// (Bt, Kft, single-member Kft, Zrt) that prints every alternative of every clause; the
// contract's values go into its placeholders, its lists become blocks of items, and the
// alternative the contract chose is underlined.
//
// Everything reads the contract's XML document by local names and never changes it: a
// missing element reads as the empty text, a missing list as no entries. Most clauses are
// rows of the constant tables beside each form's filler (a placeholder with its path and
// value form; a stored choice with the alternative it marks), read by FillSzmValues and
// MarkSzmChoices. Placeholders and alternatives are written as the templates hold them,
// accented letters as "\'hh".

#include "core/model/UDocUtils.h"
#include "platform/xml/XMLDoc.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <span>

namespace tv::contract {
class TSzerződésminta;
}

namespace tv::templates {

// The contract as the export reads it: its root element and the countersignature as the
// model shows it (decoded where the contract keeps it as Base64).
struct TSzmContract
{
    IXMLNode Root;
    QString CounterSignature;
    IXMLNode A() const; // ÁltalánosAdatok
    IXMLNode F() const; // CégformátólFüggőAdatok
};
TSzmContract SzmContractOf(contract::TSzerződésminta *Root);

// ---------------------------------------------------------------------------------------
// Value forms

// What stands for a missing value: Ellipses × U+2026 then Dots × "."; with Escaped the
// ellipses are written as the RTF escape "\'85". Fillers go in unconverted.
struct TSzmFiller
{
    std::uint8_t Ellipses = 0;
    std::uint8_t Dots = 0;
    bool Escaped = false;
};
constexpr TSzmFiller Dots(int N) { return {0, std::uint8_t(N), false}; }
constexpr TSzmFiller Ellipses(int N, int ThenDots = 0) { return {std::uint8_t(N), std::uint8_t(ThenDots), false}; }
QString SzmFillerText(TSzmFiller Filler);

// The node's text trimmed, for a text-only element or an attribute; else empty.
QString SzmNodeValue(const IXMLNode &Node);
QString SzmRtfValue(const IXMLNode &Node);
QString SzmRtfValueOr(const IXMLNode &Node, const QString &Filler);
QString SzmRtfValueOrTab(const IXMLNode &Node);
// The one-line address of a structured address element, through TextToRtf.
QString SzmRtfAddressOr(const IXMLNode &Address, const QString &Filler);
QString SzmRtfAddressOrTab(const IXMLNode &Address);

// Down a path of local names; null when a step is missing. Never creates.
IXMLNode SzmNode(const IXMLNode &From, QStringView Path);
// A list's entries: its Alrovat children (a firm's representatives: KépviselőAdatai), in
// document order. None for a missing list.
QList<IXMLNode> SzmEntries(const IXMLNode &List);
// The first entry, null when the list is empty: its values then read as empty.
IXMLNode SzmFirstEntry(const IXMLNode &List);

// ---------------------------------------------------------------------------------------
// Tables

enum class TSzmForm : std::uint8_t {
    ValueOrTab,   // SzmRtfValueOrTab
    ValueOr,      // SzmRtfValueOr with the row's filler
    AddressOrTab, // SzmRtfAddressOrTab
    AddressOr,    // SzmRtfAddressOr with the row's filler
};

struct TSzmFill
{
    const char16_t *Placeholder; // as the template holds it
    const char16_t *Path;        // below the clause's element
    TSzmForm Form;
    TSzmFiller Filler = {};
};

// One alternative of a clause: when the element at Path holds exactly Stored, Alternative
// (as the template holds it) is underlined. Rows of one clause share their path and are
// tried in order; the first equal one wins.
struct TSzmChoice
{
    const char16_t *Path;
    const char16_t *Stored;
    const char16_t *Alternative;
};

// A choice inside one sentence: the whole sentence is replaced by the copy of the stored
// value it holds. Sentence is the text as the template holds it, with its marker where
// the template holds it more than once; Plain is what a marked sentence becomes when no
// value matches (null: the sentence is left as it is).
struct TSzmSentence
{
    const char16_t *Sentence;
    const char16_t *Plain;
    const char16_t *Stored1;
    const char16_t *Copy1;
    const char16_t *Stored2 = nullptr;
    const char16_t *Copy2 = nullptr;
};

void FillSzmValues(QString &Rtf, const IXMLNode &Base, std::span<const TSzmFill> Rows);
void MarkSzmChoices(QString &Rtf, const IXMLNode &Base, std::span<const TSzmChoice> Rows);
// The sentence by Value (SzmNodeValue of the deciding element).
void ApplySzmSentence(QString &Rtf, const TSzmSentence &Row, const QString &Value);

// Every occurrence of Alternative becomes RtfUnderline(Alternative).
void UnderlineSzmChoice(QString &Rtf, const QString &Alternative);

// "Bekapcsolva" in ProgramBeállításai/TEÁORNyomtatásaSzerződésmintára of the settings.
bool IsTeaorPrintingOn();

// ---------------------------------------------------------------------------------------
// Blocks and items

enum class TSzmNumber : std::uint8_t { Stored, Position, Letters };
// "<S>" of an item: the stored sorszám, the 1-based position, or the 0-based position
// as letters.
QString SzmRunningNumber(const IXMLNode &Entry, int Index, TSzmNumber Kind);

// The filled items of Entries, in order; Fill gets each item (a copy of Item), its entry
// and its 0-based position.
template<class TFill>
QString BuildSzmBlock(const QList<IXMLNode> &Entries, const QString &Item, TFill &&Fill)
{
    QString block;
    int index = 0;
    for (const IXMLNode &entry : Entries) {
        QString item = Item;
        Fill(item, entry, index++);
        block += item;
    }
    return block;
}
// Replaces the block's whole template line (Line) by the block: no entries remove it.
void PlaceSzmBlock(QString &Rtf, const QString &Line, const QString &Block);

// The person-or-firm placeholders of an item from its person P and its firm F.
void FillSzmPersonOrFirm(QString &Item, const IXMLNode &P, const IXMLNode &F);
// The block of a members' section (List) in place of its template line: one Template item
// per entry, numbered by Numbering, with the entry's person or firm.
void PlaceSzmMemberBlock(QString &Rtf, const IXMLNode &List, const QString &Template, const char16_t *Line,
                         TSzmNumber Numbering);
// A member's name for signature, plain text: the person's name, else the firm's, else
// empty (the member is then left out).
QString SzmSignatureName(const IXMLNode &Member);
// The signature block: one item per member with a name.
QString SzmSignatureBlock(const QList<IXMLNode> &Members);

// ---------------------------------------------------------------------------------------
// Clauses

void FillSzmCommonClauses(QString &Rtf, const TSzmContract &C);
void FillSzmProcurists(QString &Rtf, const TSzmContract &C);
// "<JogiKépviselőNeve>" and "<JogiKépviselőKASZ>" of every form.
void FillSzmCounterSignature(QString &Rtf, const TSzmContract &C);

void FillBtSzmClauses(QString &Rtf, const TSzmContract &C);
void FillKftSzmClauses(QString &Rtf, const TSzmContract &C);
void FillEKftSzmClauses(QString &Rtf, const TSzmContract &C);
void FillZrtSzmClauses(QString &Rtf, const TSzmContract &C);

QString GenerateBtSzmRtf(const TSzmContract &C);
QString GenerateKftSzmRtf(const TSzmContract &C);
QString GenerateEKftSzmRtf(const TSzmContract &C);
QString GenerateZrtSzmRtf(const TSzmContract &C);

// The full template of a type; empty for the types without one (Kkt, egyéni cég,
// single-member Zrt, undefined).
QString SzmTemplateName(TtvSZMType Type);
// The filled document; empty for a type without a template.
QString GenerateSzmRtf(contract::TSzerződésminta *Root, TtvSZMType Type);
QString GenerateSzmRtf(const TSzmContract &C, TtvSZMType Type);

// The tables, for the template-contract test: every placeholder, alternative and sentence
// the fillers look for, by the template that holds it.
struct TSzmTemplateStrings
{
    QString Template;
    QStringList Placeholders;  // filled one by one
    QStringList Lines;         // block lines, replaced whole
    QStringList Alternatives;  // each held exactly once
    QStringList Sentences;     // one-sentence choices
};
QList<TSzmTemplateStrings> SzmTemplateStrings();

} // namespace tv::templates

#pragma once

// The pick lists of the person and firm pickers and of the client-base dialogs: the
// edit-with-list carries texts only, so each line's element is kept here beside it.
// Lines follow the Hungarian collation without regard to case; a text equal to one
// already listed, without regard to case, is left out, so the first element stays.

#include "platform/xml/XMLDoc.h"

#include <QCollator>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace tv {

// The Hungarian collation without regard to case ("Cukor" before "Csaba"), shared by
// every list of names the user picks from.
const QCollator &HungarianCollator();

class TtvPickLines
{
public:
    void Clear();
    // False when an equal text is already listed.
    bool Add(const QString &Text, const IXMLNode &Element);
    const QStringList &Texts() const { return FTexts; }
    int Count() const { return FTexts.size(); }
    // The element of the line whose text is exactly Text; null when none.
    IXMLNode ElementOf(const QString &Text) const;
    IXMLNode Element(int Index) const { return FElements.value(Index); }

private:
    QStringList FTexts;
    QList<IXMLNode> FElements;
    QSet<QString> FFolded;
};

// Depth-first walks in document order below Root (Root itself is not listed). A listed
// element is not searched further; a failure while reading an element leaves it out.

// "Személymutató" elements whose "Név" is not blank, as FormatNaturalPersonNode.
void AddPersonLines(const IXMLNode &Root, TtvPickLines &Lines);
// "Cégmutató" elements whose "CégAzonosító" has a non-blank "Név" and a "TagoltCím" with
// a non-blank text child, as FormatCompanyNode.
void AddFirmLines(const IXMLNode &Root, TtvPickLines &Lines);
// The persons of a founding document: "TermészetesSzemély", "Cégvezető" and
// "KépviseletreJogosult" with a non-empty "Név": the name, and "; " and the residence
// ("Lakcím"/"TagoltCím") when that formats to a text.
void AddFoundingPersonLines(const IXMLNode &Root, TtvPickLines &Lines);
// The firms of a founding document: "Cégmutató" with a non-empty "Elnevezés" and a
// "Székhely"/"TagoltCím" that formats to a text: "<name>; ny. sz.: <no.>; cjsz.: <no.>;
// <seat>", each number only when present.
void AddFoundingFirmLines(const IXMLNode &Root, TtvPickLines &Lines);

// The kinds of document that may stand beside the request.
bool IsModelContractDocument(const IXMLDocument &Doc);
bool IsFoundingDocument(const IXMLDocument &Doc);

// The model contract or founding document open beside the request, read by the dual
// pickers; empty while none is. The document frame sets and clears them; what is still
// held is released by ReleasePickerSecondDocuments at shut-down.
IXMLDocument PersonPickerSecondDocument();
void SetPersonPickerSecondDocument(const IXMLDocument &Doc);
IXMLDocument FirmPickerSecondDocument();
void SetFirmPickerSecondDocument(const IXMLDocument &Doc);
void ReleasePickerSecondDocuments();

} // namespace tv

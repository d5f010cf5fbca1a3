#pragma once

#include "platform/rtl/Exception.h"
#include "platform/xml/XMLDoc.h"

namespace tv {

// XML tree helpers of the upgrade chains and of the extract conversion. They work on
// the plain DOM; failures of the DOM itself propagate to the caller.

// Raised by a version chain, with an empty message, after it has already told the user
// why the document cannot be opened; an opener that catches it shows nothing further.
class EInvalidDocumentVersion : public Exception
{
public:
    EInvalidDocumentVersion() : Exception(QString()) {}
    using Exception::Exception;
};

// Replaces the element Node by an element named NewName at the same place among its
// siblings; Node's child nodes and attributes move to it in their order.
void RenameNode(const IXMLNode &Node, const QString &NewName);
// Copies every attribute of Source to Target by name and value; with SkipXmlns the
// default-namespace declaration ("xmlns", any case) is left out, prefixed ones are not.
void CopyAttributes(const IXMLNode &Source, const IXMLNode &Target, bool SkipXmlns);
// Deep-copies the child nodes of Source to the end of Target's children. Elements take
// Target's namespace with UseParentNamespace, else their source parent's. Raises
// EXMLDocError "Hibás XML node típus." for a node type it does not copy.
void CopyChildNodes(const IXMLNode &Source, const IXMLNode &Target, bool UseParentNamespace);

// Keeps only the digits of every "Adószám" (at most 11) and "AdóazonosítóJel" (at most
// 10) in Node's subtree.
void NormalizeTaxNumbersInTree(const IXMLNode &Node);
// Cuts the "Ország" of every "TagoltCím" in Node's subtree to two characters.
void NormalizeAddressesInTree(const IXMLNode &Node);
// Removes "AnyjaNeve", "SzületésiHely", "SzületésiIdő" and "SzületésiHelyÉsIdő"
// everywhere in Node's subtree.
void NormalizeBirthDataInTree(const IXMLNode &Node);
// Removes the "Tisztség" of every "TermészetesSzemély" in Node's subtree.
void NormalizePersonsInTree(const IXMLNode &Node);
// When Node's AmountName child holds a non-blank text: ensures the WordsName and
// CurrencyName children, writes an integer amount out in words and sets the currency "HUF".
void CompleteAmountAndCurrency(const IXMLNode &Node, const QString &AmountName,
                               const QString &WordsName, const QString &CurrencyName);
// Deletes the first child of Node named Name, when there is one.
void DeleteNamedChild(const IXMLNode &Node, const QString &Name);
// Index of the first element or attribute of List whose local name is Name
// (case-sensitive), -1 when none.
int IndexOfLocalName(const IXMLNodeList &List, const QString &Name);

} // namespace tv

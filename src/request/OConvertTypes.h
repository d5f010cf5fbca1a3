#pragma once

// Building blocks of the registry-extract conversion: they reshape the extract's XML
// (sections of "Alrovat" entries) into request XML on the plain DOM, with no node
// handlers bound.
//
// Conventions shared by the conversion units:
// - names are compared exactly with the element's node name (both sides unprefixed);
// - to find a child is to take the first child element of that name, appending an
//   empty one when there is none (ChildOf); to have a child only tests (HasChild);
// - new elements are appended unless an index is given, which inserts before the child
//   at that position;
// - texts are carried over unchanged except where a rule rewrites them.

#include "platform/xml/XMLDoc.h"

#include <QString>
#include <QStringList>

namespace tv::request {

// The first child element named Name, appended empty when there is none.
IXMLNode ChildOf(const IXMLNode &Node, const QString &Name);
// The first child element named Name, or null; never creates.
IXMLNode HasChild(const IXMLNode &Node, const QString &Name);
// Renames the first child element named OldName (in place, attributes and children
// kept); returns the renamed element, null when there was none.
IXMLNode RenameFirstChild(const IXMLNode &Node, const QString &OldName, const QString &NewName);

// Deep copy of Source appended under NewParent, named NewName (empty: Source's name).
// A comment is copied as a comment; of several text children the last one wins.
// Returns the copy.
IXMLNode CopyNodeAs(const IXMLNode &Source, const IXMLNode &NewParent, const QString &NewName = QString());
// Removes every node of the list whose name is not among Names; text and comment
// nodes go as well.
void DeleteUnlistedNodes(IXMLNodeList Nodes, const QStringList &Names);
// Keep only "rovat" and "fejléc" on a section.
void FilterSectionAttributes(const IXMLNode &Section);
// Keep only "sorszám", "AktuálisSorszám", "attrib", "VáltozásIdeje", "Törölve",
// "Módosítva" on an entry.
void FilterEntryAttributes(const IXMLNode &Entry);
// Removes the children whose "állapot" exists and is not "Hatályos".
void RemoveNonCurrentEntries(const IXMLNode &Section);
// The standard treatment of one section: current entries only, filtered attributes,
// and in each entry only the data elements named in Keep.
void ConvertSection(const IXMLNode &Section, const QStringList &Keep);
// Removes the children of Container that have no child nodes.
void RemoveEmptySections(const IXMLNode &Container);
// Inserts a deep copy of Node into NewParent at Index (-1 appends) and removes Node
// from its parent. Returns the copy.
IXMLNode MoveNodeInto(const IXMLNode &Node, const IXMLNode &NewParent, int Index);

// Replaces a free-text "ÖsszetettCím" by a "TagoltCím" in its place: a marking comment,
// "Irsz" when a postal code is found, and "Hely" with the rest. Returns the new element.
IXMLNode ConvertCompositeAddress(const IXMLNode &Address);
// 1-based position of the first four-digit postal code (first digit 1-9), 0 when none.
int FindPostalCode(const QString &Text);

// Reshapes one "Személymutató" into the request's form (tax id, residences).
void NormalizePersonIndex(const IXMLNode &Person);
// Cleans one "Tisztség": nested positions go, unknown position texts go.
void NormalizePosition(const IXMLNode &Position);
// Reshapes one "CégAzonosító" (composite address, tax number and its country).
void NormalizeFirmId(const IXMLNode &FirmId);

// Walks under Root: each descendant element of the matching name is handed to the
// operation above and not descended into.
void NormalizePersonIndexes(const IXMLNode &Root);
void NormalizePositions(const IXMLNode &Root);
void NormalizeFirmIds(const IXMLNode &Root);
void ConvertCompositeAddresses(const IXMLNode &Root);

} // namespace tv::request

#pragma once

// Helpers of the model tests: what typing does to a handler, and short forms of trees.

#include "core/model/Utv4Document.h"
#include "core/model/Utv4NodeHandler.h"

#include <QString>
#include <QStringList>

namespace tv::test {

// What typing into the handler's control does: the node's text, then the change report.
void Set(TtvNodeHandler *Handler, const QString &Text);
// The node names of the children (comments "#comment", texts "#text").
QStringList ChildNames(const IXMLNode &Node);
// The local names of the children, comments as "#".
QStringList ChildLocalNames(const IXMLNode &Node);
// A one-line form of a subtree: name[attr=value,…]=text or name(child;child), comments
// as "#comment:text".
QString Tree(const IXMLNode &Node);
// A plain handler for the element and every element below it.
void RegisterAll(TtvDocument *Document, const IXMLNode &Element);

} // namespace tv::test

#pragma once

#include "platform/xml/XMLDoc.h"

#include <QString>
#include <QStringList>

namespace tv::request {

// One-line descriptions of the converted extract entries, shown in the entry-selection
// dialog: the values of the entry's relevant elements behind Hungarian captions, with
// the captions of the relevant groups (persons, firms, addresses, shares) in between.
// Any other element is left out together with everything below it.

// The description of one converted "Alrovat"; "" when nothing in it is relevant.
QString DescribeExtractEntry(const IXMLNode &Entry);
// Appends the lines of Node to Lines: a relevant leaf gives its caption and text, a
// relevant group its caption and then the lines of its children. Level grows by one per
// group and does not change the output.
void DescribeExtractNode(const IXMLNode &Node, int Level, QStringList &Lines);

} // namespace tv::request

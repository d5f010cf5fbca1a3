#pragma once

// The copy of a model contract that is saved: the elements and attributes that matter
// and the comments, all in the root's versioned default namespace, without prefixes.

#include "platform/xml/XMLDoc.h"

#include <QString>

namespace tv {

class TtvDocument;

// The model-contract format: its namespace carries the program version.
QString SZMNamespaceURI();    // "Tarvello_" + three-part program version
QString SZMSchemaLocation();  // the namespace, a space, "Szerzodesminta_<version>.xsd"
QString SZMStylesheetHref();  // empty: no stylesheet instruction

// Fills the empty Target from Source's XML document: a root of the source root's local
// name in Namespace with "xmlns:xsi" and "xsi:schemaLocation" (each when not empty), the
// top-level comments, and below the root the mandatory, changed or kept nodes and the
// comments among them. With a StylesheetHref an xml-stylesheet instruction follows the
// declaration. False when anything raised (Target may then be partly filled).
bool CleanCopyDocument(TtvDocument *Source, IXMLDocument Target, const QString &Namespace,
                       const QString &XsiNamespace, const QString &SchemaLocation, const QString &StylesheetHref);

} // namespace tv

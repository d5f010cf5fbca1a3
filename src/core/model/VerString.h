#pragma once

// The program's version in its several widths, the version that wrote a loaded
// document, the generator stamp of saved documents, and the company-form code of a
// request including the closed or public variant of a company limited by shares.

#include "platform/xml/XMLDoc.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tv {

// The four-part program version ("4.26.2.0"), fixed at build time.
QString ProgramFileVersion();
// Replaces the program version for tests; an empty text goes back to the built-in one.
void SetProgramFileVersionForTests(const QString &version);
QString ProgramVersion3();
QString ProgramVersion2();

// Drops the leading non-digits of s, then moves the digits that follow out of s and
// returns them; "0" when there are none.
QString TakeNumberPart(QString &s);
// The first four / three / two numeric parts of s joined by ".".
QString NormalizeVersion4(const QString &s);
QString NormalizeVersion3(const QString &s);
QString NormalizeVersion2(const QString &s);

// The trimmed texts of the top-level comments, in document order.
QStringList ListTopLevelComments(const IXMLDocument &doc);
// The version in the last top-level generator comment; "0.0.0.0" when there is none.
QString GeneratorCommentVersion(const IXMLDocument &doc);
// The version that wrote doc (four parts): the page list of old requests, otherwise
// the generator comment; empty when it cannot be read.
QString GetDocumentVersion(const IXMLDocument &doc);
// Three parts of GetDocumentVersion; "0.0.0" when that is empty.
QString GetDocumentVersion3(const IXMLDocument &doc);

// Inserts a top-level comment just before the document element or, with
// beforeLeadingComments, before the comments that precede it.
void InsertDocumentComment(IXMLDocument doc, const QString &text, bool beforeLeadingComments);
// Leaves exactly one generator comment, with this program's version.
void StampGeneratorComment(IXMLDocument doc);

// "/Z", "/Ny" or empty, from the content of a request of company form "10".
QString RtModeOfRegRequest(const IXMLNode &companyFormData);
QString RtModeOfChangeRequest(const IXMLNode &companyFormData);
QString RtModeOfPageList(const IXMLNode &request);
QString RtModeOfCompanyName(const IXMLDocument &doc);
// The request's company-form code, "10" with "/Z" or "/Ny" where the content decides.
// Failures of the XML access reach the caller.
QString GetCompanyFormCode(const IXMLDocument &doc);
// As GetCompanyFormCode, asking the user when "10" stays undecided.
QString GetCompanyFormCodeAsking(const IXMLDocument &doc);

// UTC time as "yyyy-MM-ddTHH:mm:ssZ".
QString UtcTimestampISO();
QString UtcTimestampISO(const QDateTime &at);

} // namespace tv

#pragma once

// Requests with every section and sub-entry of their kind filled, through the model: the
// full fixtures under tests/data/request/full are made with it, and a test checks that it
// still makes them byte for byte.

#include "RequestFiles.h"

#include <QList>
#include <QString>

namespace tv::test {

struct TFullRequestKind
{
    TDocumentType Kind = dtNone;
    TFirmTypeID FirmTypeID = 0;
    QString Name; // the fixture's base name: "reservation", "registration-07", "change-07"
};

// The 45 request kinds and company forms the program offers, in a fixed order.
QList<TFullRequestKind> FullRequestKinds();

// A new request of the kind, every section continued once, every value the model holds
// filled with a value its checks accept where one of the tried values passes (names,
// listed postal codes, dates, tax identifiers with their check digits, a Hungarian and a
// foreign address, delivery agents and minors' representatives, two attachments).
std::unique_ptr<TRequestFile> FullRequest(const TFullRequestKind &Kind);

// A change request of a Kft whose section 13 holds eight representatives, the sixth
// living abroad with a delivery agent: a long paper whose frames grow as they bind.
// Its fixture is request/full/change-07-representatives.xml.
std::unique_ptr<TRequestFile> RepresentativesRequest();

// Saves as SaveRequest does, with one fixed history line, so that the same request always
// gives the same bytes. Raises as SaveRequest.
void SaveFullRequest(TRequestFile &File, const QString &FileName);

// The handlers left in warning or error with their hints, one line each, for reports.
QStringList OpenStates(TRequestFile &File);

} // namespace tv::test

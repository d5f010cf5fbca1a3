#pragma once

// Small requests for the side-document dialogs, written as the request model holds them
// in memory (every entry with its Törölve), so that each test shows only the persons and
// addresses it is about.

#include "platform/xml/XMLDoc.h"

#include <QList>
#include <QString>

namespace tv::test {

struct TAddressSpec
{
    QString Country, Zip, City, District, Street, Type, House, Building, Staircase, Level, Door;
    QString Deleted = QStringLiteral("false"); // of the entry, for seats, sites and branches
};

struct TPersonSpec
{
    QString Name;
    QString Mother;
    QString Birth = QStringLiteral("1980-05-12");
    QString Tisztségviselő;
    QString VezetőTisztségviselő;
    TAddressSpec Domestic;
    TAddressSpec Foreign;
    QString Start;
    QString End;
    QString Deleted = QStringLiteral("false");
};

struct TRequestSpec
{
    bool Change = false;
    QString Cégforma = QStringLiteral("09");
    QString Szerződésminta = QStringLiteral("nem");
    QString CompanyName = QStringLiteral("Minta Kereskedelmi Kft.");
    QString ShortName = QStringLiteral("Minta Kft.");
    QString RegistrationNumber = QStringLiteral("0109123456");
    QString DeedDate; // "yyyy-MM-dd"; empty: no entry
    QList<TPersonSpec> Representatives;
    QList<TPersonSpec> Supervisors;
    QList<TAddressSpec> Seats;
    QList<TAddressSpec> Sites;
    QList<TAddressSpec> Branches;
};

// A Budapest address with a street.
TAddressSpec Domestic(const QString &Street = QStringLiteral("Kossuth Lajos"), const QString &House = QStringLiteral("1"));
// A complete representative: name, mother's name, a domestic residence.
TPersonSpec Person(const QString &Name, const QString &Vezető = QStringLiteral("ügyvezető"));

QString RequestXml(const TRequestSpec &Spec);
IXMLDocument RequestDocument(const TRequestSpec &Spec);

} // namespace tv::test

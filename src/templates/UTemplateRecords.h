#pragma once

// The records the request-based side documents are filled from: an address, the
// signatory ("cj" placeholders), the legal representative who prepares the filing ("jk"
// placeholders) and a person entry of the request with its mandate. Plain values,
// copied freely.

#include <QString>

namespace tv::templates {

struct TAddressRecord
{
    QString Country;
    QString ZipNo;
    QString City;
    QString PublicPlaceName;
    QString PublicPlaceType;
    QString HouseNo;
    QString Building;
    QString Staircase;
    QString Level;
    QString Door;
};

// The person who signs the document.
struct TProcurator
{
    QString Name;
    QString MothersName;
    QString IDCardNo;
    QString Nationality;
    QString AddressCardNo;
    TAddressRecord Address;
    QString OfficeName;
};

// The legal representative whose data the documents carry.
struct TLawyer
{
    QString Name;
    QString KASZ;
    TAddressRecord Address;
};

// A person entry of the request with the dates of the mandate ("yyyy.MM.dd" as stored,
// dashes made dots).
struct TOfficeHolder
{
    TProcurator Procurator;
    QString StartDate;
    QString EndDate;
};

} // namespace tv::templates

#pragma once

// Clauses that several company forms share with small differences: additional payment
// (Bt, Kft, Zrt), the interim-dividend sentence (Kft, single-member Kft, Zrt), the
// managing director's and the board member's item, the supervisory board, a member's
// non-cash contributions (Kft, Zrt).

#include "templates/USZMRtfExport.h"

namespace tv::templates {

enum class TSzmCompany : std::uint8_t { Bt, Kft, EKft, Zrt };
inline constexpr TSzmCompany TSzmForm_Bt = TSzmCompany::Bt;

void FillSzmAdditionalPayment(QString &Rtf, const TSzmContract &C, TSzmCompany Company);
void AddSzmAdditionalPaymentStrings(TSzmTemplateStrings &S, TSzmCompany Company);

void FillSzmInterimDividend(QString &Rtf, const TSzmContract &C, TSzmCompany Company);
void AddSzmInterimDividendStrings(TSzmTemplateStrings &S, TSzmCompany Company);

// A managing director (Kft, single-member Kft) or a supervisory-board member: the
// person-or-firm fields, the term's dates and choice, and (for a director) the mandate
// sentence of that form.
void FillSzmOfficerItem(QString &Item, const IXMLNode &Entry, TSzmCompany Company, bool Director);
TSzmTemplateStrings SzmOfficerItemStrings(const QString &Template, TSzmCompany Company, bool Director);

// The supervisory-board choice and its members' block, from that form's sub-template.
void FillSzmSupervisoryBoard(QString &Rtf, const TSzmContract &C, TSzmCompany Company);
void AddSzmSupervisoryBoardStrings(TSzmTemplateStrings &S);

// A member's non-cash contributions inside a contribution item, and the time they are
// provided (Kft and Zrt).
void FillSzmMemberNonCash(QString &Item, const IXMLNode &Entry, TSzmCompany Company);
void AddSzmMemberNonCashStrings(TSzmTemplateStrings &S);

// The payment places of a Kft or single-member Kft contribution.
void FillSzmPaymentPlaces(QString &Item, const IXMLNode &Entry, TSzmCompany Company);
void AddSzmPaymentPlaceStrings(TSzmTemplateStrings &S);

} // namespace tv::templates

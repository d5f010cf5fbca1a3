#pragma once

// A date found inside free text typed in any of the usual Hungarian ways ("2021.06.30.",
// "2021. június 30.", "2021. VI. 30.", "Budapest, 2021. jún. 30-án"): the year, then the
// month as a number, a Roman numeral or a month name (its first three letters), then the day.

#include <QDate>
#include <QString>

namespace tv::templates {

// True and the date when the text holds one; Date is left alone otherwise.
bool DateFromText(const QString &Text, QDate &Date);
// The same on a text already cut from the year's first digit to the last digit.
bool ExtractDateFromText(const QString &DateText, QDate &Date);

} // namespace tv::templates

#pragma once

// The tax-identifier filter of the person and firm stripes: on every change the edit
// keeps only the characters the Unicode database classes as numbers (decimal digits,
// letter numbers, other numbers), the first MaxLength of them, with the cursor after
// the numbers that stood before it.

#include <QString>

namespace tv {
class TtvEdit;
}


namespace tv {

// The natural person's tax identifier and the firm's tax number.
inline constexpr int cPersonTaxIdLength = 10;
inline constexpr int cFirmTaxNumberLength = 11;

QString FilterTaxNumberText(const QString &Text, int MaxLength);
// The edit's own length limit is lifted, as it would cut a pasted text before its
// letters and spaces are dropped; the filter keeps to MaxLength instead. What the user
// types or pastes is filtered; a value shown from the file is not.
void InstallTaxNumberFilter(TtvEdit *Edit, int MaxLength);

} // namespace tv

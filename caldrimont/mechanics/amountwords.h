#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace caldrimont {

// The cost estimate's total in words with the Indian grouping (crore, lakh,
// thousand, hundred): "Rupees Eight Lakh EightySeven Thousand Five Hundred
// Twelve Only.". The tens word and the units word are glued ("EightySeven")
// and a group followed only by zeros leaves a double blank before "Only."; the
// stored break-ups and status texts carry exactly that form, so it is kept.
// The currency word is always "Rupees".
//
// Nothing for an amount that cannot be written: 1000000000 or more, or below 0.
std::optional<QString> AmountInWords(qint32 amount);

}  // namespace caldrimont

#pragma once

// The conversion of three impedances connected in delta into the
// equivalent star and back. The impedances are in any one unit; the results
// come out in the same unit. Element i of the delta and element i of the
// star sit in the same row: delta C-B, A-C, B-A against star N-a, N-b, N-c,
// each delta element opposite the node of its star leg.

#include <QString>
#include <array>

namespace pelltrax {

struct Impedance {
    double r = 0;
    double x = 0;
    bool operator==(const Impedance &) const = default;
};
using Elements = std::array<Impedance, 3>;

// The outcome of a conversion: the converted elements, or the message that
// stopped it.
struct Conversion {
    Elements elements{};
    QString message;
    bool ok() const { return message.isEmpty(); }
};

inline constexpr const char *ZeroSumMessage = "Sum of elements is zero, can't execute.";
inline constexpr const char *StarMessage = "Check elements of the star connection.";
inline constexpr const char *DeltaMessage = "Check elements of the delta connection.";

// The quotients are scaled, so that elements far from 1 (beyond about 1e154
// or below about 1e-160, where a square leaves the range of a double)
// convert wherever the result itself is a double.
//
// Star i = the product of the two delta elements of the other rows over the
// sum of all three. A sum of 0, or one so small against the elements that a
// star element is beyond a double, stops it with the zero-sum message; an
// element beyond a double with the delta message.
Conversion deltaToStar(const Elements &delta);
// Delta i = S(j) + S(k) + S(j)·S(k) / S(i), j and k the other rows. A star
// element of 0 (a division 0 / 0), or a result beyond a double, stops it.
Conversion starToDelta(const Elements &star);

// A component as the boxes show it ("###0.00"), and an element as its
// caption on the network picture: "1.67 + j 2.67", "1.00 + j -2.00".
QString componentText(double value);
QString elementText(const Impedance &z);

// The number a box holds: the longest leading number of its text ("12abc"
// reads 12, "abc" 0).
double boxNumber(const QString &text);

}  // namespace pelltrax

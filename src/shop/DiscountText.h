#pragma once
// The text of an offer's red discount badge. Offer items carry their discount as the bare
// percentage in their "percent_off" setting ("40"); every badge shows it as "40%", and a
// value that is no whole percentage shows no text (the badge stays empty or hidden) instead of
// a stray word or number.
#include <string>
#include <string_view>

class QVOPSItem;

namespace DiscountText {

// The percentage of a "percent_off" value: a whole number from 1 to 100, surrounding blanks
// and one trailing "%" allowed. 0 when the value is empty, and 0 with a logged error when it is
// anything else (a word, a fraction, out of range).
int Percent(std::string_view percentOff);

// "40%" for 40; "" for anything outside 1 … 100.
std::string Of(int percent);

// The badge text of a "percent_off" value ("40" -> "40%"); "" when it is missing or broken.
std::string Of(std::string_view percentOff);

// The badge text of the item's "percent_off" setting; "" without one.
std::string OfItem(const QVOPSItem& item);

}  // namespace DiscountText

// Numbers to text and back. Nothing here depends on the locale, and nothing fails.
#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A number that is not negative, without its fraction.
template <std::floating_point Number>
Number WholePart(Number number) {
  return std::trunc(number);
}

// The decimal digits of a whole number; the empty text for an empty number.
std::wstring NumberToText(std::optional<float> number);

// The lenient reading: leading blanks, a sign, digits, and a fraction after a point or a comma.
// It stops at the first other character, so a text without a number reads as 0. A number too
// large for a double reads as infinity.
double TextToNumber(std::wstring_view text);

}  // namespace engine

/*
 * Reads and writes numbers by hand. Take and TakeDigit eat one character from the front or leave
 * the text as it was, so every part of a number may be missing.
 */
#include "engine/numbers.h"

namespace engine {
namespace {

// Takes the first character off the text if it is one of the wanted ones.
std::optional<wchar_t> Take(std::wstring_view& text, std::wstring_view wanted) {
  if (text.empty() || wanted.find(text.front()) == std::wstring_view::npos) return std::nullopt;
  const wchar_t taken = text.front();
  text.remove_prefix(1);
  return taken;
}

std::optional<int> TakeDigit(std::wstring_view& text) {
  const std::optional<wchar_t> digit = Take(text, L"0123456789");
  if (!digit) return std::nullopt;
  return *digit - L'0';
}

}  // namespace

std::wstring NumberToText(std::optional<float> number) {
  // The cast drops a fraction, so 7.9 gives "7".
  return number ? std::to_wstring(static_cast<int>(*number)) : std::wstring();
}

double TextToNumber(std::wstring_view text) {
  while (Take(text, L" \t")) continue;
  // A plus is consumed too; a missing sign compares unequal to the minus.
  const bool negative = Take(text, L"+-") == L'-';

  double number = 0;
  while (const auto digit = TakeDigit(text)) number = number * 10 + *digit;

  if (Take(text, L".,")) {
    double divisor = 1;
    // For "2,75" this adds 7/10, then 5/100, to 2.
    while (const auto digit = TakeDigit(text)) {
      divisor *= 10;
      number += *digit / divisor;
    }
  }
  return negative ? -number : number;
}

}  // namespace engine

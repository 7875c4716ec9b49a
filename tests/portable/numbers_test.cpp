/*
 * Checks the reading of numbers against a table of texts, and random numbers at both ends of their
 * range and from draw to draw. One generator is drawn from twice, then compared with a fresh one.
 */
#include "engine/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <utility>

#include "engine/random.h"

namespace engine {
namespace {

TEST(Numbers, AnyTextReadsAsANumber) {
  const std::pair<std::wstring, double> cases[] = {
      // clang-format off
      {L"10", 10}, {L" 7 ", 7}, {L"07", 7}, {L"+7", 7}, {L"-7", -7}, {L"7.0", 7}, {L"7,0", 7},
      {L"7,", 7}, {L"7,5", 7.5}, {L"7.25.9", 7.25}, {L"7abc", 7}, {L"1 0", 1}, {L"1e1", 1},
      {L"", 0}, {L"-", 0}, {L"+-7", 0}, {L"x7", 0}, {L"0x7", 0}, {L"inf", 0}, {L"nan", 0},
      {L"семь", 0},
      {L"\u0437", 0},  // its low byte is the digit 7
      {std::wstring(40'000, L'0') + L"7", 7},
      {L"7," + std::wstring(40'000, L'0'), 7},
      {std::wstring(40'000, L'9'), std::numeric_limits<double>::infinity()},
      // clang-format on
  };
  for (const auto& [text, number] : cases) {
    // Some texts run to 40,000 characters, so a failure shows just the first ten.
    EXPECT_EQ(TextToNumber(text), number) << text.substr(0, 10);
  }
}

TEST(Random, SpansZeroToJustBelowOne) {
  EXPECT_EQ(BitsToFraction(0), 0.0F);
  // Rounded to a float's 24 significant bits, 0xFFFFFFFF / 2^32 would become 1, so the largest
  // float below 1 is expected.
  EXPECT_EQ(BitsToFraction(0xFFFFFFFF), std::nextafter(1.0F, 0.0F));
}

TEST(Random, MovesOnAndStartsAfreshEachTime) {
  const auto draw = [](const RandomGenerator& random) {
    return std::array{random(), random(), random()};
  };
  const RandomGenerator random = FreshRandomGenerator();
  const auto first_draws = draw(random);
  EXPECT_NE(draw(random), first_draws);
  EXPECT_NE(draw(FreshRandomGenerator()), first_draws);
}

}  // namespace
}  // namespace engine

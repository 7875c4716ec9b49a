// What an exercise screen remembers: the problem on show and the series under way.
#pragma once

#include <cstdint>
#include <optional>

namespace screens {

struct ExerciseState {
  // A whole number; empty until the first problem is drawn.
  using Number = std::optional<float>;

  Number total;  // 1 to 10: the sum, or the number to subtract from
  Number piece;  // 0 to total - 1: the first addend, or the number to subtract
  Number rest;   // total - piece: the second addend; addition only

  std::optional<std::int16_t> checks;  // made in this series; empty counts as 0
  std::uint8_t correct = 0;            // the right answers among them
};

}  // namespace screens

// What a pupil finds on the screens. It is written out here, apart from the program's own
// constants, so that a slip in those cannot pass.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/properties.h"

namespace tests {

using engine::Pixel;

// Where to click. One spot serves every screen that has the thing.
inline constexpr Pixel kAdditionSpot{400, 150};
inline constexpr Pixel kSubtractionSpot{500, 340};
inline constexpr Pixel kMenuSpot{500, 510};
inline constexpr Pixel kExitSpot{680, 510};
inline constexpr Pixel kNextSpot{520, 322};
inline constexpr Pixel kCheckSpot{380, 322};
inline constexpr Pixel kAnswerSpot{580, 155};
inline constexpr Pixel kMessageSpot{500, 255};

enum class Ink : std::uint32_t { kBlack = 0x000000, kRed = 0x0000FF, kBlue = 0xFF0000 };

struct Message {
  std::wstring text;
  Ink ink;

  bool operator==(const Message&) const = default;
};

inline const Message kPrompt{L"Вычисли и введи ответ", Ink::kBlack};
inline const Message kRight{L"Молодец! Ответ верный", Ink::kRed};
inline const Message kWrong{L"Неверно! Попробуй еще раз", Ink::kBlue};
inline const Message kExcellent{L"Отлично! Вы решили правильно примеров  10", Ink::kRed};

inline Message Good(int right) {
  return {L"Хорошо, дружок! Вы решили правильно примеров  " + std::to_wstring(right), Ink::kBlue};
}

inline Message BadAtAddition(int right) {
  return {L"Плохо дружок! Вы решили правильно примеров  " + std::to_wstring(right), Ink::kBlack};
}

inline Message BadAtSubtraction(int right) {
  return {L"Плохо, дружок! Вы решили правильно примеров  " + std::to_wstring(right), Ink::kBlack};
}

// Cyrillic takes two bytes in UTF-8; GoogleTest by itself would print numbers.
inline std::ostream& operator<<(std::ostream& out, const Message& message) {
  for (const wchar_t letter : message.text) {
    if (letter >= 0x80) out << static_cast<char>(0xC0 | letter >> 6);
    out << static_cast<char>(letter < 0x80 ? letter : 0x80 | (letter & 0x3F));
  }
  return out << " in colour " << static_cast<std::uint32_t>(message.ink);
}

}  // namespace tests

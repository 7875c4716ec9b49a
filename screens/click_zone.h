// A click zone is an invisible label over a button that is drawn in the background picture.
// Nothing marks it but the hand cursor.
#pragma once

#include "engine/controls.h"
#include "engine/properties.h"

namespace screens {

using namespace engine::literals;

constexpr engine::Label::Properties ClickZone(const engine::Place& place) {
  return {.place = place, .cursor = engine::Cursor{L"HAND"}};
}

// "Выход" is drawn at the same place in all three pictures.
inline constexpr auto kExitZone = ClickZone({9120_tw, 7200_tw, 2175_tw, 975_tw});

}  // namespace screens

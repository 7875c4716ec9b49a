/*
 * Turns presses and releases into clicks: both must fall on the same label.
 */
#include "engine/form.h"

#include <utility>

namespace engine {

const Label* Form::LabelAt(Pixel pixel) const {
  // Where labels overlap, the one constructed first wins.
  for (const Label* label : labels_) {
    if (label->bounds().Contains(pixel)) return label;
  }
  return nullptr;
}

void Form::MouseDown(Pixel pixel) { pressed_ = LabelAt(pixel); }

void Form::MouseUp(Pixel pixel) {
  const Label* pressed = std::exchange(pressed_, nullptr);
  if (pressed != nullptr && pressed == LabelAt(pixel)) pressed->Click.Raise();
}

}  // namespace engine

/*
 * Controls register with their form on construction and pass their operations on to its window.
 * Labels join labels_ and are painted by the form. Focusable controls join focus_order_, which
 * Runtime::Load walks, calling AddTo to give each its native window.
 */
#include "engine/controls.h"

#include <utility>

#include "engine/form.h"
#include "engine/window_system.h"

namespace engine {

// Null until Runtime::Load has opened the window and again after Unload.
Window& Control::window() const { return *form_.window_; }

Label::Label(Form& form, const Properties& properties)
    : Control(form, properties.place), properties_(properties) {
  form.labels_.push_back(this);
}

void Label::SetCaption(std::wstring caption) {
  // Stored before the repaint, since painting reads caption().
  caption_ = std::move(caption);
  window().Repaint(*this);
}

FocusableControl::FocusableControl(Form& form, const Place& place, int tab_index)
    : Control(form, place) {
  // Equal indexes keep their order of construction. AddTo must wait, as the derived control is not
  // built yet.
  form.focus_order_.emplace(tab_index, this);
}

TextBox::TextBox(Form& form, const Properties& properties)
    : FocusableControl(form, properties.place, properties.tab_index), properties_(properties) {}

std::wstring TextBox::Text() const { return window().Text(*this); }

void TextBox::SetText(const std::wstring& text) { window().SetText(*this, text); }

void TextBox::SetTextColour(Colour colour) {
  text_colour_ = colour;
  window().Repaint(*this);
}

void TextBox::SetFocus() { window().SetFocus(*this); }

void TextBox::AddTo(Window& window) const { window.Add(*this); }

CommandButton::CommandButton(Form& form, const Properties& properties)
    : FocusableControl(form, properties.place, properties.tab_index), properties_(properties) {}

void CommandButton::AddTo(Window& window) const { window.Add(*this); }

}  // namespace engine

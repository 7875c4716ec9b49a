// A window system in memory, in which a script takes the place of the user.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/form.h"
#include "engine/window_system.h"

namespace tests {

// none
class MemoryWindow;

struct MemoryDesktop : engine::WindowSystem {
  std::unique_ptr<engine::Window> Open(engine::Form& form) override;
  // One call runs the whole script once. The script must be set first, since calling an empty
  // std::function throws std::bad_function_call.
  void DeliverEvents() override { script(); }
  void Quit() override { quit = true; }

  MemoryWindow& front() const { return *visible.at(0); }

  std::function<void()> script;
  // Not owned: a window leaves this list in Hide, which its destructor also calls, so no pointer
  // here outlives its window.
  std::vector<MemoryWindow*> visible;  // front first
  int open_windows = 0;
  bool quit = false;
};

class MemoryWindow final : public engine::Window {
 public:
  MemoryWindow(MemoryDesktop& desktop, engine::Form& form) : desktop_(desktop), form_(form) {
    ++desktop_.open_windows;
  }

  ~MemoryWindow() override {
    Hide();
    --desktop_.open_windows;
  }

  void Add(const engine::TextBox& box) override { texts_[&box] = L""; }
  void Add(const engine::CommandButton& button) override { buttons_.push_back(&button); }

  void Show() override {
    // Taking the window out first keeps it in the list at most once, so showing a window that is
    // already visible brings it to the front.
    Hide();
    desktop_.visible.insert(desktop_.visible.begin(), this);
  }

  void Hide() override { std::erase(desktop_.visible, this); }
  void Repaint(const engine::Control&) override {}
  std::wstring Text(const engine::TextBox& box) const override { return texts_.at(&box); }
  void SetText(const engine::TextBox& box, const std::wstring& text) override {
    // Unlike Add, at() makes no entry: a box that was never added throws std::out_of_range.
    texts_.at(&box) = text;
  }
  void SetFocus(const engine::TextBox& box) override { focus_ = &box; }

  engine::Form& form() const { return form_; }
  const engine::Control* focus() const { return focus_; }

  const engine::TextBox& TextBoxAt(engine::Pixel pixel) const {
    for (const auto& [box, text] : texts_) {
      if (box->bounds().Contains(pixel)) return *box;
    }
    throw std::logic_error("no text box there");
  }

  // May destroy this window.
  void Click(engine::Pixel pixel) {
    for (const engine::CommandButton* button : buttons_) {
      if (!button->bounds().Contains(pixel)) continue;
      focus_ = button;
      // The handler may destroy this window, so focus_ is set beforehand and nothing touches a
      // member afterwards.
      button->Click.Raise();
      return;
    }
    // Reached only if no button contains the pixel. The form then gets the press and the release
    // at the same place.
    form_.MouseDown(pixel);
    form_.MouseUp(pixel);
  }

 private:
  MemoryDesktop& desktop_;
  engine::Form& form_;
  std::map<const engine::TextBox*, std::wstring> texts_;
  std::vector<const engine::CommandButton*> buttons_;
  const engine::Control* focus_ = nullptr;
};

inline std::unique_ptr<engine::Window> MemoryDesktop::Open(engine::Form& form) {
  return std::make_unique<MemoryWindow>(*this, form);
}

}  // namespace tests

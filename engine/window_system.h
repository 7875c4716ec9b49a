// All that the engine asks of a window system. engine/win32 implements it for the program;
// the portable tests stand an in-memory one behind it.
#pragma once

#include <memory>
#include <string>

namespace engine {

class CommandButton;
class Control;
class Form;
class TextBox;

// The window of one loaded form. It paints the form's picture and labels, and reports the left
// mouse button to the form. Destroying it closes it, which is safe inside one of its own events.
class Window {
 public:
  virtual ~Window() = default;

  // Controls are added in the order of focus, and the first of them starts with the focus.
  virtual void Add(const TextBox& box) = 0;
  virtual void Add(const CommandButton& button) = 0;

  // Makes the window visible, foremost and active, also when it is visible already.
  virtual void Show() = 0;

  // May wait for the end of the running handler.
  virtual void Hide() = 0;

  virtual void Repaint(const Control& control) = 0;

  // The user edits a text box's text, so the window keeps it.
  virtual std::wstring Text(const TextBox& box) const = 0;
  virtual void SetText(const TextBox& box, const std::wstring& text) = 0;
  virtual void SetFocus(const TextBox& box) = 0;
};

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // The new window is hidden.
  virtual std::unique_ptr<Window> Open(Form& form) = 0;

  // Delivers events, one at a time, until Quit or the window system's own close command.
  virtual void DeliverEvents() = 0;
  virtual void Quit() = 0;
};

}  // namespace engine

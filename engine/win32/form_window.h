// The window of one form: it paints the picture and the labels, and holds the other controls.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/form.h"
#include "engine/win32/control_windows.h"
#include "engine/win32/native_window.h"
#include "engine/win32/pictures.h"
#include "engine/window_system.h"

namespace engine::win32 {

// Inherits PopupWindow privately, so callers see only the Window interface. The bases are
// destroyed after the members, and by then messages no longer reach the Handle override here.
class FormWindow final : public Window, private PopupWindow {
 public:
  FormWindow(MessageLoop& loop, HWND owner, Form& form, Pictures& pictures);
  ~FormWindow() override;

  void Add(const TextBox& box) override;
  void Add(const CommandButton& button) override;
  void Show() override;
  void Hide() override;
  void Repaint(const Control& control) override;
  std::wstring Text(const TextBox& box) const override;
  void SetText(const TextBox& box, const std::wstring& text) override;
  void SetFocus(const TextBox& box) override;

 private:
  LRESULT Handle(const Message& message) override;
  void Paint();
  void KeepCentred(WINDOWPOS& position) const;
  bool ShowLabelCursor() const;
  void MouseDown(Pixel pixel);
  void MouseUp(Pixel pixel);
  void RestoreFocus() const;

  // at throws std::out_of_range for a control with no entry in controls_, so an entry must exist
  // before its handle is asked for.
  HWND HandleOf(const Control& control) const { return controls_.at(&control)->handle(); }

  Form& form_;
  Pictures& pictures_;
  std::vector<Picture> faces_;
  // Owns the child windows. The key is the control's address, so a control must not move while it
  // has an entry.
  std::map<const Control*, std::unique_ptr<ControlWindow>> controls_;
  HWND last_focus_ = nullptr;
  bool shown_ = false;
};

}  // namespace engine::win32

// Text boxes and buttons: Windows' own edit and button controls, dressed and corrected.
#pragma once

#include <windows.h>

#include "engine/controls.h"
#include "engine/win32/handles.h"
#include "engine/win32/native_window.h"
#include "engine/win32/pictures.h"

namespace engine::win32 {

// What both kinds share: a font and a part in the order of focus.
class ControlWindow : public NativeWindow {
 public:
  // Sent to the parent when the control receives the focus; lparam is the control's handle.
  static constexpr UINT kGotFocus = WM_APP;

 protected:
  ControlWindow(MessageLoop& loop, const Recipe& recipe, const Font& font);

  // Windows tells the parent when a control wants painting or was clicked. The parent hands
  // those messages back, so that all that concerns a control arrives here.
  LRESULT Handle(const Message& message) override;

  HFONT font() const { return font_.get(); }

 private:
  void PassFocusOn();

  OwnedFont font_;
};

class TextBoxWindow final : public ControlWindow {
 public:
  TextBoxWindow(MessageLoop& loop, HWND parent, const TextBox& box);

 private:
  LRESULT Handle(const Message& message) override;
  RECT LineWithin(const RECT& whole) const;
  void PaintMargin() const;
  HBRUSH ChooseColours(HDC dc) const;

  const TextBox& box_;
  OwnedBrush background_;
};

class ButtonWindow final : public ControlWindow {
 public:
  ButtonWindow(MessageLoop& loop, HWND parent, const CommandButton& button, Pictures& pictures);

 private:
  LRESULT Handle(const Message& message) override;
  void Paint(const DRAWITEMSTRUCT& item) const;

  const CommandButton& button_;
  Pictures& pictures_;
};

}  // namespace engine::win32

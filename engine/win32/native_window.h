// Ties a window to the object that owns it: the window's messages arrive at Handle.
#pragma once

#include <windows.h>

#include "engine/properties.h"
#include "engine/win32/message_loop.h"

namespace engine::win32 {

struct Message {
  UINT id;
  WPARAM wparam;
  LPARAM lparam;

  // Many messages carry a handle or an address in one of their two numbers.
  template <typename Pointer>
  static Pointer As(auto number) {
    return reinterpret_cast<Pointer>(number);  // NOLINT(performance-no-int-to-ptr)
  }
};

class NativeWindow {
 public:
  struct Recipe {
    const wchar_t* window_class;
    const wchar_t* text;
    DWORD style;
    PixelRect bounds;
    HWND parent;  // for a pop-up window, its owner
  };

  NativeWindow(const NativeWindow&) = delete;
  NativeWindow& operator=(const NativeWindow&) = delete;
  virtual ~NativeWindow() { Close(); }

  HWND handle() const { return handle_; }

 protected:
  NativeWindow(MessageLoop& loop, const Recipe& recipe);

  // Does what the window's class would. A handler of the program may destroy this object, so
  // an override touches no member after it has raised an event.
  virtual LRESULT Handle(const Message& message);

  MessageLoop& loop() const { return loop_; }

  // Destroys the window and its children now, ahead of the object.
  void Close();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam);

  MessageLoop& loop_;
  HWND handle_;  // null once the window is gone, which may be together with its parent
  WNDPROC class_procedure_;
};

// A borderless top-level window. The close command (Alt+F4) on any of them ends the program:
// with no taskbar entry, whatever it left hidden would be out of reach.
class PopupWindow : public NativeWindow {
 public:
  explicit PopupWindow(MessageLoop& loop, const wchar_t* caption = L"",
                       const PixelRect& bounds = {}, HWND owner = nullptr);

 protected:
  LRESULT Handle(const Message& message) override;
};

}  // namespace engine::win32

/*
 * Creates native windows and routes their messages to the C++ objects that own them. The
 * constructor stores the object in the window's user data and puts Procedure in place of the
 * class's own procedure; Procedure then finds the object and calls its virtual Handle. What an
 * override does not handle goes back to the class procedure. An exception is left with the message
 * loop, which ends and throws it again from Run.
 */
#include "engine/win32/native_window.h"

#include "engine/win32/handles.h"

namespace engine::win32 {
namespace {

HWND Create(const NativeWindow::Recipe& recipe) {
  const auto [left, top, width, height] = recipe.bounds;
  return Require(
      CreateWindowExW(0, recipe.window_class, recipe.text, recipe.style, left, top, width, height,
                      recipe.parent, nullptr, GetModuleHandleW(nullptr), nullptr),
      kNoWindow);
}

// Registering the class again is refused and does no harm; a real failure shows in Create.
// It has no CS_DBLCLKS, so the second of two quick clicks is a click like the first.
const wchar_t* RegisterPopupClass() {
  WNDCLASSW popup{};
  popup.lpfnWndProc = DefWindowProcW;
  popup.hInstance = GetModuleHandleW(nullptr);
  popup.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  popup.lpszClassName = L"Form";
  RegisterClassW(&popup);
  return popup.lpszClassName;
}

}  // namespace

// handle_ is declared before class_procedure_, whose initialiser reads it. Messages sent during
// creation still go to the class procedure.
NativeWindow::NativeWindow(MessageLoop& loop, const Recipe& recipe)
    : loop_(loop),
      handle_(Create(recipe)),
      class_procedure_(Message::As<WNDPROC>(GetWindowLongPtrW(handle_, GWLP_WNDPROC))) {
  // This must come before the procedure is swapped, because Procedure dereferences the user data
  // on its first message.
  SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

// DestroyWindow sends WM_NCDESTROY, on which Procedure clears handle_, so a second Close does
// nothing.
void NativeWindow::Close() {
  if (handle_ != nullptr) DestroyWindow(handle_);
}

LRESULT NativeWindow::Handle(const Message& message) {
  // GetWindowLongPtrW may return a special value instead of a plain address, and only
  // CallWindowProcW can call that.
  return CallWindowProcW(class_procedure_, handle_, message.id, message.wparam, message.lparam);
}

LRESULT CALLBACK NativeWindow::Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam) {
  auto* self = Message::As<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Taken before Handle runs, since a handler may destroy self and the catch block still needs the
  // loop.
  MessageLoop& loop = self->loop_;
  try {
    const LRESULT result = self->Handle({id, wparam, lparam});
    if (id == WM_NCDESTROY) self->handle_ = nullptr;
    return result;
  } catch (...) {
    loop.Abort(std::current_exception());
    return 0;
  }
}

PopupWindow::PopupWindow(MessageLoop& loop, const wchar_t* caption, const PixelRect& bounds,
                         HWND owner)
    : NativeWindow(loop, {.window_class = RegisterPopupClass(),
                          .text = caption,
                          .style = WS_POPUP | WS_CLIPCHILDREN,
                          .bounds = bounds,
                          .parent = owner}) {}

LRESULT PopupWindow::Handle(const Message& message) {
  if (message.id != WM_CLOSE) return NativeWindow::Handle(message);
  // The message is not passed on, because the default procedure would destroy the window at once.
  MessageLoop::Quit();
  return 0;
}

}  // namespace engine::win32

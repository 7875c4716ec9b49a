// The program's one loop. An exception must not unwind through Windows' own code, so window
// procedures leave theirs here, and the loop throws it again from the outside.
#pragma once

#include <windows.h>

#include <exception>
#include <utility>

#include "engine/win32/double_click_guard.h"

namespace engine::win32 {

class MessageLoop {
 public:
  void Run() const {
    DoubleClickGuard guard;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      if (guard.Stops(message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    if (failure_) std::rethrow_exception(failure_);
  }

  static void Quit() { PostQuitMessage(0); }

  void Abort(std::exception_ptr failure) {
    failure_ = std::move(failure);
    Quit();
  }

 private:
  std::exception_ptr failure_;
};

}  // namespace engine::win32

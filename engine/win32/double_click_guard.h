// Small children double-click everything. When the first click brings another form to the front,
// the second would fall on whatever that form has in the same place.
#pragma once

#include <windows.h>

#include <cstdlib>
#include <utility>

namespace engine::win32 {

class DoubleClickGuard {
 public:
  // To be shown every message in turn. It stops a press that completes a double click begun on
  // another form; the release that follows does nothing without its press.
  bool Stops(const MSG& message) {
    if (message.message != WM_LBUTTONDOWN && message.message != WM_LBUTTONDBLCLK) return false;
    const Press press{GetAncestor(message.hwnd, GA_ROOT), message.time, message.pt};
    const Press before = std::exchange(last_, press);
    return before.form != nullptr && before.form != press.form && IsDoubleClick(before, press);
  }

 private:
  struct Press {
    HWND form;
    DWORD time;
    POINT place;
  };

  // Windows itself pairs only presses on one and the same window.
  static bool IsDoubleClick(const Press& first, const Press& second) {
    return second.time - first.time <= GetDoubleClickTime() &&
           std::abs(second.place.x - first.place.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(second.place.y - first.place.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  }

  Press last_{};
};

}  // namespace engine::win32

// Works a real program from the outside: mouse and keys in, pixels and window texts out.
// Places are counted from the top-left corner of a window.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/properties.h"
#include "engine/win32/handles.h"

namespace tests {

using engine::Pixel;
using engine::PixelRect;
using OwnedHandle = engine::win32::Owned<HANDLE, CloseHandle>;

// Polls the condition. False if it has not come true after a generous while.
bool Eventually(const std::function<bool()>& condition);

// As Eventually, but throws: for steps without which a scenario cannot go on.
void Await(const std::string& what, const std::function<bool()>& condition);

// A running program, which does not outlive this object.
class Program {
 public:
  explicit Program(const std::filesystem::path& file);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // Its top-level windows, front first.
  std::vector<HWND> Windows() const;
  std::vector<HWND> VisibleWindows() const;
  HWND Focus() const;

  // Waits for the end.
  DWORD ExitCode() const;

  HANDLE process() const { return process_.get(); }
  HANDLE thread() const { return thread_.get(); }

 private:
  OwnedHandle process_;
  OwnedHandle thread_;
};

PixelRect BoundsOnScreen(HWND window);
std::wstring TextOf(HWND window);

// Pixels as 0xBBGGRR, row by row: from any device context, and as the screen really shows them.
using Image = std::vector<COLORREF>;
Image Render(SIZE size, const std::function<void(HDC)>& draw);
Image Capture(HWND window, const PixelRect& area);

void MoveMouse(HWND window, Pixel pixel);
// Given a time, as from GetTickCount, the click claims to be made then, however busy the machine.
void ClickMouse(HWND window, Pixel pixel, DWORD time = 0);
HCURSOR CurrentCursor();

// Holds the keys down in this order, then lets them go.
void PressKeys(const std::vector<WORD>& keys);
void TypeText(std::wstring_view text);

}  // namespace tests

/*
 * Starts a program, feeds it mouse and keyboard input through the system's own queue, and reads
 * back its windows, texts and pixels. Input goes out through Send and is not waited for, so a
 * caller has to poll for its effect with Eventually or Await. Places within a window are turned
 * into screen places by OnScreen at the moment of use. Program owns the process and ends it on
 * destruction.
 */
#include "tests/windows/driver.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tests {
namespace {

constexpr std::chrono::seconds kPatience{20};

void Send(std::vector<INPUT> inputs) {
  // SendInput returns how many events it inserted, so a batch that was taken only in part counts
  // as refused too.
  if (SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) != inputs.size()) {
    throw std::runtime_error("the input was refused");
  }
}

// The press and the release each say where they happen, in 65536ths of the screen. Otherwise a
// late report of where the mouse used to be can move it away between the move and the click.
INPUT Mouse(Pixel on_screen, DWORD flags, DWORD time) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  // The added half aims at the middle of the pixel, so that rounding down cannot slip to its
  // neighbour. At x = 100 on a screen 1920 wide this gives 3430, which scales back to 100.5;
  // without the half it would be 3413, which scales back to 99.99.
  input.mi.dx = (on_screen.x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
  input.mi.dy = (on_screen.y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags;
  input.mi.time = time;
  return input;
}

Pixel OnScreen(HWND window, Pixel pixel) {
  const PixelRect origin = BoundsOnScreen(window);
  return {origin.left + pixel.x, origin.top + pixel.y};
}

// An ordinary key goes in as a virtual key with no letter. With KEYEVENTF_UNICODE the key is 0 and
// the letter travels in the scan code field.
INPUT Key(WORD key, wchar_t letter, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = letter;
  input.ki.dwFlags = flags;
  return input;
}

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  // The condition is tried before the clock is looked at, so it is tested at least once, and one
  // that already holds costs no sleep.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    Sleep(1);
  }
  return true;
}

void Await(const std::string& what, const std::function<bool()>& condition) {
  if (!Eventually(condition)) throw std::runtime_error("waited in vain for " + what);
}

Program::Program(const std::filesystem::path& file) {
  STARTUPINFOW start{};
  start.cb = sizeof start;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(std::filesystem::absolute(file).c_str(), nullptr, nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &start, &started)) {
    throw std::runtime_error("cannot start " + file.string());
  }
  // CreateProcessW hands over two handles that must both be closed. The thread's is kept because
  // windows and focus are looked up by thread.
  process_.reset(started.hProcess);
  thread_.reset(started.hThread);
}

Program::~Program() {
  // Has no effect on a program that has already ended. Termination is only requested here, so the
  // wait makes sure that the process is gone, and its file free, before the destructor returns.
  TerminateProcess(process(), EXIT_FAILURE);
  WaitForSingleObject(process(), INFINITE);
}

std::vector<HWND> Program::Windows() const {
  std::vector<HWND> windows;
  const auto collect = [](HWND window, LPARAM list) -> BOOL {
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
  };
  // Finds the top-level windows of the program's first thread only. The list travels to the
  // callback as a plain number.
  EnumThreadWindows(GetThreadId(thread()), collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::vector<HWND> Program::VisibleWindows() const {
  std::vector<HWND> windows = Windows();
  std::erase_if(windows, [](HWND window) { return !IsWindowVisible(window); });
  return windows;
}

HWND Program::Focus() const {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetThreadId(thread()), &info);
  return info.hwndFocus;
}

DWORD Program::ExitCode() const {
  // Each look has a timeout of zero, so the limit is the one in Await, and a program that never
  // ends becomes an exception.
  Await("the program to end", [&] { return WaitForSingleObject(process(), 0) == WAIT_OBJECT_0; });
  DWORD code = STILL_ACTIVE;
  GetExitCodeProcess(process(), &code);
  return code;
}

PixelRect BoundsOnScreen(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring TextOf(HWND window) {
  // One more than the length, for the closing null that WM_GETTEXT writes. Its result leaves the
  // null out, so the resize below cuts it off.
  const auto room = static_cast<WPARAM>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1;
  std::wstring text(room, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, room, reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

Image Render(SIZE size, const std::function<void(HDC)>& draw) {
  BITMAPINFO format{};
  // The negative height puts the top row first, and at 32 bits to the pixel rows have no padding,
  // so the pixels can be read in one run.
  format.bmiHeader = {sizeof format.bmiHeader, size.cx, -size.cy, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const engine::win32::Surface surface(engine::win32::OwnedBitmap(
      CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0)));
  draw(surface.dc());
  // GDI may hold drawing calls back in a batch. They have to be carried out before the bits are
  // read directly.
  GdiFlush();

  Image image(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
  const auto* quad = static_cast<const RGBQUAD*>(bits);
  for (COLORREF& pixel : image) {
    pixel = RGB(quad->rgbRed, quad->rgbGreen, quad->rgbBlue);
    ++quad;
  }
  return image;
}

Image Capture(HWND window, const PixelRect& area) {
  const Pixel corner = OnScreen(window, {area.left, area.top});
  return Render({area.width, area.height}, [&](HDC dc) {
    // Copies from the screen and not from the window, so whatever covers the window is captured
    // with it.
    HDC screen = GetDC(nullptr);
    BitBlt(dc, 0, 0, area.width, area.height, screen, corner.x, corner.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
}

void MoveMouse(HWND window, Pixel pixel) {
  const auto [x, y] = OnScreen(window, pixel);
  SetCursorPos(x, y);
}

void ClickMouse(HWND window, Pixel pixel, DWORD time) {
  MoveMouse(window, pixel);
  const Pixel spot = OnScreen(window, pixel);
  // Both events carry the same time; for 0 the system puts in its own.
  Send({Mouse(spot, MOUSEEVENTF_LEFTDOWN, time), Mouse(spot, MOUSEEVENTF_LEFTUP, time)});
}

HCURSOR CurrentCursor() {
  CURSORINFO info{};
  info.cbSize = sizeof info;
  GetCursorInfo(&info);
  return info.hCursor;
}

void PressKeys(const std::vector<WORD>& keys) {
  for (const WORD key : keys) Send({Key(key, 0, 0)});
  // Released in reverse, so for Shift and Tab the Shift is still down when Tab goes up. A key
  // listed several times goes down repeatedly without a release between, as when it is held.
  std::for_each(keys.rbegin(), keys.rend(), [](WORD key) { Send({Key(key, 0, KEYEVENTF_KEYUP)}); });
}

void TypeText(std::wstring_view text) {
  for (const wchar_t letter : text) {
    Send({Key(0, letter, KEYEVENTF_UNICODE), Key(0, letter, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)});
  }
}

}  // namespace tests

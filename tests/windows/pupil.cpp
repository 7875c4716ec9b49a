#include "tests/windows/pupil.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace tests {
namespace {

struct Looks {
  const wchar_t* caption;
  Pixel way_in;
};

constexpr Looks kLooks[] = {{L"Зорбинка для первоклассников", kMenuSpot},
                            {L"Сложение", kAdditionSpot},
                            {L"Вычитание", kSubtractionSpot}};

const Looks& LooksOf(Screen screen) { return kLooks[static_cast<int>(screen)]; }

// No background has so little green as the three inks.
bool IsInk(COLORREF pixel) { return GetGValue(pixel) < 80; }

// The ink in which most of the image's text is written.
std::optional<Ink> InkOf(const Image& image) {
  const auto count = [&](Ink ink) {
    return std::ranges::count_if(image, [ink](COLORREF pixel) {
      const COLORREF pure =
          RGB(GetRValue(pixel) > 160 ? 255 : 0, 0, GetBValue(pixel) > 160 ? 255 : 0);
      return IsInk(pixel) && Ink{pure} == ink;
    });
  };
  const Ink most = std::max({Ink::kBlack, Ink::kRed, Ink::kBlue},
                            [&](Ink one, Ink other) { return count(one) < count(other); });
  return count(most) > 0 ? std::optional(most) : std::nullopt;
}

// The number as a label of this size should show it.
Image Specimen(int number, SIZE size) {
  const engine::win32::OwnedFont font(
      CreateFontW(-64, 0, 0, 0, FW_BOLD, 0, 0, 0, RUSSIAN_CHARSET, 0, 0, 0, 0, L"Arial"));
  return Render(size, [&](HDC dc) {
    RECT area{0, 0, size.cx, size.cy};
    PatBlt(dc, 0, 0, size.cx, size.cy, WHITENESS);
    SelectObject(dc, font.get());
    DrawTextW(dc, std::to_wstring(number).c_str(), -1, &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  });
}

// Edges are smoothed against different backgrounds, so only plain disagreement counts.
bool LookAlike(COLORREF one, COLORREF other) {
  return std::abs(GetGValue(one) - GetGValue(other)) < 128;
}

}  // namespace

std::filesystem::path DrillFile() { return DRILL_FILE; }

Pupil::Pupil(const std::filesystem::path& file) : program_(file) { See(Screen::kMenu); }

HWND Pupil::WindowOf(Screen screen) const {
  for (HWND window : program_.Windows()) {
    wchar_t caption[64] = {};
    GetWindowTextW(window, caption, std::size(caption));
    if (std::wstring_view(caption) == LooksOf(screen).caption) return window;
  }
  return nullptr;
}

// Tells the screens apart by three pixels: on the outline of the menu's first button, on the
// equals sign, and on the upright of the plus sign.
bool Pupil::Shows(Screen screen) const {
  const auto is_red = [&](int x, int y) {
    const COLORREF pixel = Capture(window_, {x, y, 1, 1}).front();
    return IsInk(pixel) && GetRValue(pixel) > 200;
  };
  return is_red(290, 104) == (screen == Screen::kMenu) &&
         is_red(476, 145) == (screen != Screen::kMenu) &&
         is_red(265, 142) == (screen == Screen::kAddition);
}

void Pupil::See(Screen screen) {
  screen_ = screen;
  Await("screen " + std::to_string(static_cast<int>(screen)) + " to come to the front", [&] {
    window_ = WindowOf(screen);
    return window_ != nullptr && Shows(screen) && GetForegroundWindow() == window_;
  });
}

void Pupil::GoTo(Screen screen) {
  Click(LooksOf(screen).way_in);
  See(screen);
}

HWND Pupil::ControlAt(Pixel spot) const { return ChildWindowFromPoint(window_, {spot.x, spot.y}); }

void Pupil::Click(Pixel spot) const { ClickMouse(window_, spot); }

void Pupil::Hear(const Message& message) const {
  HWND line = ControlAt(kMessageSpot);
  Message said;
  const bool heard = Eventually([&] {
    const std::optional<Ink> ink = InkOf(Capture(line, {2, 2, 541, 45}));
    said = {TextOf(line), ink.value_or(Ink{0xFFFFFF})};
    return said == message;
  });
  if (heard) return;
  std::ostringstream complaint;
  complaint << "expected: " << message << "; found: " << said;
  throw std::runtime_error(complaint.str());
}

void Pupil::AwaitFocus(Pixel spot) const {
  Await("the focus at " + std::to_string(spot.x) + ", " + std::to_string(spot.y),
        [&] { return program_.Focus() == ControlAt(spot); });
}

void Pupil::AwaitAnswer(const std::wstring& text) const {
  Await("the text of the answer box", [&] { return TextOf(ControlAt(kAnswerSpot)) == text; });
}

// A new text can be read before it is painted, and a bad grade is as black as the prompt. But a
// grade fills the line, and the prompt leaves its start empty.
void Pupil::NextProblem() const {
  Click(kNextSpot);
  Hear(kPrompt);
  Await("the prompt to be painted", [&] {
    return !InkOf(Capture(ControlAt(kMessageSpot), {2, 2, 100, 45}));
  });
}

// What is left of an earlier number makes the label match no specimen.
std::optional<int> Pupil::ReadNumber(int left) const {
  const Image label = Capture(window_, {left, screen_ == Screen::kAddition ? 120 : 112, 105, 81});
  for (int number = 0; number <= 10; ++number) {
    if (std::ranges::equal(label, Specimen(number, {105, 81}), LookAlike)) return number;
  }
  return std::nullopt;
}

int Pupil::Solve() const {
  int result = 0;
  Await("two readable numbers", [&] {
    const std::optional<int> first = ReadNumber(104);
    const std::optional<int> second = ReadNumber(320);
    if (!first || !second) return false;
    result = screen_ == Screen::kAddition ? *first + *second : *first - *second;
    return true;
  });
  return result;
}

}  // namespace tests

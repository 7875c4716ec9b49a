// A pupil at the real drill, who knows only what the screen shows.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

#include "tests/expected.h"
#include "tests/windows/driver.h"

namespace tests {

enum class Screen { kMenu, kAddition, kSubtraction };

std::filesystem::path DrillFile();

class Pupil {
 public:
  // Starts the drill and waits for its menu.
  explicit Pupil(const std::filesystem::path& file = DrillFile());

  const Program& program() const { return program_; }
  HWND WindowOf(Screen screen) const;

  // Waits until the screen is in front, by its pixels, and active. All that follows acts on it.
  void See(Screen screen);
  // Clicks the zone that leads to the screen, and sees it.
  void GoTo(Screen screen);

  HWND window() const { return window_; }
  HWND ControlAt(Pixel spot) const;
  void Click(Pixel spot) const;

  void Hear(const Message& message) const;
  void AwaitFocus(Pixel spot) const;
  void AwaitAnswer(const std::wstring& text) const;

  // Asks for a problem and waits until it is painted. The prompt must not be on show already.
  void NextProblem() const;

  // Reads the two numbers off the screen and works the problem out.
  int Solve() const;

 private:
  bool Shows(Screen screen) const;
  std::optional<int> ReadNumber(int left) const;

  Program program_;
  Screen screen_ = Screen::kMenu;
  HWND window_ = nullptr;
};

}  // namespace tests

// Measures the drill side by side with a blank window.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "tests/windows/pupil.h"

namespace tests {
namespace {

// Odd, so that a set of one sample per round has a true middle: index 10 of 21.
constexpr int kRounds = 21;
constexpr int kIdleSeconds = 5;
// Watched when an exercise opens, when the menu returns and when the blank window covers the menu.
// Its colour has to change each time, or TimeToChange waits in vain.
constexpr PixelRect kEqualsSign{476, 145, 1, 1};

using Clock = std::chrono::steady_clock;
using Samples = std::vector<double>;

// Sorts its own copy, so the caller's samples keep their order and openings.front() is still the
// first one taken. There must be at least one sample; of an even number it takes the upper of the
// middle two.
double Median(Samples samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

// Milliseconds from the action until the area of the window looks different.
double TimeToChange(HWND window, const PixelRect& area, const std::function<void()>& action) {
  // Taken before the clock starts, so this capture is not counted, while those made during the
  // wait are.
  const Image before = Capture(window, area);
  const Clock::time_point start = Clock::now();
  action();
  Await("the pixels to change", [&] { return Capture(window, area) != before; });
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The empty display is black, and neither program paints black at its lower right corner, which
// is the last to be painted.
double TimeToLaunch(const std::filesystem::path& file) {
  // The last pixel of a centred 800 x 600 window. On a 1920 x 1080 screen it is at 1359, 839,
  // where the window spans 560 to 1359 across and 240 to 839 down.
  const PixelRect corner{GetSystemMetrics(SM_CXSCREEN) / 2 + 399,
                         GetSystemMetrics(SM_CYSCREEN) / 2 + 299, 1, 1};
  HWND desktop = GetDesktopWindow();
  Await("an empty display", [&] { return Capture(desktop, corner).front() == 0; });
  // Declared outside the action, so the program lives until its first paint has been timed. It is
  // ended on return, after the result has been worked out.
  std::optional<Program> program;
  return TimeToChange(desktop, corner, [&] { program.emplace(file); });
}

double ResidentMebibytes(const Program& program) {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(program.process(), &counters, sizeof counters))
    throw std::runtime_error("cannot read the memory in use");
  return static_cast<double>(counters.WorkingSetSize) / (1 << 20);
}

// Of the program's one thread: Wine does not report the times of another process as a whole.
double ProcessorMilliseconds(const Program& program) {
  FILETIME created, ended, kernel, user;
  if (!GetThreadTimes(program.thread(), &created, &ended, &kernel, &user))
    throw std::runtime_error("cannot read the processor time");
  // A FILETIME counts units of 100 ns, 10,000 to the millisecond. The low halves are enough while
  // their sum stays below 2^32 units, about 429 seconds of processor time.
  return (kernel.dwLowDateTime + user.dwLowDateTime) / 1e4;
}

double IdleMilliseconds(const Program& program) {
  Sleep(1000);  // lets the last click run out
  const double before = ProcessorMilliseconds(program);
  Sleep(kIdleSeconds * 1000);
  return ProcessorMilliseconds(program) - before;
}

void MeasureLaunch() {
  Samples blank, drill;
  // The two programs take turns, so a machine that slows down or speeds up during the run affects
  // both medians alike.
  for (int round = 0; round < kRounds; ++round) {
    blank.push_back(TimeToLaunch(BLANK_FILE));
    drill.push_back(TimeToLaunch(DrillFile()));
  }
  std::printf("launch to painted menu   %.0f ms, blank window %.0f ms: %.2f x (aim: 1.5 x)\n",
              Median(drill), Median(blank), Median(drill) / Median(blank));
}

void MeasureClicks(Pupil& pupil) {
  Samples buttons, openings, returns;
  const auto time_click = [&](Pixel spot, const PixelRect& area) {
    return TimeToChange(pupil.window(), area, [&] { pupil.Click(spot); });
  };
  // One row of pixels across the message. The old and the new text must differ on this row for a
  // click to be noticed.
  const PixelRect message{400, 255, 200, 1};
  for (int round = 0; round < kRounds; ++round) {
    // Even rounds open addition and odd ones subtraction, so the median of the openings covers
    // both.
    const bool addition = round % 2 == 0;
    openings.push_back(time_click(addition ? kAdditionSpot : kSubtractionSpot, kEqualsSign));
    pupil.See(addition ? Screen::kAddition : Screen::kSubtraction);
    buttons.push_back(time_click(kNextSpot, message));
    pupil.Hear(kPrompt);
    buttons.push_back(time_click(kCheckSpot, message));
    returns.push_back(time_click(kMenuSpot, kEqualsSign));
    pupil.See(Screen::kMenu);
  }
  std::printf("click to changed pixels  %.1f ms on a button (aim: 16 ms)\n", Median(buttons));
  // The first opening comes from round 0, before this program has shown an exercise. It also
  // counts as one of the 21 behind the median.
  std::printf(
      "click to another screen  %.1f ms to the menu, %.1f ms to an exercise, %.1f ms the first "
      "time\n",
      Median(returns), Median(openings), openings.front());
}

// After play, so with every picture decoded.
void MeasureAtRest(Pupil& pupil) {
  // Read before the idle spells, so it covers everything since the program started. The menu is on
  // show, as MeasureClicks ends there.
  const double playing = ProcessorMilliseconds(pupil.program());
  const double on_menu = IdleMilliseconds(pupil.program());
  pupil.GoTo(Screen::kAddition);
  const double with_caret = IdleMilliseconds(pupil.program());
  std::printf(
      "processor, %d s idle      %.0f ms on the menu, %.0f ms with a caret (aim: none; "
      "the play before took %.0f ms)\n",
      kIdleSeconds, on_menu, with_caret, playing);

  std::optional<Program> blank;
  // The blank window opens over the menu, so a change at this pixel shows that it has been painted
  // before its memory is read.
  TimeToChange(pupil.window(), kEqualsSign, [&] { blank.emplace(BLANK_FILE); });
  const double drill_memory = ResidentMebibytes(pupil.program());
  const double blank_memory = ResidentMebibytes(*blank);
  std::printf("resident memory          %.1f MiB, blank window %.1f MiB: %+.1f (aim: +25)\n",
              drill_memory, blank_memory, drill_memory - blank_memory);
}

}  // namespace
}  // namespace tests

int main() try {
  using namespace tests;
  // Has to come before the Pupil starts its own program, whose window would cover the corner that
  // TimeToLaunch needs to find black.
  MeasureLaunch();
  Pupil pupil;
  MeasureClicks(pupil);
  MeasureAtRest(pupil);
  std::printf("program file             %llu KiB (aim: 1400 KiB)\n",
              std::filesystem::file_size(DrillFile()) / 1024);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return EXIT_FAILURE;
}

// The shipped program, played with the mouse and the keyboard.
#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <functional>
#include <vector>

#include "tests/windows/pupil.h"

namespace tests {
namespace {

using enum Screen;

// Gives EXPECT_EQ something that it can compare and print number by number.
std::array<int, 4> Numbers(const PixelRect& rect) {
  return {rect.left, rect.top, rect.width, rect.height};
}

// The program takes its input in order: once the cursor has changed, it has dealt with all that
// came before.
void Hover(const Pupil& pupil, Pixel spot, const std::function<bool(HCURSOR)>& is_wanted) {
  Await("the right cursor at " + std::to_string(spot.x) + ", " + std::to_string(spot.y), [&] {
    // The mouse is moved again on every try, so a move that came to nothing is made up for by the
    // next.
    MoveMouse(pupil.window(), spot);
    return is_wanted(CurrentCursor());
  });
}

// Another program's cursors can be told apart but not looked into. The one that the drill shows
// over its bare panel is the arrow; the only other that its pictures have is the hand.
HCURSOR FindArrow(Pupil& pupil) {
  pupil.GoTo(kAddition);
  pupil.Click({30, 250});
  // Tab is sent after the click. Once the focus has reached the next button, the mouse is known to
  // rest on the bare panel and the cursor read below belongs to it.
  PressKeys({VK_TAB});
  pupil.AwaitFocus(kNextSpot);  // so the click has been dealt with
  HCURSOR arrow = CurrentCursor();
  // Callers rely on being back at the menu: the zone test goes elsewhere only for the other
  // screens.
  pupil.GoTo(kMenu);
  return arrow;
}

TEST(Windows, AreBorderlessCentredAndWithoutTaskbarEntry) {
  const Pupil pupil;
  EXPECT_EQ(pupil.program().VisibleWindows(), std::vector{pupil.window()});

  const struct {
    Screen screen;
    int width, height;
  } cases[] = {{kMenu, 800, 600}, {kAddition, 800, 598}, {kSubtraction, 799, 600}};
  for (const auto& [screen, width, height] : cases) {
    HWND window = pupil.WindowOf(screen);
    const PixelRect bounds = BoundsOnScreen(window);
    EXPECT_EQ(bounds.width, width);
    EXPECT_EQ(bounds.height, height);
    // Twice the left edge plus the width equals the screen's width if the window is centred. The
    // tolerance of 1 is for odd differences: a width of 799 on a screen of 1920 gives 1919 with
    // the left edge at 560, or 1921 at 561.
    EXPECT_NEAR(bounds.left * 2 + width, GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_NEAR(bounds.top * 2 + height, GetSystemMetrics(SM_CYSCREEN), 1);
    EXPECT_EQ(GetWindowLongW(window, GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
    EXPECT_EQ(GetWindowLongW(window, GWL_EXSTYLE) & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW), 0);
    // An owned window gets no taskbar button unless it asks for one with WS_EX_APPWINDOW, so a
    // hidden owner keeps the program off the taskbar.
    HWND owner = GetWindow(window, GW_OWNER);
    EXPECT_TRUE(owner != nullptr && !IsWindowVisible(owner));
  }
}

TEST(Zones, HoldToThePixelUnderTheHand) {
  const PixelRect menu_zone{448, 480, 145, 65};
  const PixelRect exit_zone{608, 480, 145, 65};
  const struct {
    Screen screen;
    PixelRect zone;
    // Empty where the zone ends the program.
    std::optional<Screen> leads_to;
  } cases[] = {
      {kMenu, {272, 104, 273, 105}, kAddition},
      {kMenu, {272, 248, 265, 105}, kSubtraction},
      {kAddition, menu_zone, kMenu},
      {kSubtraction, menu_zone, kMenu},
      {kMenu, exit_zone, {}},
      {kAddition, exit_zone, {}},
      {kSubtraction, exit_zone, {}},
  };
  for (const auto& [screen, zone, leads_to] : cases) {
    Pupil pupil;
    const auto is_arrow = [arrow = FindArrow(pupil)](HCURSOR cursor) { return cursor == arrow; };
    // A null cursor is hidden or unknown, so it must not pass for the hand.
    const auto is_hand = [&](HCURSOR cursor) { return cursor != nullptr && !is_arrow(cursor); };

    if (screen != kMenu) pupil.GoTo(screen);
    const Pixel first{zone.left, zone.top};
    // The last pixel that still belongs to the zone. For the first case it is 272 + 273 - 1 = 544
    // across and 104 + 105 - 1 = 208 down.
    const Pixel last{zone.left + zone.width - 1, zone.top + zone.height - 1};

    // The first corner is tried against its neighbours to the left and above, the last against
    // those to the right and below. Together the four pairs pin down every edge to the pixel.
    for (const auto& [inside, outside] : {std::pair{first, Pixel{first.x - 1, first.y}},
                                          {first, {first.x, first.y - 1}},
                                          {last, {last.x + 1, last.y}},
                                          {last, {last.x, last.y + 1}}}) {
      Hover(pupil, inside, is_hand);
      Hover(pupil, outside, is_arrow);
      // Must do nothing. Had one of these clicks led elsewhere, the hover and the look at the
      // screen after the loop would show it.
      pupil.Click(outside);
    }
    Hover(pupil, last, is_hand);
    pupil.See(screen);

    pupil.Click(last);
    if (leads_to) {
      pupil.See(*leads_to);
    } else {
      EXPECT_EQ(pupil.program().ExitCode(), 0U);
    }
  }
}

TEST(Switching, BringsTheChosenScreenToTheFront) {
  for (const auto& [one, other] : {std::pair{kAddition, kSubtraction}, {kSubtraction, kAddition}}) {
    Pupil pupil;
    // How many exercises have been visited so far. Their windows stay visible behind the menu, so
    // with the menu itself there is one more visible window than this.
    std::size_t opened = 1;
    for (const Screen exercise : {one, one, other, one, one, other}) {
      if (exercise == other) opened = 2;
      pupil.GoTo(exercise);
      // The menu hides when an exercise comes up, unlike the exercises when the menu returns.
      EXPECT_TRUE(Eventually([&] { return !IsWindowVisible(pupil.WindowOf(kMenu)); }));
      pupil.GoTo(kMenu);
      EXPECT_EQ(pupil.program().VisibleWindows().size(), opened + 1);
    }
    pupil.Click(kExitSpot);
    EXPECT_EQ(pupil.program().ExitCode(), 0U);
  }
}

TEST(Controls, LieInTheirPlacesAndTabVisitsThemInOrder) {
  const struct {
    Screen screen;
    // Starts with the answer box, which has the focus when the screen is first opened. The order
    // differs between the screens: on subtraction the widest control comes second, on addition
    // last.
    std::vector<PixelRect> focus_order;
  } cases[] = {
      {kAddition,
       {{528, 114, 105, 87}, {448, 312, 145, 37}, {304, 312, 137, 37}, {232, 232, 545, 49}}},
      {kSubtraction,
       {{528, 112, 105, 87}, {240, 232, 545, 49}, {312, 296, 137, 37}, {456, 296, 145, 37}}},
  };
  Pupil pupil;
  for (const auto& [screen, focus_order] : cases) {
    pupil.GoTo(screen);
    TypeText(L"5");
    pupil.AwaitAnswer(L"5");

    const PixelRect origin = BoundsOnScreen(pupil.window());
    for (const auto& [left, top, width, height] : focus_order) {
      pupil.AwaitFocus({left, top});
      EXPECT_EQ(Numbers(BoundsOnScreen(pupil.ControlAt({left, top}))),
                Numbers({origin.left + left, origin.top + top, width, height}));
      PressKeys({VK_TAB});
    }
    // Tab was also pressed on the last control, so the focus has to have come round to the answer
    // box. Shift and Tab then lead back to the last one.
    pupil.AwaitFocus(kAnswerSpot);
    PressKeys({VK_SHIFT, VK_TAB});
    const Pixel last{focus_order.back().left, focus_order.back().top};
    pupil.AwaitFocus(last);

    // Leaving the screen and returning must keep both the focus and the typed text.
    pupil.GoTo(kMenu);
    pupil.GoTo(screen);
    pupil.AwaitFocus(last);
    pupil.AwaitAnswer(L"5");

    pupil.Click({focus_order.front().left, focus_order.front().top});  // the box's very corner
    pupil.AwaitFocus(kAnswerSpot);
    pupil.GoTo(kMenu);
  }
}

TEST(Series, IsPlayedAndGradedOnBothScreens) {
  const struct {
    Screen screen;
    // How many of the ten answers are right. The right ones come first: with 7, checks 1 to 7 are
    // right and 8 to 10 are one too high.
    int right;
    Message grade;
  } cases[] = {
      {kAddition, 10, kExcellent},      {kSubtraction, 7, Good(7)},
      {kAddition, 6, BadAtAddition(6)}, {kSubtraction, 10, kExcellent},
      {kAddition, 9, Good(9)},          {kSubtraction, 0, BadAtSubtraction(0)},
  };
  // One program plays all six series, so each grade also shows that the count began afresh after
  // the series before, and that the two screens do not share it.
  Pupil pupil;
  for (const auto& [screen, right, grade] : cases) {
    pupil.GoTo(screen);
    for (int check = 1; check <= 10; ++check) {
      pupil.NextProblem();
      TypeText(std::to_wstring(pupil.Solve() + (check <= right ? 0 : 1)));
      pupil.Click(kCheckSpot);
      const Message& verdict = check <= right ? kRight : kWrong;
      // The tenth check brings the grade in place of a verdict.
      pupil.Hear(check < 10 ? verdict : grade);
    }
    pupil.GoTo(kMenu);
  }
}

TEST(Buttons, CountEveryQuickClickAndKeyPressOnce) {
  Pupil pupil;
  pupil.GoTo(kAddition);
  PressKeys({VK_TAB});
  PressKeys({VK_RETURN});
  pupil.Hear(kPrompt);
  const std::wstring answer = std::to_wstring(pupil.Solve());
  TypeText(answer);

  // None of these is a check, or the grade would come early.
  PressKeys({VK_RETURN});
  PressKeys({VK_ESCAPE});

  // Exactly ten checks make a series. A click lost would leave a verdict on show, and one counted
  // twice would start the next series.
  for (int click = 1; click <= 10; ++click) pupil.Click(kCheckSpot);
  pupil.Hear(kExcellent);
  pupil.AwaitAnswer(answer);

  // The last click left the focus on the check button, so these are checks 1 to 9 of a new series,
  // and the held Return below is the tenth.
  for (int press = 1; press <= 9; ++press) PressKeys({VK_SPACE});
  pupil.Hear(kRight);
  PressKeys({VK_RETURN, VK_RETURN, VK_RETURN});  // held down, so that it repeats
  PressKeys({VK_TAB});
  // The focus moves on only after the Returns have been dealt with. If each repeat had counted,
  // checks 11 and 12 would have replaced the grade with a verdict.
  pupil.AwaitFocus(kMessageSpot);
  pupil.Hear(kExcellent);
}

// Two clicks: the first opens subtraction from the menu, and the second falls on that screen.
void ClickThrough(Pupil& pupil, Pixel first, Pixel second, DWORD milliseconds_apart) {
  pupil.GoTo(kMenu);
  // Both clicks are stamped from this one moment, so the program sees the chosen gap however long
  // the screen takes to appear between them.
  const DWORD start = GetTickCount();
  ClickMouse(pupil.window(), first, start);
  pupil.See(kSubtraction);
  ClickMouse(pupil.window(), second, start + milliseconds_apart);
}

TEST(DoubleClick, AddsNothingOnTheScreenThatItOpens) {
  Pupil pupil;
  pupil.GoTo(kSubtraction);
  pupil.NextProblem();
  TypeText(L"99");
  pupil.AwaitAnswer(L"99");
  // Each spot has to lie in the menu's subtraction zone as well as on a control of the subtraction
  // screen, since the same place is clicked on both.
  for (const Pixel spot : {kCheckSpot, kNextSpot, kMessageSpot}) {
    ClickThrough(pupil, spot, {spot.x + 1, spot.y - 1}, 120);  // the hand slips a little
  }
  pupil.GoTo(kMenu);  // so the last click has been dealt with
  pupil.GoTo(kSubtraction);
  // An unchanged answer, focus and prompt together show that none of the second clicks pressed a
  // button.
  pupil.AwaitAnswer(L"99");
  pupil.AwaitFocus(kAnswerSpot);
  pupil.Hear(kPrompt);

  // Too late for a double click, too far to the side, too far down.
  ClickThrough(pupil, kCheckSpot, kCheckSpot, GetDoubleClickTime() + 1);
  // 99 is a wrong answer, so a check that counts can be told from the prompt. The expected
  // messages alternate from here on, so none can be left over from the step before.
  pupil.Hear(kWrong);
  ClickThrough(pupil, kCheckSpot, kNextSpot, 120);
  pupil.Hear(kPrompt);
  ClickThrough(pupil, {kCheckSpot.x, kCheckSpot.y - 10}, kCheckSpot, 120);
  pupil.Hear(kWrong);
}

TEST(AnswerBox, TakesAnAnswerOfAnyLength) {
  Pupil pupil;
  pupil.GoTo(kSubtraction);
  pupil.NextProblem();
  // Leading zeros do not change the value, but they take the text past an edit control's default
  // limit of about 32,000 characters. A cut would lose the digits at the end, the ones that
  // matter.
  const std::wstring answer = std::wstring(40'000, L'0') + std::to_wstring(pupil.Solve());
  // As a paste does, this keeps to the control's limit, if it has one.
  SendMessageW(pupil.ControlAt(kAnswerSpot), EM_REPLACESEL, TRUE,
               reinterpret_cast<LPARAM>(answer.c_str()));
  pupil.Click(kCheckSpot);
  pupil.Hear(kRight);
}

TEST(Exit, AltF4EndsTheProgramFromEveryScreen) {
  for (const Screen screen : {kMenu, kAddition, kSubtraction}) {
    Pupil pupil;
    if (screen != kMenu) pupil.GoTo(screen);
    PressKeys({VK_MENU, VK_F4});
    EXPECT_EQ(pupil.program().ExitCode(), 0U);
  }
}

// Makes a copy of the program in which one picture is no picture.
std::filesystem::path CopyWithDamaged(const wchar_t* picture) {
  auto copy = std::filesystem::temp_directory_path() / "damaged.exe";
  // The name is fixed, so a second copy overwrites the first. That works only once the program
  // started from the first has ended, which Program's destructor waits for.
  CopyFileW(DrillFile().c_str(), copy.c_str(), FALSE);
  char rubbish[] = "not a picture";
  HANDLE update = BeginUpdateResourceW(copy.c_str(), FALSE);
  // A resource is told apart by type, name and language. In another language this would be added
  // beside the picture and not replace it.
  UpdateResourceW(update, RT_RCDATA, picture, MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), rubbish,
                  sizeof rubbish);
  // The changes are written to the file only here.
  EXPECT_TRUE(EndUpdateResourceW(update, FALSE));
  return copy;
}

void ExpectOneComplaintAndFailure(const Program& program) {
  HWND box = nullptr;
  Await("a message box alone", [&] {
    const std::vector<HWND> windows = program.VisibleWindows();
    // Only a box that is the sole visible window counts, so the drill's own windows must be gone
    // by the time it complains.
    box = windows.size() == 1 ? windows.front() : nullptr;
    return box != nullptr && TextOf(GetDlgItem(box, 0xFFFF)) == L"Не удалось загрузить картинку.";
  });
  // Posted and not sent, so the test does not wait inside the call while the box closes.
  PostMessageW(box, WM_CLOSE, 0, 0);
  EXPECT_EQ(program.ExitCode(), 1U);
}

TEST(Exit, ADamagedPictureEndsTheProgramWithAMessage) {
  ExpectOneComplaintAndFailure(Program(CopyWithDamaged(L"MENU_PICTURE")));

  // This one is first wanted inside a click, with the menu on show.
  const Pupil pupil(CopyWithDamaged(L"ADDITION_FACE"));
  pupil.Click(kAdditionSpot);
  ExpectOneComplaintAndFailure(pupil.program());
}

}  // namespace
}  // namespace tests

// The whole drill, played by clicks in the in-memory window system.
#include "app/drill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "tests/expected.h"
#include "tests/portable/memory_desktop.h"

namespace tests {
namespace {

// The largest float below the number.
float Below(double number) {
  // The cast rounds to the nearest float, which may not be below the number. Below(1) casts to
  // exactly 1, so it steps down one float; 0.7 already casts to a float just under it, which is
  // returned as it is. Stepping towards 0 suits positive numbers only.
  const auto nearest = static_cast<float>(number);
  return nearest < number ? nearest : std::nextafter(nearest, 0.0F);
}

// Plays the program as a user would, by clicks and typing on the front window. The expectations
// sit inside the script given to Play, because the windows are expected to be gone once Run
// returns.
class DrillTest : public testing::Test {
 protected:
  // Starts a new drill and lets the script play it.
  void Play(std::function<void()> script) {
    // Resetting the desktop must come before the script is stored, or it would wipe the script. It
    // also lets one test call Play several times.
    desktop = {};
    desktop.script = std::move(script);
    app::Drill drill(desktop, [this] {
      // at throws when the queue is empty, so a draw the test did not plan cannot pass unnoticed.
      const float draw = draws_.at(0);
      draws_.pop_front();
      return draw;
    });
    drill.Run();
    EXPECT_EQ(desktop.open_windows, 0);
  }

  void Click(Pixel spot) { desktop.front().Click(spot); }

  // Also works from the menu, where the first click hits no zone.
  void SwitchTo(Pixel exercise) {
    Click(kMenuSpot);
    Click(exercise);
  }

  // Unless told otherwise, this draws 3 + 4 or 7 - 3.
  void NextProblem(float first_draw = 0.65F, float second_draw = 0.5F) {
    draws_ = {first_draw, second_draw};
    Click(kNextSpot);
    // Both numbers must have been used, so a problem takes exactly two draws.
    EXPECT_TRUE(draws_.empty());
  }

  void Type(const std::wstring& text) { desktop.front().SetText(AnswerBox(), text); }

  void Check(const std::wstring& answer) {
    Type(answer);
    Click(kCheckSpot);
  }

  std::wstring Numbers() const {
    const engine::Form& form = desktop.front().form();
    // Each point lies inside the same number label on both exercise screens, although their
    // layouts differ.
    return form.LabelAt({150, 150})->caption() + L" " + form.LabelAt({370, 150})->caption();
  }

  const engine::TextBox& AnswerBox() const { return desktop.front().TextBoxAt(kAnswerSpot); }
  std::wstring Answer() const { return AnswerBox().Text(); }
  bool AwaitsAnswer() const { return Answer().empty() && desktop.front().focus() == &AnswerBox(); }

  // Text and colour are compared together, so the right words in the wrong colour fail.
  Message Said() const {
    const engine::TextBox& line = desktop.front().TextBoxAt(kMessageSpot);
    return {line.Text(), Ink{line.text_colour().bgr}};
  }

  // The initials of the visible screens, front first: Зорбинка (the menu), Сложение, Вычитание.
  std::wstring Visible() const {
    std::wstring initials;
    for (const MemoryWindow* window : desktop.visible) {
      initials += window->form().properties().caption[0];
    }
    return initials;
  }

  MemoryDesktop desktop;

 private:
  std::deque<float> draws_;
};

// Both screens get the same pair of draws and must make the same total and piece of it. For
// example, 0.55 gives 6.5 and so a total of 6; 6 times the float just below 5/6 rounds up to 5, so
// addition shows 5 1 and subtraction 6 5.
TEST_F(DrillTest, TwoDrawsMakeAProblem) {
  const struct {
    float first_draw, second_draw;
    const wchar_t *addition, *subtraction;
  } cases[] = {
      {0, Below(1), L"0 1", L"1 0"},
      {Below(1), 0, L"0 10", L"10 0"},
      {Below(1), Below(1), L"9 1", L"10 9"},
      // The total is worked out in double precision...
      {Below(0.7), 0, L"0 7", L"7 0"},
      {Below(0.9), 0, L"0 9", L"9 0"},
      {std::nextafter(Below(0.9), 1.0F), 0, L"0 10", L"10 0"},
      // ...and the piece in single, where these products round up to a whole number.
      {0.95F, Below(0.7), L"7 3", L"10 7"},
      {0.55F, Below(5.0 / 6), L"5 1", L"6 5"},
  };
  Play([&] {
    for (const auto& problem : cases) {
      SwitchTo(kAdditionSpot);
      NextProblem(problem.first_draw, problem.second_draw);
      EXPECT_EQ(Numbers(), problem.addition);
      SwitchTo(kSubtractionSpot);
      NextProblem(problem.first_draw, problem.second_draw);
      EXPECT_EQ(Numbers(), problem.subtraction);
    }
  });
}

TEST_F(DrillTest, ARightAnswerStaysAndAWrongOneIsCleared) {
  Play([&] {
    Click(kAdditionSpot);
    NextProblem();
    // The problem is 3 + 4. The wrong answers are one of its addends, a fraction near 7, 7 with
    // the wrong sign and an empty box.
    for (const wchar_t* wrong : {L"4", L"7,5", L"-7", L""}) {
      Check(wrong);
      EXPECT_EQ(Said(), kWrong) << wrong;
      EXPECT_TRUE(AwaitsAnswer());
    }
    // A leading space and a decimal comma are accepted, so this reads as 7.
    Check(L" 7,0");
    EXPECT_EQ(Said(), kRight);
    EXPECT_EQ(Answer(), L" 7,0");
    // Only a new problem or a wrong answer puts the focus back in the answer box.
    EXPECT_NE(desktop.front().focus(), &AnswerBox());
    EXPECT_EQ(Numbers(), L"3 4");

    NextProblem();
    EXPECT_EQ(Said(), kPrompt);
    EXPECT_TRUE(AwaitsAnswer());
  });
}

TEST_F(DrillTest, BeforeTheFirstProblemThereIsNoCheck) {
  Play([&] {
    Click(kAdditionSpot);
    NextProblem();  // a problem on the other screen does not count
    SwitchTo(kSubtractionSpot);
    for (const wchar_t* answer : {L"", L"0", L"5"}) {
      Check(answer);
      // The message line stays empty and the typed text is kept, so the click had no effect.
      EXPECT_EQ(Said().text, L"");
      EXPECT_EQ(Answer(), answer);
    }
    NextProblem();
    // The answer to 7 - 3. Had the three early checks been counted, the grade would have come at
    // the seventh of these and the tenth would show a plain verdict.
    for (int check = 1; check <= 10; ++check) Check(L"4");
    EXPECT_EQ(Said(), kExcellent);
  });
}

// Each character of answers is one check, + for right and - for wrong. All the series run in one
// drill, so a count left over from one would spoil the grade of the next.
TEST_F(DrillTest, EveryTenthCheckGradesTheSeriesAndStartsAnother) {
  const struct {
    Pixel exercise;
    std::string_view answers;
    Message grade;
  } cases[] = {
      {kAdditionSpot, "++++++++++", kExcellent},
      {kAdditionSpot, "+++++++++-", Good(9)},
      {kAdditionSpot, "+-++-++-++", Good(7)},
      {kAdditionSpot, "----++++++", BadAtAddition(6)},
      {kSubtractionSpot, "++++++----", BadAtSubtraction(6)},
      {kSubtractionSpot, "----------", BadAtSubtraction(0)},
      {kSubtractionSpot, "++++++++++", kExcellent},
  };
  Play([&] {
    for (const auto& series : cases) {
      SCOPED_TRACE(series.answers);
      SwitchTo(series.exercise);
      // The first initial belongs to the front screen: addition shows 3 + 4, subtraction 7 - 3.
      // The 2 typed below is wrong on both.
      const std::wstring result = Visible()[0] == L'С' ? L"7" : L"4";
      for (std::size_t check = 0; check < 10; ++check) {
        const bool right = series.answers[check] == '+';
        NextProblem();
        Check(right ? result : L"2");
        const Message& verdict = right ? kRight : kWrong;
        EXPECT_EQ(Said(), check < 9 ? verdict : series.grade);
        // Holds on the tenth check too: the grade replaces the message but leaves the answer box
        // and the focus alone.
        EXPECT_EQ(AwaitsAnswer(), !right);
      }
    }
  });
}

TEST_F(DrillTest, EachScreenKeepsItsOwnProblemAndSeries) {
  Play([&] {
    Click(kAdditionSpot);
    NextProblem();
    for (int check = 1; check <= 5; ++check) Check(L"7");

    SwitchTo(kSubtractionSpot);
    // These draws give a total of 10 and a piece of 0, so the problem is 10 - 0 and the answer 1
    // is wrong.
    NextProblem(0.95F, 0);
    for (int check = 1; check <= 5; ++check) Check(L"1");
    // If the two screens shared a series, this would be its tenth check and a grade would stand
    // here.
    EXPECT_EQ(Said(), kWrong);

    SwitchTo(kAdditionSpot);
    EXPECT_EQ(Numbers(), L"3 4");
    EXPECT_EQ(Answer(), L"7");
    EXPECT_EQ(Said(), kRight);
    // Nothing is typed: the 7 left in the box is checked five more times, which completes ten
    // right answers.
    for (int check = 6; check <= 10; ++check) Click(kCheckSpot);
    EXPECT_EQ(Said(), kExcellent);
  });
}

TEST_F(DrillTest, OnlyTheMenuIsEverHiddenAndEveryScreenLeadsOut) {
  const std::vector<std::pair<Pixel, std::wstring>> walk = {
      {{0, 0}, L"З"},      {kAdditionSpot, L"С"},  {kMenuSpot, L"ЗС"}, {kSubtractionSpot, L"ВС"},
      {kMenuSpot, L"ЗВС"}, {kAdditionSpot, L"СВ"},
  };
  // Plays ever longer beginnings of the walk, each in a new drill, and leaves by the exit zone of
  // the screen reached. So the exit is tried from the menu and from both exercise screens.
  for (std::size_t steps = 1; steps <= walk.size(); ++steps) {
    Play([&] {
      for (std::size_t step = 0; step < steps; ++step) {
        Click(walk[step].first);
        EXPECT_EQ(Visible(), walk[step].second);
      }
      // All three windows exist from the start to the exit, whether visible or not.
      EXPECT_EQ(desktop.open_windows, 3);
      EXPECT_FALSE(desktop.quit);
      Click(kExitSpot);
      // The windows are already closed when the click returns, while the script is still running.
      EXPECT_EQ(desktop.open_windows, 0);
      EXPECT_TRUE(desktop.quit);
    });
  }
}

TEST_F(DrillTest, AClickIsAPressAndAReleaseInOneZone) {
  Play([&] {
    engine::Form& menu = desktop.front().form();
    const Pixel nowhere{10, 300};
    // The presses and releases are sent separately here: from one zone to another, from outside
    // into a zone, and from a zone to outside. None of them may open a screen.
    for (const auto& [press, release] : {std::pair{kAdditionSpot, kSubtractionSpot},
                                         {nowhere, kAdditionSpot},
                                         {kAdditionSpot, nowhere}}) {
      menu.MouseDown(press);
      menu.MouseUp(release);
      EXPECT_EQ(Visible(), L"З");
    }
    // The last press was on this same zone, but its release elsewhere used it up, so a second
    // release alone must do nothing.
    menu.MouseUp(kAdditionSpot);  // the last press is spent
    EXPECT_EQ(Visible(), L"З");
  });
}

}  // namespace
}  // namespace tests

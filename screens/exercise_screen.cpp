/*
 * Runs the drill on one screen: it draws a problem from two random numbers, judges the typed
 * answer and grades every tenth check. DrawProblem fills state_, and both the captions and the
 * expected answer are then read from it through the design's member pointers. Checks are counted,
 * not problems, so several checks of one problem all count, and drawing a new problem leaves the
 * series as it is.
 */
#include "screens/exercise_screen.h"

#include "engine/numbers.h"
#include "screens/click_zone.h"

namespace screens {
namespace {

using engine::NumberToText;
using engine::TextToNumber;
using engine::Weight;
using engine::WholePart;

constexpr int kLargestTotal = 10;
constexpr int kChecksInSeries = 10;
// Out of ten, 7 to 9 is good, 10 is excellent and 6 or fewer is bad.
constexpr int kFewestForGood = 7;

// Colours are written blue, green, red from the high byte down, so red is 0x0000FF.
constexpr engine::Colour kBlack{0x000000};
constexpr engine::Colour kRed{0x0000FF};
constexpr engine::Colour kBlue{0xFF0000};
constexpr engine::Colour kPaleYellow{0xCCF8FF};
constexpr engine::Colour kPalePink{0xE1E1FF};

constexpr engine::Font kNumberFont{.face = L"Arial", .size = 48.0_pt, .weight = Weight::kBold};
constexpr engine::Font kMessageFont{.face = L"Arial", .size = 15.75_pt, .italic = true};
constexpr engine::Font kCheckFont{.face = L"MS Sans Serif", .size = 18.0_pt};
constexpr engine::Font kNextFont{
    .face = L"MS Sans Serif", .size = 9.75_pt, .weight = Weight::kBold};

}  // namespace

// design and random are kept by reference and must outlive the screen.
ExerciseScreen::ExerciseScreen(const ExerciseDesign& design, const engine::RandomGenerator& random,
                               const Handlers& handlers)
    : Form({.caption = design.caption, .client = design.client, .background = design.background}),
      design_(design),
      random_(random),
      Label1{engine::Label(*this, {.place = design.first_label, .font = kNumberFont})},
      Label3(*this, {.place = design.second_label, .font = kNumberFont}),
      Text1(*this, {.place = design.answer_box,
                    .tab_index = design.focus_order.answer_box,
                    .font = kNumberFont,
                    .background = kPaleYellow}),
      Text2(*this, {.place = design.message_line,
                    .tab_index = design.focus_order.message_line,
                    .font = kMessageFont,
                    .background = kPalePink}),
      Command1(*this, {.place = design.next_button,
                       .tab_index = design.focus_order.next_button,
                       .caption = L"Следующий пример",
                       .font = kNextFont,
                       .face = design.button_face}),
      Command2(*this, {.place = design.check_button,
                       .tab_index = design.focus_order.check_button,
                       .caption = L"Проверка  ",
                       .font = kCheckFont,
                       .face = design.button_face}),
      Label2(*this, ClickZone({6720_tw, 7200_tw, 2175_tw, 975_tw})),
      Label1_(*this, kExitZone) {
  Command1.Click.Bind([this] { DrawProblem(); });
  // Checking comes first, so that on the tenth check the grade counts this answer and replaces its
  // verdict on the message line.
  Command2.Click.Bind([this] {
    CheckAnswer();
    GradeSeries();
  });
  Label2.Click.Bind(handlers.return_to_menu);
  Label1_.Click.Bind(handlers.exit_all);
}

// Draws of 0.65 and 0.5 give 0.65 * 10 + 1 = 7.5, so total is 7, then 7 * 0.5 = 3.5, so piece is 3
// and rest is 4.
void ExerciseScreen::DrawProblem() {
  // The total is worked out in double precision: in single, a draw just below 0.7 gives 8.
  const auto total = static_cast<float>(WholePart(double{random_()} * kLargestTotal + 1));
  // This product stays in single precision and may round up to a whole number: 10 times the float
  // just below 0.7 gives 7, not 6.
  const float piece = WholePart(total * random_());
  state_.total = total;
  state_.piece = piece;
  if (design_.keeps_rest) state_.rest = total - piece;

  // FirstNumber and SecondNumber read state_, so it must be filled before this point.
  Label1[0].SetCaption(FirstNumber());
  Label3.SetCaption(SecondNumber());
  Say(kBlack, L"Вычисли и введи ответ");
  AwaitAnswer();
}

void ExerciseScreen::CheckAnswer() {
  // Tests whether a total is present, not its value.
  if (!state_.total) return;  // no problem yet, so nothing to praise or to count

  state_.checks = state_.checks.value_or(0) + 1;
  const double given = TextToNumber(Text1.Text());
  // Worked out from the same texts that the labels show. The numbers are small and whole, so
  // comparing doubles with == is exact.
  const double expected = design_.solve(TextToNumber(FirstNumber()), TextToNumber(SecondNumber()));
  if (given == expected) {
    Say(kRed, L"Молодец! Ответ верный");
    // The right answer stays in the box, so another click on the check button counts as another
    // right answer.
    ++state_.correct;
  } else {
    Say(kBlue, L"Неверно! Попробуй еще раз");
    AwaitAnswer();
  }
}

void ExerciseScreen::GradeSeries() {
  // An empty optional is unequal to any number, so this also returns when nothing has been checked
  // yet.
  if (state_.checks != kChecksInSeries) return;

  const std::wstring count = NumberToText(state_.correct);
  if (state_.correct == kChecksInSeries) {
    Say(kRed, L"Отлично! Вы решили правильно примеров  " + count);
  } else if (state_.correct < kFewestForGood) {
    Say(kBlack, design_.bad_grade + count);
  } else {
    Say(kBlue, L"Хорошо, дружок! Вы решили правильно примеров  " + count);
  }
  // Only the counters start again; the problem stays and can be checked in the next series.
  state_.checks = 0;
  state_.correct = 0;
}

std::wstring ExerciseScreen::FirstNumber() const {
  // The member pointer is taken from design_ first and then applied to state_.
  return NumberToText(state_.*design_.first_number);
}

std::wstring ExerciseScreen::SecondNumber() const {
  return NumberToText(state_.*design_.second_number);
}

void ExerciseScreen::Say(engine::Colour colour, const std::wstring& message) {
  Text2.SetTextColour(colour);
  Text2.SetText(message);
}

void ExerciseScreen::AwaitAnswer() {
  Text1.SetText(L"");
  Text1.SetFocus();
}

}  // namespace screens

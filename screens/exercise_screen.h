// The screen on which the pupil works: it draws problems, checks the answers and grades every
// series of ten checks. Its design makes it the addition screen or the subtraction screen.
#pragma once

#include <array>
#include <string>

#include "engine/controls.h"
#include "engine/form.h"
#include "engine/random.h"
#include "screens/exercise_design.h"
#include "screens/exercise_state.h"

namespace screens {

class ExerciseScreen final : public engine::Form {
 public:
  struct Handlers {
    engine::Event::Handler return_to_menu;
    engine::Event::Handler exit_all;
  };

  ExerciseScreen(const ExerciseDesign& design, const engine::RandomGenerator& random,
                 const Handlers& handlers);

 private:
  void DrawProblem();
  void CheckAnswer();
  void GradeSeries();

  std::wstring FirstNumber() const;
  std::wstring SecondNumber() const;
  void Say(engine::Colour colour, const std::wstring& message);
  void AwaitAnswer();

  const ExerciseDesign& design_;
  const engine::RandomGenerator& random_;
  ExerciseState state_;

  std::array<engine::Label, 1> Label1;  // first number of the problem
  engine::Label Label3;                 // second number
  engine::TextBox Text1;                // answer box
  engine::TextBox Text2;                // message line
  engine::CommandButton Command1;       // next problem
  engine::CommandButton Command2;       // check
  engine::Label Label2;                 // zone over "Меню"
  engine::Label Label1_;                // zone over "Выход"
};

}  // namespace screens

// The drill as a whole: its three screens, the ways between them, its start and its end.
// The screens stay loaded from start to exit, so each keeps its problem and its series.
#pragma once

#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/window_system.h"
#include "screens/exercise_screen.h"
#include "screens/menu_screen.h"

namespace app {

class Drill {
 public:
  Drill(engine::WindowSystem& window_system, engine::RandomGenerator random);

  // Returns when the pupil has left.
  void Run();

 private:
  void StartUp();
  void OpenExercise(screens::ExerciseScreen& target);
  void ReturnToMenu();
  void ExitAll();

  screens::ExerciseScreen::Handlers ExerciseHandlers();

  engine::Runtime runtime_;
  engine::RandomGenerator random_;

  screens::MenuScreen Form1;      // menu
  screens::ExerciseScreen Form2;  // addition
  screens::ExerciseScreen Form3;  // subtraction
};

}  // namespace app

/*
 * Wires the menu and the two exercise screens together through handlers that call back into Drill.
 * The handlers capture this, so the Drill must stay alive at one address while screens can call
 * them. random_ is declared ahead of the forms and so exists when they receive it.
 */
#include "app/drill.h"

#include <utility>

namespace app {

Drill::Drill(engine::WindowSystem& window_system, engine::RandomGenerator random)
    : runtime_(window_system),
      random_(std::move(random)),
      Form1({.start_up = [this] { StartUp(); },
             .open_addition = [this] { OpenExercise(Form2); },
             .open_subtraction = [this] { OpenExercise(Form3); },
             .exit_all = [this] { ExitAll(); }}),
      Form2(screens::kAddition, random_, ExerciseHandlers()),
      Form3(screens::kSubtraction, random_, ExerciseHandlers()) {}

screens::ExerciseScreen::Handlers Drill::ExerciseHandlers() {
  return {.return_to_menu = [this] { ReturnToMenu(); }, .exit_all = [this] { ExitAll(); }};
}

void Drill::Run() { runtime_.Run(Form1); }

void Drill::StartUp() {
  runtime_.Load(Form2);
  runtime_.Load(Form3);
}

void Drill::OpenExercise(screens::ExerciseScreen& target) {
  Form1.Hide();
  target.Show();
}

// The menu covers either exercise screen wholly, so that one stays where it is.
void Drill::ReturnToMenu() { Form1.Show(); }

// The menu goes last. Once no form is left loaded, the runtime tells the window system to quit,
// and that ends Run.
void Drill::ExitAll() {
  runtime_.Unload(Form3);
  runtime_.Unload(Form2);
  runtime_.Unload(Form1);
}

}  // namespace app

// The life of a program: it starts on one form and ends when no form is left loaded.
#pragma once

#include <vector>

#include "engine/form.h"
#include "engine/window_system.h"

namespace engine {

class Runtime {
 public:
  explicit Runtime(WindowSystem& window_system) : window_system_(window_system) {}

  // Loads and shows the start-up form, then delivers events to the end of the program.
  void Run(Form& start_up_form);

  // Gives the form its window, hidden, and raises its Load.
  void Load(Form& form);

  // Destroys the form's window and the controls in it. The objects that stand for them stay,
  // so a handler may unload its own form and run on.
  void Unload(Form& form);

 private:
  void UnloadAll();

  WindowSystem& window_system_;
  std::vector<Form*> loaded_;
};

}  // namespace engine

// The menu: one picture with three drawn buttons, and no state of its own.
#pragma once

#include "engine/controls.h"
#include "engine/form.h"

namespace screens {

inline constexpr const wchar_t* kProgramName = L"Зорбинка для первоклассников";

class MenuScreen final : public engine::Form {
 public:
  struct Handlers {
    engine::Event::Handler start_up;
    engine::Event::Handler open_addition;
    engine::Event::Handler open_subtraction;
    engine::Event::Handler exit_all;
  };

  explicit MenuScreen(const Handlers& handlers);

 private:
  engine::Label Label1;   // zone over "Сложение"
  engine::Label Label2;   // zone over "Вычитание"
  engine::Label Label1_;  // zone over "Выход"
};

}  // namespace screens

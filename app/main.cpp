// The entry point, where the drill meets Windows.
#include "app/drill.h"
#include "engine/random.h"
#include "engine/win32/desktop.h"

int main() {
  return engine::win32::RunOnDesktop(screens::kProgramName, [](engine::WindowSystem& desktop) {
    app::Drill(desktop, engine::FreshRandomGenerator()).Run();
  });
}

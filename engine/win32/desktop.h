// The way in to the Windows side of the engine. Only the entry point includes it.
#pragma once

#include <functional>

#include "engine/window_system.h"

namespace engine::win32 {

// Runs the program on the Windows desktop and returns its exit code. A failure ends it with one
// message box under the given title.
int RunOnDesktop(const wchar_t* title, const std::function<void(WindowSystem&)>& program);

}  // namespace engine::win32

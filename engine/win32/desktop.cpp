#include "engine/win32/desktop.h"

#include <windows.h>

#include <cstdlib>
#include <exception>

#include "engine/win32/form_window.h"

namespace engine::win32 {
namespace {

class Desktop final : public WindowSystem {
 public:
  std::unique_ptr<Window> Open(Form& form) override {
    return std::make_unique<FormWindow>(loop_, owner_.handle(), form, pictures_);
  }

  void DeliverEvents() override { loop_.Run(); }
  void Quit() override { MessageLoop::Quit(); }

 private:
  MessageLoop loop_;
  Pictures pictures_;
  // Never shown. The windows that it owns get no taskbar entry, yet Alt+Tab reaches them.
  PopupWindow owner_{loop_};
};

int Report(const wchar_t* title, const wchar_t* failure) {
  // A request to quit that is still waiting would close the message box at once.
  MSG quit;
  PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  MessageBoxW(nullptr, failure, title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  return EXIT_FAILURE;
}

}  // namespace

int RunOnDesktop(const wchar_t* title, const std::function<void(WindowSystem&)>& program) {
  try {
    Desktop desktop;
    program(desktop);
    return EXIT_SUCCESS;
  } catch (const Failure& failure) {
    return Report(title, failure.message);
  } catch (const std::exception&) {
    return Report(title, L"Программа не может продолжить работу.");
  }
}

}  // namespace engine::win32

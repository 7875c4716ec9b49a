#include "engine/runtime.h"

namespace engine {

void Runtime::Run(Form& start_up_form) {
  // However the run ends, the windows must go while the controls that they show still exist.
  try {
    Load(start_up_form);
    start_up_form.Show();
    window_system_.DeliverEvents();
  } catch (...) {
    UnloadAll();
    throw;
  }
  UnloadAll();
}

void Runtime::Load(Form& form) {
  form.window_ = window_system_.Open(form);
  loaded_.push_back(&form);
  for (const auto& [tab_index, control] : form.focus_order_) control->AddTo(*form.window_);
  form.Load.Raise();
}

void Runtime::Unload(Form& form) {
  form.window_.reset();
  std::erase(loaded_, &form);
  if (loaded_.empty()) window_system_.Quit();
}

void Runtime::UnloadAll() {
  while (!loaded_.empty()) Unload(*loaded_.back());
}

}  // namespace engine

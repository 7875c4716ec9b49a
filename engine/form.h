// A form is a borderless window filled by a picture, centred on the screen and without a taskbar
// entry. A screen derives from it and holds its controls as members.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/controls.h"
#include "engine/properties.h"
#include "engine/window_system.h"

namespace engine {

class Runtime;

class Form {
 public:
  struct Properties {
    const wchar_t* caption;
    Size client;
    Picture background;
    std::optional<Icon> icon = {};
  };

  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // These two need a form that the runtime has loaded.
  void Show() { window_->Show(); }
  void Hide() { window_->Hide(); }

  // Labels have no windows of their own: the form's window paints them and tells the form of the
  // left mouse button, from which the form makes their clicks.
  const std::vector<const Label*>& labels() const { return labels_; }
  const Label* LabelAt(Pixel pixel) const;
  void MouseDown(Pixel pixel);
  void MouseUp(Pixel pixel);

  const Properties& properties() const { return properties_; }

  Event Load;

 protected:
  explicit Form(const Properties& properties) : properties_(properties) {}
  ~Form() = default;

 private:
  friend class Control;
  friend class FocusableControl;
  friend class Label;
  friend class Runtime;

  Properties properties_;
  std::vector<const Label*> labels_;
  std::multimap<int, const FocusableControl*> focus_order_;
  const Label* pressed_ = nullptr;
  std::unique_ptr<Window> window_;  // exists while the form is loaded
};

}  // namespace engine

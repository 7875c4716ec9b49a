// The three kinds of control. Each is a member of its screen and joins that screen's form when
// it is constructed; its operations may be used while the form is loaded.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/properties.h"

namespace engine {

class Form;
class Window;

// An event has one handler at the most.
class Event {
 public:
  using Handler = std::function<void()>;

  void Bind(Handler handler) { handler_ = std::move(handler); }

  void Raise() const {
    if (handler_) handler_();
  }

 private:
  Handler handler_;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const PixelRect& bounds() const { return bounds_; }

 protected:
  Control(Form& form, const Place& place) : form_(form), bounds_(ToPixels(place)) {}
  ~Control() = default;

  Window& window() const;

 private:
  Form& form_;
  PixelRect bounds_;
};

// Centred text straight on the form's picture. A label without a font draws nothing.
class Label final : public Control {
 public:
  struct Properties {
    Place place;
    std::optional<Font> font = {};
    std::optional<Cursor> cursor = {};
  };

  Label(Form& form, const Properties& properties);

  const Properties& properties() const { return properties_; }
  const std::wstring& caption() const { return caption_; }

  void SetCaption(std::wstring caption);

  Event Click;

 private:
  Properties properties_;
  std::wstring caption_;
};

// A control that takes the keyboard focus. Tab visits these by rising tab_index.
class FocusableControl : public Control {
 public:
  virtual void AddTo(Window& window) const = 0;

 protected:
  FocusableControl(Form& form, const Place& place, int tab_index);
  ~FocusableControl() = default;
};

// One editable line of centred text, of any length.
class TextBox final : public FocusableControl {
 public:
  struct Properties {
    Place place;
    int tab_index;
    Font font;
    Colour background;
  };

  TextBox(Form& form, const Properties& properties);

  const Properties& properties() const { return properties_; }
  Colour text_colour() const { return text_colour_; }

  std::wstring Text() const;
  void SetText(const std::wstring& text);
  void SetTextColour(Colour colour);
  void SetFocus();

 private:
  void AddTo(Window& window) const override;

  Properties properties_;
  Colour text_colour_{0x000000};
};

// A push button with its caption written over a picture.
class CommandButton final : public FocusableControl {
 public:
  struct Properties {
    Place place;
    int tab_index;
    const wchar_t* caption;
    Font font;
    Picture face;
  };

  CommandButton(Form& form, const Properties& properties);

  const Properties& properties() const { return properties_; }

  Event Click;

 private:
  void AddTo(Window& window) const override;

  Properties properties_;
};

}  // namespace engine

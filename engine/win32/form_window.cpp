#include "engine/win32/form_window.h"

#include <windowsx.h>

#include "engine/win32/drawing.h"

namespace engine::win32 {
namespace {

constexpr UINT kFinishHiding = ControlWindow::kGotFocus + 1;

PixelRect CentredOnScreen(Size size) {
  const int width = ToPixels(size.width);
  const int height = ToPixels(size.height);
  return {GetSystemMetrics(SM_CXSCREEN) / 2 - width / 2,
          GetSystemMetrics(SM_CYSCREEN) / 2 - height / 2, width, height};
}

Pixel MousePosition(const Message& message) {
  return {GET_X_LPARAM(message.lparam), GET_Y_LPARAM(message.lparam)};
}

LRESULT HandBack(const Message& message, HWND control) {
  return SendMessageW(control, message.id, message.wparam, message.lparam);
}

class Painting {
 public:
  explicit Painting(HWND window) : window_(window) { BeginPaint(window_, &paint_); }
  Painting(const Painting&) = delete;
  Painting& operator=(const Painting&) = delete;
  ~Painting() { EndPaint(window_, &paint_); }

  HDC dc() const { return paint_.hdc; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
};

}  // namespace

FormWindow::FormWindow(MessageLoop& loop, HWND owner, Form& form, Pictures& pictures)
    : PopupWindow(loop, form.properties().caption, CentredOnScreen(form.properties().client),
                  owner),
      form_(form),
      pictures_(pictures) {
  if (const auto& icon = form.properties().icon) {
    HICON image = Require(LoadIconW(GetModuleHandleW(nullptr), icon->name), kNoPicture);
    SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(image));
  }
}

// A closing window and its controls still exchange messages, so all must be whole until it is gone.
FormWindow::~FormWindow() { Close(); }

void FormWindow::Add(const TextBox& box) {
  controls_[&box] = std::make_unique<TextBoxWindow>(loop(), handle(), box);
}

void FormWindow::Add(const CommandButton& button) {
  controls_[&button] = std::make_unique<ButtonWindow>(loop(), handle(), button, pictures_);
  faces_.push_back(button.properties().face);
}

void FormWindow::Show() {
  // The pictures are decoded first, or the window would stand unpainted meanwhile.
  pictures_.Get(form_.properties().background);
  for (const Picture face : faces_) pictures_.Get(face);
  shown_ = true;
  // Under Wine, nothing raises a window that is visible already but showing it anew.
  ShowWindow(handle(), SW_HIDE);
  ShowWindow(handle(), SW_SHOW);
  SetForegroundWindow(handle());
  RedrawWindow(handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The window goes once the running handler has ended. If that handler shows another form in this
// one's place, whatever lies beneath the two does not flash up between them.
void FormWindow::Hide() {
  shown_ = false;
  PostMessageW(handle(), kFinishHiding, 0, 0);
}

void FormWindow::Repaint(const Control& control) {
  const RECT area = ToRect(control.bounds());
  RedrawWindow(handle(), &area, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::wstring FormWindow::Text(const TextBox& box) const {
  const int room = GetWindowTextLengthW(HandleOf(box)) + 1;
  std::wstring text(static_cast<std::size_t>(room), L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(HandleOf(box), text.data(), room)));
  return text;
}

void FormWindow::SetText(const TextBox& box, const std::wstring& text) {
  SetWindowTextW(HandleOf(box), text.c_str());
}

void FormWindow::SetFocus(const TextBox& box) { ::SetFocus(HandleOf(box)); }

LRESULT FormWindow::Handle(const Message& message) {
  switch (message.id) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_WINDOWPOSCHANGING:
      KeepCentred(*Message::As<WINDOWPOS*>(message.lparam));
      break;
    case WM_SETCURSOR:
      if (ShowLabelCursor()) return TRUE;
      break;
    case WM_LBUTTONDOWN:
      MouseDown(MousePosition(message));
      return 0;
    case WM_LBUTTONUP:
      MouseUp(MousePosition(message));
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case ControlWindow::kGotFocus:
      last_focus_ = Message::As<HWND>(message.lparam);
      return 0;
    case kFinishHiding:
      if (!shown_) ShowWindow(handle(), SW_HIDE);
      return 0;
    case WM_COMMAND:
    case WM_CTLCOLOREDIT:
      return HandBack(message, Message::As<HWND>(message.lparam));
    case WM_DRAWITEM:
      return HandBack(message, Message::As<const DRAWITEMSTRUCT*>(message.lparam)->hwndItem);
  }
  return PopupWindow::Handle(message);
}

// No pixel is painted twice: first each label with the picture behind it, then all the rest.
void FormWindow::Paint() {
  const Painting painting(handle());
  const Surface& background = pictures_.Get(form_.properties().background);
  for (const Label* label : form_.labels()) {
    const std::optional<Font>& font = label->properties().font;
    if (!font) continue;
    const RECT area = ToRect(label->bounds());
    DrawBuffered(painting.dc(), area, [&](HDC dc) {
      background.CopyTo(dc, 0, 0);
      DrawCaption(dc, label->caption(), MakeFont(*font).get(), area);
    });
    ExcludeClipRect(painting.dc(), area.left, area.top, area.right, area.bottom);
  }
  background.CopyTo(painting.dc(), 0, 0);
}

// On a busy machine Wine now and then takes a window that is being shown to have moved to the
// corner of the screen, and would put it there at the next show.
void FormWindow::KeepCentred(WINDOWPOS& position) const {
  const PixelRect centred = CentredOnScreen(form_.properties().client);
  position.x = centred.left;
  position.y = centred.top;
}

bool FormWindow::ShowLabelCursor() const {
  POINT mouse{};
  GetCursorPos(&mouse);
  ScreenToClient(handle(), &mouse);
  const Label* label = form_.LabelAt({mouse.x, mouse.y});
  if (label == nullptr || !label->properties().cursor) return false;
  const wchar_t* name = label->properties().cursor->name;
  SetCursor(Require(LoadCursorW(GetModuleHandleW(nullptr), name), kNoPicture));
  return true;
}

// The capture pairs each release with its own press, wherever the mouse has been in between.
void FormWindow::MouseDown(Pixel pixel) {
  SetCapture(handle());
  form_.MouseDown(pixel);
}

void FormWindow::MouseUp(Pixel pixel) {
  if (GetCapture() != handle()) return;
  ReleaseCapture();
  form_.MouseUp(pixel);
}

void FormWindow::RestoreFocus() const {
  HWND control = last_focus_ != nullptr ? last_focus_ : GetTopWindow(handle());
  if (control != nullptr) ::SetFocus(control);
}

}  // namespace engine::win32

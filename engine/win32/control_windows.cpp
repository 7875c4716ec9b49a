#include "engine/win32/control_windows.h"

#include "engine/win32/drawing.h"

namespace engine::win32 {
namespace {

constexpr DWORD kControlStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// An edit control beeps when it is given one of these.
bool IsCommandCharacter(WPARAM character) {
  return character == L'\t' || character == L'\r' || character == L'\n' || character == VK_ESCAPE;
}

// A key that is held down repeats; only its first message is a press.
bool IsPressOf(WPARAM key, const Message& message) {
  return message.wparam == key && (HIWORD(message.lparam) & KF_REPEAT) == 0;
}

}  // namespace

ControlWindow::ControlWindow(MessageLoop& loop, const Recipe& recipe, const Font& font)
    : NativeWindow(loop, recipe), font_(MakeFont(font)) {
  SendMessageW(handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

LRESULT ControlWindow::Handle(const Message& message) {
  switch (message.id) {
    case WM_SETFOCUS:
      SendMessageW(GetParent(handle()), kGotFocus, 0, reinterpret_cast<LPARAM>(handle()));
      break;
    case WM_KEYDOWN:
      if (message.wparam != VK_TAB) break;
      PassFocusOn();
      return 0;
    case WM_CHAR:
      if (IsCommandCharacter(message.wparam)) return 0;
      break;
  }
  return NativeWindow::Handle(message);
}

void ControlWindow::PassFocusOn() {
  const BOOL backwards = GetKeyState(VK_SHIFT) < 0 ? TRUE : FALSE;
  SetFocus(GetNextDlgTabItem(GetParent(handle()), handle(), backwards));
}

TextBoxWindow::TextBoxWindow(MessageLoop& loop, HWND parent, const TextBox& box)
    : ControlWindow(loop,
                    {.window_class = L"EDIT",
                     .text = L"",
                     .style = kControlStyle | ES_CENTER | ES_AUTOHSCROLL,
                     .bounds = box.bounds(),
                     .parent = parent},
                    box.properties().font),
      box_(box),
      background_(Require(CreateSolidBrush(box.properties().background.bgr), kNoWindow)) {
  SendMessageW(handle(), EM_SETLIMITTEXT, 0, 0);  // 0 lifts the limit of about 30,000 characters
  // The margins that come with an italic font would take room from a long text.
  SendMessageW(handle(), EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0);
  SetWindowPos(handle(), nullptr, 0, 0, 0, 0,
               SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A one-line edit control writes at the top of its client area. So that area is narrowed to one
// line in the middle, and the margin around it is painted and clicked as a part of the box.
LRESULT TextBoxWindow::Handle(const Message& message) {
  switch (message.id) {
    case WM_NCCALCSIZE: {
      RECT& area = *Message::As<RECT*>(message.lparam);
      area = LineWithin(area);
      return 0;
    }
    case WM_NCPAINT:
      PaintMargin();
      return 0;
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_CTLCOLOREDIT:
      return reinterpret_cast<LRESULT>(ChooseColours(Message::As<HDC>(message.wparam)));
    default:
      return ControlWindow::Handle(message);
  }
}

RECT TextBoxWindow::LineWithin(const RECT& whole) const {
  const int height = LineHeight(font());
  const int top = whole.top + (whole.bottom - whole.top - height) / 2;
  return {whole.left + 2, top, whole.right - 2, top + height};
}

void TextBoxWindow::PaintMargin() const {
  const RECT whole{0, 0, box_.bounds().width, box_.bounds().height};
  const RECT line = LineWithin(whole);
  const auto release = [this](HDC dc) { ReleaseDC(handle(), dc); };
  const std::unique_ptr<HDC__, decltype(release)> dc(GetWindowDC(handle()), release);
  ExcludeClipRect(dc.get(), line.left, line.top, line.right, line.bottom);
  const RECT inside = Inset(whole, 1);
  FillRect(dc.get(), &inside, background_.get());
  DrawBorder(dc.get(), whole);
}

HBRUSH TextBoxWindow::ChooseColours(HDC dc) const {
  SetTextColor(dc, box_.text_colour().bgr);
  SetBkColor(dc, box_.properties().background.bgr);
  return background_.get();
}

ButtonWindow::ButtonWindow(MessageLoop& loop, HWND parent, const CommandButton& button,
                           Pictures& pictures)
    : ControlWindow(loop,
                    {.window_class = L"BUTTON",
                     .text = button.properties().caption,
                     .style = kControlStyle | BS_OWNERDRAW,
                     .bounds = button.bounds(),
                     .parent = parent},
                    button.properties().font),
      button_(button),
      pictures_(pictures) {}

LRESULT ButtonWindow::Handle(const Message& message) {
  switch (message.id) {
    case WM_COMMAND:
      if (HIWORD(message.wparam) == BN_CLICKED) button_.Click.Raise();
      return 0;
    case WM_KEYDOWN:
      // Outside a dialog box, a button answers only to the space bar.
      if (!IsPressOf(VK_RETURN, message)) break;
      button_.Click.Raise();
      return 0;
    case WM_LBUTTONDBLCLK:
      // An owner-drawn button reports the second of two quick clicks as a double click.
      return ControlWindow::Handle({WM_LBUTTONDOWN, message.wparam, message.lparam});
    case WM_KILLFOCUS:
      // A button that loses the focus while it is held down would click itself, perhaps in the
      // middle of the handler that took the focus away.
      SendMessageW(handle(), BM_SETSTATE, FALSE, 0);
      break;
    case WM_ERASEBKGND:
      return TRUE;  // the face covers it all; erasing first would flicker
    case WM_DRAWITEM:
      Paint(*Message::As<const DRAWITEMSTRUCT*>(message.lparam));
      return TRUE;
  }
  return ControlWindow::Handle(message);
}

// The face is larger than the button and shaded along its bottom and right edges. A raised
// button shows that corner; a pressed one slides it out of sight and lies in the border's shadow.
void ButtonWindow::Paint(const DRAWITEMSTRUCT& item) const {
  constexpr int kTravel = 3;
  const RECT& area = item.rcItem;
  const Surface& face = pictures_.Get(button_.properties().face);
  const int sunk = (item.itemState & ODS_SELECTED) != 0 ? kTravel : 0;

  DrawBuffered(item.hDC, area, [&](HDC dc) {
    face.CopyTo(dc, area.right - face.size().cx + sunk, area.bottom - face.size().cy + sunk);
    const RECT top{sunk, sunk, area.right - kTravel + sunk, area.bottom - kTravel + sunk};
    const RECT mark = Inset(top, 2);
    DrawFittedCaption(dc, button_.properties().caption, font(), Inset(mark, 2));
    DrawBorder(dc, area);
    for (int depth = 1; depth < sunk; ++depth) {
      DrawBorder(dc, {depth, depth, area.right, area.bottom});
    }
    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &mark);
  });
}

}  // namespace engine::win32

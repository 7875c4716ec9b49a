/*
 * GDI helpers for measuring text and for painting captions, borders and flicker-free areas. Fonts,
 * brushes and bitmaps made here sit in owning handles. The caption functions put the caller's font
 * back, so a font may be destroyed once they return.
 */
#include "engine/win32/drawing.h"

namespace engine::win32 {
namespace {

constexpr COLORREF kBorderColour = RGB(176, 84, 32);

}  // namespace

RECT ToRect(const PixelRect& rect) {
  return {rect.left, rect.top, rect.left + rect.width, rect.top + rect.height};
}

RECT Inset(RECT rect, int pixels) {
  InflateRect(&rect, -pixels, -pixels);
  return rect;
}

OwnedFont MakeFont(const Font& font) {
  LOGFONTW wanted{};
  // A 12-point font is 240 twips, 16 pixels, and so -16 here.
  wanted.lfHeight = -ToPixels(font.size);  // negative: the size of the type, not of the line
  wanted.lfWeight = static_cast<LONG>(font.weight);
  wanted.lfItalic = font.italic ? TRUE : FALSE;
  wanted.lfCharSet = RUSSIAN_CHARSET;
  // copy writes no terminator; the zeroed structure supplies it, and a longer name is cut.
  std::wstring_view(font.face).copy(wanted.lfFaceName, LF_FACESIZE - 1);
  return OwnedFont(Require(CreateFontIndirectW(&wanted), kNoWindow));
}

int LineHeight(HFONT font) {
  const Owned<HDC, DeleteDC> dc(CreateCompatibleDC(nullptr));
  SelectObject(dc.get(), font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  return metrics.tmHeight;
}

void DrawCaption(HDC dc, std::wstring_view caption, HFONT font, RECT area) {
  // FormWindow::Paint passes a temporary font, which GDI could not delete properly while it was
  // still selected.
  HGDIOBJ former_font = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, caption.data(), static_cast<int>(caption.size()), &area,
            DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, former_font);
}

void DrawFittedCaption(HDC dc, std::wstring_view caption, HFONT font, RECT area) {
  SaveDC(dc);
  SelectObject(dc, font);

  // A bitmap font in bold is a pixel wider for each letter. What is too wide is set closer.
  const int letters = static_cast<int>(caption.size());
  SIZE extent{};
  GetTextExtentPoint32W(dc, caption.data(), letters, &extent);
  const int excess = extent.cx - (area.right - area.left);
  // Rounded up so that the whole excess goes: 7 pixels over 5 letters takes 2 from each. A
  // positive excess implies at least one letter, so the division is sound.
  if (excess > 0) SetTextCharacterExtra(dc, -((excess + letters - 1) / letters));

  // A line has room for accents above its letters, and none below their tails.
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Centring halves the shift: a leading of 4 lifts the text by 2.
  area.top -= metrics.tmInternalLeading;

  DrawCaption(dc, caption, font, area);
  // Also undoes the letter spacing and the transparent mode.
  RestoreDC(dc, -1);
}

void DrawBorder(HDC dc, const RECT& area) {
  const OwnedBrush brush(CreateSolidBrush(kBorderColour));
  FrameRect(dc, &area, brush.get());
}

void DrawBuffered(HDC target, const RECT& area, const std::function<void(HDC)>& draw) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const Surface buffer(OwnedBitmap(CreateCompatibleBitmap(target, width, height)));
  // Lets draw use the target's own coordinates: for an area at (40, 30), that point lands on the
  // buffer's first pixel.
  SetWindowOrgEx(buffer.dc(), area.left, area.top, nullptr);
  draw(buffer.dc());
  BitBlt(target, area.left, area.top, width, height, buffer.dc(), area.left, area.top, SRCCOPY);
}

}  // namespace engine::win32

// The little drawing that forms and controls share.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "engine/properties.h"
#include "engine/win32/handles.h"

namespace engine::win32 {

RECT ToRect(const PixelRect& rect);
RECT Inset(RECT rect, int pixels);

OwnedFont MakeFont(const Font& font);
int LineHeight(HFONT font);

// Black text, centred both ways, over whatever is there already.
void DrawCaption(HDC dc, std::wstring_view caption, HFONT font, RECT area);

// As DrawCaption, for an area with little to spare, whichever font the system has supplied.
void DrawFittedCaption(HDC dc, std::wstring_view caption, HFONT font, RECT area);

// The border of text boxes and buttons, just inside the area.
void DrawBorder(HDC dc, const RECT& area);

// Draws the area off screen and copies it over in one go, so that nothing flickers.
void DrawBuffered(HDC target, const RECT& area, const std::function<void(HDC)>& draw);

}  // namespace engine::win32

// The values in which a screen describes itself: places, colours, fonts and artwork.
// Screens measure in twips and window systems in pixels; ToPixels is the one bridge.
#pragma once

#include <cstdint>

namespace engine {

struct Twips {
  int value;
};

struct Size {
  Twips width, height;
};

// Measured from the top-left corner of a form.
struct Place {
  Twips left, top, width, height;
};

struct Pixel {
  int x, y;
};

struct PixelRect {
  int left, top, width, height;

  constexpr bool Contains(Pixel pixel) const {
    return pixel.x >= left && pixel.x < left + width && pixel.y >= top && pixel.y < top + height;
  }
};

// Always at 96 dots per inch, so that controls stay on the picture that they lie over.
constexpr int ToPixels(Twips twips) { return twips.value / 15; }

constexpr PixelRect ToPixels(const Place& place) {
  return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width), ToPixels(place.height)};
}

struct Colour {
  std::uint32_t bgr;  // 0xBBGGRR

  bool operator==(const Colour&) const = default;
};

enum class Weight { kRegular = 400, kBold = 700 };

// Every font is chosen with the Cyrillic character set.
struct Font {
  const wchar_t* face;
  Twips size;
  Weight weight = Weight::kRegular;
  bool italic = false;
};

// Artwork goes by the name that it has inside the program file.
struct Picture {
  const wchar_t* name;
};

struct Icon {
  const wchar_t* name;
};

struct Cursor {
  const wchar_t* name;
};

namespace literals {

consteval Twips operator""_tw(unsigned long long twips) { return {static_cast<int>(twips)}; }

// A typographer's point is twenty twips.
consteval Twips operator""_pt(long double points) { return {static_cast<int>(points * 20)}; }

}  // namespace literals
}  // namespace engine

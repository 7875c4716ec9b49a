// Owners for what Windows hands out, and the failure that is thrown when it hands out nothing.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace engine::win32 {

// Ends the program; the message is shown to the user.
struct Failure {
  const wchar_t* message;
};

inline constexpr Failure kNoWindow{L"Не удалось создать окно программы."};
inline constexpr Failure kNoPicture{L"Не удалось загрузить картинку."};

template <typename Result>
Result Require(Result result, Failure failure) {
  if (!result) throw Failure(failure);
  return result;
}

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using OwnedBitmap = Owned<HBITMAP, DeleteObject>;
using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;

// A bitmap with the device context through which it is drawn on and copied from.
class Surface {
 public:
  explicit Surface(OwnedBitmap bitmap) : bitmap_(std::move(bitmap)) {
    SelectObject(dc_.get(), bitmap_.get());
  }

  HDC dc() const { return dc_.get(); }

  SIZE size() const {
    BITMAP bitmap{};
    GetObjectW(bitmap_.get(), sizeof bitmap, &bitmap);
    return {bitmap.bmWidth, bitmap.bmHeight};
  }

  void CopyTo(HDC target, int left, int top) const {
    const auto [width, height] = size();
    BitBlt(target, left, top, width, height, dc(), 0, 0, SRCCOPY);
  }

 private:
  OwnedBitmap bitmap_;  // declared first: a bitmap cannot be deleted while a context holds it
  Owned<HDC, DeleteDC> dc_{CreateCompatibleDC(nullptr)};
};

}  // namespace engine::win32

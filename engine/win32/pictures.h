// The JPEG pictures inside the program file. Each is decoded when it is first wanted, which
// keeps the start quick, and is kept from then on.
#pragma once

#include <map>
#include <string>

#include "engine/properties.h"
#include "engine/win32/handles.h"

namespace engine::win32 {

class Pictures {
 public:
  Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;
  ~Pictures();

  const Surface& Get(Picture picture);

 private:
  std::map<std::wstring, Surface> decoded_;
};

}  // namespace engine::win32

// What the program file carries.
#include <gtest/gtest.h>
#include <windows.h>

#include <string_view>
#include <vector>

#include "tests/windows/pupil.h"

namespace tests {
namespace {

class ProgramFile : public testing::Test {
 protected:
  // Empty if the file has no such resource.
  std::string_view Resource(const wchar_t* type, const wchar_t* name) const {
    HRSRC found = FindResourceW(file_.get(), name, type);
    if (found == nullptr) return {};
    return {static_cast<const char*>(LockResource(LoadResource(file_.get(), found))),
            SizeofResource(file_.get(), found)};
  }

  static int Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes.at(at));
  }

  // The images of an icon or a cursor. After a count, their directory has fourteen bytes for each,
  // the last two of which name the image.
  std::vector<std::string_view> Images(const wchar_t* group, const wchar_t* name,
                                       const wchar_t* type) const {
    const std::string_view directory = Resource(group, name);
    std::vector<std::string_view> images;
    for (std::size_t id = 18; id < directory.size(); id += 14) {
      images.push_back(Resource(type, MAKEINTRESOURCEW(Byte(directory, id))));
    }
    return images;
  }

  // Width and bits to the pixel, from a bitmap's own header.
  using Format = std::pair<int, int>;
  static Format FormatOf(std::string_view bitmap) { return {Byte(bitmap, 4), Byte(bitmap, 14)}; }

 private:
  engine::win32::Owned<HMODULE, FreeLibrary> file_{
      LoadLibraryExW(DrillFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)};
};

TEST_F(ProgramFile, CarriesItsIconCursorAndVersion) {
  std::vector<Format> icon;
  for (const auto image : Images(RT_GROUP_ICON, L"PROGRAM", RT_ICON)) {
    icon.push_back(FormatOf(image));
  }
  EXPECT_EQ(icon, (std::vector<Format>{{32, 8}, {48, 8}, {32, 32}, {48, 32}}));

  const auto cursor = Images(RT_GROUP_CURSOR, L"HAND", RT_CURSOR);
  ASSERT_EQ(cursor.size(), 1U);
  EXPECT_EQ(Byte(cursor[0], 0), 12);  // the hot spot comes before the bitmap
  EXPECT_EQ(Byte(cursor[0], 2), 1);
  EXPECT_EQ(FormatOf(cursor[0].substr(4)), Format(32, 4));

  std::vector<char> version(GetFileVersionInfoSizeW(DrillFile().c_str(), nullptr));
  ASSERT_TRUE(GetFileVersionInfoW(DrillFile().c_str(), 0, static_cast<DWORD>(version.size()),
                                  version.data()));
  for (const wchar_t* key : {L"\\StringFileInfo\\041904B0\\FileVersion",
                             L"\\StringFileInfo\\041904B0\\ProductVersion"}) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), key, &value, &length));
    EXPECT_STREQ(static_cast<const wchar_t*>(value), L"1.00");
  }
}

}  // namespace
}  // namespace tests

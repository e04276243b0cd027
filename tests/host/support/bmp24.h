// A 24-bit BMP as the skin generator writes it, for comparing pictures of
// the editor with its background bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace trivo::testing {

// The editor's background bitmap 101 in the build's skin folder.
constexpr const char* kEditorBackgroundBmp = EDITOR_BACKGROUND_BMP;

// 0xRRGGBB of (x, y), top row 0; width and height 0 when the file is not a
// 24-bit BMP.
class Bmp24 {
 public:
  explicit Bmp24(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (bytes_.size() < 54 || bytes_[0] != 'B' || bytes_[1] != 'M' || Word(28, 2) != 24) return;
    offset_ = Word(10, 4);
    width_ = static_cast<int>(Word(18, 4));
    const auto height = static_cast<std::int32_t>(Word(22, 4));
    topDown_ = height < 0;
    height_ = topDown_ ? -height : height;
  }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t At(int x, int y) const {
    const std::size_t stride = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
    const int row = topDown_ ? y : height_ - 1 - y;
    const std::size_t at = offset_ + row * stride + static_cast<std::size_t>(x) * 3;
    return static_cast<std::uint32_t>(bytes_[at + 2]) << 16 |
           static_cast<std::uint32_t>(bytes_[at + 1]) << 8 | bytes_[at];
  }

 private:
  std::uint32_t Word(std::size_t at, int count) const {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes_[at + i];
    return value;
  }
  std::vector<unsigned char> bytes_;
  std::size_t offset_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool topDown_ = false;
};

}  // namespace trivo::testing

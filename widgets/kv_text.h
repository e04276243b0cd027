// A line of text drawn into a host window's back buffer over the background
// it covered when it was made. Make it after the host painted its background.
#pragma once

#include <cstdint>

#include "platform/win_types.h"
#include "widgets/kv_object.h"

namespace trivo {

class KVText : public KVObject {
 public:
  static constexpr std::int32_t kKind = 5;
  static constexpr int kTextCapacity = 2048;
  static constexpr platform::COLORREF kGdiTextColour = 0x00FF7878;  // RGB(0x78, 0x78, 0xFF)
  static constexpr std::uint32_t kTextArgb = 0xFF7878FF;

  // Saves the target's pixels under the rectangle, then draws (no text yet).
  KVText(int left, int top, int right, int bottom, platform::HDC target);
  ~KVText() override;

  // Formats the text printf-style and draws it. A result of 2047 characters
  // or more keeps the previous text, which is drawn again. Returns 0.
  int SetText(const char* format, ...) __attribute__((format(printf, 2, 3)));

  // Restores the saved background, then draws the text over it. The host
  // window is not invalidated.
  void Draw(std::int32_t unused) override;

  const char* Text() const { return text_; }

 private:
  [[maybe_unused]] std::int32_t extra_ = kKind;  // the record's extra value, never read
  char text_[kTextCapacity] = {};
  platform::HDC target_;
  platform::HDC saved_dc_ = nullptr;
  platform::HBITMAP saved_bitmap_ = nullptr;
  platform::HGDIOBJ saved_previous_ = nullptr;
};

}  // namespace trivo

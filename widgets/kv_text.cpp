#include "widgets/kv_text.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/gdi/gdi_api.h"
#include "platform/gdiplus/gdiplus.h"
#include "widgets/gdiplus_brush.h"
#include "widgets/gdiplus_font.h"
#include "widgets/gdiplus_graphics.h"
#include "widgets/gdiplus_string_format.h"

namespace trivo {

using namespace platform;

KVText::KVText(int left, int top, int right, int bottom, HDC target)
    : KVObject(kKind, left, top, right, bottom), target_(target) {
  saved_dc_ = CreateCompatibleDC(nullptr);
  const int width = Width() > 0 ? Width() : 1;
  const int height = Height() > 0 ? Height() : 1;
  saved_bitmap_ = CreateCompatibleBitmap(target_, width, height);
  if (saved_dc_ && saved_bitmap_) {
    saved_previous_ = SelectObject(saved_dc_, saved_bitmap_);
    BitBlt(saved_dc_, 0, 0, Width(), Height(), target_, left_, top_, SRCCOPY);
  }
  Draw(0);
}

KVText::~KVText() {
  if (saved_dc_) {
    if (saved_previous_) SelectObject(saved_dc_, saved_previous_);
    DeleteDC(saved_dc_);
  }
  if (saved_bitmap_) DeleteObject(saved_bitmap_);
}

int KVText::SetText(const char* format, ...) {
  char formatted[kTextCapacity];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(formatted, sizeof formatted, format, args);
  va_end(args);
  if (length >= 0 && length + 1 < kTextCapacity) {
    std::memset(text_, 0, sizeof text_);
    std::memcpy(text_, formatted, static_cast<std::size_t>(length));
  }
  Draw(0);
  return 0;
}

void KVText::Draw(std::int32_t) {
  if (!target_) return;
  SetTextColor(target_, kGdiTextColour);
  if (saved_dc_ && saved_bitmap_) BitBlt(target_, left_, top_, Width(), Height(), saved_dc_, 0, 0, SRCCOPY);

  WCHAR wide[kTextCapacity + 1] = {};
  const int units = MultiByteToWideChar(CP_ACP, 0, text_, -1, wide, kTextCapacity + 1);
  if (units <= 1) return;  // nothing but the terminator

  GdiPlusGraphics graphics(target_);
  if (!graphics.get()) return;
  GdiPlusSolidBrush brush(kTextArgb);
  GdiPlusFont font = CreateGdiPlusFont(u"Arial", 8.0f, kFontRegular, kFontUnitPixel);
  GdiPlusStringFormat format(StringAlignmentNear);
  GdipSetTextRenderingHint(graphics.get(), TextRenderingHintClearTypeGridFit);
  const RectF layout{static_cast<REAL>(left_), static_cast<REAL>(top_), static_cast<REAL>(Width()),
                     static_cast<REAL>(Height())};
  GdipDrawString(graphics.get(), wide, units - 1, font.get(), &layout, format.get(), brush.get());
}

}  // namespace trivo

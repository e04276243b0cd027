/*
 * Turns PNG data and device-independent bitmaps into premultiplied ARGB32 cairo surfaces.
 * DecodeImageResource chooses by the PNG signature: PNG bytes go to cairo's decoder through a
 * reading callback, and anything else is checked and unpacked here as a bitmap. On success the
 * caller owns the returned surface and must destroy it; on failure the result is null and
 * intermediate surfaces are already released.
 */
#include "platform/resources/image_decoding.h"

#include <cstring>

namespace platform {
namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

struct ReadContext {
  const std::function<bool(std::uint8_t*, std::size_t)>* read;
};

cairo_status_t ReadThrough(void* closure, unsigned char* data, unsigned int length) {
  auto* context = static_cast<ReadContext*>(closure);
  return (*context->read)(data, length) ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_READ_ERROR;
}

// cairo hands back RGB24 for images without alpha; the layer works in ARGB32.
cairo_surface_t* ToArgb32(cairo_surface_t* decoded) {
  // Takes over `decoded`: it is either returned as it is or destroyed after copying, so the caller
  // may use only the result.
  if (cairo_image_surface_get_format(decoded) == CAIRO_FORMAT_ARGB32) return decoded;
  const int width = cairo_image_surface_get_width(decoded);
  const int height = cairo_image_surface_get_height(decoded);
  cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(argb);
  cairo_set_source_surface(cr, decoded, 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_destroy(decoded);
  cairo_surface_flush(argb);
  if (cairo_surface_status(argb) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(argb);
    return nullptr;
  }
  return argb;
}

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. No channel can
// exceed alpha, which cairo's premultiplied format requires.
std::uint32_t Premultiplied(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  if (a != 255) {
    r = (r * a + 127) / 255;
    g = (g * a + 127) / 255;
    b = (b * a + 127) / 255;
  }
  return (a << 24) | (r << 16) | (g << 8) | b;
}

}  // namespace

bool HasPngSignature(const std::uint8_t* data, std::size_t size) {
  static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return data && size >= 8 && std::memcmp(data, kSignature, 8) == 0;
}

cairo_surface_t* DecodePng(const std::function<bool(std::uint8_t*, std::size_t)>& read) {
  // The context can live on the stack because cairo calls ReadThrough only during the next call.
  ReadContext context{&read};
  cairo_surface_t* decoded = cairo_image_surface_create_from_png_stream(ReadThrough, &context);
  if (cairo_surface_status(decoded) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(decoded);
    return nullptr;
  }
  const int width = cairo_image_surface_get_width(decoded);
  const int height = cairo_image_surface_get_height(decoded);
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
    cairo_surface_destroy(decoded);
    return nullptr;
  }
  return ToArgb32(decoded);
}

cairo_surface_t* DecodePngBytes(const std::uint8_t* data, std::size_t size) {
  if (!HasPngSignature(data, size)) return nullptr;
  std::size_t offset = 0;
  return DecodePng([&](std::uint8_t* out, std::size_t n) {
    // `offset` never passes `size`, so the subtraction cannot wrap, whereas offset + n might. A
    // request beyond the end fails the whole decode.
    if (n > size - offset) return false;
    std::memcpy(out, data + offset, n);
    offset += n;
    return true;
  });
}

cairo_surface_t* DecodeDib(const std::uint8_t* data, std::size_t size, bool icon) {
  constexpr std::uint32_t kBiRgb = 0;
  constexpr std::uint32_t kBiBitfields = 3;
  if (!data || size < 40) return nullptr;
  const std::uint32_t header_size = Le32(data);
  if (header_size < 40 || header_size > size) return nullptr;
  const auto width = static_cast<std::int32_t>(Le32(data + 4));
  auto height = static_cast<std::int32_t>(Le32(data + 8));
  const std::uint16_t planes = Le16(data + 12);
  const std::uint16_t bits = Le16(data + 14);
  const std::uint32_t compression = Le32(data + 16);
  if (planes != 1 || (bits != 24 && bits != 32)) return nullptr;
  std::size_t offset = header_size;
  if (compression == kBiBitfields && bits == 32) {
    // Only the usual layout of the colour masks is accepted.
    const std::uint8_t* masks = data + 40;
    if (header_size == 40) {
      if (size < 52) return nullptr;
      // Three masks of 4 bytes follow the 40-byte header, so the pixels start at byte 52.
      offset += 12;
    }
    if (Le32(masks) != 0x00FF0000u || Le32(masks + 4) != 0x0000FF00u ||
        Le32(masks + 8) != 0x000000FFu) {
      return nullptr;
    }
  } else if (compression != kBiRgb) {
    return nullptr;
  }
  bool top_down = false;
  if (height < 0) {
    // INT32_MIN has no positive counterpart, so negating it would overflow.
    if (icon || height == INT32_MIN) return nullptr;
    top_down = true;
    height = -height;
  }
  if (icon) {
    if (height % 2 != 0) return nullptr;
    // An icon's header height counts the colour rows and the mask rows together: a 32 by 32 icon
    // states 64.
    height /= 2;
  }
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;

  // Rows are padded to 4 bytes: 5 pixels of 24 bits are 15 bytes and take 16, while their mask row
  // takes 4.
  const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
  const std::uint64_t mask_stride = ((static_cast<std::uint64_t>(width) + 31) / 32) * 4;
  const std::uint64_t colour_bytes = stride * static_cast<std::uint64_t>(height);
  const std::uint64_t mask_bytes = icon ? mask_stride * static_cast<std::uint64_t>(height) : 0;
  if (offset + colour_bytes > size) return nullptr;
  const bool has_mask = icon && offset + colour_bytes + mask_bytes <= size;
  // 24-bit pixels hold no alpha, so the mask is the icon's only source of transparency. A 32-bit
  // icon may lack it.
  if (icon && bits == 24 && !has_mask) return nullptr;

  const std::uint8_t* colour = data + offset;
  const std::uint8_t* mask = colour + colour_bytes;
  bool alpha_present = false;
  if (icon && bits == 32) {
    // One non-zero alpha byte is enough to trust the channel. If all are zero, the mask decides
    // instead, or the icon is opaque without one; otherwise it would be invisible.
    for (std::uint64_t i = 0; i < colour_bytes && !alpha_present; i += 4) alpha_present = colour[i + 3] != 0;
  }

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int out_stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows are stored bottom first unless the height was negative: with height 3, output row 0
    // reads source row 2. The mask follows the same order.
    const int source_row = top_down ? y : height - 1 - y;
    const std::uint8_t* row = colour + stride * static_cast<std::uint64_t>(source_row);
    const std::uint8_t* mask_row = mask + mask_stride * static_cast<std::uint64_t>(source_row);
    auto* out = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * out_stride);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * (bits / 8);
      std::uint32_t a = 255;
      // Plain bitmaps stay opaque: the fourth byte of their 32-bit pixels is ignored.
      if (icon) {
        if (bits == 32 && alpha_present) {
          a = p[3];
        } else if (has_mask) {
          // The leftmost pixel is the highest bit, and a set bit means transparent: x = 10 tests
          // 0x20 in byte 1.
          a = (mask_row[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
        }
      }
      // Source pixels are stored as blue, green, red, hence the reversed indices.
      out[x] = Premultiplied(a, p[2], p[1], p[0]);
    }
  }
  // Tells cairo that the pixels were written behind its back, so it drops anything cached from
  // before.
  cairo_surface_mark_dirty(surface);
  return surface;
}

cairo_surface_t* DecodeImageResource(const std::uint8_t* data, std::size_t size, bool icon) {
  // `icon` matters to bitmaps only, as a PNG carries its own alpha and true height. Null data
  // fails the signature test and is then refused by DecodeDib.
  return HasPngSignature(data, size) ? DecodePngBytes(data, size) : DecodeDib(data, size, icon);
}

}  // namespace platform

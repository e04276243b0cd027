// Decoding of the image formats that resources and streams carry into cairo
// ARGB32 image surfaces (premultiplied). Internal to the layer. Every decoder
// checks sizes against the bytes it is given and returns null on any fault.
#pragma once

#include "platform/imports/cairo_imports.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Largest width or height accepted from any image.
constexpr int kMaxImageSide = 32768;

bool HasPngSignature(const std::uint8_t* data, std::size_t size);

// A PNG read through `read` (fills exactly n bytes or returns false).
cairo_surface_t* DecodePng(const std::function<bool(std::uint8_t*, std::size_t)>& read);

cairo_surface_t* DecodePngBytes(const std::uint8_t* data, std::size_t size);

// A device-independent bitmap: the info header (40 bytes or a later, longer
// version) followed by the pixels, uncompressed 24 or 32 bits per pixel,
// bottom-up or top-down. Bitmaps are opaque; as an icon image (`icon`) the
// height counts the colour rows and the mask rows, and the alpha comes from
// the 32-bit pixels or, when they carry none, from the 1-bit mask.
cairo_surface_t* DecodeDib(const std::uint8_t* data, std::size_t size, bool icon);

// A PNG or a device-independent bitmap, told apart by the PNG signature.
cairo_surface_t* DecodeImageResource(const std::uint8_t* data, std::size_t size, bool icon);

}  // namespace platform

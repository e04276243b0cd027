/*
 * Encodes canvases as BMP, PNG or ICO bytes in memory and saves byte vectors to disk. The BMP and
 * ICO headers are built field by field through little-endian writers, while cairo produces the PNG
 * data and hands it over through a callback. The ICO encoder runs the PNG encoder on every image
 * first, because its directory has to state their sizes.
 */
#include "tools/skins/skin_files.h"

#include <fstream>

namespace trivo::skins {
namespace {

// Low byte first, whatever the host's byte order: 0x1234 becomes 34 12. Bits above the low 16 are
// dropped.
void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// Cairo may deliver one PNG in several pieces, so each call adds to the end of what is already
// there.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<Bytes*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

Bytes BmpBytes(const Canvas& canvas) {
  // Pending drawing has to reach the pixel memory before it is read directly below.
  cairo_surface_flush(canvas.surface());
  const int width = canvas.width();
  const int height = canvas.height();
  // BMP rows are padded to a multiple of 4 bytes: 13 pixels take 39 bytes and are stored as 40.
  const int row_bytes = (width * 3 + 3) & ~3;
  const std::uint32_t pixel_bytes = static_cast<std::uint32_t>(row_bytes * height);
  Bytes b;
  // BITMAPFILEHEADER
  b.push_back('B');
  b.push_back('M');
  Put32(b, 14 + 40 + pixel_bytes);
  Put32(b, 0);
  Put32(b, 14 + 40);
  // BITMAPINFOHEADER: positive height, rows bottom-up, no compression.
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, 24);
  Put32(b, 0);
  Put32(b, pixel_bytes);
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  Put32(b, 0);
  Put32(b, 0);
  const unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  const int stride = cairo_image_surface_get_stride(canvas.surface());
  for (int y = height - 1; y >= 0; --y) {
    // Each pixel is a 32-bit word with blue in its low byte, so the shifts give BMP's blue, green,
    // red order on any host; the top byte is dropped.
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      b.push_back(static_cast<std::uint8_t>(row[x]));
      b.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      b.push_back(static_cast<std::uint8_t>(row[x] >> 16));
    }
    for (int pad = width * 3; pad < row_bytes; ++pad) b.push_back(0);
  }
  return b;
}

Bytes PngBytes(const Canvas& canvas) {
  Bytes bytes;
  cairo_surface_flush(canvas.surface());
  cairo_surface_write_to_png_stream(canvas.surface(), Append, &bytes);
  return bytes;
}

Bytes IcoBytes(const std::vector<const Canvas*>& images) {
  std::vector<Bytes> pngs;
  for (const Canvas* image : images) pngs.push_back(PngBytes(*image));
  Bytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(images.size()));
  // Image data starts after the 6-byte header and 16 bytes per entry, so at 38 for two images.
  // Each entry then moves the offset on by the size of its PNG.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    // The size fields are single bytes, where 0 stands for 256.
    b.push_back(static_cast<std::uint8_t>(images[i]->width() >= 256 ? 0 : images[i]->width()));
    b.push_back(static_cast<std::uint8_t>(images[i]->height() >= 256 ? 0 : images[i]->height()));
    b.push_back(0);  // no palette
    b.push_back(0);
    Put16(b, 1);   // planes
    Put16(b, 32);  // bits per pixel
    Put32(b, static_cast<std::uint32_t>(pngs[i].size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(pngs[i].size());
  }
  // Same order as the directory entries, or their offsets would point at the wrong images.
  for (const Bytes& png : pngs) b.insert(b.end(), png.begin(), png.end());
  return b;
}

// A file that cannot be opened leaves the stream failed, so the write does nothing and the result
// is false.
bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace trivo::skins

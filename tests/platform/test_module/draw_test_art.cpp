// Draws the images of the resource tests (test_art.h) into files:
//   draw_test_art OUTPUT_DIR
// PNG files through cairo; BMP and icon files byte by byte.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "test_art.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace art = trivo::test_art;

// Low byte first, as BMP and icon files store numbers: 0x1234 is written as 34 12, and bits above
// 16 are dropped.
void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Multiplies the channels by alpha, as cairo's ARGB32 stores them, rounding to nearest. 0x80FF8000
// gives (255 * 128 + 127) / 255 = 128 for red and (128 * 128 + 127) / 255 = 64 for green, so
// 0x80804000.
std::uint32_t Premultiplied(std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return (a << 24) | (scale((argb >> 16) & 0xFF) << 16) | (scale((argb >> 8) & 0xFF) << 8) |
         scale(argb & 0xFF);
}

// A cairo surface of the given pixels (row-major, ARGB).
cairo_surface_t* SurfaceOf(int width, int height, const std::uint32_t* pixels, cairo_format_t format) {
  cairo_surface_t* surface = cairo_image_surface_create(format, width, height);
  // Cairo wants a flush before its pixels are touched directly and mark_dirty afterwards.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // The stride counts bytes, so the row address is worked out before the cast to 32-bit pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) row[x] = Premultiplied(pixels[y * width + x]);
  }
  cairo_surface_mark_dirty(surface);
  return surface;
}

// Cairo may hand over one PNG in several pieces, so each is added to the end of the buffer passed
// as closure.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<Bytes*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// With CAIRO_FORMAT_RGB24 cairo ignores the top byte of each pixel and writes a PNG without alpha.
Bytes PngOf(int width, int height, const std::uint32_t* pixels,
            cairo_format_t format = CAIRO_FORMAT_ARGB32) {
  cairo_surface_t* surface = SurfaceOf(width, height, pixels, format);
  Bytes bytes;
  cairo_surface_write_to_png_stream(surface, Append, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

Bytes SolidPng(int side, std::uint32_t colour) {
  const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side * side), colour);
  return PngOf(side, side, pixels.data());
}

// BITMAPINFOHEADER for an uncompressed bitmap.
void PutInfoHeader(Bytes& b, int width, int height, int bits) {
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<unsigned>(bits));
  // These fill the last 24 of the 40 bytes. A zero compression field means uncompressed, for which
  // the image size may be zero too.
  for (int i = 0; i < 6; ++i) Put32(b, 0);
}

Bytes BmpFile(int bits, bool top_down) {
  // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
  // 3 words, so 12 bytes of which 9 hold colour.
  const int stride = ((art::kBitmapWidth * bits + 31) / 32) * 4;
  Bytes pixels;
  for (int r = 0; r < art::kBitmapHeight; ++r) {
    // Bottom-up files begin with the lowest row of the picture: with two rows, r = 0 takes y = 1.
    const int y = top_down ? r : art::kBitmapHeight - 1 - r;
    const std::size_t start = pixels.size();
    for (int x = 0; x < art::kBitmapWidth; ++x) {
      const std::uint32_t c = art::kBitmap[y][x];
      // Bitmaps store blue, green, red; the alpha of the source colour is left out.
      pixels.push_back(c & 0xFF);
      pixels.push_back((c >> 8) & 0xFF);
      pixels.push_back((c >> 16) & 0xFF);
      if (bits == 32) pixels.push_back(0);  // unused byte, as bitmaps write it
    }
    while (pixels.size() - start < static_cast<std::size_t>(stride)) pixels.push_back(0);
  }
  Bytes file = {'B', 'M'};
  // The total size, known only once the rows are built: 14 + 40 + 2 * 12 = 78 bytes at either
  // depth.
  Put32(file, static_cast<std::uint32_t>(14 + 40 + pixels.size()));
  Put32(file, 0);
  // Where the pixels start: right after the two headers, as there is no palette.
  Put32(file, 14 + 40);
  // A negative height marks the rows as top-down. PutInfoHeader's cast keeps the sign as two's
  // complement, so -2 is written as FE FF FF FF.
  PutInfoHeader(file, art::kBitmapWidth, top_down ? -art::kBitmapHeight : art::kBitmapHeight, bits);
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

// One entry of an icon file; data is either a complete PNG or an info header with its bitmap and
// mask.
struct IconImage {
  int side;
  int bits;
  Bytes data;
};

// Writes a 6-byte header, a 16-byte directory entry for each image, then the image data.
Bytes IcoFile(const std::vector<IconImage>& images) {
  Bytes file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<unsigned>(images.size()));
  // The first image follows the directory, at 6 + 32 = 38 for two images. Each entry moves the
  // offset on by its image's size, so the data below must be appended in the same order as the
  // entries.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
  for (const IconImage& image : images) {
    // The side has only one byte, in which the format reads 0 as 256.
    file.push_back(static_cast<std::uint8_t>(image.side == 256 ? 0 : image.side));
    file.push_back(static_cast<std::uint8_t>(image.side == 256 ? 0 : image.side));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, static_cast<unsigned>(image.bits));
    Put32(file, static_cast<std::uint32_t>(image.data.size()));
    Put32(file, offset);
    offset += static_cast<std::uint32_t>(image.data.size());
  }
  for (const IconImage& image : images) file.insert(file.end(), image.data.begin(), image.data.end());
  return file;
}

// An icon bitmap: 32-bit colour rows with no alpha, then the 1-bit mask in
// which set bits are transparent; both bottom-up, height counted twice.
Bytes MaskedIconImage() {
  const int side = art::kMaskedIconSide;
  Bytes b;
  PutInfoHeader(b, side, side * 2, 32);
  for (int i = 0; i < side * side; ++i) {
    const std::uint32_t c = art::kMaskedIconColour;
    b.push_back(c & 0xFF);
    b.push_back((c >> 8) & 0xFF);
    b.push_back((c >> 16) & 0xFF);
    b.push_back(0);
  }
  // Mask rows are padded to four bytes as well: 8 pixels need one byte, and three of padding
  // follow.
  const int mask_stride = ((side + 31) / 32) * 4;
  for (int y = 0; y < side; ++y) {
    Bytes row(static_cast<std::size_t>(mask_stride), 0);
    // The highest bit is the leftmost pixel: x = 0 to 3 set 0x80, 0x40, 0x20 and 0x10, so the
    // first byte becomes 0xF0.
    for (int x = 0; x < side / 2; ++x) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_test_art OUTPUT_DIR\n");
    return 2;
  }
  const std::string dir = argv[1];

  const Bytes pattern = PngOf(art::kPatternWidth, art::kPatternHeight, &art::kPattern[0][0]);
  std::vector<std::uint32_t> strip;
  // Pixels are row-major, so every row runs through all the frames: 10 of each colour, 30 in all.
  for (int y = 0; y < art::kFrameSide; ++y) {
    for (int f = 0; f < art::kFrameCount; ++f) {
      for (int x = 0; x < art::kFrameSide; ++x) strip.push_back(art::kFrameColours[f]);
    }
  }
  const std::vector<std::uint32_t> opaque(art::kOpaqueSide * art::kOpaqueSide, art::kOpaqueColour);
  // Half of a valid PNG: it starts with a proper signature but breaks off before its end.
  const Bytes truncated(pattern.begin(), pattern.begin() + static_cast<std::ptrdiff_t>(pattern.size() / 2));
  const std::string greeting = art::kGreeting;

  // The chain stops at the first failed write, so later files are not written and the program
  // exits with 1.
  bool ok = WriteBytes(dir + "/pattern.png", pattern) &&
            WriteBytes(dir + "/strip.png", PngOf(art::kFrameSide * art::kFrameCount, art::kFrameSide, strip.data())) &&
            WriteBytes(dir + "/opaque.png", PngOf(art::kOpaqueSide, art::kOpaqueSide, opaque.data(), CAIRO_FORMAT_RGB24)) &&
            WriteBytes(dir + "/truncated.png", truncated) &&
            WriteBytes(dir + "/bitmap24.bmp", BmpFile(24, false)) &&
            WriteBytes(dir + "/bitmap32.bmp", BmpFile(32, true)) &&
            WriteBytes(dir + "/app.ico", IcoFile({{16, 32, SolidPng(16, art::kIcon16Colour)},
                                                  {32, 32, SolidPng(32, art::kIcon32Colour)}})) &&
            WriteBytes(dir + "/large.ico", IcoFile({{16, 32, SolidPng(16, art::kIcon16Colour)},
                                                    {48, 32, SolidPng(48, art::kIcon48Colour)}})) &&
            WriteBytes(dir + "/masked.ico", IcoFile({{art::kMaskedIconSide, 32, MaskedIconImage()}})) &&
            WriteBytes(dir + "/greeting.txt", Bytes(greeting.begin(), greeting.end()));
  if (!ok) {
    std::fprintf(stderr, "draw_test_art: cannot write into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}

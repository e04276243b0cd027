// The file forms the resource embedding takes: 24-bit bottom-up BMP files
// for bitmaps, PNG files for images with alpha, and ICO files holding PNG
// images for the icon group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/skins/skin_canvas.h"

namespace trivo::skins {

using Bytes = std::vector<std::uint8_t>;

Bytes BmpBytes(const Canvas& canvas);
Bytes PngBytes(const Canvas& canvas);
// One directory entry per image, each image stored as PNG.
Bytes IcoBytes(const std::vector<const Canvas*>& images);

bool WriteFile(const std::string& path, const Bytes& bytes);

}  // namespace trivo::skins

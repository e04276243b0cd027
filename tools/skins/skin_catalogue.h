// The table of every resource the skin draws: id, form, file, size, frames
// and what it shows, with the function that draws it.
#pragma once

#include <cstddef>

#include "tools/skins/skin_canvas.h"

namespace trivo::skins {

enum class Form {
  kBitmap,  // opaque, written as a 24-bit BMP
  kPng,     // with alpha, written as PNG (resource type "PNG")
  kIcon,    // icon group: 32 x 32 and 16 x 16 images in one ICO file
};

// The backgrounds that the controls are cut from or drawn over.
struct Grounds {
  const Canvas& editor;
  const Canvas& display;
};

struct SkinResource {
  int id;
  Form form;
  const char* file;
  int width;  // whole bitmap (all frames)
  int height;
  int frames;  // side by side
  const char* shows;
  void (*draw)(Canvas& target, const Grounds& grounds);
};

const SkinResource* SkinResources();
std::size_t SkinResourceCount();

}  // namespace trivo::skins

// Draws the effect library's skin: every bitmap, PNG image and the icon the
// editor, the display and the widgets load by resource id.
//
//   trivo_skins OUT_DIR [--png-dir DIR] [--preview FILE.png] [--list]
//
// OUT_DIR receives the files that resources/resources.txt names (24-bit BMP
// for bitmaps, PNG with alpha, ICO for the icon group); the build runs this
// into <build>/resources/skin and embeds the result. --png-dir also writes
// every resource as "<id>_<name>.png" to look at; --preview composes the
// whole editor at twice its size with its controls placed in a typical state; --list prints
// the table.
// To view the art after changing it:
//   cmake --build <build> --target trivo_skins &&
//   <build>/resources/trivo_skins /tmp/skin --png-dir /tmp/skin/view --preview /tmp/skin/editor.png
// The output is the same bytes on every run.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/skins/draw_backgrounds.h"
#include "tools/skins/skin_catalogue.h"
#include "tools/skins/skin_files.h"
#include "tools/skins/skin_preview.h"

namespace {

using trivo::skins::Bytes;
using trivo::skins::Canvas;
using trivo::skins::Form;
using trivo::skins::SkinResource;

std::string Stem(const char* file) {
  const std::string name = file;
  return name.substr(0, name.find_last_of('.'));
}

bool Write(const std::string& path, const Bytes& bytes) {
  if (trivo::skins::WriteFile(path, bytes)) return true;
  std::fprintf(stderr, "trivo_skins: cannot write %s\n", path.c_str());
  return false;
}

const char* FormName(Form form) {
  switch (form) {
    case Form::kBitmap:
      return "BITMAP";
    case Form::kPng:
      return "PNG";
    case Form::kIcon:
      return "ICON";
  }
  return "?";
}

bool DrawAll(const std::string& out_dir, const std::string& png_dir, const std::string& preview) {
  std::error_code error;
  std::filesystem::create_directories(out_dir, error);
  if (!png_dir.empty()) std::filesystem::create_directories(png_dir, error);
  Canvas editor(513, 365, false);
  trivo::skins::DrawEditorBackground(editor);
  Canvas display(491, 160, false);
  trivo::skins::DrawDisplayBackground(display);
  const trivo::skins::Grounds grounds{editor, display};

  bool ok = true;
  trivo::skins::DrawnResources drawn;
  for (std::size_t i = 0; i < trivo::skins::SkinResourceCount(); ++i) {
    const SkinResource& r = trivo::skins::SkinResources()[i];
    auto canvas = std::make_unique<Canvas>(r.width, r.height, r.form != Form::kBitmap);
    r.draw(*canvas, grounds);
    Bytes bytes;
    if (r.form == Form::kBitmap) {
      bytes = trivo::skins::BmpBytes(*canvas);
    } else if (r.form == Form::kPng) {
      bytes = trivo::skins::PngBytes(*canvas);
    } else {
      Canvas small(16, 16, true);
      r.draw(small, grounds);
      bytes = trivo::skins::IcoBytes({canvas.get(), &small});
    }
    ok = Write(out_dir + "/" + r.file, bytes) && ok;
    if (!png_dir.empty()) {
      const std::string view = png_dir + "/" + std::to_string(r.id) + "_" + Stem(r.file) + ".png";
      ok = Write(view, trivo::skins::PngBytes(*canvas)) && ok;
    }
    drawn[r.id] = std::move(canvas);
  }
  if (!preview.empty()) {
    Canvas picture(513, 365, false);
    trivo::skins::DrawPreview(picture, drawn);
    // Twice the size, pixels kept square, so that the details can be judged.
    Canvas zoomed(2 * 513, 2 * 365, false);
    cairo_scale(zoomed.cr(), 2.0, 2.0);
    cairo_set_source_surface(zoomed.cr(), picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(zoomed.cr()), CAIRO_FILTER_NEAREST);
    cairo_paint(zoomed.cr());
    ok = Write(preview, trivo::skins::PngBytes(zoomed)) && ok;
  }
  return ok;
}

void List() {
  for (std::size_t i = 0; i < trivo::skins::SkinResourceCount(); ++i) {
    const SkinResource& r = trivo::skins::SkinResources()[i];
    std::printf("%-4d %-7s %-26s %3d x %-3d %d frame%s  %s\n", r.id, FormName(r.form), r.file,
                r.width, r.height, r.frames, r.frames == 1 ? " " : "s", r.shows);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string out_dir;
  std::string png_dir;
  std::string preview;
  bool list = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--png-dir" && i + 1 < argc) {
      png_dir = argv[++i];
    } else if (arg == "--preview" && i + 1 < argc) {
      preview = argv[++i];
    } else if (arg == "--list") {
      list = true;
    } else if (!arg.empty() && arg[0] != '-' && out_dir.empty()) {
      out_dir = arg;
    } else {
      std::fprintf(stderr,
                   "usage: trivo_skins OUT_DIR [--png-dir DIR] [--preview FILE.png] [--list]\n");
      return 2;
    }
  }
  if (list) List();
  if (out_dir.empty()) {
    if (list) return 0;
    std::fprintf(stderr,
                 "usage: trivo_skins OUT_DIR [--png-dir DIR] [--preview FILE.png] [--list]\n");
    return 2;
  }
  return DrawAll(out_dir, png_dir, preview) ? 0 : 1;
}

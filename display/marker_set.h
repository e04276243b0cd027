// MarkerSet: the eight crossover markers drawn over the response graph, and
// the pointer logic that grabs, hovers and drags them.
//
// A marker is a filled 6 x 6 circle whose top-left corner lies 3 pixels left
// of and above its position, blue (0xFF252AFE) or orange while grabbed
// (0xFFFF6600), with its label ("Palatino", 8 pixels, orange) centred above
// it. A value outside the plot (5 to 10 Hz, above 20 kHz, a level beyond
// +-38 dB) puts its marker on the plot's edge, and a label that would leave
// the plot moves inside it (below the circle at the top), so that every
// marker that can be grabbed is seen where it is grabbed. The hit rectangle
// is the circle's rectangle grown by 10 pixels on every side; where several
// hit rectangles hold the pointer, the marker nearest to it (the one drawn
// on top among equals) is the one hovered, named and grabbed. A marker
// index outside 0..7 is ignored everywhere.
//
// The set keeps a copy of the plot area as the graph last drew it, so that
// markers can be moved and redrawn without drawing the curves again, and the
// markers themselves over transparent pixels, drawn again only when one of
// them changes (an analyser tick lays them over the new graph as they are).
//
// [user-interface thread] Needs GDI+ started.
#pragma once

#include "display/marker_rules.h"
#include "display/plot_geometry.h"
#include "platform/gdi/gdi_api.h"
#include "widgets/gdiplus_font.h"
#include "widgets/owned_memory_dc.h"

namespace trivo {

constexpr int kMarkerSize = 6;
constexpr int kMarkerHalfSize = 3;
constexpr int kMarkerHitMargin = 10;
constexpr platform::ARGB kMarkerColour = 0xFF252AFE;
constexpr platform::ARGB kMarkerHotColour = 0xFFFF6600;
constexpr platform::ARGB kMarkerLabelColour = 0xFFFF6600;

struct Marker {
  int x = 0;  // position drawn, pixels of the back buffer, within the plot
  int y = 0;
  platform::RECT drawRect{};  // position -3 .. +3
  platform::RECT hitRect{};   // drawRect grown by 10
  int hot = 0;
  int shown = 0;
  int showOnHover = 1;
  double frequency = 0;  // Hz
  double level = 0;      // dB
  char label[8] = {};
  float labelWidth = 0;
  float labelHeight = 0;
};

class MarkerSet {
 public:
  MarkerSet(platform::HDC backBuffer, const PlotArea& plot);
  MarkerSet(const MarkerSet&) = delete;
  MarkerSet& operator=(const MarkerSet&) = delete;

  // Marker at (hz, level dB), its position by the plot's mappings, kept on
  // the plot.
  void Place(int m, double hz, double levelDb);
  // Marker at a pixel position (kept on the plot), its frequency and level
  // read back from it.
  void PlaceAtPixel(int m, int x, int y);
  void SetLabel(int m, const char* label);
  void SetVisibility(int m, int shown, int showOnHover);
  void Hide(int m) { SetVisibility(m, 0, 0); }

  // Keeps the plot area of the back buffer as it is now (after a graph draw).
  void SaveBackground();
  // Restores the kept plot area, then draws every shown marker, the dragged
  // one last. Does not repaint the window.
  void Draw();

  // The shown marker whose hit rectangle holds the point and whose position
  // is nearest to it; among equals the one drawn last (on top). -1 for none.
  int MarkerAt(int x, int y) const;
  // Button down: the marker at the point is grabbed (hot, offset kept) and
  // every other marker shown only on hover is hidden. Returns the grabbed
  // index or -1.
  int Grab(int x, int y);
  // A move without a drag: markers shown on hover appear while the point is
  // in their hit rectangle and vanish outside it; the marker at the point is
  // the hovered one (-1 when the point is over none).
  void Hover(int x, int y);
  // Where the grabbed marker goes for a pointer at (x, y): the point less the
  // grab offset, y kept to the rows top + 1 .. bottom - 1.
  platform::POINT DragTarget(int x, int y) const;
  // Button up: hot flags cleared, nothing grabbed.
  void Release();

  const Marker& marker(int m) const { return markers_[Valid(m) ? m : 0]; }
  int dragged() const { return dragged_; }
  int hovered() const { return hovered_; }
  const PlotArea& plot() const { return plot_; }

  static bool Valid(int m) { return m >= 0 && m < kMarkerCount; }

 private:
  void DrawMarker(platform::GpGraphics* graphics, const Marker& marker) const;
  // Every shown marker, the dragged one last, onto `dc` (back buffer
  // coordinates).
  void DrawMarkers(platform::HDC dc) const;
  void Changed() { layerCurrent_ = false; }
  // The position kept where the whole circle lies on the plot.
  platform::POINT OnPlot(int x, int y) const;
  bool Inside(float left, float top, float width, float height) const;

  platform::HDC target_;
  PlotArea plot_;
  OwnedMemoryDc saved_;
  OwnedMemoryDc layer_;  // the markers over transparent pixels, back buffer sized
  bool layerCurrent_ = false;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  GdiPlusFont labelFont_;
  Marker markers_[kMarkerCount];
  int dragged_ = -1;
  int hovered_ = -1;
  platform::POINT grabOffset_{0, 0};
};

}  // namespace trivo

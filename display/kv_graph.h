// KVGraph: the drawn object (kind 6) that paints the graph's nine curves into
// the display's back buffer over the background it saved at construction.
//
// Slots in drawing order: "FFT1".."FFT4" (the analyser's band spectra),
// "Band1".."Band4" (band responses), "BandTot" (their sum). Draw restores
// the saved frame, then draws every visible curve through the world
// transform translate(21, 82) scale(448 / (log10 20000 - 1), -120 / 76)
// translate(-1, 0) (x = log10 Hz, y = dB, 0 dB on the plot's middle row),
// anti-aliased and clipped to the plot area: its area first when its mode
// fills (closed curve, tension 0, winding), then its line (tension 0).
//
// The five response curves change far less often than the spectra (once
// per setting, not every analyser tick): they are drawn into a transparent
// layer of the frame's size when they change and laid over the spectra
// from there, so that a tick draws only the four spectrum curves.
//
// [user-interface thread] Needs GDI+ started; make it after the host window
// painted its background.
#pragma once

#include <cstdint>

#include "display/graph_curve.h"
#include "display/plot_geometry.h"
#include "platform/gdi/gdi_api.h"
#include "widgets/kv_object.h"
#include "widgets/owned_memory_dc.h"

namespace trivo {

enum GraphSlot : int {
  kSlotFft1 = 0,
  kSlotBand1 = 4,
  kSlotTotal = 8,
  kGraphSlotCount = 9,
};

class KVGraph : public KVObject {
 public:
  static constexpr std::int32_t kKind = 6;

  // The frame (19, 20)-(471, 144) of `backBuffer` is saved as the background.
  KVGraph(platform::HDC backBuffer, const PlotArea& plot);
  ~KVGraph() override;

  void Draw(std::int32_t unused) override;

  // Slot 0..8; an index outside gives a spare curve that is never drawn.
  // The writable curve of a response slot is drawn afresh at the next Draw.
  GraphCurve& Curve(int slot);
  const GraphCurve& Curve(int slot) const;
  // n = 0..140 points (more are cut to 140), then the closing points.
  void SetCurvePoints(int slot, const double* x, const double* y, int n);
  void SetCurveMode(int slot, int mode);
  void SetCurveVisible(int slot, bool visible);
  void SetCurvePen(int slot, platform::ARGB pen);

  const PlotArea& plot() const { return plot_; }

 private:
  void PlaceClosingPoints(GraphCurve& curve) const;
  // Draws slots first..last - 1 with graphics whose origin is the device
  // point (originX, originY) of the back buffer.
  void DrawCurves(platform::HDC dc, int originX, int originY, int first, int last) const;
  void DrawResponseLayer();

  platform::HDC target_;
  PlotArea plot_;
  OwnedMemoryDc saved_;
  OwnedMemoryDc responseLayer_;  // the response curves over transparent pixels
  bool responseLayerCurrent_ = false;
  GraphCurve curves_[kGraphSlotCount];
  GraphCurve spare_;
};

}  // namespace trivo

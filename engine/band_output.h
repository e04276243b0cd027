// The way of one band's block from its filter output to its pin, in one pass
// over the samples:
//
//   v[i]       = factor x y[i]               (gain and polarity; factor 1
//                                             passes y as it is)
//   out[i]     = v delayed through the line   (each v trades places with the
//                                             line's oldest sample; no line:
//                                             out = v)
//   history   <- out x scale                 (the spectrum capture, when kept)
//   pin[i]     = out[i] for i < pin count     (64-bit float pins directly; other
//                                             formats converted from out)
//
// The values are those of the separate steps (VecMulConstInPlace,
// the line exchange, SpectrumCapture::Append, WritePinSamples) bit for bit.
//
// [audio thread] No allocation, no lock.
#pragma once

#include <cstdint>

#include "engine/spectrum_capture.h"

namespace trivo {

struct BandOutput {
  const double* source;  // y: n values
  double factor;         // 0 writes zeros, also over infinities and NaNs
  double* line;          // the delay ring, or null for none
  int lineLength;        // its length (> 0 with a line)
  int* linePosition;     // its oldest sample; moved on by n
  SpectrumCapture* capture;  // null: no history kept
  double scale;          // of the history
  void* pin;             // null: no pin written
  std::int32_t pinFormat;
  int pinCount;          // values of out written to the pin (at most n)
  double* outputBlock;   // n values: out, where the pin's format needs it converted
};

// Runs the pass over n > 0 samples. source may be outputBlock itself.
void EmitBand(const BandOutput& band, int n);

}  // namespace trivo

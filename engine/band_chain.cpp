#include "engine/band_chain.h"

#include <cstring>

#include "engine/crossfade.h"
#include "engine/primitives/section_cascade.h"
#include "engine/primitives/vector.h"
#include "engine/warm_start.h"

namespace trivo {

namespace {

void CopyDoubles(double* dst, const double* src, int count) {
  std::memcpy(dst, src, static_cast<std::size_t>(count) * sizeof(double));
}

}  // namespace

void FilterBand(BandSettings& band, const ProcessingBuffers& buffers, const InputHistory& history, int n) {
  BandFilterDesign& design = band.design;
  const bool fading = design.crossfadePending != 0;
  if (fading) {
    // The outgoing design continues from its own memories, taken over when
    // the new design was installed.
    VecMulConst(buffers.inputBlock, 1.0, buffers.scratchBlock, n);
    CascadeFilterInPlace(buffers.scratchBlock, n, design.previousChain, design.previousMemory);
    // The incoming one starts where it would be had it been running.
    if (design.warmStartLength > 0) {
      WarmStart(design.currentChain, history, design.warmStartLength, buffers.warmStartBlock, design.currentMemory);
      design.warmStartLength = 0;
    }
  }

  VecMulConst(buffers.inputBlock, 1.0, band.outputBlock, n);
  CascadeFilterInPlace(band.outputBlock, n, design.currentChain, design.currentMemory);

  if (fading) {
    CrossfadeInto(buffers.scratchBlock, buffers.crossfadeRamp, band.outputBlock, n);
    design.crossfadePending = 0;
  }
  design.filteredSinceStart = 1;
}

double BandGainFactor(const BandSettings& band, double masterGainLinear) {
  const double gain = masterGainLinear * band.gainLinear;
  return band.invertPhase == 1 ? -gain : gain;
}

void ApplyBandGain(BandSettings& band, double factor, int n) {
  VecMulConstInPlace(factor, band.outputBlock, n);
}

void DelayBand(BandSettings& band, double* scratch, int n) {
  const int d = band.delaySamples;
  if (d <= 0 || band.delayLine == nullptr) return;
  double* line = band.delayLine;  // oldest first
  double* out = band.outputBlock;
  if (n < d) {
    // The whole block goes into the line; its n oldest samples come out.
    CopyDoubles(scratch, line, n);
    std::memmove(line, line + n, static_cast<std::size_t>(d - n) * sizeof(double));
    CopyDoubles(line + (d - n), out, n);
  } else {
    // The line comes out first, then the block's head; its tail stays.
    CopyDoubles(scratch, line, d);
    CopyDoubles(scratch + d, out, n - d);
    CopyDoubles(line, out + (n - d), d);
  }
  CopyDoubles(out, scratch, n);
}

void CaptureBand(BandSettings& band, double inverseFullScale, int n) {
  band.capture.Append(band.outputBlock, inverseFullScale, n);
}

}  // namespace trivo

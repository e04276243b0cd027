#include "engine/band_chain.h"

#include <algorithm>

#include "engine/crossfade.h"
#include "engine/primitives/section_cascade.h"
#include "engine/primitives/vector.h"
#include "engine/warm_start.h"

namespace trivo {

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

void DelayBand(BandSettings& band, int n) {
  const int d = band.delaySamples;
  if (d <= 0 || band.delayLine == nullptr) return;
  // The line is a ring whose oldest sample is at delayPosition: each sample
  // of the block trades places with the oldest one, so a block costs n
  // exchanges whatever the delay.
  double* line = band.delayLine;
  double* out = band.outputBlock;
  int oldest = band.delayPosition;
  if (oldest < 0 || oldest >= d) oldest = 0;
  for (int done = 0; done < n;) {
    const int run = std::min(n - done, d - oldest);
    std::swap_ranges(out + done, out + done + run, line + oldest);
    done += run;
    oldest += run;
    if (oldest == d) oldest = 0;
  }
  band.delayPosition = oldest;
}

void CaptureBand(BandSettings& band, double inverseFullScale, int n) {
  band.capture.Append(band.outputBlock, inverseFullScale, n);
}

}  // namespace trivo

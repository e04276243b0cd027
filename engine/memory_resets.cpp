// The resets that setters make when a band starts sounding again: the
// current chain's memories and, when asked, the delay line. A crossfade still
// pending is dropped: the band comes back from silence with its design in
// force, from rest. Process may run on another thread, so the writes are made
// inside the host's critical-change bracket.
#include <algorithm>

#include "engine/crossover.h"

namespace trivo {

void Crossover::ResetBandMemories(int firstCh, int lastCh, int firstBand, int lastBand,
                                  bool delayLines) {
  CriticalChange bracket(host_);
  for (int ch = firstCh; ch <= lastCh; ++ch) {
    for (int b = firstBand; b <= lastBand; ++b) {
      BandSettings& band = Band(ch, b);
      band.design.currentMemory = CascadeMemory{};
      band.design.crossfadePending = 0;
      band.design.warmStartLength = 0;
      if (delayLines && band.delayLine) {
        std::fill(band.delayLine, band.delayLine + band.delaySamples, 0.0);
      }
    }
  }
}

}  // namespace trivo

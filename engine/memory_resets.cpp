// The resets that setters make when a band starts sounding again or its
// filter changes shape: the current chain's memories (never the previous
// chain's, which the next crossfade takes from the current one) and, when
// asked, the delay line. Process may run on another thread, so the writes are
// made inside the host's critical-change bracket.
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
      if (delayLines && band.delayLine) {
        std::fill(band.delayLine, band.delayLine + band.delaySamples, 0.0);
      }
    }
  }
}

}  // namespace trivo

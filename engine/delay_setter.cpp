// The band delay setter: a whole number of samples, 0..65536.
#include "engine/crossover.h"
#include "engine/delay_line.h"
#include "engine/setter_limits.h"
#include "engine/setter_texts.h"

namespace trivo {

int Crossover::SetDelay(int ch, int band, int v, Propagation how) {
  if (!ValidBand(ch, band)) return 0;
  BandSettings& b = Band(ch, band);
  if (v == b.delaySamples) return 0;
  const std::int32_t n = ClampSetting(v, 0, kMaxDelaySamples);
  // Without memory for the new line the band keeps its old delay.
  if (!ResizeDelayLine(b.delayLine, b.delaySamples, b.delayPosition, n, host_)) return 0;
  if (IsCurrentBand(ch, band)) Notify(kParamDelay);
  if (IsCurrentChannel(ch)) {
    char text[kSetterTextSize];
    FormatDelayText(n, sampleRate_, Show().DelayShownInMs(band), text);
    Show().ShowDelay(band, text);
  }
  if (LinkApplies(how)) SetDelay(1 - ch, band, n, kAlone);
  return 1;
}

}  // namespace trivo

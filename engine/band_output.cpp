/*
 * Takes a band's filtered block through gain, delay, spectrum history and pin in one pass.
 * EmitBand cuts the block into runs in which the delay ring does not wrap, the history stays
 * within one piece and the pin is written throughout or not at all, so one kernel call can serve
 * each run. Pins of other formats are converted from outputBlock after the loop.
 */
#include "engine/band_output.h"

#include <algorithm>
#include <cstring>

#include "engine/primitives/block_emit.h"
#include "engine/primitives/vector.h"
#include "engine/sample_format.h"

namespace trivo {

namespace {

bool IsFloat64(std::int32_t formatFlags) {
  const SampleFormat format = SampleFormatOfFlags(formatFlags);
  return format == SampleFormat::kFloat64 || format == SampleFormat::k8Byte;
}

}  // namespace

void EmitBand(const BandOutput& band, int n) {
  if (n <= 0) return;
  double* io = band.outputBlock;
  bool multiply = band.factor != 1.0;
  if (band.source != io) VecMulConst(band.source, 1.0, io, n);
  if (band.factor == 0.0) {
    // Zeros, not 0 x y: an infinity or NaN must not survive.
    VecSet(0.0, io, n);
    multiply = false;
  }
  const bool delay = band.line != nullptr && band.lineLength > 0;
  int position = delay ? *band.linePosition : 0;
  // A position outside the present line would index past its end, so it starts again at 0.
  if (position < 0 || position >= band.lineLength) position = 0;
  const int pinCount = band.pin != nullptr ? std::min(band.pinCount, n) : 0;
  const bool direct = pinCount > 0 && IsFloat64(band.pinFormat);
  const bool convert = pinCount > 0 && !direct;

  SpectrumCapture::Places places{n, nullptr, 0, nullptr};
  if (band.capture != nullptr) places = band.capture->BeginAppend(n);
  const bool zeroHistory = band.capture != nullptr && band.scale == 0.0;
  const int historyFirstEnd = places.skip + places.firstCount;

  unsigned char* pin = static_cast<unsigned char*>(band.pin);
  // With n = 256, a line of 100 at position 30 and no other limit, the runs are 70, 100 and 86
  // samples long, and the position ends at 86.
  for (int i = 0; i < n;) {
    int run = n - i;
    if (delay) run = std::min(run, band.lineLength - position);
    const bool history = band.capture != nullptr && !zeroHistory && i >= places.skip;
    if (band.capture != nullptr) {
      if (i < places.skip) {
        run = std::min(run, places.skip - i);
      } else if (i < historyFirstEnd) {
        run = std::min(run, historyFirstEnd - i);
      }
    }
    const bool toPin = direct && i < pinCount;
    if (toPin) run = std::min(run, pinCount - i);
    double* historyAt = nullptr;
    if (history) historyAt = i < historyFirstEnd ? places.first + (i - places.skip) : places.second + (i - historyFirstEnd);
    // The last step concerns the block itself: the conversion after the loop reads io, which
    // already holds the result when neither gain nor delay changes it.
    const BlockEmitSteps steps{multiply, delay, history, band.scale != 1.0, toPin, convert && (multiply || delay)};
    ChosenBlockEmit(steps)(io + i, band.factor, delay ? band.line + position : nullptr, historyAt, band.scale,
                  toPin ? pin + sizeof(double) * static_cast<std::size_t>(i) : nullptr, run);
    i += run;
    if (delay) {
      position += run;
      if (position == band.lineLength) position = 0;
    }
  }
  if (delay) {
    *band.linePosition = position;
    // The samples the next block of this length exchanges (its first 4 KiB),
    // asked into the cache now: they were last touched a whole delay ago, and
    // a short block is over before the processor's own prefetching sees the
    // run.
    constexpr int kAhead = 512;
    const int ahead = std::min(std::min(n, kAhead), band.lineLength);
    for (int i = 0; i < ahead; i += 8) {
      // ahead is at most the line's length, so one subtraction is enough to wrap.
      const int slot = position + i < band.lineLength ? position + i : position + i - band.lineLength;
      __builtin_prefetch(band.line + slot, 1, 3);
    }
  }
  if (band.capture != nullptr) {
    if (zeroHistory) {
      VecSet(0.0, places.first, places.firstCount);
      VecSet(0.0, places.second, n - historyFirstEnd);
    }
    // Comes after both history pieces are filled, whether by the runs or with zeros.
    band.capture->EndAppend(n);
  }
  if (convert) WritePinSamples(io, pinCount, band.pinFormat, band.pin);
}

}  // namespace trivo

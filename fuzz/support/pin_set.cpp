/*
 * Builds the input and output pins handed to Process and judges what comes back. Configure gives a
 * pin its record and a block filled with a marker byte, the fill methods put samples into the
 * input blocks, and CheckOutputs runs after Process to find marker bytes that changed where
 * nothing should be written. A pin must be configured again before its block holds fresh markers.
 * Sample widths and conversions follow the format flags in each pin's record.
 */
#include "support/pin_set.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/sample_block.h"
#include "engine/sample_format.h"
#include "support/band_hearing.h"
#include "support/fuzz_host.h"

namespace trivo_fuzz {
namespace {

constexpr std::uint8_t kMarker = 0xA5;
// Far beyond any integer sample, far below where the bands' gains and
// filters or a 32-bit float output could overflow.
constexpr double kModerate = 1e12;

// k8Byte counts as floating point because SampleAt reads it as a double.
bool IsFloatFormat(std::int32_t flags) {
  const trivo::SampleFormat f = trivo::SampleFormatOfFlags(flags);
  return f == trivo::SampleFormat::kFloat64 || f == trivo::SampleFormat::kFloat32 ||
         f == trivo::SampleFormat::k8Byte;
}

// Sample i of a block in any known format, as the effect reads it (integers
// unscaled).
double SampleAt(const std::uint8_t* block, std::int32_t flags, std::size_t i) {
  switch (trivo::SampleFormatOfFlags(flags)) {
    case trivo::SampleFormat::kFloat32: {
      float v;
      std::memcpy(&v, block + 4 * i, 4);
      return v;
    }
    case trivo::SampleFormat::kInt32: {
      std::int32_t v;
      std::memcpy(&v, block + 4 * i, 4);
      return v;
    }
    case trivo::SampleFormat::kInt16: {
      std::int16_t v;
      std::memcpy(&v, block + 2 * i, 2);
      return v;
    }
    case trivo::SampleFormat::kInt8:
      return static_cast<std::int8_t>(block[i]);
    // Covers kFloat64 and k8Byte; the callers filter out kNone before they get here.
    default: {
      double v;
      std::memcpy(&v, block + 8 * i, 8);
      return v;
    }
  }
}

// The smaller of the two lengths, or 0 when either is not positive: 300 samples with a block of
// 256 give 256.
std::size_t UsableSamples(std::int32_t count, int blockLength) {
  if (count <= 0 || blockLength <= 0) return 0;
  return static_cast<std::size_t>(count < blockLength ? count : blockLength);
}

}  // namespace

// A result of 0 marks an unknown format, and callers test for it before they divide by the width.
std::size_t SampleBytes(std::int32_t formatFlags) {
  switch (trivo::SampleFormatOfFlags(formatFlags)) {
    case trivo::SampleFormat::kFloat64:
    case trivo::SampleFormat::k8Byte:
      return 8;
    case trivo::SampleFormat::kInt32:
    case trivo::SampleFormat::kFloat32:
      return 4;
    case trivo::SampleFormat::kInt16:
      return 2;
    case trivo::SampleFormat::kInt8:
      return 1;
    case trivo::SampleFormat::kNone:
      break;
  }
  return 0;
}

PinSet::PinSet() {
  // Each pin starts out handed over but with no data and no samples, so the pointer tables are
  // filled before a caller configures anything.
  for (int p = 0; p < kAllPins; ++p) Configure(p, true, false, trivo::kSampleFloat64, 0);
}

void PinSet::Configure(int p, bool present, bool hasData, std::int32_t formatFlags,
                       std::int32_t sampleCount) {
  Pin& pin = pins_[p];
  pin.present = present;
  pin.record = kv::PinBuffer{};
  pin.record.formatFlags = formatFlags;
  pin.record.sampleCount = sampleCount;
  // A block holds the pin's count of samples; with an unknown format the
  // effect must not touch it, so it gets the widest sample.
  const std::size_t sampleBytes = SampleBytes(formatFlags) != 0 ? SampleBytes(formatFlags) : 8;
  // 512 samples of 64-bit float take 4096 bytes. A zero or negative count gives an empty block,
  // while the record keeps the count as it was passed in.
  pin.bytes = sampleCount > 0 ? static_cast<std::size_t>(sampleCount) * sampleBytes : 0;
  if (hasData) {
    // Allocated at the exact size, so an address sanitizer can report an access beyond the last
    // sample.
    pin.block.reset(new std::uint8_t[pin.bytes]);
    std::memset(pin.block.get(), kMarker, pin.bytes);
    pin.record.data = pin.block.get();
  } else {
    pin.block.reset();
  }
  // The pointer leads to the record held in pins_, so it is valid only while that storage stays in
  // place.
  kv::PinBuffer* pointer = present ? &pin.record : nullptr;
  if (p < kInputPins) {
    inputPointers_[p] = pointer;
  } else {
    outputPointers_[p - kInputPins] = pointer;
  }
}

void PinSet::FillInput(int p, const std::uint8_t* bytes, std::size_t size) {
  Pin& pin = pins_[p];
  if (!pin.block) return;
  // Short input is repeated: 3 bytes fill an 8-byte block as 0 1 2 0 1 2 0 1. Empty input gives
  // zeros.
  for (std::size_t i = 0; i < pin.bytes; ++i) pin.block[i] = size > 0 ? bytes[i % size] : 0;
}

void PinSet::FillInputsFinite(std::uint32_t seed) {
  for (int p = 0; p < kInputPins; ++p) {
    Pin& pin = pins_[p];
    if (!pin.block) continue;
    const std::int32_t flags = pin.record.formatFlags;
    const std::size_t sampleBytes = SampleBytes(flags);
    // An unknown format has no sample to write, so the block keeps its markers.
    if (sampleBytes == 0) continue;
    const std::size_t count = pin.bytes / sampleBytes;
    for (std::size_t i = 0; i < count; ++i) {
      // The generator runs on from pin to pin, so the inputs carry different noise.
      seed = seed * 1664525u + 1013904223u;
      const double unit = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;  // [-1, 1)
      std::uint8_t* at = pin.block.get() + i * sampleBytes;
      switch (trivo::SampleFormatOfFlags(flags)) {
        case trivo::SampleFormat::kFloat64:
        case trivo::SampleFormat::k8Byte: {
          const double v = unit;
          std::memcpy(at, &v, 8);
          break;
        }
        case trivo::SampleFormat::kFloat32: {
          const float v = static_cast<float>(unit);
          std::memcpy(at, &v, 4);
          break;
        }
        case trivo::SampleFormat::kInt32: {
          // The factor lies just below the largest 32-bit integer, 2147483647, so the cast stays
          // in range even at -1.
          const std::int32_t v = static_cast<std::int32_t>(unit * 2147483000.0);
          std::memcpy(at, &v, 4);
          break;
        }
        case trivo::SampleFormat::kInt16: {
          const std::int16_t v = static_cast<std::int16_t>(unit * 32767.0);
          std::memcpy(at, &v, 2);
          break;
        }
        case trivo::SampleFormat::kInt8:
          *at = static_cast<std::uint8_t>(static_cast<std::int8_t>(unit * 127.0));
          break;
        case trivo::SampleFormat::kNone:
          break;
      }
    }
  }
}

bool PinSet::InputsModerate(int blockLength) const {
  for (int p = 0; p < kInputPins; ++p) {
    const Pin& pin = pins_[p];
    if (!pin.block || !IsFloatFormat(pin.record.formatFlags)) continue;
    const std::size_t n = UsableSamples(pin.record.sampleCount, blockLength);
    for (std::size_t i = 0; i < n; ++i) {
      const double v = SampleAt(pin.block.get(), pin.record.formatFlags, i);
      // Written as a negated comparison so that a NaN, for which every ordered comparison is
      // false, is refused too.
      if (!(std::fabs(v) <= kModerate)) return false;
    }
  }
  return true;
}

double PinSet::InputPeak() const {
  double peak = 0;
  for (int p = 0; p < kInputPins; ++p) {
    const Pin& pin = pins_[p];
    const std::size_t sampleBytes = SampleBytes(pin.record.formatFlags);
    // Pins the effect is not handed do not count, as they cannot feed the outputs; with none left
    // the peak is 0. Integer samples count unscaled, so a 16-bit pin can give up to 32768.
    if (!pin.block || !pin.present || inputsNull_ || sampleBytes == 0) continue;
    for (std::size_t i = 0; i < pin.bytes / sampleBytes; ++i)
      peak = std::fmax(peak, std::fabs(SampleAt(pin.block.get(), pin.record.formatFlags, i)));
  }
  return peak;
}

void PinSet::CheckOutputs(int blockLength, bool finiteOutputs, double peakLimit) const {
  for (int p = kInputPins; p < kAllPins; ++p) {
    const Pin& pin = pins_[p];
    if (!pin.block) continue;
    const std::int32_t flags = pin.record.formatFlags;
    const std::size_t sampleBytes = SampleBytes(flags);
    // With buffers, every sample of the pin's count is written, also past
    // their length (a longer block goes through in pieces), and nothing
    // beyond it; without them, or for a pin the effect was not handed,
    // nothing is written.
    const bool handed = pin.present && !outputsNull_;
    // Passing the largest int as block length leaves the pin's own count as the limit: 600 samples
    // of 32-bit float give 2400 bytes even with a block of 512. An unknown format gives 0, so its
    // whole block must still hold markers.
    const std::size_t written =
        blockLength > 0 && handed
            ? sampleBytes * UsableSamples(pin.record.sampleCount, std::numeric_limits<int>::max())
            : 0;
    for (std::size_t i = written; i < pin.bytes; ++i) {
      if (pin.block[i] != kMarker) Fail("output written past its count or the block length");
    }
    // Without finiteOutputs only the marker check applies, and sample values are not judged.
    if (!finiteOutputs || written == 0) continue;
    for (std::size_t i = 0; i < written / sampleBytes; ++i) {
      const double y = SampleAt(pin.block.get(), flags, i);
      // Comes before the limit test, because a NaN compares false with any limit and would pass
      // it.
      if (!std::isfinite(y)) {
        char what[96];
        std::snprintf(what, sizeof what, "output pin %d sample %zu not finite (flags 0x%x)",
                      p - kInputPins, i, static_cast<unsigned>(flags));
        Fail(what);
      }
      if (std::fabs(y) > peakLimit) {
        char what[224];
        std::snprintf(what, sizeof what,
                      "output pin %d (band %d) sample %zu of %d (flags 0x%x, block %d) is %g, above "
                      "the limit %g of %g times the input's peak",
                      p - kInputPins, (p - kInputPins) % 4 + 1, i,
                      static_cast<int>(pin.record.sampleCount), static_cast<unsigned>(flags),
                      blockLength, y, peakLimit, kPeakRatio);
        Fail(what);
      }
    }
  }
}

}  // namespace trivo_fuzz

/*
 * Hashes the bytes of the input and takes the remainder as an index into a fixed table of fifteen
 * rates.
 */
#include "support/sample_rate_choice.h"

namespace trivo_fuzz {

int SampleRateOfInput(const std::uint8_t* data, std::size_t size) {
  static const int kRates[] = {8000,   11025,  16000,  22050,  32000,  44100,  48000, 88200,
                               96000,  176400, 192000, 352800, 384000, 705600, 768000};
  // FNV-1a over the input.
  std::uint32_t hash = 2166136261u;
  // An empty input keeps the starting value, whose remainder by 15 is 1: 11025 Hz.
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return kRates[hash % (sizeof kRates / sizeof kRates[0])];
}

}  // namespace trivo_fuzz

// A stereo signal of normalised samples (+-1.0 full scale) at a sample rate.
#pragma once

#include <cstdint>
#include <vector>

namespace trivo {

struct StereoSignal {
  std::int32_t sampleRate = 0;
  std::vector<double> left;
  std::vector<double> right;  // as long as left
};

}  // namespace trivo

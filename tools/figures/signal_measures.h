// Figures of a band's output around a change: peak, the largest step from
// one sample to the next, and the RMS of what lies above a frequency.
#pragma once

#include <cstddef>
#include <vector>

namespace trivo::figures {

struct Peak {
  double value = 0;      // largest magnitude
  std::size_t at = 0;    // its sample index
};

// Over samples [from, to) of x (clipped to its length).
Peak PeakOf(const std::vector<double>& x, std::size_t from, std::size_t to);

// Largest |x[n] - x[n-1]| for n in [from, to), n >= 1.
Peak LargestStep(const std::vector<double>& x, std::size_t from, std::size_t to);

// RMS of the content above `hz` in the Hann-windowed segment [from, from +
// length) of x (zeros past its end), from the segment's discrete Fourier
// transform: a sine of amplitude A above hz reads A / sqrt(2), one below it
// reads close to 0.
double RmsAbove(const std::vector<double>& x, std::size_t from, std::size_t length, double hz, double rate);

}  // namespace trivo::figures

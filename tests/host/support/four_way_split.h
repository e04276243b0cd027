// A four-way split for tests through orvane: band 1 low pass, bands 2 and 3
// band passes, band 4 high pass at 300 Hz, 2.5 kHz and 10 kHz, both channels
// linked, each band with its own gain, polarity and delay, as --set words.
#pragma once

#include <string>
#include <vector>

#include "support/analytic_response.h"

namespace trivo::testing {

struct BandFinish {
  double gainDb = 0;
  bool inverted = false;
  int delaySamples = 0;
};

extern const BandShape kFourWayBands[4];

// The --set words (names and indices mixed as a host would use them).
std::vector<std::string> FourWaySplitWords(const std::string& prototypeText,
                                           const std::string& slopeText,
                                           const BandFinish finish[4]);

}  // namespace trivo::testing

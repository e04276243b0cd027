/*
 * Turns one prototype, one slope and four band finishes into the --set words of a complete
 * four-way split. The cutoffs come from kFourWayBands, the same table that can be handed to
 * AnalyticResponse, so the settings and the expected curve agree.
 */
#include "support/four_way_split.h"

#include <cstdio>

namespace trivo::testing {

// Neighbouring bands share their edge; the low and high pass repeat their one cutoff in the field
// that goes unused.
const BandShape kFourWayBands[4] = {{BandKind::kLowPass, 300, 300},
                                    {BandKind::kBandPass, 300, 2500},
                                    {BandKind::kBandPass, 2500, 10000},
                                    {BandKind::kHighPass, 10000, 10000}};

std::vector<std::string> FourWaySplitWords(const std::string& prototypeText,
                                           const std::string& slopeText,
                                           const BandFinish finish[4]) {
  std::vector<std::string> words = {"--set", "Link Channel=ON"};
  auto set = [&words](const std::string& assignment) {
    words.push_back("--set");
    words.push_back(assignment);
  };
  const char* kinds[4] = {"Low Pass", "Band Pass", "Band Pass", "High Pass"};
  for (int b = 0; b < 4; ++b) {
    // The band number is set first in each round, ahead of the settings meant for that band.
    const BandShape& shape = kFourWayBands[b];
    set("Current Band [1-4]=" + std::to_string(b + 1));
    set("Filter Protorype=" + prototypeText);
    set(std::string("12=") + kinds[b]);
    set("Filter Slope=" + slopeText);
    if (shape.kind != BandKind::kLowPass) set("9=" + std::to_string(shape.lowHz));
    if (shape.kind != BandKind::kHighPass) set("High freq [Hz]=" + std::to_string(shape.highHz));
    char gain[32];
    // Seventeen significant digits bring a double back exactly, where std::to_string would keep
    // only six decimals.
    std::snprintf(gain, sizeof gain, "%.17g", finish[b].gainDb);
    set(std::string("Band Gain [dB]=") + gain);
    set(std::string("Invert Phase=") + (finish[b].inverted ? "ON" : "OFF"));
    set("15=" + std::to_string(finish[b].delaySamples));
  }
  return words;
}

}  // namespace trivo::testing

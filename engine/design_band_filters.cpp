#include "engine/design_band_filters.h"

#include <algorithm>
#include <cstring>

#include "engine/design/band_design.h"
#include "engine/warm_start.h"

namespace trivo {
namespace {

static_assert(kHighPass == band_codes::kHighPass && kLowPass == band_codes::kLowPass &&
                  kBandPass == band_codes::kBandPass && kAllPass == band_codes::kAllPass,
              "filter kinds as the designs read them");
static_assert(kLinkwitzRiley == band_codes::kLinkwitzRiley &&
                  kButterworth == band_codes::kButterworth && kBessel == band_codes::kBessel,
              "prototypes as the designs read them");

// A count read from the band record, bounded to the four states it has.
int BoundedCount(int count) { return std::clamp(count, 0, kMaxSections); }

// Whether installing `next` changes anything of what is installed. Only the
// UI thread writes the stored sections and chains, so they are read outside
// the bracket.
bool ChangesInstalledDesign(const BandDesign& next, const BandFilterDesign& design) {
  if (next.unchanged) return false;
  if (next.sectionCount != design.sectionCount) return true;
  if (std::memcmp(&next.running, &design.currentChain, sizeof(SectionCascade)) != 0) return true;
  const int slots = BoundedCount(next.installedSlots);
  for (int i = 0; i < slots; ++i) {
    if (std::memcmp(&next.sections[i], &design.sectionTaps[i], sizeof(FilterSection)) != 0) return true;
  }
  return false;
}

void InstallDesign(const BandDesign& next, BandFilterDesign& design, HostPort& host) {
  CriticalChange bracket(host);
  // A band that has not sounded since Start has nothing to fade from.
  const bool fade = design.filteredSinceStart != 0;
  if (fade && !design.crossfadePending) {
    // The outgoing filter is the one that sounded, with its own memories.
    // While a fade is pending, the design installed since has not sounded
    // and the outgoing one stays.
    design.previousSectionCount = BoundedCount(design.sectionCount);
    design.previousChain = design.currentChain;
    design.previousMemory = design.currentMemory;
  }
  design.crossfadePending = fade ? 1 : 0;
  const int slots = BoundedCount(next.installedSlots);
  for (int i = 0; i < slots; ++i) design.sectionTaps[i] = next.sections[i];
  design.sectionCount = next.sectionCount;
  design.currentChain = next.running;
  // The incoming filter starts from rest, warmed up on the recent input when
  // it fades in.
  design.currentMemory = CascadeMemory{};
  design.warmStartLength = fade ? WarmStartLength(design.currentChain) : 0;
}

}  // namespace

void DesignBandFilters(CrossoverSettings& settings, int sampleRate, HostPort& host) {
  const double fs = static_cast<double>(sampleRate);
  for (ChannelSettings& channel : settings.channels) {
    for (BandSettings& band : channel.bands) {
      BandFilterDesign& design = band.design;
      if (sampleRate <= 0) {
        // Nothing is designed without a rate. The chain already runs the
        // stored sections (both are installed together); the host still sees
        // the band's bracket.
        CriticalChange bracket(host);
        continue;
      }
      if (design.redesignRequested == 0) continue;
      const BandDesign next = DesignBand(band.filterKind, band.prototype, band.slopeOrder,
                                         band.lowFreq, band.highFreq, fs);
      // A band whose design stays as it is keeps running undisturbed.
      if (ChangesInstalledDesign(next, design)) InstallDesign(next, design, host);
    }
  }
}

}  // namespace trivo

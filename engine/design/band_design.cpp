#include "engine/design/band_design.h"

#include <algorithm>

#include "engine/design/bessel.h"
#include "engine/design/butterworth.h"
#include "engine/design/linkwitz_riley.h"

namespace trivo {
namespace {

using namespace band_codes;

BandDesign IdentityDesign() {
  BandDesign d;
  for (FilterSection& s : d.sections) s = FilterSection::Identity();
  return d;
}

BandDesign UnchangedDesign() {
  BandDesign d = IdentityDesign();
  d.unchanged = true;
  return d;
}

BandDesign LinkwitzRileyBand(int kind, int order, double f1, double f2, double fs) {
  BandDesign d = IdentityDesign();
  switch (kind) {
    case kLowPass:
    case kHighPass: {
      // Unsupported orders leave S the identity: a flat band.
      FilterSection s = FilterSection::Identity();
      if (kind == kLowPass) {
        DesignLinkwitzRileyLowPass(f2, fs, order, s);
      } else {
        DesignLinkwitzRileyHighPass(f1, fs, order, s);
      }
      d.sections[0] = s;
      d.sections[1] = s;
      d.installedSlots = 2;
      d.sectionCount = 2;
      return d;
    }
    case kBandPass: {
      FilterSection s[2] = {FilterSection::Identity(), FilterSection::Identity()};
      const int distinct = DesignLinkwitzRileyBandPass(f1, f2, fs, order, s);
      if (distinct == 0) return UnchangedDesign();
      for (int i = 0; i < distinct; ++i) {
        d.sections[2 * i] = s[i];
        d.sections[2 * i + 1] = s[i];
      }
      d.installedSlots = 2 * distinct;
      d.sectionCount = 2 * distinct;
      return d;
    }
    case kAllPass:
      d.installedSlots = kMaxSections;
      d.sectionCount = 0;
      return d;
    default:
      return UnchangedDesign();
  }
}

// Butterworth and Bessel share the layout: slot j takes section j.
template <typename LowPass, typename HighPass, typename BandPass>
BandDesign SequentialBand(int kind, double f1, double f2, LowPass lowPass, HighPass highPass,
                          BandPass bandPass) {
  BandDesign d = IdentityDesign();
  int count = 0;
  switch (kind) {
    case kLowPass:
      count = lowPass(f2, d.sections);
      break;
    case kHighPass:
      count = highPass(f1, d.sections);
      break;
    case kBandPass:
      count = bandPass(f1, f2, d.sections);
      break;
    default:  // All Pass and values outside the enumeration: no section
      count = 0;
      break;
  }
  d.installedSlots = count;
  d.sectionCount = count;
  return d;
}

// The highest edge a band is designed at, as a fraction of fs. The settings
// let an edge reach fs/2 at rates up to 44 kHz, where the prewarped
// frequency tan(pi f / fs) grows without bound: within about 0.0001 fs of
// fs/2 the steep designs get poles on or outside the unit circle.
constexpr double kHighestEdgeFraction = 0.4995;

}  // namespace

BandDesign DesignBand(int filterKind, int prototype, int order, double f1, double f2, double fs) {
  // Edges above the limit are designed at it, the lower edge still 1 Hz
  // under the upper one as the settings keep it.
  f2 = std::min(f2, kHighestEdgeFraction * fs);
  f1 = std::min(f1, f2 - 1.0);
  switch (prototype) {
    case kLinkwitzRiley:
      return LinkwitzRileyBand(filterKind, order, f1, f2, fs);
    case kButterworth:
      return SequentialBand(
          filterKind, f1, f2,
          [&](double f, FilterSection* s) { return DesignButterworthLowPass(f, fs, order, s); },
          [&](double f, FilterSection* s) { return DesignButterworthHighPass(f, fs, order, s); },
          [&](double lo, double hi, FilterSection* s) {
            return DesignButterworthBandPass(lo, hi, fs, order, s);
          });
    case kBessel:
      return SequentialBand(
          filterKind, f1, f2,
          [&](double f, FilterSection* s) { return DesignBesselLowPass(f, fs, order, s); },
          [&](double f, FilterSection* s) { return DesignBesselHighPass(f, fs, order, s); },
          [&](double lo, double hi, FilterSection* s) {
            return DesignBesselBandPass(lo, hi, fs, order, s);
          });
    default:
      return UnchangedDesign();
  }
}

}  // namespace trivo

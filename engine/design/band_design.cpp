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
      FilterSection s = FilterSection::Identity();
      if (kind == kLowPass) {
        DesignLinkwitzRileyLowPass(f2, fs, order, s);
        d.running = LinkwitzRileyLowPassCascade(f2, fs, order);
      } else {
        DesignLinkwitzRileyHighPass(f1, fs, order, s);
        d.running = LinkwitzRileyHighPassCascade(f1, fs, order);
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
      d.running = LinkwitzRileyBandPassCascade(f1, f2, fs, order);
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

// The order a band is designed at. The settings store any order a host or a
// damaged file sends; an order the prototype's designs do not have would
// otherwise pass the whole spectrum. It becomes the nearest order they have,
// the steeper one of two equally near (Linkwitz-Riley 1 -> 2, 3 -> 4,
// 5 -> 6, 7 and above -> 8), orders of 0 and below the lowest.
int DesignedOrder(int prototype, int kind, int order) {
  switch (prototype) {
    case kLinkwitzRiley:
      if (order <= 2) return 2;
      if (order >= 8) return 8;
      return order % 2 == 0 ? order : order + 1;
    case kButterworth:
      return std::clamp(order, 1, kMaxButterworthOrder);
    case kBessel:
      return std::clamp(order, kind == kBandPass ? 2 : 1, kMaxBesselOrder);
    default:
      return order;
  }
}

// The routines of one prototype family that lays out slot j as section j:
// the formula taps and the running sections of each kind.
struct SequentialFamily {
  int (*lowPass)(double f2, double fs, int order, FilterSection* sections);
  int (*highPass)(double f1, double fs, int order, FilterSection* sections);
  int (*bandPass)(double f1, double f2, double fs, int order, FilterSection* sections);
  SectionCascade (*lowPassCascade)(double f2, double fs, int order);
  SectionCascade (*highPassCascade)(double f1, double fs, int order);
  SectionCascade (*bandPassCascade)(double f1, double f2, double fs, int order);
};

constexpr SequentialFamily kButterworthFamily = {
    DesignButterworthLowPass,   DesignButterworthHighPass,   DesignButterworthBandPass,
    ButterworthLowPassCascade,  ButterworthHighPassCascade,  ButterworthBandPassCascade};
constexpr SequentialFamily kBesselFamily = {DesignBesselLowPass,   DesignBesselHighPass,   DesignBesselBandPass,
                                            BesselLowPassCascade,  BesselHighPassCascade,  BesselBandPassCascade};

// Butterworth and Bessel share the layout: slot j takes section j.
BandDesign SequentialBand(const SequentialFamily& family, int kind, int order, double f1, double f2, double fs) {
  BandDesign d = IdentityDesign();
  int count = 0;
  switch (kind) {
    case kLowPass:
      count = family.lowPass(f2, fs, order, d.sections);
      d.running = family.lowPassCascade(f2, fs, order);
      break;
    case kHighPass:
      count = family.highPass(f1, fs, order, d.sections);
      d.running = family.highPassCascade(f1, fs, order);
      break;
    case kBandPass:
      count = family.bandPass(f1, f2, fs, order, d.sections);
      d.running = family.bandPassCascade(f1, f2, fs, order);
      break;
    case kAllPass:  // no section
      count = 0;
      break;
    default:  // a kind outside the enumeration keeps what the band has
      return UnchangedDesign();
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

BandDesign DesignBand(int filterKind, int prototype, int storedOrder, double f1, double f2, double fs) {
  const int order = DesignedOrder(prototype, filterKind, storedOrder);
  // Upper edges above the limit are designed at it, a band pass's lower edge
  // still 1 Hz under the upper one as the settings keep it. A high pass uses
  // its lower edge only, which the settings keep under fs/2, where its design
  // is sound; only an edge at or past fs/2 (from outside the settings) is
  // taken back to the limit.
  if (filterKind == kHighPass) {
    if (f1 >= 0.5 * fs) f1 = kHighestEdgeFraction * fs;
  } else {
    f2 = std::min(f2, kHighestEdgeFraction * fs);
    f1 = std::min(f1, f2 - 1.0);
  }
  switch (prototype) {
    case kLinkwitzRiley:
      return LinkwitzRileyBand(filterKind, order, f1, f2, fs);
    case kButterworth:
      return SequentialBand(kButterworthFamily, filterKind, order, f1, f2, fs);
    case kBessel:
      return SequentialBand(kBesselFamily, filterKind, order, f1, f2, fs);
    default:
      return UnchangedDesign();
  }
}

}  // namespace trivo

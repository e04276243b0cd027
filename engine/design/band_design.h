// One band's design from its settings: the sections to install per slot of
// the band's four filter states, and the section count that the processing
// path runs.
//
//   prototype        kind            slots installed            count
//   Linkwitz-Riley   Low/High Pass   S, S                       2
//                    Band Pass       S, S (orders 2, 4)         2
//                                    S1, S1, S2, S2 (6, 8)      4
//                    All Pass        identity in all four       0
//   Butterworth      Low/High/Band   sections 0..count-1        count
//   Bessel           Low/High/Band   sections 0..count-1        count
//                    All Pass: none                             0
//   any              other kind      design unchanged
//   other prototype                  design unchanged
//
// Orders designed: Linkwitz-Riley 2, 4, 6, 8; Butterworth 1..8; Bessel 1..4
// (band pass 2..4). Any other order is designed at the nearest of these.
#pragma once

#include "engine/design/filter_section.h"
#include "engine/primitives/section_cascade.h"

namespace trivo {

// The filter kinds and prototypes as a band's settings hold them.
namespace band_codes {
constexpr int kHighPass = 1;
constexpr int kLowPass = 2;
constexpr int kBandPass = 3;
constexpr int kAllPass = 4;
constexpr int kLinkwitzRiley = 0;
constexpr int kButterworth = 1;
constexpr int kBessel = 2;
}  // namespace band_codes

struct BandDesign {
  // True: keep the installed design (states, stored taps and count) as it is.
  bool unchanged = false;
  // The count of sections the processing path runs after installation.
  int sectionCount = 0;
  // Slots 0..installedSlots-1 of sections are installed; the others keep
  // whatever the band had.
  int installedSlots = 0;
  // Laid out per slot; identity where nothing was designed.
  FilterSection sections[kMaxSections];
  // What the processing path runs: the same filter as sections 0..sectionCount-1,
  // as first- and second-order sections made from the analog factors before
  // expansion (stable wherever the analog design is).
  SectionCascade running;
};

// f1: lower crossover frequency (High Pass cutoff, Band Pass lower edge);
// f2: upper one (Low Pass cutoff, Band Pass upper edge); fs: sample rate (> 0).
// Kind, prototype and order may hold any value; an order the prototype has no
// design for is designed at the nearest one it has (the steeper on a tie,
// the lowest for orders of 0 and below), a kind outside 1..4 keeps the design. The sections are the values
// of the formulas (what sectionTaps records); `running` is what runs. An f2 above 0.4995 fs is
// designed at 0.4995 fs, with f1 kept at least 1 Hz under it (a High Pass
// keeps its f1, which only an f1 at or past fs/2 would make unusable).
BandDesign DesignBand(int filterKind, int prototype, int storedOrder, double f1, double f2, double fs);

}  // namespace trivo

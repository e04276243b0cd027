/*
 * Holds the constant table that ties a host parameter index to its name, range, value list and a
 * pair of functions, one reading the settings and one calling the engine's setter. A write finds
 * its row with FindHostParameter and runs the row's set with the current channel and band. Values
 * cross as raw bytes at an address, so a row's kind must agree with the width its functions read
 * and write. ParameterDefault sends freshly built default settings through the same getters.
 */
#include "engine/host_parameters.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/crossover.h"
#include "engine/crossover_defaults.h"

namespace trivo {
namespace {

// The host passes values by address; they need not be aligned for their type.
template <typename T>
T Read(const void* value, int position = 0) {
  T v;
  // position counts values of T, not bytes, so position 2 of an int32 array starts at byte 8.
  std::memcpy(&v, static_cast<const unsigned char*>(value) + position * sizeof(T), sizeof(T));
  return v;
}
std::int32_t Int(const void* value) { return Read<std::int32_t>(value); }
double Real(const void* value) { return Read<double>(value); }

template <typename T>
void Write(void* out, T v) {
  // The byte count follows from the type of the settings field passed in, so changing a field's
  // type also changes how many bytes land at out.
  std::memcpy(out, &v, sizeof v);
}

const BandSettings& BandOf(const CrossoverSettings& s, int ch, int band) {
  return s.channels[ch].bands[band];
}

using K = ParameterKind;
using Sc = ParameterScope;
using L = ParameterList;

// Rows in index order. Host writes go to the current channel and band with
// the lock walk and the link (kLockWalkAndLink, or kLinked where there is no
// walk), as the editor's own controls do.
constexpr HostParameter kRows[] = {
    {kParamPinType, "Pin Type", K::kPinFormat, Sc::kInstance, true, 0, 0, L::kNone, 0, nullptr,
     nullptr},
    {kParamBypass, "Bypass", K::kSwitch, Sc::kInstance, true, 0, 0, L::kNone, 0,
     [](const CrossoverSettings& s, int, int, void* v) { Write(v, s.bypass); },
     [](Crossover& c, int, int, const void* v) { return c.SetBypass(Int(v)); }},
    {kParamMute, "Mute ", K::kSwitch, Sc::kInstance, true, 0, 0, L::kNone, 0,
     [](const CrossoverSettings& s, int, int, void* v) { Write(v, s.mute); },
     [](Crossover& c, int, int, const void* v) { return c.SetMute(Int(v)); }},
    {kParamLinkChannels, "Link Channel", K::kSwitch, Sc::kInstance, true, 0, 0, L::kNone, 0,
     [](const CrossoverSettings& s, int, int, void* v) { Write(v, s.linkChannels); },
     [](Crossover& c, int, int, const void* v) { return c.SetLinkChannels(Int(v)); }},
    {kParamCurrentChannel, "Current Ch [1-%d]", K::kInteger, Sc::kInstance, true, 1, kChannelCount,
     L::kNone, 0, [](const CrossoverSettings& s, int, int, void* v) { Write(v, s.currentChannel); },
     [](Crossover& c, int, int, const void* v) { return c.SetCurrentChannel(Int(v)); }},
    {kParamMasterGain, "Master Gain Ch [dB]", K::kReal, Sc::kCurrentChannel, true, -10, 10,
     L::kNone, 0.5,
     [](const CrossoverSettings& s, int ch, int, void* v) {
       Write(v, s.channels[ch].masterGainDb);
     },
     [](Crossover& c, int ch, int, const void* v) {
       return c.SetMasterGain(ch, Real(v), kLinked);
     }},
    {kParamMuteAll, "Mute All Band", K::kSwitch, Sc::kCurrentChannel, true, 0, 0, L::kNone, 0,
     [](const CrossoverSettings& s, int ch, int, void* v) { Write(v, s.channels[ch].muteAll); },
     [](Crossover& c, int ch, int, const void* v) { return c.SetMuteAll(ch, Int(v), kLinked); }},
    {kParamCurrentBand, "Current Band [1-%d]", K::kInteger, Sc::kInstance, true, 1, kBandCount,
     L::kNone, 0, [](const CrossoverSettings& s, int, int, void* v) { Write(v, s.currentBand); },
     [](Crossover& c, int, int, const void* v) { return c.SetCurrentBand(Int(v)); }},
    {kParamBandGain, "Band Gain [dB]", K::kReal, Sc::kCurrentBand, true, -18, 18, L::kNone, 0.5,
     [](const CrossoverSettings& s, int ch, int b, void* v) { Write(v, BandOf(s, ch, b).gainDb); },
     [](Crossover& c, int ch, int b, const void* v) {
       return c.SetBandGain(ch, b, Real(v), kLockWalkAndLink);
     }},
    {kParamLowFrequency, "Low freq [Hz]", K::kReal, Sc::kCurrentBand, true, 5, 22000, L::kNone, 50,
     [](const CrossoverSettings& s, int ch, int b, void* v) { Write(v, BandOf(s, ch, b).lowFreq); },
     [](Crossover& c, int ch, int b, const void* v) {
       // With the lock walk, a locked point below the band also moves the upper edge of the band
       // beneath it.
       return c.SetLowFrequency(ch, b, Real(v), kLockWalkAndLink);
     }},
    {kParamHighFrequency, "High freq [Hz]", K::kReal, Sc::kCurrentBand, true, 5, 22000, L::kNone,
     50,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).highFreq);
     },
     [](Crossover& c, int ch, int b, const void* v) {
       return c.SetHighFrequency(ch, b, Real(v), kLockWalkAndLink);
     }},
    {kParamPrototype, "Filter Protorype", K::kList, Sc::kCurrentBand, true, 0, 0, L::kPrototypes, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).prototype);
     },
     [](Crossover& c, int ch, int b, const void* v) {
       // The setter can move the slope order too: choosing Bessel at order 6 ends at order 4, so
       // one write may change two parameters.
       return c.SetPrototype(ch, b, Int(v), kLinked);
     }},
    {kParamFilterKind, "Filter Type", K::kList, Sc::kCurrentBand, true, 0, 0, L::kFilterKinds, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).filterKind);
     },
     [](Crossover& c, int ch, int b, const void* v) {
       // A new kind can also open a lock the band no longer reaches: Low Pass releases the one
       // below it, High Pass the one above.
       return c.SetFilterKind(ch, b, Int(v), kLinked);
     }},
    {kParamSlope, "Filter Slope", K::kList, Sc::kCurrentBand, true, 0, 0, L::kSlopes, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).slopeOrder);
     },
     [](Crossover& c, int ch, int b, const void* v) {
       // The value is a filter order, 4 for 24 dB/oct, not a position in the slope list.
       return c.SetSlopeOrder(ch, b, Int(v), kLinked);
     }},
    {kParamInvertPhase, "Invert Phase", K::kSwitch, Sc::kCurrentBand, true, 0, 0, L::kNone, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).invertPhase);
     },
     [](Crossover& c, int ch, int b, const void* v) {
       return c.SetInvertPhase(ch, b, Int(v), kLinked);
     }},
    {kParamDelay, "Band Delay [sample]", K::kInteger, Sc::kCurrentBand, true, 0, kMaxDelaySamples,
     L::kNone, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).delaySamples);
     },
     [](Crossover& c, int ch, int b, const void* v) { return c.SetDelay(ch, b, Int(v), kLinked); }},
    {kParamBandLock, "", K::kInteger, Sc::kCurrentBand, false, 0, 1, L::kNone, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) {
       Write(v, BandOf(s, ch, b).bandLock);
     },
     [](Crossover& c, int ch, int b, const void* v) {
       return c.SetBandLock(ch, b, Int(v), kLinked);
     }},
    {kParamFftFloor, "FFT Out Range (Lim Inf)", K::kInteger, Sc::kInstance, true, -200, 0, L::kNone,
     0, [](const CrossoverSettings& s, int, int, void* v) { Write(v, s.fftFloorDb); },
     [](Crossover& c, int, int, const void* v) { return c.SetFftFloor(Int(v)); }},
    {kParamBandActive, "Activate Band", K::kSwitch, Sc::kCurrentBand, true, 0, 0, L::kNone, 0,
     [](const CrossoverSettings& s, int ch, int b, void* v) { Write(v, BandOf(s, ch, b).active); },
     [](Crossover& c, int ch, int b, const void* v) {
       return c.SetBandActive(ch, b, Int(v), kLinked);
     }},
    {kParamCrossoverLocks, "Lock Crossover", K::kLocks, Sc::kCurrentChannel, true, 0, 0, L::kNone,
     0,
     [](const CrossoverSettings& s, int ch, int, void* v) {
       // Copies the whole flag array, so v needs room for all the locks and not just one int32.
       std::memcpy(v, s.channels[ch].crossoverLock, sizeof s.channels[ch].crossoverLock);
     },
     // The three lock flags in turn; the largest result counts.
     [](Crossover& c, int ch, int, const void* v) {
       int result = 0;
       // Lock numbers start at 1 but the host's flags at position 0: lock 2 reads the int32 at
       // byte 4.
       for (int lock = 1; lock <= kLockCount; ++lock) {
         const int r = c.SetCrossoverLock(ch, lock, Read<std::int32_t>(v, lock - 1), kLinked);
         // Results of 0, 2 and 0 return 2, so a redesign asked for by one lock is kept when the
         // next one changes nothing.
         if (r > result) result = r;
       }
       return result;
     }},
};

constexpr ParameterListItem kPrototypeItems[] = {
    {"Bessel", kBessel},
    {"Butterworth", kButterworth},
    {"Linkwitz-Riley", kLinkwitzRiley},
};
constexpr ParameterListItem kFilterKindItems[] = {
    {"Low Pass", kLowPass},
    {"High Pass", kHighPass},
    {"Band Pass", kBandPass},
    {"All Pass", kAllPass},
};
// Slope lists hold filter orders, 6 dB/oct each.
constexpr ParameterListItem kLinkwitzRileySlopes[] = {
    {"12 dB/oct", 2},
    {"24 dB/oct", 4},
    {"36 dB/oct", 6},
    {"48 dB/oct", 8},
};
// These six entries fill kMaxListEntries; a longer list needs that constant raised with it.
constexpr ParameterListItem kButterworthSlopes[] = {
    {"6 dB/oct", 1},  {"12 dB/oct", 2}, {"18 dB/oct", 3},
    {"24 dB/oct", 4}, {"36 dB/oct", 6}, {"48 dB/oct", 8},
};
// Orders 2 to 4 are also the bounds SetPrototype moves a slope into on a change to Bessel, so the
// two must change together.
constexpr ParameterListItem kBesselSlopes[] = {
    {"12 dB/oct", 2},
    {"18 dB/oct", 3},
    {"24 dB/oct", 4},
};

// N is deduced from the array, so the count cannot drift from the entries. The result points into
// the static table and copies nothing; the caller must not free it.
template <int N>
constexpr ParameterListItems Items(const ParameterListItem (&items)[N]) {
  return {items, N};
}

}  // namespace

const HostParameter* HostParameters() { return kRows; }
int HostParameterCount() { return static_cast<int>(sizeof kRows / sizeof kRows[0]); }

// Searches by index because the numbering skips 16: index 17 sits at row position 16, so an index
// cannot serve as a subscript.
const HostParameter* FindHostParameter(std::int32_t index) {
  for (const HostParameter& row : kRows) {
    if (row.index == index) return &row;
  }
  return nullptr;
}

void FormatParameterName(const HostParameter& parameter, char* out, int capacity) {
  // Tested before the cast, since a negative capacity would become a huge size_t. The buffer is
  // left untouched in this case.
  if (capacity <= 0) return;
  const std::size_t size = static_cast<std::size_t>(capacity);
  if (parameter.index == kParamCurrentChannel) {
    std::snprintf(out, size, parameter.name, kChannelCount);
  } else if (parameter.index == kParamCurrentBand) {
    std::snprintf(out, size, parameter.name, kBandCount);
  } else {
    // The name is an argument here and not the format, so a percent sign in it would print as it
    // is. A name too long for the buffer is cut, with the terminating zero kept.
    std::snprintf(out, size, "%s", parameter.name);
  }
}

ParameterListItems ParameterListOf(ParameterList list, std::int32_t prototype) {
  switch (list) {
    case ParameterList::kPrototypes:
      return Items(kPrototypeItems);
    case ParameterList::kFilterKinds:
      return Items(kFilterKindItems);
    case ParameterList::kSlopes:
      switch (prototype) {
        case kLinkwitzRiley:
          return Items(kLinkwitzRileySlopes);
        case kButterworth:
          return Items(kButterworthSlopes);
        case kBessel:
          return Items(kBesselSlopes);
        default:
          // SetPrototype stores values outside the enumeration as given, so this case can be
          // reached; callers get a null pointer with count 0.
          return {nullptr, 0};
      }
    case ParameterList::kNone:
      break;
  }
  return {nullptr, 0};
}

double ParameterDefault(const HostParameter& parameter, int ch, int band, int sampleRate) {
  // The pin format has no getter, and the lock getter writes several int32 values, which would
  // overrun the single local used below.
  if (parameter.get == nullptr || parameter.kind == ParameterKind::kLocks) return 0;
  // The settings carry the bands' spectrum histories: too large for the stack.
  const auto settings = std::make_unique<CrossoverSettings>();
  SetConstructionDefaults(*settings, sampleRate);
  if (parameter.kind == ParameterKind::kReal) {
    double v = 0;
    parameter.get(*settings, ch, band, &v);
    return v;
  }
  // The remaining getters write four bytes, so the target must be an int32 and not a double, whose
  // other half would stay unset. The int32 then converts to double without loss.
  std::int32_t v = 0;
  parameter.get(*settings, ch, band, &v);
  return v;
}

}  // namespace trivo

// The host's parameter writes: each index goes to its setter for the current
// channel and band with both propagation flags on.
#include <algorithm>
#include <cstring>

#include "engine/crossover.h"

namespace trivo {
namespace {

// The host passes the value by address; it need not be aligned for its type.
template <typename T>
T ReadValue(const void* value, int position = 0) {
  T v;
  std::memcpy(&v, static_cast<const unsigned char*>(value) + position * sizeof(T), sizeof(T));
  return v;
}

}  // namespace

void Crossover::SetParameter(int index, const void* value) {
  if (!value) return;
  const int ch = settings_.CurrentChannelIndex();
  const int band = settings_.CurrentBandIndex();
  const auto i = [value] { return ReadValue<std::int32_t>(value); };
  const auto d = [value] { return ReadValue<double>(value); };
  int result = 0;
  switch (index) {
    case 1:
      result = SetBypass(i());
      break;
    case 2:
      result = SetMute(i());
      break;
    case 3:
      result = SetLinkChannels(i());
      break;
    case 4:
      result = SetCurrentChannel(i());
      break;
    case 5:
      result = SetMasterGain(ch, d(), true);
      break;
    case 6:
      result = SetMuteAll(ch, i(), true);
      break;
    case 7:
      result = SetCurrentBand(i());
      break;
    case 8:
      result = SetBandGain(ch, band, d(), true, true);
      break;
    case 9:
      result = SetLowFrequency(ch, band, d(), true, true);
      break;
    case 10:
      result = SetHighFrequency(ch, band, d(), true, true);
      break;
    case 11:
      result = SetPrototype(ch, band, i(), true);
      break;
    case 12:
      result = SetFilterKind(ch, band, i(), true);
      break;
    case 13:
      result = SetSlopeOrder(ch, band, i(), true);
      break;
    case 14:
      result = SetInvertPhase(ch, band, i(), true);
      break;
    case 15:
      result = SetDelay(ch, band, i(), true);
      break;
    case 17:
      result = SetBandLock(ch, band, i(), true);
      break;
    case 18:
      result = SetFftFloor(i());
      break;
    case 19:
      result = SetBandActive(ch, band, i(), true);
      break;
    case 20:
      // Three lock flags of the current channel; the largest result counts.
      for (int lock = 1; lock <= kLockCount; ++lock) {
        result = std::max(
            result, SetCrossoverLock(ch, lock, ReadValue<std::int32_t>(value, lock - 1), true));
      }
      break;
    default:
      return;  // 0 is the shell's pin format; 16 and the rest do not exist
  }
  RefreshAfter(result);
}

}  // namespace trivo

// The host parameters: announcement, reading, writing and stepping.
#include <cmath>
#include <cstring>

#include "shell/parameter_records.h"
#include "shell/plug_in.h"

namespace trivo {
namespace {

constexpr std::intptr_t kAnnounceSetting = 1;
constexpr std::intptr_t kAnnouncePinType = 0;

}  // namespace

void PlugIn::RegisterParameters() {
  const CrossoverSettings& s = crossover_.settings();
  // The slope list depends on the prototype, so the one announced first is that of the band
  // currently selected.
  const std::int32_t prototype =
      s.channels[s.CurrentChannelIndex()].bands[s.CurrentBandIndex()].prototype;
  ParameterRecords records;
  for (std::int32_t index : kAnnouncementOrder) {
    // The single records object is refilled for each call. The result is not looked at, so
    // kAnnouncementOrder must name announced parameters only; a refused index would send a zeroed
    // descriptor.
    BuildAnnouncement(index, prototype, valueTable_, records);
    Call(kv::kHostAnnounceParameter, kAnnounceSetting,
         reinterpret_cast<std::intptr_t>(&records.descriptor));
  }
  BuildAnnouncement(kParamPinType, prototype, valueTable_, records);
  Call(kv::kHostAnnounceParameter, kAnnouncePinType,
       reinterpret_cast<std::intptr_t>(&records.descriptor));
}

// Returns 1 when value was written and 0 when it was left alone. The caller's buffer must hold the
// parameter's whole value, which for the pin type is a complete PinFormat asked from the host, not
// from the settings.
std::int32_t PlugIn::GetParameter(std::int32_t index, void* value) {
  if (value == nullptr) return 0;
  if (index == kParamPinType) {
    kv::PinFormat record;
    FillHostPinFormat(record);
    std::memcpy(value, &record, sizeof record);
    return 1;
  }
  const HostParameter* parameter = FindHostParameter(index);
  if (parameter == nullptr || parameter->get == nullptr) return 0;
  const CrossoverSettings& s = crossover_.settings();
  parameter->get(s, s.CurrentChannelIndex(), s.CurrentBandIndex(), value);
  return 1;
}

void PlugIn::SetParameter(std::int32_t index, const void* value, std::intptr_t) {
  if (index == kParamPinType) {
    if (value != nullptr) ApplyPinFormat(*static_cast<const kv::PinFormat*>(value));
    return;
  }
  // A null value is filtered out above for the pin type only; here it reaches the engine as it
  // came.
  crossover_.SetParameter(index, value);
}

// Works out the next value without changing the setting. On entry only the sign of *value counts,
// as the direction; on return it holds the result. With a current value of 2.0 and a step of 0.5,
// an entry of 7 gives 2.5 and an entry of -7 gives 1.5.
std::int32_t PlugIn::StepParameter(std::intptr_t a, std::intptr_t b, std::int32_t index,
                                   double* value) {
  if (a != 2 || b != 1 || value == nullptr) return 0;
  const HostParameter* parameter = FindHostParameter(index);
  if (parameter == nullptr || parameter->step == 0 || parameter->kind != ParameterKind::kReal) {
    return 0;
  }
  const CrossoverSettings& s = crossover_.settings();
  double current = 0;
  parameter->get(s, s.CurrentChannelIndex(), s.CurrentBandIndex(), &current);
  const double step = parameter->step;
  double result = *value;
  if (result > 0) {
    result = current + step;
  } else if (result < 0) {
    result = current - step;
  }
  // Stepping by fractions leaves rounding residue near zero: 0.3 less 0.1 three times gives about
  // -2.8e-17, which becomes a plain 0.
  if (std::fabs(result) < 1e-6) result = 0.0;
  *value = result;
  return 1;
}

}  // namespace trivo

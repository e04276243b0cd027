// Turning a --set NAME_OR_INDEX=VALUE into the parameter index and the value
// bytes that SetParameter takes, by the kind the effect announced.
#pragma once

#include <cstdint>
#include <string>

#include "host/parameter_table.h"
#include "shell/kv_effect.h"

namespace trivo {

// Settable although never announced (the band lock): an integer 0..1.
constexpr std::int32_t kUnannouncedBandLockIndex = 17;

// The value as SetParameter reads it through its address.
struct ParameterValue {
  union {
    std::int32_t ints[3];
    double real;
    kv::PinFormat pinFormat;
  };
  ParameterValue() : pinFormat() {}
};

// Finds the parameter: a decimal index of an announced parameter (or 17), or
// an announced name. False with the reason in *error.
bool ResolveParameter(const ParameterTable& table, const std::string& target,
                      std::int32_t* index, std::string* error);

// Encodes the text for the parameter: kind 7 a real number; kind 4 an
// integer, or for a list parameter one entry of the list in force, by its
// value ("8"), its text ("48 dB/oct", without regard to case) or the number
// its text begins with ("48"), anything else refused with the entries named;
// kind 9 ON/OFF (or the switch's own texts, or 1/0); kind 15 three
// comma-separated flags; kind 10 a pin format name (f64, f32, s32, s16, s8)
// with blockSize as its sample count; the unannounced index 17 an integer.
// A number outside an announced range is encoded as it is: the effect's
// setter clamps it (see ClampWarning).
// Units, by the unit the parameter's name gives in brackets: a "[Hz]"
// parameter takes "2.5k", "2.5kHz" or "2500Hz"; a "[sample]" parameter takes
// a time ("3.5ms", "0.01s", "250us") or a distance of sound at 343 m/s
// ("1.20m", "35cm", "120mm"), converted at sampleRate and rounded to whole
// samples, with *note (may be null) saying what was used ("168 samples =
// 3.5 ms at 48000 Hz"). False with the reason in *error.
bool EncodeParameterValue(const ParameterTable& table, std::int32_t index,
                          const std::string& text, std::int32_t blockSize, ParameterValue* value,
                          std::string* error, std::int32_t sampleRate = 0,
                          std::string* note = nullptr);

// The speed of sound that distances in "[sample]" values are taken at.
constexpr double kSpeedOfSoundMetresPerSecond = 343.0;

// After a write of `requested`, with `used` read back from the effect: for a
// parameter with an announced range, the warning to give when the value was
// outside the range or the effect holds another one ("30000 is outside
// 5 .. 22000; the effect uses 22000"); empty when there is none.
std::string ClampWarning(const ParameterTable& table, std::int32_t index,
                         const ParameterValue& requested, const ParameterValue& used);

}  // namespace trivo

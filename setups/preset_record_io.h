// The stored form of a PresetRecord: 240 bytes, little-endian.
//
//   0 stored flag        4 muteAll          8 masterGainDb (double)
//  16 crossoverLock[3]  28 unused (zero)   32 lowFreq[4] (double)
//  64 highFreq[4]       96 gainDb[4]      128 invertPhase[4]
// 144 bandLock[4]      160 delaySamples[4] 176 filterKind[4]
// 192 prototype[4]     208 slopeOrder[4]   224 active[4]
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/settings.h"

namespace trivo {

constexpr std::size_t kPresetRecordBytes = 240;

void EncodePresetRecord(const PresetRecord& record, std::uint8_t out[kPresetRecordBytes]);
// Every field is taken as stored, without range checks; the setters clamp
// when a preset is recalled.
PresetRecord DecodePresetRecord(const std::uint8_t in[kPresetRecordBytes]);

}  // namespace trivo

/*
 * Converts a preset record to and from its 240 stored bytes, one field at a time at fixed offsets,
 * so neither structure padding nor the machine's byte order reaches the stored form. Encoding and
 * decoding share the offsets and mirror each other, so a field that is moved or added has to
 * change in both. Neither checks a value or a length: the caller provides the full 240 bytes.
 */
#include "setups/preset_record_io.h"

#include <cstring>

#include "setups/little_endian.h"

namespace trivo {
namespace {

// Offsets of the stored fields.
constexpr std::size_t kStoredAt = 0;
constexpr std::size_t kMuteAllAt = 4;
constexpr std::size_t kMasterGainAt = 8;
constexpr std::size_t kCrossoverLockAt = 16;
// Three 4-byte locks from 16 end at 28; the doubles start at the next multiple of 8.
constexpr std::size_t kLowFreqAt = 32;
constexpr std::size_t kHighFreqAt = 64;
constexpr std::size_t kGainAt = 96;
constexpr std::size_t kInvertPhaseAt = 128;
constexpr std::size_t kBandLockAt = 144;
constexpr std::size_t kDelayAt = 160;
constexpr std::size_t kFilterKindAt = 176;
constexpr std::size_t kPrototypeAt = 192;
constexpr std::size_t kSlopeOrderAt = 208;
// Four 4-byte values from here end at 240, exactly kPresetRecordBytes, so the record has no room
// for a further field at its end.
constexpr std::size_t kActiveAt = 224;

// N is deduced from the record's own array, so a longer array would silently run into the offset
// of the next field.
template <int N>
void StoreInts(std::uint8_t* out, const std::int32_t (&values)[N]) {
  for (int i = 0; i < N; ++i) StoreInt32(out + 4 * i, values[i]);
}

template <int N>
void StoreDoubles(std::uint8_t* out, const double (&values)[N]) {
  for (int i = 0; i < N; ++i) StoreDouble(out + 8 * i, values[i]);
}

template <int N>
void LoadInts(const std::uint8_t* in, std::int32_t (&values)[N]) {
  for (int i = 0; i < N; ++i) values[i] = LoadInt32(in + 4 * i);
}

template <int N>
void LoadDoubles(const std::uint8_t* in, double (&values)[N]) {
  for (int i = 0; i < N; ++i) values[i] = LoadDouble(in + 8 * i);
}

}  // namespace

void EncodePresetRecord(const PresetRecord& record, std::uint8_t out[kPresetRecordBytes]) {
  // Covers bytes 28 to 31, which no field writes; without it they would keep whatever the caller's
  // buffer held.
  std::memset(out, 0, kPresetRecordBytes);
  StoreInt32(out + kStoredAt, record.stored);
  StoreInt32(out + kMuteAllAt, record.muteAll);
  StoreDouble(out + kMasterGainAt, record.masterGainDb);
  StoreInts(out + kCrossoverLockAt, record.crossoverLock);
  StoreDoubles(out + kLowFreqAt, record.lowFreq);
  StoreDoubles(out + kHighFreqAt, record.highFreq);
  StoreDoubles(out + kGainAt, record.gainDb);
  StoreInts(out + kInvertPhaseAt, record.invertPhase);
  StoreInts(out + kBandLockAt, record.bandLock);
  StoreInts(out + kDelayAt, record.delaySamples);
  StoreInts(out + kFilterKindAt, record.filterKind);
  StoreInts(out + kPrototypeAt, record.prototype);
  StoreInts(out + kSlopeOrderAt, record.slopeOrder);
  StoreInts(out + kActiveAt, record.active);
}

PresetRecord DecodePresetRecord(const std::uint8_t in[kPresetRecordBytes]) {
  PresetRecord record;
  record.stored = LoadInt32(in + kStoredAt);
  record.muteAll = LoadInt32(in + kMuteAllAt);
  record.masterGainDb = LoadDouble(in + kMasterGainAt);
  LoadInts(in + kCrossoverLockAt, record.crossoverLock);
  LoadDoubles(in + kLowFreqAt, record.lowFreq);
  LoadDoubles(in + kHighFreqAt, record.highFreq);
  LoadDoubles(in + kGainAt, record.gainDb);
  LoadInts(in + kInvertPhaseAt, record.invertPhase);
  LoadInts(in + kBandLockAt, record.bandLock);
  LoadInts(in + kDelayAt, record.delaySamples);
  LoadInts(in + kFilterKindAt, record.filterKind);
  LoadInts(in + kPrototypeAt, record.prototype);
  LoadInts(in + kSlopeOrderAt, record.slopeOrder);
  LoadInts(in + kActiveAt, record.active);
  return record;
}

}  // namespace trivo

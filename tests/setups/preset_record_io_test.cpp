/*
 * Checks the encoder and decoder of the 240-byte preset record against a layout written out by
 * hand. One helper builds a record, another places the same values at literal offsets, and the
 * tests compare the two. The encoder is checked first against those bytes; the decoder test then
 * relies on it to turn the decoded record back into bytes.
 */
#include "setups/preset_record_io.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A record with a distinct value in every field.
trivo::PresetRecord Distinct() {
  trivo::PresetRecord r;
  r.stored = 1;
  r.muteAll = 1;
  r.masterGainDb = -7.25;
  for (int i = 0; i < 3; ++i) r.crossoverLock[i] = i % 2;
  for (int b = 0; b < 4; ++b) {
    r.lowFreq[b] = 100.5 + b;
    r.highFreq[b] = 2000.25 + b;
    r.gainDb[b] = -3.0 - b;
    r.invertPhase[b] = b & 1;
    // The opposite pattern to invertPhase, so swapping the two arrays would show.
    r.bandLock[b] = (b + 1) & 1;
    r.delaySamples[b] = 65536 - b;
    r.filterKind[b] = 1 + b;
    r.prototype[b] = b - 1;  // -1 is kept as stored
    r.slopeOrder[b] = 2 * b + 1;
    // Four different bytes per value, so a wrong byte order would show.
    r.active[b] = 0x01020304 + b;
  }
  return r;
}

// Lowest byte first: 0x01020306 is stored as 06 03 02 01. The vector must already reach at + 4.
void PutInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = (v >> (8 * i)) & 0xFF;
}

void PutDouble(std::vector<std::uint8_t>& bytes, std::size_t at, double v) {
  std::uint64_t bits;
  // Copies the bit pattern; a cast would convert the number instead.
  std::memcpy(&bits, &v, 8);
  PutInt(bytes, at, static_cast<std::uint32_t>(bits));
  PutInt(bytes, at + 4, static_cast<std::uint32_t>(bits >> 32));
}

// The same record written out by hand at the stored offsets.
std::vector<std::uint8_t> DistinctBytes() {
  const trivo::PresetRecord r = Distinct();
  // Bytes 28 to 31, between the three locks and lowFreq, are written by no call below and stay
  // zero.
  std::vector<std::uint8_t> bytes(240, 0);
  PutInt(bytes, 0, 1);
  PutInt(bytes, 4, 1);
  PutDouble(bytes, 8, -7.25);
  for (int i = 0; i < 3; ++i) PutInt(bytes, 16 + 4 * i, static_cast<std::uint32_t>(i % 2));
  for (int b = 0; b < 4; ++b) {
    const std::size_t d = 8 * static_cast<std::size_t>(b);
    // Doubles step by 8 and integers by 4: for band index 3, gainDb lies at 120 and active at 236,
    // the record's last four bytes.
    const std::size_t n = 4 * static_cast<std::size_t>(b);
    PutDouble(bytes, 32 + d, r.lowFreq[b]);
    PutDouble(bytes, 64 + d, r.highFreq[b]);
    PutDouble(bytes, 96 + d, r.gainDb[b]);
    PutInt(bytes, 128 + n, static_cast<std::uint32_t>(r.invertPhase[b]));
    PutInt(bytes, 144 + n, static_cast<std::uint32_t>(r.bandLock[b]));
    PutInt(bytes, 160 + n, static_cast<std::uint32_t>(r.delaySamples[b]));
    PutInt(bytes, 176 + n, static_cast<std::uint32_t>(r.filterKind[b]));
    PutInt(bytes, 192 + n, static_cast<std::uint32_t>(r.prototype[b]));
    PutInt(bytes, 208 + n, static_cast<std::uint32_t>(r.slopeOrder[b]));
    PutInt(bytes, 224 + n, static_cast<std::uint32_t>(r.active[b]));
  }
  return bytes;
}

TEST(PresetRecordIo, EncodesEveryFieldAtItsOffset) {
  // The non-zero fill exposes bytes the encoder skips, including the gap at 28, which must come
  // out as zero.
  std::vector<std::uint8_t> bytes(240, 0xAA);
  trivo::EncodePresetRecord(Distinct(), bytes.data());
  EXPECT_EQ(bytes, DistinctBytes());
}

TEST(PresetRecordIo, DecodesEveryFieldFromItsOffset) {
  const std::vector<std::uint8_t> bytes = DistinctBytes();
  const trivo::PresetRecord r = trivo::DecodePresetRecord(bytes.data());
  std::vector<std::uint8_t> again(240);
  trivo::EncodePresetRecord(r, again.data());
  EXPECT_EQ(again, bytes);
  // Literal values check the decoded fields without going through the encoder.
  EXPECT_EQ(r.prototype[0], -1);
  EXPECT_EQ(r.delaySamples[0], 65536);
  EXPECT_EQ(r.gainDb[3], -6.0);
  EXPECT_EQ(r.active[2], 0x01020306);
}

}  // namespace

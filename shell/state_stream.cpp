/*
 * Turns the stored state into a fixed sequence of items and back, handing each item to the
 * StateTransport in a call of its own. No tags or lengths are written, so the order and size of
 * the items are the format: a writer and its reader must change together, and the header goes
 * before the channels. A reader does not stop at a failed item but reports at the end whether all
 * came whole. By then its outputs may be partly overwritten, so they should be copies that are
 * applied only when every call returned true.
 */
#include "shell/state_stream.h"

#include <cmath>
#include <cstring>

#include "setups/little_endian.h"
#include "setups/preset_record_io.h"

namespace trivo {
namespace {

// Sends each item as soon as it is encoded.
class ItemWriter {
 public:
  explicit ItemWriter(StateTransport& transport) : transport_(transport) {}

  void Int32(std::int32_t v) {
    std::uint8_t bytes[4];
    StoreInt32(bytes, v);
    transport_.Write(bytes, sizeof bytes);
  }
  void Double(double v) {
    std::uint8_t bytes[8];
    StoreDouble(bytes, v);
    transport_.Write(bytes, sizeof bytes);
  }
  // The array travels as one item, not N: four values make a single 16-byte write, and the reader
  // must ask for the same 16 bytes at once.
  template <int N>
  void Int32Array(const std::int32_t (&v)[N]) {
    std::uint8_t bytes[4 * N];
    for (int i = 0; i < N; ++i) StoreInt32(bytes + 4 * i, v[i]);
    transport_.Write(bytes, sizeof bytes);
  }
  void Preset(const PresetRecord& record) {
    std::uint8_t bytes[kPresetRecordBytes];
    EncodePresetRecord(record, bytes);
    transport_.Write(bytes, sizeof bytes);
  }

 private:
  StateTransport& transport_;
};

// Reads each item into a zeroed buffer, so that a host that fills less
// leaves zeros rather than stale stack bytes, and remembers whether every
// item came whole.
class ItemReader {
 public:
  explicit ItemReader(StateTransport& transport) : transport_(transport) {}
  // Covers the items read by this reader only; a caller using several readers has to combine their
  // answers.
  bool whole() const { return whole_; }

  std::int32_t Int32() {
    std::uint8_t bytes[4] = {};
    Take(bytes, sizeof bytes);
    return LoadInt32(bytes);
  }
  double Double() {
    std::uint8_t bytes[8] = {};
    Take(bytes, sizeof bytes);
    return LoadDouble(bytes);
  }
  template <int N>
  void Int32Array(std::int32_t (&v)[N]) {
    std::uint8_t bytes[4 * N] = {};
    Take(bytes, sizeof bytes);
    for (int i = 0; i < N; ++i) v[i] = LoadInt32(bytes + 4 * i);
  }
  PresetRecord Preset() {
    std::uint8_t bytes[kPresetRecordBytes] = {};
    Take(bytes, sizeof bytes);
    return DecodePresetRecord(bytes);
  }

 private:
  // A failure clears the flag for good, and decoding goes on with what the buffer holds. Later
  // items are still requested, so one short item does not change the sequence of calls.
  void Take(std::uint8_t* bytes, std::int32_t count) {
    if (!transport_.Read(bytes, count)) whole_ = false;
  }

  StateTransport& transport_;
  bool whole_ = true;
};

void KeepIfIn(std::int32_t stored, std::int32_t lowest, std::int32_t highest, std::int32_t& value) {
  if (stored >= lowest && stored <= highest) value = stored;
}

// An on/off choice stored as anything but 0 reads as on, as a setup file's does.
std::int32_t AsOnOff(std::int32_t stored) { return stored != 0 ? 1 : 0; }

// Keeps the present value when the stored one is NaN or infinite. An item that failed and left
// zeros decodes to a finite 0.0 and is stored, which is why the whole flag must be checked as
// well.
void KeepIfFinite(double stored, double& value) {
  if (std::isfinite(stored)) value = stored;
}

}  // namespace

void WriteStateHeader(StateTransport& transport, const DisplayToggles& toggles,
                      const EditorUiState& editorUi, const PresetRecord (&presets)[kPresetCount]) {
  ItemWriter w(transport);
  w.Int32(toggles.fft);
  w.Int32(toggles.fill);
  w.Int32(toggles.bandCurves);
  w.Int32(toggles.totalCurve);
  w.Int32(toggles.show);
  w.Int32(editorUi.selectedPreset);
  for (const PresetRecord& preset : presets) w.Preset(preset);
  w.Int32Array(editorUi.delayInMs);
}

void WriteChannelItems(StateTransport& transport, const ChannelSettings& channel) {
  ItemWriter w(transport);
  // Each band takes ten items, three doubles and seven integers, or 3 * 8 + 7 * 4 = 52 bytes. The
  // channel's own values follow after the last band.
  for (const BandSettings& band : channel.bands) {
    w.Double(band.lowFreq);
    w.Double(band.highFreq);
    w.Double(band.gainDb);
    w.Int32(band.invertPhase);
    w.Int32(band.bandLock);
    w.Int32(band.delaySamples);
    w.Int32(band.filterKind);
    w.Int32(band.prototype);
    w.Int32(band.slopeOrder);
    w.Int32(band.active);
  }
  w.Double(channel.masterGainDb);
  w.Int32(channel.muteAll);
  w.Int32Array(channel.crossoverLock);
}

bool ReadStateHeader(StateTransport& transport, DisplayToggles& toggles, EditorUiState& editorUi,
                     PresetRecord (&presets)[kPresetCount]) {
  ItemReader r(transport);
  toggles.fft = AsOnOff(r.Int32());
  toggles.fill = AsOnOff(r.Int32());
  toggles.bandCurves = AsOnOff(r.Int32());
  toggles.totalCurve = AsOnOff(r.Int32());
  toggles.show = AsOnOff(r.Int32());
  // Both bounds are included, so a stored -1 or kPresetCount leaves the earlier selection in
  // place.
  KeepIfIn(r.Int32(), 0, kPresetCount - 1, editorUi.selectedPreset);
  for (PresetRecord& preset : presets) preset = r.Preset();
  // Read into a local array first, because each entry is reduced to 0 or 1 before it reaches the
  // editor state: a stored 5 becomes 1.
  std::int32_t delayInMs[kBandCount];
  r.Int32Array(delayInMs);
  for (int b = 0; b < kBandCount; ++b) editorUi.delayInMs[b] = AsOnOff(delayInMs[b]);
  return r.whole();
}

bool ReadChannelItems(StateTransport& transport, ChannelImage& image) {
  ItemReader r(transport);
  for (ChannelImage::Band& band : image.bands) {
    // Each read is a statement of its own to fix the order; two reads among the arguments of one
    // call could run either way round and swap fields.
    KeepIfFinite(r.Double(), band.lowFreq);
    KeepIfFinite(r.Double(), band.highFreq);
    KeepIfFinite(r.Double(), band.gainDb);
    // The integers enter the image as stored, with no range check at this point, unlike the
    // doubles, which must be finite.
    band.invertPhase = r.Int32();
    band.bandLock = r.Int32();
    band.delaySamples = r.Int32();
    band.filterKind = r.Int32();
    band.prototype = r.Int32();
    band.slopeOrder = r.Int32();
    band.active = r.Int32();
  }
  KeepIfFinite(r.Double(), image.masterGainDb);
  image.muteAll = r.Int32();
  r.Int32Array(image.crossoverLock);
  return r.whole();
}

}  // namespace trivo

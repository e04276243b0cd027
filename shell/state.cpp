// The stored state: SaveState and LoadState through opcodes 13 and 14.

#include "engine/channel_image.h"
#include "shell/plug_in.h"
#include "shell/state_stream.h"

namespace trivo {
namespace {

class CallbackTransport final : public StateTransport {
 public:
  CallbackTransport(kv::KVEffect* effect, kv::HostCallback callback)
      : effect_(effect), callback_(callback) {}
  void Write(const std::uint8_t* bytes, std::int32_t count) override {
    if (callback_ != nullptr) {
      callback_(effect_, kv::kHostWriteState, count, reinterpret_cast<std::intptr_t>(bytes));
    }
  }
  // The host answers 1 when it filled the whole item; anything else means
  // the stored state ended early.
  bool Read(std::uint8_t* bytes, std::int32_t count) override {
    if (callback_ == nullptr) return false;
    return callback_(effect_, kv::kHostReadState, count, reinterpret_cast<std::intptr_t>(bytes)) ==
           1;
  }

 private:
  kv::KVEffect* effect_;
  kv::HostCallback callback_;
};

}  // namespace

void PlugIn::SaveState() {
  CallbackTransport transport(this, callback_);
  const CrossoverSettings& s = crossover_.settings();
  WriteStateHeader(transport, displayToggles(), editor().uiState(), s.presets);
  for (const ChannelSettings& channel : s.channels) WriteChannelItems(transport, channel);
}

void PlugIn::LoadState() {
  CallbackTransport transport(this, callback_);
  CrossoverSettings& s = crossover_.settings();

  // Every item is read before anything is applied: a stored state that is
  // not whole (an empty stream, a truncated project) changes nothing. The
  // images start as the present settings, so that a value the stream cannot
  // give stays as it was.
  DisplayToggles toggles = displayToggles();
  EditorUiState ui = editor().uiState();
  PresetRecord presets[kPresetCount];
  for (int p = 0; p < kPresetCount; ++p) presets[p] = s.presets[p];
  ChannelImage images[kChannelCount];
  bool whole = ReadStateHeader(transport, toggles, ui, presets);
  for (int ch = 0; ch < kChannelCount; ++ch) {
    images[ch] = ImageOfChannel(s.channels[ch]);
    if (!ReadChannelItems(transport, images[ch])) whole = false;
  }
  if (!whole) return;

  // The display takes its toggles, the editor its delay units; the selected
  // preset is shown once the channels are in place.
  SetDisplayToggles(toggles);
  for (int b = 0; b < kBandCount; ++b) editor().uiState().delayInMs[b] = ui.delayInMs[b];
  for (int p = 0; p < kPresetCount; ++p) s.presets[p] = presets[p];

  // Applying one channel must not change the other: link off until the end.
  const std::int32_t link = s.linkChannels;
  s.linkChannels = 0;
  for (int ch = 0; ch < kChannelCount; ++ch) crossover_.ApplyChannelImage(ch, images[ch]);

  crossover_.SetLinkChannels(link);
  crossover_.DesignBandFilters();
  DisplayCrossover* display = editor().display();
  if (display) display->RecomputeResponse();
  editor().RefreshChannelControls();
  editor().SelectPresetButton(ui.selectedPreset);
  if (display) display->RedrawGraph();
}

}  // namespace trivo

// The stored state: SaveState and LoadState through opcodes 13 and 14.
#include <memory>
#include <new>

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
  void Read(std::uint8_t* bytes, std::int32_t count) override {
    if (callback_ != nullptr) {
      callback_(effect_, kv::kHostReadState, count, reinterpret_cast<std::intptr_t>(bytes));
    }
  }

 private:
  kv::KVEffect* effect_;
  kv::HostCallback callback_;
};

}  // namespace

void PlugIn::SaveState() {
  CallbackTransport transport(this, callback_);
  const CrossoverSettings& s = crossover_.settings();
  WriteStateHeader(transport, displayToggles(), editor_->uiState(), s.presets);
  for (const ChannelSettings& channel : s.channels) WriteChannelItems(transport, channel);
}

void PlugIn::LoadState() {
  CallbackTransport transport(this, callback_);
  CrossoverSettings& s = crossover_.settings();

  // Applying one channel must not change the other: link off until the end.
  const std::int32_t link = s.linkChannels;
  s.linkChannels = 0;

  // The display takes its toggles, the editor its delay units; the selected
  // preset is shown once the channels are in place.
  DisplayToggles toggles = displayToggles();
  EditorUiState ui = editor_->uiState();
  ReadStateHeader(transport, toggles, ui, s.presets);
  SetDisplayToggles(toggles);
  for (int b = 0; b < kBandCount; ++b) editor_->uiState().delayInMs[b] = ui.delayInMs[b];

  // A channel image is large (the band records carry their spectrum
  // histories), so it lives on the heap; it starts as the channel's present
  // settings so that a value the stream cannot give stays as it was.
  std::unique_ptr<ChannelSettings> image(new (std::nothrow) ChannelSettings);
  for (int ch = 0; ch < kChannelCount; ++ch) {
    if (image == nullptr) break;
    *image = s.channels[ch];
    ReadChannelItems(transport, *image);
    crossover_.ApplyChannelImage(ch, *image);
  }

  crossover_.SetLinkChannels(link);
  crossover_.DesignBandFilters();
  DisplayCrossover* display = editor_->display();
  if (display) display->RecomputeResponse();
  editor_->RefreshChannelControls();
  editor_->SelectPresetButton(ui.selectedPreset);
  if (display) display->RedrawGraph();
}

}  // namespace trivo

#include "shell/plug_in.h"

#include <cstring>
#include <new>

namespace trivo {
namespace {

constexpr double kFullScaleInt32 = 2147483392.0;
constexpr double kFullScaleDefault = 32768.0;
constexpr std::int32_t kIntegerWidth32 = 2;  // opcode 17's answer for 32-bit integer samples

const char* const kLongNames[3] = {"Linkwitz-Riley", "Butterworth", "Bessel"};
const char* const kShortNames[3] = {"L-RILEY", "BUTTW", "BESSEL"};

void CopyNames(const char* const (&names)[3], char (&out)[3][kPrototypeNameLength]) {
  for (int i = 0; i < 3; ++i) {
    std::strncpy(out[i], names[i], kPrototypeNameLength - 1);
    out[i][kPrototypeNameLength - 1] = '\0';
  }
}

}  // namespace

PlugIn::PlugIn(kv::HostCallback callback, std::int32_t hostValue, kv::WindowHandle parentWindow)
    : KVEffect(callback, hostValue, parentWindow),
      constructionFacts_(AskHostFacts()),
      blockSize_(constructionFacts_.blockSize),
      prototypeNames_(),
      hostPort_(this, callback, valueTable_),
      crossover_(hostPort_, constructionFacts_.sampleRate, constructionFacts_.fullScale) {
  // No analyser reads the spectrum until the editor is built.
  crossover_.settings().spectrumWanted = 0;
}

PlugIn::PrototypeNames::PrototypeNames() {
  CopyNames(kLongNames, longNames);
  CopyNames(kShortNames, shortNames);
}

PlugIn::HostFacts PlugIn::AskHostFacts() {
  HostFacts facts;
  facts.blockSize = Call(kv::kHostGetFact, 0, 1);
  facts.sampleRate = Call(kv::kHostGetFact, 1, 1);
  facts.fullScale =
      Call(kv::kHostIntegerWidth, 1, 0) == kIntegerWidth32 ? kFullScaleInt32 : kFullScaleDefault;
  return facts;
}

void PlugIn::CreateEditor() {
  editor_ = std::make_unique<DlgCrossover>(
      crossover_, hostPort_, static_cast<platform::HWND>(parentWindow_), platform::RECT{0, 0, 519, 391},
      static_cast<double>(crossover_.sampleRate()));
  crossover_.SetObserver(&editor_->observer());
  crossover_.settings().spectrumWanted = 1;
  const CrossoverSettings& s = crossover_.settings();
  for (int ch = 0; ch < kChannelCount; ++ch)
    for (int b = 0; b < kBandCount; ++b)
      editor_->observer().HideMarkersByKind(ch, b, s.channels[ch].bands[b].filterKind);
  // The controls show the settings as they are now, whatever was set before.
  editor_->RefreshChannelControls();
  if (crossover_.running()) {
    if (DisplayCrossover* display = editor_->display()) display->OnEffectStart();
  }
}

DlgCrossover& PlugIn::editor() {
  if (!editor_) CreateEditor();
  return *editor_;
}

PlugIn::~PlugIn() {
  // The editor refers to the engine: it stops observing and goes first.
  crossover_.SetObserver(nullptr);
  editor_.reset();
}

kv::WindowHandle PlugIn::GetEditorWindow() { return editor().window(); }

DisplayToggles PlugIn::displayToggles() {
  const DisplayCrossover* display = editor().display();
  return display ? display->CurrentToggles() : DisplayToggles{};
}

void PlugIn::SetDisplayToggles(const DisplayToggles& toggles) {
  if (DisplayCrossover* display = editor().display()) display->ApplyDisplayToggles(toggles);
}

kv::KVEffect* PlugIn::Destroy(std::int32_t flags) {
  // The editor goes first, then the engine releases the buffers, the IIR
  // states and the delay lines in its destructor.
  this->~PlugIn();
  if ((flags & 1) != 0) {
    // Given back as LoadEffect's new took it: an over-aligned object (the
    // spectrum rings are cache-line aligned) comes from the aligned new.
    if constexpr (alignof(PlugIn) > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
      ::operator delete(static_cast<void*>(this), std::align_val_t{alignof(PlugIn)});
    } else {
      ::operator delete(static_cast<void*>(this));
    }
  }
  return this;
}

const char* PlugIn::LongPrototypeName(int prototype) const {
  return prototype >= 0 && prototype < 3 ? prototypeNames_.longNames[prototype] : nullptr;
}

const char* PlugIn::ShortPrototypeName(int prototype) const {
  return prototype >= 0 && prototype < 3 ? prototypeNames_.shortNames[prototype] : nullptr;
}

void PlugIn::Start() {
  kv::PinFormat record;
  FillHostPinFormat(record);
  crossover_.Start(record.sampleCount);
  // The analyser's timer when the spectrum is on, its arrays at the floor
  // (an editor built later is told then).
  if (DisplayCrossover* display = editor_ ? editor_->display() : nullptr) display->OnEffectStart();
}

void PlugIn::Stop() {
  if (DisplayCrossover* display = editor_ ? editor_->display() : nullptr) display->OnEffectStop();
  crossover_.Stop();
}

void PlugIn::FillHostPinFormat(kv::PinFormat& record) {
  std::memset(&record, 0, sizeof record);
  Call(kv::kHostGetPinFormat, 0, reinterpret_cast<std::intptr_t>(&record));
}

std::int32_t PlugIn::InputCount(std::intptr_t, std::intptr_t) { return HostInputCount(); }

std::int32_t PlugIn::OutputCount(std::intptr_t, std::intptr_t) { return HostOutputCount(); }

}  // namespace trivo

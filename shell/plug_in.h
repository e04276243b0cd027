// The crossover effect instance: the KVEffect slots the host calls, on top of
// the engine (Crossover) that owns the settings, filters and buffers.
//
// Threads: Process runs on the host's processing thread between Start and
// Stop; every other slot on the host's user-interface thread. The host keeps
// Process from running inside the 131/132 bracket.
#pragma once

#include <cstdint>
#include <memory>

#include "editor/dlg_crossover.h"
#include "engine/crossover.h"
#include "setups/ui_state.h"
#include "shell/host_callback_port.h"
#include "shell/kv_effect.h"
#include "shell/value_table.h"

namespace trivo {

constexpr int kInputPinCount = 2;
constexpr int kOutputPinCount = 8;
constexpr int kPrototypeNameLength = 200;

class PlugIn final : public kv::KVEffect {
 public:
  // [ui] Asks the host for block size, sample rate and integer width, then
  // builds the engine (band defaults, running chains, designs). The editor is
  // built when first needed (its window asked for, the stored state saved or
  // loaded, a call below), so that an instance that is only run pays for no
  // windows or fonts, and Process records no spectrum until then.
  PlugIn(kv::HostCallback callback, std::int32_t hostValue, kv::WindowHandle parentWindow);

  // Slot 0 [ui]: releases everything; frees the memory (allocated by plain
  // new) when bit 0 of flags is set. Returns this.
  kv::KVEffect* Destroy(std::int32_t flags) override;
  void GetEffectName(char* text) override;  // slot 1
  void Start() override;                    // slot 2
  std::int32_t Process(kv::PinBuffer** inputs, kv::PinBuffer** outputs,
                       std::intptr_t reserved) override;  // slot 3 [audio]
  void Stop() override;                                   // slot 4
  std::int32_t GetPinName(std::int32_t index, std::int32_t direction, char* text) override;
  std::int32_t InputCount(std::intptr_t a, std::intptr_t b) override;   // slot 8
  std::int32_t OutputCount(std::intptr_t a, std::intptr_t b) override;  // slot 9
  void SetParameter(std::int32_t index, const void* value, std::intptr_t reserved) override;
  std::int32_t GetParameter(std::int32_t index, void* value) override;
  std::int32_t GetPinFormat(std::intptr_t reserved, std::int32_t direction,
                            kv::PinFormat* record) override;
  void SaveState() override;  // slot 17
  void LoadState() override;  // slot 18
  void SampleRateChanged(std::int32_t rate, std::int32_t flag) override;
  void BlockSizeChanged(std::int32_t size, std::int32_t flag) override;
  std::int32_t PinFormatChanged(std::intptr_t a, std::intptr_t b, kv::PinFormat* record) override;
  std::int32_t StepParameter(std::intptr_t a, std::intptr_t b, std::int32_t index,
                             double* value) override;
  void RegisterParameters() override;  // slot 25
  // Slot 13 [ui]: the editor's pop-up window (hidden until the host shows it),
  // the editor built first when it is not yet.
  kv::WindowHandle GetEditorWindow() override;

  // For the editor, the display and tests.
  Crossover& crossover() { return crossover_; }
  const Crossover& crossover() const { return crossover_; }
  std::int32_t blockSize() const { return blockSize_; }
  const ValueTable& valueTable() const { return valueTable_; }
  const char* LongPrototypeName(int prototype) const;  // null outside the enumeration
  const char* ShortPrototypeName(int prototype) const;
  // The display's five toggles (the display owns them) and the editor's
  // choices (the editor owns them).
  DisplayToggles displayToggles();
  void SetDisplayToggles(const DisplayToggles& toggles);
  EditorUiState& editorUiState() { return editor().uiState(); }
  // The editor, built when it is not yet.
  DlgCrossover& editor();

 private:
  ~PlugIn();  // through Destroy only

  // What the host reports at construction, asked in this order: block size
  // (opcode 11, 0), sample rate (opcode 11, 1), integer width (opcode 17).
  struct HostFacts {
    std::int32_t blockSize;
    std::int32_t sampleRate;
    double fullScale;  // 2147483392.0 for 32-bit integer samples, else 32768.0
  };
  HostFacts AskHostFacts();
  // The editor, created with the instance, the parent window, the rectangle
  // 0, 0, 519, 391 and the current sample rate, becomes the engine's
  // observer; then each band's markers that its kind does not use are hidden,
  // the controls show the current settings and its display is told of a
  // running effect.
  void CreateEditor();
  // The pin format change of parameter 0 and slot 22.
  void ApplyPinFormat(const kv::PinFormat& record);
  void FillHostPinFormat(kv::PinFormat& record);

  // Fields in construction order. The sample rate, full scale and its
  // reciprocal, running and the buffers are held by the engine (crossover_).
  ValueTable valueTable_;
  HostFacts constructionFacts_;  // as reported; blockSize_ and the engine follow changes
  std::int32_t blockSize_;
  // The prototypes' long and short names, as the editor shows them.
  struct PrototypeNames {
    PrototypeNames();
    char longNames[3][kPrototypeNameLength];
    char shortNames[3][kPrototypeNameLength];
  };
  PrototypeNames prototypeNames_;
  HostCallbackPort hostPort_;
  Crossover crossover_;
  // Refers to the engine and the host port, so it is destroyed before them.
  // Null until first needed.
  std::unique_ptr<DlgCrossover> editor_;
};

}  // namespace trivo

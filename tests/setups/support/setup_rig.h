// A crossover engine with scripted stand-ins for everything the setup
// operations reach: the host (notices, bracket, slope lists, opcode 128), the
// file dialog with the editor's parent window, the display, the editor's
// choices, and a scratch directory for the files.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/crossover.h"
#include "engine/host_port.h"
#include "engine/settings_observer.h"
#include "setups/setup_operations.h"
#include "tests/support/files/scratch_directory.h"

namespace setups_test {

// Every call that leaves the operations, in order: "disable", "enable",
// "dialog", "128:0,0", "29:18", "131", "132", "30:2", "toggles", "refresh".
using EventLog = std::vector<std::string>;

class RecordingHost : public trivo::HostPort, public trivo::HostModalNotice {
 public:
  explicit RecordingHost(EventLog& log) : log_(log) {}
  void ParameterChanged(std::int32_t index) override;
  void BeginCriticalChange() override;
  void EndCriticalChange() override;
  void SlopeListChanged(std::int32_t prototype) override;
  void ModalNotice(std::int32_t a, std::int32_t b) override;

 private:
  EventLog& log_;
};

class ScriptedDialogs : public trivo::SetupDialogs {
 public:
  explicit ScriptedDialogs(EventLog& log) : log_(log) {}
  void Answer(const std::string& path) { answers_.push_back(path); }
  void Cancel() { answers_.push_back(std::nullopt); }
  const std::vector<trivo::SetupDialogRequest>& requests() const { return requests_; }

  void DisableParent() override;
  void EnableParent() override;
  // With no answer left, the dialog is cancelled.
  std::optional<std::string> RunFileDialog(const trivo::SetupDialogRequest& request) override;

 private:
  EventLog& log_;
  std::deque<std::optional<std::string>> answers_;
  std::vector<trivo::SetupDialogRequest> requests_;
};

class FakeDisplay : public trivo::SetupDisplay {
 public:
  explicit FakeDisplay(EventLog& log) : log_(log) {}
  trivo::DisplayToggles toggles;
  trivo::DisplayToggles Toggles() const override { return toggles; }
  void SetToggles(const trivo::DisplayToggles& t) override;
  void RefreshResponse() override;

 private:
  EventLog& log_;
};

// The channel the editor shows, as the current-channel setter reports it.
class ChannelWatcher : public trivo::SettingsObserver {
 public:
  int shownChannel = -1;
  void ShowChannel(int channel) override { shownChannel = channel; }
};

class SetupRig {
 public:
  explicit SetupRig(int sampleRate = 48000);
  ~SetupRig();

  trivo::Crossover& crossover() { return *crossover_; }
  trivo::CrossoverSettings& settings() { return crossover_->settings(); }
  trivo::SetupTargets& targets() { return targets_; }
  trivo::SetupResult Save() { return trivo::SaveSetup(frame_, targets_); }
  trivo::SetupResult Load() { return trivo::LoadSetup(frame_, targets_); }
  // Parameter indices of the opcode 29 notices logged so far.
  std::vector<int> Notices() const;

  EventLog log;
  RecordingHost host{log};
  ScriptedDialogs dialogs{log};
  FakeDisplay display{log};
  ChannelWatcher watcher;
  trivo::EditorUiState editorUi;
  static constexpr std::intptr_t kOwner = 0x5eed;

 private:
  std::unique_ptr<trivo::Crossover> crossover_;
  trivo::SetupTargets targets_;
  trivo::SetupDialogFrame frame_;
};

using trivo_test::ScratchDirectory;

std::vector<std::uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at);
double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t at);
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v);
void PutDouble(std::vector<std::uint8_t>& bytes, std::size_t at, double v);

}  // namespace setups_test

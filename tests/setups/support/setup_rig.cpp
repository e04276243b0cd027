#include "support/setup_rig.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace setups_test {

void RecordingHost::ParameterChanged(std::int32_t index) {
  log_.push_back("29:" + std::to_string(index));
}
void RecordingHost::BeginCriticalChange() { log_.push_back("131"); }
void RecordingHost::EndCriticalChange() { log_.push_back("132"); }
void RecordingHost::SlopeListChanged(std::int32_t prototype) {
  log_.push_back("30:" + std::to_string(prototype));
}
void RecordingHost::ModalNotice(std::int32_t a, std::int32_t b) {
  log_.push_back("128:" + std::to_string(a) + "," + std::to_string(b));
}

void ScriptedDialogs::DisableParent() { log_.push_back("disable"); }
void ScriptedDialogs::EnableParent() { log_.push_back("enable"); }
std::optional<std::string> ScriptedDialogs::RunFileDialog(
    const trivo::SetupDialogRequest& request) {
  log_.push_back("dialog");
  // Recorded before the answer is looked up, so a cancelled dialog leaves its request too.
  requests_.push_back(request);
  if (answers_.empty()) return std::nullopt;
  std::optional<std::string> answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void FakeDisplay::SetToggles(const trivo::DisplayToggles& t) {
  toggles = t;
  log_.push_back("toggles");
}
void FakeDisplay::RefreshResponse() { log_.push_back("refresh"); }

SetupRig::SetupRig(int sampleRate)
    : crossover_(std::make_unique<trivo::Crossover>(host, sampleRate, 32768.0)),
      targets_{*crossover_, editorUi, display},
      frame_{dialogs, host, kOwner} {
  crossover_->SetObserver(&watcher);
  // Cleared last, so that a test's log starts without events from construction or from attaching
  // the observer.
  log.clear();
}

// Runs before any member is destroyed, so crossover and watcher both still exist when they are
// separated.
SetupRig::~SetupRig() { crossover_->SetObserver(nullptr); }

// Turns "29:18" into 18; an entry such as "128:1,0" fails the three-character prefix test and is
// skipped.
std::vector<int> SetupRig::Notices() const {
  std::vector<int> indices;
  for (const std::string& e : log)
    if (e.compare(0, 3, "29:") == 0) indices.push_back(std::stoi(e.substr(3)));
  return indices;
}

// A file that can't be opened gives an empty vector, just as an empty file does.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Bytes 78 56 34 12 (hex) give 0x12345678. Each byte is widened before its shift, so the top one
// can't run into an int's sign bit; at() throws when fewer than four bytes remain.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes.at(at)) |
         (static_cast<std::uint32_t>(bytes.at(at + 1)) << 8) |
         (static_cast<std::uint32_t>(bytes.at(at + 2)) << 16) |
         (static_cast<std::uint32_t>(bytes.at(at + 3)) << 24);
}

double DoubleAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  const std::uint64_t bits = static_cast<std::uint64_t>(U32At(bytes, at)) |
                             (static_cast<std::uint64_t>(U32At(bytes, at + 4)) << 32);
  double v;
  // Copies the bit pattern; a numeric cast would convert the integer's value instead.
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// Overwrites bytes that are already there: at() throws past the end and never grows the vector.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i)
    bytes.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutDouble(std::vector<std::uint8_t>& bytes, std::size_t at, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  PutU32(bytes, at, static_cast<std::uint32_t>(bits));
  PutU32(bytes, at + 4, static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace setups_test

// One effect instance loaded through LoadEffect on a RecordingHost, unloaded
// through UnLoadEffect at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include "recording_host.h"
#include "shell/plug_in.h"

namespace shell_test {

class LoadedEffect : public ::testing::Test {
 protected:
  // Loads with the host's facts as set; tests may change them and Reload.
  void SetUp() override { Reload(); }
  void TearDown() override { Unload(); }

  void Reload() {
    Unload();
    host.Clear();
    effect = static_cast<trivo::PlugIn*>(LoadEffect(&TestCallback, 1234, nullptr));
    ASSERT_NE(effect, nullptr);
  }
  void Unload() {
    if (effect != nullptr) UnLoadEffect(effect);
    effect = nullptr;
  }

  trivo::CrossoverSettings& settings() { return effect->crossover().settings(); }
  trivo::BandSettings& band(int ch, int b) { return settings().channels[ch].bands[b]; }

  RecordingHost host;
  trivo::PlugIn* effect = nullptr;
};

}  // namespace shell_test

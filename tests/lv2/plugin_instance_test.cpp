// The wrapper's instance driven directly (its code linked into the test, the
// effect library loaded from the installed bundle): a piece of audio is
// silent while the effect's critical-change bracket is open, and sounds
// again once it closes; run() never waits for it.
#include <gtest/gtest.h>
#include <lv2/urid/urid.h>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lv2/plugin/plugin_instance.h"
#include "support/lilv_test_host.h"

namespace trivo::lv2::testing {
namespace {

LV2_URID MapUri(LV2_URID_Map_Handle handle, const char* uri) {
  auto* uris = static_cast<std::map<std::string, LV2_URID>*>(handle);
  return uris->emplace(uri, static_cast<LV2_URID>(uris->size() + 1)).first->second;
}

float Peak(const std::array<std::vector<float>, 8>& outputs) {
  float peak = 0.0f;
  for (const auto& out : outputs) {
    for (const float v : out) peak = std::max(peak, std::fabs(v));
  }
  return peak;
}

TEST(PluginInstance, APieceIsSilentWhileTheCriticalChangeBracketIsOpen) {
  std::map<std::string, LV2_URID> uris;
  LV2_URID_Map map = {&uris, &MapUri};
  const LV2_Feature mapFeature = {LV2_URID__map, &map};
  const LV2_Feature* features[] = {&mapFeature, nullptr};
  std::string error;
  std::unique_ptr<PluginInstance> instance(PluginInstance::Create(48000, InstalledBundle().c_str(), features, &error));
  ASSERT_NE(instance, nullptr) << error;
  std::vector<float> input(256);
  for (std::size_t i = 0; i < input.size(); ++i) input[i] = 0.5f * std::sin(0.05f * static_cast<float>(i));
  std::array<std::vector<float>, 8> outputs;
  instance->Connect(0, input.data());
  instance->Connect(1, input.data());
  for (int o = 0; o < 8; ++o) {
    outputs[o].assign(input.size(), 1.0f);
    instance->Connect(2 + static_cast<std::uint32_t>(o), outputs[o].data());
  }
  instance->Activate();
  instance->Run(256);
  EXPECT_GT(Peak(outputs), 0.01f);
  EXPECT_EQ(instance->silentPieces(), 0u);

  kv::KVEffect* effect = instance->session().effect();
  HostSession::Callback(effect, kv::kHostBeginCriticalChange, 0, 0);
  instance->Run(256);
  EXPECT_EQ(Peak(outputs), 0.0f);
  EXPECT_EQ(instance->silentPieces(), 1u);
  HostSession::Callback(effect, kv::kHostEndCriticalChange, 0, 0);

  instance->Run(256);
  EXPECT_GT(Peak(outputs), 0.01f);
  EXPECT_EQ(instance->silentPieces(), 1u);
  instance->Deactivate();
}

}  // namespace
}  // namespace trivo::lv2::testing

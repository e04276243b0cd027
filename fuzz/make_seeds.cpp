// Writes seed inputs with the code that writes them for users:
//   fuzz_make_seeds setup FILE     the setup file a fresh instance saves
//   fuzz_make_seeds state FILE     the state a fresh instance stores
//   fuzz_make_seeds state-set FILE the state after a few settings changed
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "setups/setup_operations.h"
#include "support/fuzz_host.h"

namespace {

class SeedDisplay final : public trivo::SetupDisplay {
 public:
  trivo::DisplayToggles Toggles() const override { return trivo::DisplayToggles{1, 0, 1, 1, 0}; }
  void SetToggles(const trivo::DisplayToggles&) override {}
  void RefreshResponse() override {}
};

// Band 2 of the right channel as a Butterworth band pass with gain and
// delay, locks on, link on: settings far from the defaults.
void ChangeSettings(trivo::PlugIn& effect) {
  const std::int32_t channel = 2, band = 2, prototype = 1, kind = 3, slope = 6, delay = 480;
  const double gain = -4.5, low = 310.0, high = 2450.0;
  const std::int32_t locks[3] = {1, 1, 0};
  const std::int32_t on = 1;
  effect.SetParameter(4, &channel, 0);
  effect.SetParameter(7, &band, 0);
  effect.SetParameter(11, &prototype, 0);
  effect.SetParameter(12, &kind, 0);
  effect.SetParameter(13, &slope, 0);
  effect.SetParameter(9, &low, 0);
  effect.SetParameter(10, &high, 0);
  effect.SetParameter(8, &gain, 0);
  effect.SetParameter(15, &delay, 0);
  effect.SetParameter(20, locks, 0);
  effect.SetParameter(3, &on, 0);
  effect.crossover().StorePreset(1, 1);
}

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* f = std::fopen(path, "wb");
  if (f == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_make_seeds setup|state|state-set FILE\n");
    return 2;
  }
  const std::string kind = argv[1];
  trivo_fuzz::FuzzHost host;
  trivo_fuzz::LoadedPlugIn effect;
  if (kind == "setup") {
    SeedDisplay display;
    trivo::SetupTargets targets{effect->crossover(), effect->editorUiState(), display};
    const trivo::SetupResult result = trivo::SaveSetupFile(argv[2], targets);
    if (result.status != trivo::SetupStatus::kDone) {
      std::fprintf(stderr, "fuzz_make_seeds: %s: cannot write the setup file\n", argv[2]);
      return 1;
    }
    return 0;
  }
  if (kind != "state" && kind != "state-set") {
    std::fprintf(stderr, "fuzz_make_seeds: unknown seed %s\n", argv[1]);
    return 2;
  }
  if (kind == "state-set") ChangeSettings(*effect);
  effect->SaveState();
  if (!WriteFile(argv[2], host.written)) {
    std::fprintf(stderr, "fuzz_make_seeds: %s: cannot write the state\n", argv[2]);
    return 1;
  }
  return 0;
}

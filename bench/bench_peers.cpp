// This crossover beside two installed LV2 crossovers of the same kind, on one
// 60 s stereo 48 kHz noise signal in 512-sample blocks, all set to four bands
// of Linkwitz-Riley 24 dB/oct split at 300, 2500 and 10000 Hz:
//   - ours: the built effect library loaded through the host library as
//     orvane loads it, the settings applied as --set options through
//     SetParameter, blocks through BlockProcessor (pins as f64);
//   - lsp-plugins' stereo crossover (graphs, curves and analysis off);
//   - calf's 4-band crossover (LR4 mode).
// Each is timed for the whole file; afterwards every band output of the last
// block must carry signal (its RMS is reported per band), else the run is an
// error. The table at the end gives each time per file, wall clock and
// processor time, and its ratio to ours; on a shared machine the processor
// time is the fairer figure.
//
//   cmake --preset x86_64-release && cmake --build --preset x86_64-release --target bench_peers
//   build/x86_64-release/bench/bench_peers
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <lilv/lilv.h>
#include <lv2/atom/atom.h>
#include <lv2/urid/urid.h>

#include "host/block_processor.h"
#include "host/command_line.h"
#include "host/program_session.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 512;
constexpr int kFrames = 60 * kRate;
constexpr int kBlocks = kFrames / kBlock;
constexpr int kBands = 4;
// The last block's RMS of every band output must be above this (-80 dBFS).
constexpr double kSilence = 1e-4;

// Uncorrelated white noise on the two channels at about -10 dBFS RMS.
struct Signal {
  std::vector<float> left, right;
  std::vector<double> leftDouble, rightDouble;
  Signal() : left(kFrames), right(kFrames), leftDouble(kFrames), rightDouble(kFrames) {
    std::uint32_t state = 12345;
    auto next = [&state] {
      state = state * 1664525u + 1013904223u;
      return (static_cast<double>(state >> 8) / 16777216.0 - 0.5) * 1.1;
    };
    for (int i = 0; i < kFrames; ++i) {
      leftDouble[i] = next();
      rightDouble[i] = next();
      left[i] = static_cast<float>(leftDouble[i]);
      right[i] = static_cast<float>(rightDouble[i]);
    }
  }
};

const Signal& TestSignal() {
  static const Signal signal;
  return signal;
}

template <typename Sample>
double Rms(const Sample* samples, int count) {
  double sum = 0;
  for (int i = 0; i < count; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return std::sqrt(sum / count);
}

// Every band output's RMS as a counter; an error when one is silent.
template <typename Sample>
bool CheckBands(benchmark::State& state, const std::array<const Sample*, 2 * kBands>& bands) {
  double quietest = 1e9;
  for (int b = 0; b < 2 * kBands; ++b) {
    const double rms = Rms(bands[b], kBlock);
    state.counters[std::string(b < kBands ? "L" : "R") + std::to_string(b % kBands + 1) + "_rms"] =
        rms;
    if (rms < quietest) quietest = rms;
  }
  if (!(quietest > kSilence)) {
    state.SkipWithError("a band output is silent");
    return false;
  }
  return true;
}

// ---- ours, through the host library ----

void BM_Ours(benchmark::State& state) {
  trivo::CommandLineOptions options;
  options.plugin = TRIVO_EFFECT_LIBRARY;
  options.block = kBlock;
  // Per channel and band: Linkwitz-Riley (11=0), 24 dB/oct (13=4), then the
  // edges (a band pass's upper edge first, so the lower one stays below it).
  const char* bandEdges[kBands][2] = {
      {"10", "300"}, {"10", "2500"}, {"10", "10000"}, {"9", "10000"}};
  for (const char* channel : {"1", "2"}) {
    options.settings.push_back({"4", channel});
    for (int b = 0; b < kBands; ++b) {
      options.settings.push_back({"7", std::to_string(b + 1)});
      options.settings.push_back({"11", "0"});
      options.settings.push_back({"13", "4"});
      options.settings.push_back({bandEdges[b][0], bandEdges[b][1]});
      if (b == 1) options.settings.push_back({"9", "300"});
      if (b == 2) options.settings.push_back({"9", "2500"});
    }
  }
  trivo::ProgramSession program;
  std::string error;
  bool usageError = false;
  if (!trivo::OpenProgramSession(options, kRate, &program, &error) ||
      !trivo::ApplySessionOptions(*program.session, options, &error, &usageError)) {
    state.SkipWithError(error.c_str());
    return;
  }
  std::vector<std::vector<double>> out(2 * kBands, std::vector<double>(kBlock));
  std::array<double*, trivo::kBlockOutputs> outputs;
  for (int p = 0; p < 2 * kBands; ++p) outputs[p] = out[p].data();
  const Signal& signal = TestSignal();
  {
    trivo::BlockProcessor processor(*program.session);
    if (!processor.Start(&error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    bool ok = true;
    for (auto _ : state) {
      for (int k = 0; k < kBlocks && ok; ++k) {
        ok = processor.ProcessBlock(&signal.leftDouble[k * kBlock], &signal.rightDouble[k * kBlock],
                                    kBlock, &outputs, &error);
      }
      benchmark::ClobberMemory();
    }
    if (!ok) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  std::array<const double*, 2 * kBands> bands;
  for (int p = 0; p < 2 * kBands; ++p) bands[p] = out[p].data();
  CheckBands(state, bands);
}

// ---- the LV2 peers, through lilv ----

class UridMap {
 public:
  LV2_URID Map(const char* uri) {
    auto found = ids_.find(uri);
    if (found != ids_.end()) return found->second;
    const LV2_URID id = static_cast<LV2_URID>(ids_.size() + 1);
    ids_.emplace(uri, id);
    return id;
  }
  static LV2_URID MapCallback(LV2_URID_Map_Handle handle, const char* uri) {
    return static_cast<UridMap*>(handle)->Map(uri);
  }

 private:
  std::map<std::string, LV2_URID> ids_;
};

struct PeerSpec {
  const char* uri;
  std::vector<std::pair<const char*, float>> controls;  // symbol, value
  const char* inputs[2];
  const char* bands[2 * kBands];  // left bands 1-4, right bands 1-4
};

void RunPeer(benchmark::State& state, const PeerSpec& spec) {
  LilvWorld* world = lilv_world_new();
  lilv_world_load_all(world);
  LilvNode* uri = lilv_new_uri(world, spec.uri);
  const LilvPlugin* plugin = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world), uri);
  lilv_node_free(uri);
  if (!plugin) {
    state.SkipWithError((std::string(spec.uri) + ": not installed").c_str());
    lilv_world_free(world);
    return;
  }
  UridMap urids;
  LV2_URID_Map map{&urids, &UridMap::MapCallback};
  LV2_Feature mapFeature{LV2_URID__map, &map};
  const LV2_Feature* features[] = {&mapFeature, nullptr};
  LilvInstance* instance = lilv_plugin_instantiate(plugin, kRate, features);
  if (!instance) {
    state.SkipWithError((std::string(spec.uri) + ": cannot be instantiated").c_str());
    lilv_world_free(world);
    return;
  }

  LilvNode* audioClass = lilv_new_uri(world, LV2_CORE__AudioPort);
  LilvNode* controlClass = lilv_new_uri(world, LV2_CORE__ControlPort);
  LilvNode* atomClass = lilv_new_uri(world, LV2_ATOM__AtomPort);
  LilvNode* inputClass = lilv_new_uri(world, LV2_CORE__InputPort);
  const std::uint32_t portCount = lilv_plugin_get_num_ports(plugin);
  std::vector<float> controls(portCount, 0.0f);
  std::vector<std::vector<float>> audio(portCount);
  // Atom ports: an empty sequence in, a chunk of room out.
  constexpr std::uint32_t kAtomBytes = 65536;
  std::vector<std::vector<std::uint64_t>> atoms(portCount);
  std::vector<bool> atomInput(portCount, false);
  std::map<std::string, std::uint32_t> bySymbol;
  std::vector<float> defaults(portCount);
  lilv_plugin_get_port_ranges_float(plugin, nullptr, nullptr, defaults.data());
  for (std::uint32_t p = 0; p < portCount; ++p) {
    const LilvPort* port = lilv_plugin_get_port_by_index(plugin, p);
    bySymbol[lilv_node_as_string(lilv_port_get_symbol(plugin, port))] = p;
    if (lilv_port_is_a(plugin, port, audioClass)) {
      audio[p].assign(kBlock, 0.0f);
      lilv_instance_connect_port(instance, p, audio[p].data());
    } else if (lilv_port_is_a(plugin, port, controlClass)) {
      controls[p] = std::isnan(defaults[p]) ? 0.0f : defaults[p];
      lilv_instance_connect_port(instance, p, &controls[p]);
    } else if (lilv_port_is_a(plugin, port, atomClass)) {
      atoms[p].assign(kAtomBytes / sizeof(std::uint64_t), 0);
      atomInput[p] = lilv_port_is_a(plugin, port, inputClass);
      lilv_instance_connect_port(instance, p, atoms[p].data());
    } else {
      lilv_instance_connect_port(instance, p, nullptr);
    }
  }
  lilv_node_free(audioClass);
  lilv_node_free(controlClass);
  lilv_node_free(atomClass);
  lilv_node_free(inputClass);
  const LV2_URID sequenceType = urids.Map(LV2_ATOM__Sequence);
  const LV2_URID chunkType = urids.Map(LV2_ATOM__Chunk);
  auto resetAtoms = [&] {
    for (std::uint32_t p = 0; p < portCount; ++p) {
      if (atoms[p].empty()) continue;
      auto* sequence = reinterpret_cast<LV2_Atom_Sequence*>(atoms[p].data());
      if (atomInput[p]) {
        sequence->atom.size = sizeof(LV2_Atom_Sequence_Body);
        sequence->atom.type = sequenceType;
        sequence->body.unit = 0;
        sequence->body.pad = 0;
      } else {
        sequence->atom.size = kAtomBytes - sizeof(LV2_Atom);
        sequence->atom.type = chunkType;
      }
    }
  };

  auto portOf = [&](const char* symbol) -> int {
    auto found = bySymbol.find(symbol);
    if (found == bySymbol.end()) {
      state.SkipWithError((std::string(spec.uri) + ": no port " + symbol).c_str());
      return -1;
    }
    return static_cast<int>(found->second);
  };
  bool ok = true;
  for (const auto& control : spec.controls) {
    const int p = portOf(control.first);
    if (p < 0) ok = false; else controls[p] = control.second;
  }
  int inputs[2], bands[2 * kBands];
  for (int c = 0; c < 2; ++c) ok = ok && (inputs[c] = portOf(spec.inputs[c])) >= 0;
  for (int b = 0; b < 2 * kBands; ++b) ok = ok && (bands[b] = portOf(spec.bands[b])) >= 0;

  if (ok) {
    const Signal& signal = TestSignal();
    const float* source[2] = {signal.left.data(), signal.right.data()};
    lilv_instance_activate(instance);
    for (auto _ : state) {
      for (int k = 0; k < kBlocks; ++k) {
        for (int c = 0; c < 2; ++c) {
          std::memcpy(audio[inputs[c]].data(), source[c] + k * kBlock, kBlock * sizeof(float));
        }
        resetAtoms();
        lilv_instance_run(instance, kBlock);
      }
      benchmark::ClobberMemory();
    }
    lilv_instance_deactivate(instance);
    std::array<const float*, 2 * kBands> outputs;
    for (int b = 0; b < 2 * kBands; ++b) outputs[b] = audio[bands[b]].data();
    CheckBands(state, outputs);
  }
  lilv_instance_free(instance);
  lilv_world_free(world);
}

void BM_LspCrossoverStereo(benchmark::State& state) {
  PeerSpec spec{"http://lsp-plug.in/plugins/lv2/crossover_stereo",
                {// three splits at LR4 (24 dB/oct), the other four off
                 {"frs_1", 1}, {"sf_1", 300}, {"frs_2", 1}, {"sf_2", 2500},
                 {"frs_3", 1}, {"sf_3", 10000}, {"frs_4", 0}, {"frs_5", 0},
                 {"frs_6", 0}, {"frs_7", 0},
                 // graphs, curves and analysis off
                 {"ife_l", 0}, {"ofe_l", 0}, {"ife_r", 0}, {"ofe_r", 0},
                 {"flt", 0}, {"crv", 0}},
                {"in_l", "in_r"},
                {"band0l", "band1l", "band2l", "band3l", "band0r", "band1r", "band2r", "band3r"}};
  RunPeer(state, spec);
}

void BM_CalfXOver4Band(benchmark::State& state) {
  PeerSpec spec{"http://calf.sourceforge.net/plugins/XOver4Band",
                {{"mode", 1}, {"freq0", 300}, {"freq1", 2500}, {"freq2", 10000}},
                {"in_l", "in_r"},
                {"out_l", "out_l_2", "out_l_3", "out_l_4", "out_r", "out_r_2", "out_r_3",
                 "out_r_4"}};
  RunPeer(state, spec);
}

// Processor time of the whole process, so that work on other threads counts.
BENCHMARK(BM_Ours)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(BM_LspCrossoverStereo)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(BM_CalfXOver4Band)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();

// The console table, then each time per file beside ours.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred || run.iterations == 0) continue;
      const double n = static_cast<double>(run.iterations);
      times_.push_back({run.run_name.function_name, run.real_accumulated_time / n,
                        run.cpu_accumulated_time / n});
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    if (times_.empty()) return;
    const Time* ours = nullptr;
    for (const Time& entry : times_) {
      if (entry.name == "BM_Ours") ours = &entry;
    }
    std::printf("\nOne 60 s stereo 48 kHz file in 512-sample blocks (LR 24 dB/oct, 300/2500/10000 Hz)\n");
    std::printf("%-24s %12s %12s %14s %14s\n", "", "wall s/file", "CPU s/file", "wall vs ours",
                "CPU vs ours");
    for (const Time& entry : times_) {
      std::printf("%-24s %12.4f %12.4f %13.2fx %13.2fx\n", entry.name.c_str(), entry.wall,
                  entry.cpu, ours ? entry.wall / ours->wall : 0.0,
                  ours ? entry.cpu / ours->cpu : 0.0);
    }
  }

 private:
  struct Time {
    std::string name;
    double wall;  // seconds per file
    double cpu;   // seconds of the process's processor time per file
  };
  std::vector<Time> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;  // plain text: the table is read as a log
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// orvane render end to end, as a user runs it: the program of this build
// started on a 60 s stereo 48 kHz 32-bit float WAV file of noise (made once
// in a temporary folder), rendering the eight band files as 32-bit float,
// the whole process timed from its start to its exit (wall clock).
//   BM_Render60s   one render, wall time; counters child_cpu_ms (the
//                  render's own user and system time, averaged) and
//                  max_rss_MiB (the largest resident memory of any render)
//
//   cmake --preset i386-release && cmake --build --preset i386-release --target bench_render
//   build/i386-release/bench/bench_render
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kRate = 48000;
constexpr int kSeconds = 60;

// A folder of this process's own below the system's temporary folder, with
// the input file in it; removed at exit.
class Workspace {
 public:
  Workspace() {
    folder_ = fs::temp_directory_path() / ("bench_render_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    input_ = (folder_ / "in60.wav").string();
    WriteNoise();
  }
  ~Workspace() {
    std::error_code code;
    fs::remove_all(folder_, code);
  }
  const std::string& input() const { return input_; }
  std::string output() const { return (folder_ / "out").string(); }
  bool ready() const { return ready_; }

 private:
  // Noise of a fixed seed, half of full scale, through one smoothing pole so
  // that it is not white.
  void WriteNoise() {
    SF_INFO info = {};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(input_.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return;
    std::vector<float> frames(2 * 4800);
    unsigned state = 12345;
    double low[2] = {0, 0};
    for (int block = 0; block < kSeconds * 10; ++block) {
      for (std::size_t i = 0; i < frames.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        const double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        double& y = low[i % 2];
        y = 0.9 * y + 0.1 * white;
        frames[i] = static_cast<float>(0.5 * (0.5 * white + 2.0 * y));
      }
      sf_writef_float(file, frames.data(), static_cast<sf_count_t>(frames.size() / 2));
    }
    ready_ = sf_close(file) == 0;
  }

  fs::path folder_;
  std::string input_;
  bool ready_ = false;
};

// Runs the program with the arguments and waits for it; false unless it
// exits with 0. *usage is what the child used.
bool RunProgram(const std::vector<std::string>& arguments, struct rusage* usage) {
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (::wait4(child, &status, 0, usage) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_Render60s(benchmark::State& state) {
  static Workspace workspace;
  if (!workspace.ready()) {
    state.SkipWithError("the input file could not be written");
    return;
  }
  const std::vector<std::string> command = {TRIVO_ORVANE, "render", workspace.input(), "-o",
                                            workspace.output(), "--out-format", "f32", "--quiet"};
  long largest = 0;
  double cpuSeconds = 0;
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  for (auto _ : state) {
    struct rusage usage = {};
    if (!RunProgram(command, &usage)) {
      state.SkipWithError("orvane render failed");
      return;
    }
    largest = std::max(largest, usage.ru_maxrss);
    cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }
  state.counters["child_cpu_ms"] = 1e3 * cpuSeconds / static_cast<double>(state.iterations());
  state.counters["max_rss_MiB"] = static_cast<double>(largest) / 1024.0;
}

BENCHMARK(BM_Render60s)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();

// band_figures: test signals for orvane render and the figures of its band
// files around a parameter change (see --help).
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "tools/figures/signal_measures.h"

namespace {

using trivo::figures::LargestStep;
using trivo::figures::PeakOf;
using trivo::figures::RmsAbove;

constexpr double kPi = 3.14159265358979323846;

const char kUsage[] =
    "usage: band_figures COMMAND FILE [options]\n"
    "\n"
    "  tone FILE --freq HZ --amp A --seconds S [--rate HZ]\n"
    "      a mono 64-bit float sine of peak A\n"
    "  noise FILE --amp A --seconds S [--rate HZ] [--seed N]\n"
    "      mono white noise, uniform in -A .. A\n"
    "  peak FILE [--from S] [--to S]\n"
    "      the largest magnitude between the two times (default: the whole file)\n"
    "  change FILE --at S [--before N] [--after N] [--above HZ] [--window N]\n"
    "      around a change at time S: the largest step from one sample to the\n"
    "      next in [S - before, S + after) samples (default 512, 4096), and the\n"
    "      RMS of the content above HZ (default 6000) in a Hann window of N\n"
    "      samples (default 4096) centred on the change\n";

// Option values keyed by name without the leading dashes, all held as double. Defaults are passed
// in by the caller of Get, so each command sets its own and nothing here lists which names are
// known.
struct Options {
  std::map<std::string, double> values;
  double Get(const std::string& name, double fallback) const {
    const auto it = values.find(name);
    return it == values.end() ? fallback : it->second;
  }
};

// Reads name and value pairs from argv[first] to the end. "--freq 440" stores freq = 440; a name
// without a value, or a value such as "440Hz", returns false. Pairs read before the bad one stay
// in options, and a repeated name keeps its last value.
bool ParseOptions(int argc, char** argv, int first, Options* options) {
  for (int i = first; i < argc; i += 2) {
    const std::string name = argv[i];
    // rfind with start position 0 can match only at the very front, which makes it a prefix test.
    if (name.rfind("--", 0) != 0 || i + 1 >= argc) return false;
    char* end = nullptr;
    const double value = std::strtod(argv[i + 1], &end);
    // end == argv[i + 1] means no number was found at all; a character left at *end means text
    // follows the number.
    if (end == argv[i + 1] || *end != '\0') return false;
    options->values[name.substr(2)] = value;
  }
  return true;
}

bool WriteMono(const std::string& path, const std::vector<double>& x, int rate) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_DOUBLE;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    // The failed open returned no handle, so the error text is asked for with nullptr.
    std::fprintf(stderr, "band_figures: %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  sf_write_double(file, x.data(), static_cast<sf_count_t>(x.size()));
  sf_close(file);
  return true;
}

// The first channel of a sound file.
bool ReadFirstChannel(const std::string& path, std::vector<double>* x, int* rate) {
  // Zeroed because libsndfile wants the format field to be 0 when opening for reading; it then
  // fills in the rest.
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    std::fprintf(stderr, "band_figures: %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  // libsndfile hands over interleaved frames, so the buffer needs frames times channels values.
  // The first channel's sample n is at n * channels: 0, 2, 4 and so on in a stereo file.
  std::vector<double> frames(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  sf_readf_double(file, frames.data(), info.frames);
  sf_close(file);
  x->resize(static_cast<std::size_t>(info.frames));
  for (std::size_t n = 0; n < x->size(); ++n) (*x)[n] = frames[n * static_cast<std::size_t>(info.channels)];
  *rate = info.samplerate;
  return true;
}

// Amplitude to decibels: 1.0 gives 0, 0.5 gives about -6.0, and 0 gives minus infinity.
double Db(double v) { return 20.0 * std::log10(v); }

int Tone(const std::string& path, const Options& o) {
  const int rate = static_cast<int>(o.Get("rate", 48000));
  const double freq = o.Get("freq", 1000), amp = o.Get("amp", 0.5);
  std::vector<double> x(static_cast<std::size_t>(o.Get("seconds", 1) * rate));
  // The phase is computed from n each time rather than summed up, so rounding does not build up
  // over a long tone. At 1000 Hz and 48000 samples a second a cycle takes 48 samples, with the
  // first crest at n = 12.
  for (std::size_t n = 0; n < x.size(); ++n) x[n] = amp * std::sin(2 * kPi * freq * static_cast<double>(n) / rate);
  return WriteMono(path, x, rate) ? 0 : 1;
}

int Noise(const std::string& path, const Options& o) {
  const int rate = static_cast<int>(o.Get("rate", 48000));
  const double amp = o.Get("amp", 0.5);
  // The generator below would stay at 0 for good if it started there; the + 1 makes seed 0 start
  // from 1. The same seed gives the same noise again.
  std::uint64_t state = static_cast<std::uint64_t>(o.Get("seed", 1)) * 0x9E3779B97F4A7C15ull + 1;
  std::vector<double> x(static_cast<std::size_t>(o.Get("seconds", 1) * rate));
  for (double& v : x) {
    // One xorshift step; the three shifts and their order belong together.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // The top 53 bits are as many as a double holds exactly. Divided by 2^52 they lie in [0, 2),
    // and less 1 in [-1, 1), before scaling by amp.
    v = amp * (static_cast<double>(state >> 11) / 4503599627370496.0 - 1.0);
  }
  return WriteMono(path, x, rate) ? 0 : 1;
}

int PeakCommand(const std::string& path, const Options& o) {
  std::vector<double> x;
  int rate = 0;
  if (!ReadFirstChannel(path, &x, &rate)) return 1;
  const std::size_t from = static_cast<std::size_t>(o.Get("from", 0) * rate);
  // The default end of 1e9 seconds stands for the whole file: at 48000 it is sample 4.8e13, which
  // fits a 64-bit size_t and which PeakOf clips to the length of x.
  const std::size_t to = static_cast<std::size_t>(o.Get("to", 1e9) * rate);
  const trivo::figures::Peak p = PeakOf(x, from, to);
  std::printf("%s: peak %.4g (%+.1f dBFS) at sample %zu\n", path.c_str(), p.value, Db(p.value), p.at);
  return 0;
}

int ChangeCommand(const std::string& path, const Options& o) {
  std::vector<double> x;
  int rate = 0;
  if (!ReadFirstChannel(path, &x, &rate)) return 1;
  const std::size_t at = static_cast<std::size_t>(o.Get("at", 0) * rate);
  const std::size_t before = static_cast<std::size_t>(o.Get("before", 512));
  const std::size_t after = static_cast<std::size_t>(o.Get("after", 4096));
  const std::size_t window = static_cast<std::size_t>(o.Get("window", 4096));
  const double above = o.Get("above", 6000);
  // The indexes are unsigned, so a change nearer the start than `before` must begin at 0 instead
  // of wrapping round. With the defaults at 48000, --at 0.5 is sample 24000: steps are searched in
  // [23488, 28096) and the RMS window is [21952, 26048).
  const trivo::figures::Peak step = LargestStep(x, at > before ? at - before : 0, at + after);
  const double rms = RmsAbove(x, at > window / 2 ? at - window / 2 : 0, window, above, rate);
  std::printf("%s: largest step %.3g at sample %zu; RMS above %.0f Hz %.3g\n", path.c_str(), step.value, step.at,
              above, rms);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::string(argv[1]) == "--help") {
    // Help that was asked for goes to stdout with exit code 0, a wrong call to stderr with 2. The
    // argc test comes first so that argv[1] is not turned into a string when it is absent.
    // Commands return 1 when a file cannot be opened.
    std::fputs(kUsage, argc < 2 || std::string(argv[1]) != "--help" ? stderr : stdout);
    return argc >= 2 && std::string(argv[1]) == "--help" ? 0 : 2;
  }
  const std::string command = argv[1], path = argv[2];
  Options options;
  if (!ParseOptions(argc, argv, 3, &options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (command == "tone") return Tone(path, options);
  if (command == "noise") return Noise(path, options);
  if (command == "peak") return PeakCommand(path, options);
  if (command == "change") return ChangeCommand(path, options);
  std::fputs(kUsage, stderr);
  return 2;
}

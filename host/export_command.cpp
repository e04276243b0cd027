/*
 * Writes what each band does to its input as plain text. RunExport starts a session, has the
 * editor save a setup file into a temporary directory, parses those bytes and turns every band
 * into a gain, a polarity, a delay and a list of sections. Mute is asked from the session
 * directly, as a parameter. The text is complete before the output file is opened, so a failure up
 * to then leaves an existing file untouched.
 */
#include "host/export_command.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/band_designs.h"
#include "host/number_text.h"
#include "host/program_session.h"
#include "host/section_factoring.h"
#include "host/setup_commands.h"

namespace trivo {
namespace {

constexpr std::int32_t kMuteIndex = 2;

// Saves a setup file through the editor into a fresh temporary directory
// and reads it back whole.
bool SavedSetupBytes(HostSession& session, std::vector<std::uint8_t>* bytes, std::string* error) {
  // mkdtemp writes the real name over the six X in place, so the string must be writable and from
  // then on holds the directory's name.
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-export-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    *error = "cannot make a temporary directory: " + std::string(std::strerror(errno));
    return false;
  }
  const std::string path = pattern + "/design.dat";
  const bool saved = SaveSetupThroughEditor(session, path, error);
  if (saved) {
    std::ifstream file(path, std::ios::binary);
    bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  // A failed clean-up ends in `ignored`: it neither throws nor changes the result of the save.
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
  return saved;
}

std::string Number(double v) { return NumberText(v, kRoundTripDigits); }

}  // namespace

int RunExport(const CommandLineOptions& options) {
  ProgramSession program;
  if (const int status = StartConfiguredSession(options, &program)) return status;
  std::string error;
  std::vector<std::uint8_t> bytes;
  SetupDesigns designs;
  if (!SavedSetupBytes(*program.session, &bytes, &error) ||
      !ReadSetupDesigns(bytes, &designs, &error)) {
    std::fprintf(stderr, "orvane: export: %s\n", error.c_str());
    return 1;
  }
  std::int32_t mute = 0;
  program.session->GetParameter(kMuteIndex, &mute);

  std::string text =
      "# orvane export: the running design of every band as second-order sections\n"
      "# band output = gain * polarity * (sections in order)(input), delayed by delay samples\n"
      "# section: y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]\n"
      "sample_rate " +
      std::to_string(program.session->config().sampleRate) + "\n";
  for (const BandDesign& band : designs.bands) {
    std::vector<SecondOrderSection> sections;
    double filterGain = 1.0;
    if (!designs.bypass) {
      for (std::int32_t s = 0; s < band.sectionCount; ++s) {
        const double* taps = band.taps[static_cast<std::size_t>(s)].data();
        // A fourth-order polynomial has five coefficients, so the section's second one starts at
        // taps + 5. The list and filterGain are handed on from section to section of the band.
        if (!FactorSection(taps, taps + 5, &sections, &filterGain)) {
          std::fprintf(stderr, "orvane: export: a section of band %d has a0 = 0\n", band.band);
          return 1;
        }
      }
    }
    // Bypass wins over mute: the band then has gain 1, no sections and no delay. A silent band
    // keeps its sections, polarity and delay; only its gain becomes 0.
    const bool silent = !designs.bypass && (mute != 0 || !band.active || band.channelMuted);
    // For example, gainDb 20, masterGainDb -20 and filterGain 0.5 give 10 * 0.1 * 0.5 = 0.5.
    double gain = designs.bypass ? 1.0
                                 : std::pow(10.0, band.gainDb / 20.0) *
                                       std::pow(10.0, band.masterGainDb / 20.0) * filterGain;
    if (silent) gain = 0.0;
    text += std::string("band ") + (band.channel == 0 ? "left " : "right ") +
            std::to_string(band.band) + "\n";
    text += "gain " + Number(gain) + "\n";
    text += std::string("polarity ") + (!designs.bypass && band.inverted ? "-1" : "1") + "\n";
    text += "delay " + std::to_string(designs.bypass ? 0 : band.delaySamples) + "\n";
    text += "sections " + std::to_string(sections.size()) + "\n";
    for (const SecondOrderSection& s : sections) {
      text += Number(s.b0) + " " + Number(s.b1) + " " + Number(s.b2) + " " + Number(s.a1) + " " +
              Number(s.a2) + "\n";
    }
  }
  std::ofstream out(options.output, std::ios::trunc);
  out << text;
  // Closing flushes the buffered text, so a full disk may show in the stream's state only now; the
  // test has to come after it.
  out.close();
  if (!out) {
    std::fprintf(stderr, "orvane: %s: cannot be written\n", options.output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace trivo

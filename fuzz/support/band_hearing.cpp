/*
 * Turns every band's filter coefficients into one flat list of doubles, so that designs from two
 * moments can be compared, and plays noise through the crossover when they differ. A caller takes
 * a print before it applies its input and hands it to HearChangedDesigns afterwards. Both
 * overloads restart what they were given and share HearFromRest, which aborts on an output that is
 * not finite or too loud.
 */
#include "support/band_hearing.h"

#include <cmath>
#include <cstdio>

#include "engine/sample_block.h"
#include "support/fuzz_host.h"

namespace trivo_fuzz {
namespace {

constexpr int kBlock = 1024;

}  // namespace

// Coefficients are stored as plain values, so comparing two prints is an exact comparison; a NaN
// never equals itself, so a design holding one counts as changed.
DesignPrint PrintDesigns(const trivo::CrossoverSettings& settings) {
  DesignPrint print;
  for (const trivo::ChannelSettings& channel : settings.channels) {
    for (const trivo::BandSettings& band : channel.bands) {
      const trivo::BandFilterDesign& design = band.design;
      print.push_back(design.sectionCount);
      for (int k = 0; k < trivo::kMaxSections; ++k) {
        const trivo::FilterSection& s = design.sectionTaps[k];
        print.insert(print.end(), std::begin(s.b), std::end(s.b));
        print.insert(print.end(), std::begin(s.a), std::end(s.a));
      }
      // And the sections that run.
      const trivo::SectionCascade& chain = design.currentChain;
      print.push_back(chain.count);
      for (const trivo::CascadeSection& c : chain.sections)
        print.insert(print.end(), {c.b0, c.b1, c.b2, c.a1, c.a2});
    }
  }
  return print;
}

namespace {

// kNoiseSeconds of noise through a running crossover whose memories are at
// rest, so that the input's peak bounds what a stable design can give.
void HearFromRest(trivo::Crossover& crossover, std::uint32_t seed) {
  const int rate = crossover.sampleRate();
  std::vector<double> in[2] = {std::vector<double>(kBlock), std::vector<double>(kBlock)};
  std::vector<double> out[8];
  trivo::SampleBlock inputs[2];
  trivo::SampleBlock outputs[8];
  for (int c = 0; c < 2; ++c) inputs[c] = {in[c].data(), trivo::kSampleFloat64, kBlock};
  for (int p = 0; p < 8; ++p) {
    out[p].assign(kBlock, 0.0);
    outputs[p] = {out[p].data(), trivo::kSampleFloat64, kBlock};
  }
  double inputPeak = 0;
  double bandPeak[8] = {};
  // At 48000 Hz this is 96000 samples; the loop runs whole blocks, so 94 of them (96256 samples)
  // are processed.
  const long samples = static_cast<long>(kNoiseSeconds * rate);
  for (long done = 0; done < samples; done += kBlock) {
    for (auto& channel : in) {
      for (double& x : channel) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<double>(seed >> 8) / 8388608.0 - 1.0;  // [-1, 1)
        inputPeak = std::fmax(inputPeak, std::fabs(x));
      }
    }
    crossover.Process(inputs, outputs);
    for (int p = 0; p < 8; ++p) {
      for (double y : out[p]) {
        // Tested before the peak is taken, because std::fmax drops a NaN operand and the peak
        // would hide it.
        if (!std::isfinite(y)) {
          char what[128];
          std::snprintf(what, sizeof what, "band %d (pin %d) not finite on noise at %d Hz after %.3f s",
                        p % 4 + 1, p, rate, static_cast<double>(done) / rate);
          Fail(what);
        }
        bandPeak[p] = std::fmax(bandPeak[p], std::fabs(y));
      }
    }
  }
  // Judged only after the run, against the loudest input sample of both channels; pin 6 is
  // reported as band 3.
  for (int p = 0; p < 8; ++p) {
    if (bandPeak[p] > kPeakRatio * inputPeak) {
      char what[160];
      std::snprintf(what, sizeof what,
                    "band %d (pin %d) peaks at %g on noise of peak %g at %d Hz: above %g times the input",
                    p % 4 + 1, p, bandPeak[p], inputPeak, rate, kPeakRatio);
      Fail(what);
    }
  }
}

}  // namespace

void HearChangedDesigns(trivo::Crossover& crossover, const DesignPrint& before, std::uint32_t seed) {
  // A rate of zero or less would give HearFromRest no samples to play.
  if (PrintDesigns(crossover.settings()) == before || crossover.sampleRate() <= 0) return;
  // Started anew: what the memories, delays and input history held came from
  // another input.
  const bool wasRunning = crossover.running();
  if (wasRunning) crossover.Stop();
  crossover.Start(kBlock);
  HearFromRest(crossover, seed);
  // A crossover that was running stays running from the Start above, so with kBlock as its block
  // length.
  if (!wasRunning) crossover.Stop();
}

void HearChangedDesigns(trivo::PlugIn& effect, const DesignPrint& before, std::uint32_t seed) {
  if (PrintDesigns(effect.crossover().settings()) == before || effect.crossover().sampleRate() <= 0)
    return;
  const bool wasRunning = effect.crossover().running();
  if (wasRunning) effect.Stop();
  effect.Start();
  // The noise goes straight to the crossover, past the effect's own Process and its pin formats.
  HearFromRest(effect.crossover(), seed);
  if (!wasRunning) effect.Stop();
}

}  // namespace trivo_fuzz

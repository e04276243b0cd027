// A CrossoverSettings with running chains and processing buffers, built
// directly (no Crossover), and a bank of ten pins with guard samples, for the
// processing path's tests.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/primitives/section_cascade.h"
#include "engine/processing_buffers.h"
#include "engine/sample_block.h"
#include "engine/settings.h"

namespace trivo::test {

constexpr int kRigSampleRate = 48000;
constexpr double kRigFullScale = 32768.0;
constexpr double kGuardValue = 12345.678;  // stands in every unwritten pin slot

using SectionList = std::vector<CascadeSection>;
using Memory = std::array<double, 2>;  // d0, d1 of one running section

// A running section from its taps b0..b2 then a0..a2 (missing ones 0),
// normalised by a0.
CascadeSection Section(std::vector<double> b, std::vector<double> a);

class ProcessRig {
 public:
  ProcessRig();  // empty chains in every band, counts 0
  ~ProcessRig();
  ProcessRig(const ProcessRig&) = delete;
  ProcessRig& operator=(const ProcessRig&) = delete;

  CrossoverSettings& settings() { return *settings_; }
  ProcessingBuffers& buffers() { return buffers_; }
  BandSettings& band(int channel, int band) { return settings_->channels[channel].bands[band]; }

  void Allocate(int blockLength);  // fails the test when allocation fails
  // Installs sections as the current (or previous) chain and sets the counts.
  void InstallCurrent(int channel, int band, const SectionList& sections);
  void InstallPrevious(int channel, int band, const SectionList& sections);
  void SetDelay(int channel, int band, int samples);  // a zeroed line of that length
  Memory CurrentMemory(int channel, int band, int section) const;
  void SetCurrentMemory(int channel, int band, int section, const Memory& memory);

 private:
  std::unique_ptr<CrossoverSettings> settings_;
  ProcessingBuffers buffers_;
};

// Two input and eight output pins; each pin holds its capacity plus guard
// slots, all kGuardValue until written.
class PinBank {
 public:
  explicit PinBank(int capacity, int guard = 16, std::int32_t formatFlags = kSampleFloat64);

  void SetInput(int channel, const std::vector<double>& samples);  // also sets the count
  void SetOutputCount(int count);                                   // every output pin
  std::vector<double> Output(int pin, int count) const;
  std::vector<double> OutputWithGuard(int pin) const;  // the whole storage
  bool OutputGuardsIntact(int pin, int written) const;  // slots from `written` on are untouched

  SampleBlock inputs[2];
  SampleBlock outputs[8];

 private:
  int capacity_;
  int guard_;
  std::vector<double> input_storage_[2];
  std::vector<double> output_storage_[8];
};

// ProcessBlock on the rig at kRigSampleRate and 1/kRigFullScale.
void Process(ProcessRig& rig, PinBank& pins);

// The cascade of sections over x from the given starting memories (zeros when
// empty), by the documented difference equations written out here.
std::vector<double> FilterThrough(const SectionList& sections, std::vector<double> x,
                                  const std::vector<Memory>& memories = {});

// The Hann window of length 2n from its formula.
double HannValue(int index, int length);

}  // namespace trivo::test

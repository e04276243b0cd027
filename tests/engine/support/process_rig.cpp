/*
 * Runs ProcessBlock on settings filled in by hand, so that filter sections, delays and memories
 * are exactly what a test puts there. ProcessRig owns the settings and the processing buffers,
 * PinBank owns the sample storage, and Process brings the two together for one block. Allocate has
 * to succeed before the first Process, and the pins start with a count of 0 until SetInput and
 * SetOutputCount raise it. FilterThrough and HannValue work out reference values from plain
 * formulas.
 */
#include "process_rig.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/block_processor.h"

namespace trivo::test {

// Pads missing coefficients with zeros and divides all by a[0], which must therefore be given and
// non-zero. For example, b = {2} and a = {4, 1} give b0 = 0.5 and a1 = 0.25, the rest 0.
CascadeSection Section(std::vector<double> b, std::vector<double> a) {
  b.resize(3, 0.0);
  a.resize(3, 0.0);
  return CascadeSection{b[0] / a[0], b[1] / a[0], b[2] / a[0], a[1] / a[0], a[2] / a[0]};
}

ProcessRig::ProcessRig() : settings_(new CrossoverSettings()) {
  const FilterSection identity = FilterSection::Identity();
  for (ChannelSettings& channel : settings_->channels) {
    for (BandSettings& band : channel.bands) {
      band.design.redesignRequested = 0;
      for (int k = 0; k < kMaxSections; ++k) band.design.sectionTaps[k] = identity;
    }
  }
}

ProcessRig::~ProcessRig() {
  // Comes first because the release still needs the settings; the delay lines made by SetDelay are
  // then freed here.
  ReleaseProcessingBuffers(buffers_, *settings_);
  for (ChannelSettings& channel : settings_->channels) {
    for (BandSettings& band : channel.bands) delete[] band.delayLine;
  }
}

void ProcessRig::Allocate(int blockLength) {
  // A failure leaves Allocate before the reset, but the calling test goes on unless it checks for
  // fatal failures itself.
  ASSERT_TRUE(AllocateProcessingBuffers(buffers_, *settings_, blockLength));
  ResetProcessingState(*settings_);
}

namespace {
SectionCascade CascadeOf(const SectionList& sections) {
  SectionCascade cascade;
  // The list must fit the cascade's `sections` array.
  for (const CascadeSection& s : sections) cascade.sections[cascade.count++] = s;
  return cascade;
}
}  // namespace

void ProcessRig::InstallCurrent(int channel, int b, const SectionList& sections) {
  BandFilterDesign& design = band(channel, b).design;
  design.currentChain = CascadeOf(sections);
  // The chain takes the whole list while this count stops at 4: six sections give a chain of 6 and
  // a count of 4.
  design.sectionCount = static_cast<std::int32_t>(sections.size() < 4 ? sections.size() : 4);
}

void ProcessRig::InstallPrevious(int channel, int b, const SectionList& sections) {
  BandFilterDesign& design = band(channel, b).design;
  design.previousChain = CascadeOf(sections);
  design.previousSectionCount = static_cast<std::int32_t>(sections.size() < 4 ? sections.size() : 4);
}

void ProcessRig::SetDelay(int channel, int b, int samples) {
  BandSettings& target = band(channel, b);
  delete[] target.delayLine;
  // The trailing () zeroes the line, so no stale samples come out of it.
  target.delayLine = samples > 0 ? new double[static_cast<std::size_t>(samples)]() : nullptr;
  target.delaySamples = samples;
  // The old position could lie beyond the end of a shorter new line.
  target.delayPosition = 0;
}

Memory ProcessRig::CurrentMemory(int channel, int b, int section) const {
  const CascadeMemory& memory = settings_->channels[channel].bands[b].design.currentMemory;
  return Memory{memory.d0[section], memory.d1[section]};
}

void ProcessRig::SetCurrentMemory(int channel, int b, int section, const Memory& memory) {
  CascadeMemory& target = band(channel, b).design.currentMemory;
  target.d0[section] = memory[0];
  target.d1[section] = memory[1];
}

// Each pin gets room for capacity + guard doubles, whatever the format flags say. The vectors keep
// their size afterwards, so the pointers stored in the pins stay valid.
PinBank::PinBank(int capacity, int guard, std::int32_t formatFlags) : capacity_(capacity), guard_(guard) {
  const std::size_t size = static_cast<std::size_t>(capacity + guard);
  for (int c = 0; c < 2; ++c) {
    input_storage_[c].assign(size, kGuardValue);
    inputs[c] = SampleBlock{input_storage_[c].data(), formatFlags, 0};
  }
  for (int p = 0; p < 8; ++p) {
    output_storage_[p].assign(size, kGuardValue);
    outputs[p] = SampleBlock{output_storage_[p].data(), formatFlags, 0};
  }
}

void PinBank::SetInput(int channel, const std::vector<double>& samples) {
  // Slots past the new samples keep their contents, so a shorter second input leaves the tail of
  // the first in place.
  for (std::size_t i = 0; i < samples.size() && i < input_storage_[channel].size(); ++i) {
    input_storage_[channel][i] = samples[i];
  }
  inputs[channel].sampleCount = static_cast<std::int32_t>(samples.size());
}

void PinBank::SetOutputCount(int count) {
  for (SampleBlock& pin : outputs) pin.sampleCount = count;
}

std::vector<double> PinBank::Output(int pin, int count) const {
  return std::vector<double>(output_storage_[pin].begin(), output_storage_[pin].begin() + count);
}

std::vector<double> PinBank::OutputWithGuard(int pin) const { return output_storage_[pin]; }

// Checks unused capacity as well as the guard: with capacity 8, guard 4 and 5 written, slots 5 to
// 11 must be unchanged.
bool PinBank::OutputGuardsIntact(int pin, int written) const {
  for (std::size_t i = static_cast<std::size_t>(written); i < output_storage_[pin].size(); ++i) {
    if (output_storage_[pin][i] != kGuardValue) return false;
  }
  return true;
}

void Process(ProcessRig& rig, PinBank& pins) {
  ProcessBlock(rig.settings(), rig.buffers(), kRigSampleRate, 1.0 / kRigFullScale, pins.inputs, pins.outputs);
}

// Runs each section over the whole block before the next, with `x` as the working copy; sections
// without a given memory start from zero. With b0 = 1, a1 = -0.5 and the rest 0, the input 1, 0, 0
// gives 1, 0.5, 0.25.
std::vector<double> FilterThrough(const SectionList& sections, std::vector<double> x,
                                  const std::vector<Memory>& memories) {
  for (std::size_t k = 0; k < sections.size(); ++k) {
    const CascadeSection& c = sections[k];
    double d0 = k < memories.size() ? memories[k][0] : 0.0;
    double d1 = k < memories.size() ? memories[k][1] : 0.0;
    for (double& sample : x) {
      const double in = sample;
      const double y = c.b0 * in + d0;
      // Uses the old d1, so it must precede the next line.
      d0 = (c.b1 * in - c.a1 * y) + d1;
      d1 = c.b2 * in - c.a2 * y;
      sample = y;
    }
  }
  return x;
}

double HannValue(int index, int length) {
  const double pi = 3.14159265358979323846;
  // Dividing by length - 1 makes both ends 0: length 5 gives 0, 0.5, 1, 0.5, 0. The length must be
  // at least 2.
  return 0.5 - 0.5 * std::cos(2.0 * pi * index / (length - 1));
}

}  // namespace trivo::test

#include "process_rig.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/block_processor.h"
#include "engine/primitives/iir.h"

namespace trivo::test {

FilterSection Section(std::vector<double> b, std::vector<double> a) {
  FilterSection section{};
  for (std::size_t i = 0; i < b.size() && i < 5; ++i) section.b[i] = b[i];
  for (std::size_t i = 0; i < a.size() && i < 5; ++i) section.a[i] = a[i];
  return section;
}

ProcessRig::ProcessRig() : settings_(new CrossoverSettings()) {
  const FilterSection identity = FilterSection::Identity();
  for (ChannelSettings& channel : settings_->channels) {
    for (BandSettings& band : channel.bands) {
      band.design.redesignRequested = 0;
      for (int k = 0; k < kMaxSections; ++k) {
        band.design.sectionTaps[k] = identity;
        EXPECT_EQ(IirInit(&band.design.currentStates[k], identity.Taps(), 4, nullptr), 0);
        EXPECT_EQ(IirInit(&band.design.previousStates[k], identity.Taps(), 4, nullptr), 0);
      }
    }
  }
}

ProcessRig::~ProcessRig() {
  ReleaseProcessingBuffers(buffers_, *settings_);
  for (ChannelSettings& channel : settings_->channels) {
    for (BandSettings& band : channel.bands) {
      for (int k = 0; k < kMaxSections; ++k) {
        IirFree(band.design.currentStates[k]);
        IirFree(band.design.previousStates[k]);
      }
      delete[] band.delayLine;
    }
  }
}

void ProcessRig::Allocate(int blockLength) {
  ASSERT_TRUE(AllocateProcessingBuffers(buffers_, *settings_, blockLength));
  ResetProcessingState(*settings_);
}

void ProcessRig::InstallCurrent(int channel, int b, const SectionList& sections) {
  BandFilterDesign& design = band(channel, b).design;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    ASSERT_EQ(IirSetTaps(sections[k].Taps(), design.currentStates[k]), 0);
    design.sectionTaps[k] = sections[k];
  }
  design.sectionCount = static_cast<std::int32_t>(sections.size());
}

void ProcessRig::InstallPrevious(int channel, int b, const SectionList& sections) {
  BandFilterDesign& design = band(channel, b).design;
  for (std::size_t k = 0; k < sections.size(); ++k) {
    ASSERT_EQ(IirSetTaps(sections[k].Taps(), design.previousStates[k]), 0);
  }
  design.previousSectionCount = static_cast<std::int32_t>(sections.size());
}

void ProcessRig::SetDelay(int channel, int b, int samples) {
  BandSettings& target = band(channel, b);
  delete[] target.delayLine;
  target.delayLine = samples > 0 ? new double[static_cast<std::size_t>(samples)]() : nullptr;
  target.delaySamples = samples;
}

Memory ProcessRig::CurrentMemory(int channel, int b, int section) const {
  Memory memory{};
  IirGetDelayLine(settings_->channels[channel].bands[b].design.currentStates[section], memory.data());
  return memory;
}

void ProcessRig::SetCurrentMemory(int channel, int b, int section, const Memory& memory) {
  IirSetDelayLine(band(channel, b).design.currentStates[section], memory.data());
}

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

bool PinBank::OutputGuardsIntact(int pin, int written) const {
  for (std::size_t i = static_cast<std::size_t>(written); i < output_storage_[pin].size(); ++i) {
    if (output_storage_[pin][i] != kGuardValue) return false;
  }
  return true;
}

void Process(ProcessRig& rig, PinBank& pins) {
  ProcessBlock(rig.settings(), rig.buffers(), kRigSampleRate, 1.0 / kRigFullScale, pins.inputs, pins.outputs);
}

std::vector<double> FilterThrough(const SectionList& sections, std::vector<double> x,
                                  const std::vector<Memory>& memories) {
  for (std::size_t k = 0; k < sections.size(); ++k) {
    IirState* state = nullptr;
    const double* memory = k < memories.size() ? memories[k].data() : nullptr;
    EXPECT_EQ(IirInit(&state, sections[k].Taps(), 4, memory), 0);
    if (!x.empty()) IirFilterInPlace(x.data(), static_cast<int>(x.size()), state);
    IirFree(state);
  }
  return x;
}

double HannValue(int index, int length) {
  const double pi = 3.14159265358979323846;
  return 0.5 - 0.5 * std::cos(2.0 * pi * index / (length - 1));
}

}  // namespace trivo::test

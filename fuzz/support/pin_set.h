// The pins a host hands to Process: two inputs and eight outputs, each with
// its own format flags, sample count and a block of exactly that many
// samples (or none), so that AddressSanitizer sees any access past a pin.
// Output blocks start filled with a marker byte; what the effect must leave
// alone is checked against it afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "shell/kv_effect.h"

namespace trivo_fuzz {

constexpr int kInputPins = 2;
constexpr int kOutputPins = 8;
constexpr int kAllPins = kInputPins + kOutputPins;

// Bytes of one sample for the flags (the first known flag decides); 0 when
// none is known.
std::size_t SampleBytes(std::int32_t formatFlags);

class PinSet {
 public:
  PinSet();

  // Pin p: 0..1 inputs, 2..9 outputs. present false makes the pin's pointer
  // null in the array Process gets; hasData false leaves data null.
  void Configure(int p, bool present, bool hasData, std::int32_t formatFlags,
                 std::int32_t sampleCount);
  // Fills an input pin's block from bytes (repeated when short; zeros for none).
  void FillInput(int p, const std::uint8_t* bytes, std::size_t size);
  // Fills every present input with a finite test signal.
  void FillInputsFinite(std::uint32_t seed);
  // Whether every sample the effect may read from the inputs is finite and
  // of a magnitude no gain can carry out of the float range (integer
  // samples always are).
  bool InputsModerate(int blockLength) const;

  kv::PinBuffer** inputs() { return inputsNull_ ? nullptr : inputPointers_; }
  kv::PinBuffer** outputs() { return outputsNull_ ? nullptr : outputPointers_; }
  void SetArraysNull(bool inputsNull, bool outputsNull) {
    inputsNull_ = inputsNull;
    outputsNull_ = outputsNull;
  }

  // The largest magnitude among the samples of the input pins the effect is
  // handed (0 without any).
  double InputPeak() const;

  // Bytes past each output's count, and all of an output the effect was not
  // handed, still hold the marker, and when
  // finiteOutputs, every written sample is finite and at most peakLimit in
  // magnitude (kPeakRatio times the largest input peak since Start).
  void CheckOutputs(int blockLength, bool finiteOutputs, double peakLimit) const;

 private:
  struct Pin {
    kv::PinBuffer record{};
    std::unique_ptr<std::uint8_t[]> block;
    std::size_t bytes = 0;
    bool present = true;
  };
  Pin pins_[kAllPins];
  kv::PinBuffer* inputPointers_[kInputPins];
  kv::PinBuffer* outputPointers_[kOutputPins];
  bool inputsNull_ = false;
  bool outputsNull_ = false;
};

}  // namespace trivo_fuzz

/*
 * Gives each pin its sample memory and record, fills the input pins and clears the output pins for
 * a block, and reads the outputs back. Size must come before Load, and Load before Read.
 */
#include "host/pin_bank.h"

#include <algorithm>

#include "host/pin_conversion.h"

namespace trivo {

bool HasBlockPins(const HostSession& session, std::string* error) {
  if (session.inputPins() == kBlockInputs && session.outputPins() == kBlockOutputs) return true;
  *error = "the effect has " + std::to_string(session.inputPins()) + " inputs and " +
           std::to_string(session.outputPins()) + " outputs; processing needs 2 and 8";
  return false;
}

void PinBank::Size(std::int32_t capacity) {
  capacity_ = capacity;
  auto size = [capacity](Pin& pin) {
    pin.memory.assign(static_cast<std::size_t>(capacity), 0.0);
    pin.record = {};
    // Taken after assign, which may move the storage.
    pin.record.data = pin.memory.data();
    pin.record.capacity = capacity;
  };
  for (int i = 0; i < kBlockInputs; ++i) {
    size(in_[i]);
    // Points into this object, so a copied bank would still point at the original's records.
    inPointers_[i] = &in_[i].record;
  }
  for (int o = 0; o < kBlockOutputs; ++o) {
    size(out_[o]);
    outPointers_[o] = &out_[o].record;
  }
}

void PinBank::Load(const HostSession& session, const double* const* sources,
                   std::int32_t count) {
  for (int i = 0; i < kBlockInputs; ++i) {
    Pin& pin = in_[i];
    // Kept with the pin, so the block is later read in the format it was loaded with.
    pin.format = session.inputFormat(i);
    pin.record.formatFlags = PinFormatFlag(pin.format);
    pin.record.sampleCount = count;
    ToPin(sources[i], count, pin.format, pin.record.data);
  }
  for (int o = 0; o < kBlockOutputs; ++o) {
    Pin& pin = out_[o];
    pin.format = session.outputFormat(o);
    pin.record.formatFlags = PinFormatFlag(pin.format);
    pin.record.sampleCount = count;
    // Clearing count doubles covers count samples of any format, as none is wider than 8 bytes.
    std::fill_n(pin.memory.data(), count, 0.0);
  }
}

void PinBank::Read(int o, std::int32_t count, double* normalised) const {
  FromPin(out_[o].record.data, count, out_[o].format, normalised);
}

}  // namespace trivo

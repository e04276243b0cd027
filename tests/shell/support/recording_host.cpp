/*
 * Plays the host's side of the plug-in callback. TestCallback routes each call to the
 * RecordingHost constructed last, whose Answer replies from its public fact fields and then
 * appends a HostCall to the log. Records passed by address are copied at the byte offsets of
 * raw_layout.h, not through the shell's structs, so a layout mistake shows up in the copied bytes.
 * Stored state is one byte stream: writes append to it and reads advance readPosition, so a test
 * sets that back to 0 before loading again.
 */
#include "recording_host.h"

#include <cstring>

#include "raw_layout.h"

namespace shell_test {
namespace {

RecordingHost* g_host = nullptr;

std::vector<std::uint8_t> CopyBytes(std::uintptr_t address, std::size_t count) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(address);
  return std::vector<std::uint8_t>(p, p + count);
}

// Copies a descriptor and what it points at, following the raw offsets.
void CopyDescriptor(std::intptr_t b, HostCall& call) {
  call.descriptor = CopyBytes(static_cast<std::uintptr_t>(b), kDescBytes);
  const std::uint8_t* d = call.descriptor.data();
  const std::uintptr_t record = AddressAt(d, kDescRecord);
  // A descriptor without a record leaves record and entries empty.
  if (record == 0) return;
  const std::int32_t kind = Int32At(d, kDescKind);
  const std::int32_t index = Int32At(d, kDescIndex);
  // The index decides first: for these three the kind is not consulted, and it picks the record's
  // size only for the rest.
  const bool isList = index == 11 || index == 12 || index == 13;
  if (isList) {
    call.record = CopyBytes(record, kListBytes);
    const std::int32_t count = Int32At(call.record.data(), kListCount);
    const std::uintptr_t entries = AddressAt(call.record.data(), kListEntries);
    for (std::int32_t i = 0; i < count; ++i) {
      // Entries lie back to back, so with 296-byte entries the third starts at offset 592. The
      // text must end in a zero byte, where the string copy stops.
      const std::vector<std::uint8_t> e =
          CopyBytes(entries + static_cast<std::uintptr_t>(i) * kEntryBytes, kEntryBytes);
      ListEntryCopy copy;
      copy.text = std::string(reinterpret_cast<const char*>(e.data()));
      copy.valueAddress = AddressAt(e.data(), kEntryValue);
      copy.value = *reinterpret_cast<const std::int32_t*>(copy.valueAddress);
      call.entries.push_back(copy);
    }
  } else if (kind == 9) {
    call.record = CopyBytes(record, kSwitchBytes);
  } else if (kind == 15) {
    call.record = CopyBytes(record, kLockBytes);
  } else {
    call.record = CopyBytes(record, kRangeBytes);
  }
}

}  // namespace

RecordingHost::RecordingHost() { g_host = this; }

RecordingHost::~RecordingHost() {
  // A host destroyed after a newer one was constructed must not unregister the newer one.
  if (g_host == this) g_host = nullptr;
}

std::int32_t RecordingHost::Answer(kv::KVEffect*, std::int32_t opcode, std::intptr_t a,
                                   std::intptr_t b) {
  HostCall call;
  call.opcode = opcode;
  call.a = a;
  call.b = b;
  std::int32_t result = 0;
  switch (opcode) {
    case 6:
    case 7:
      call.pinFormat = CopyBytes(static_cast<std::uintptr_t>(b), kPinBytes);
      break;
    case 8: {
      auto* record = reinterpret_cast<kv::PinFormat*>(b);
      // Only these three fields are written; the rest of the caller's record keeps its contents,
      // and the answer stays 0.
      record->formatFlags = pinFormatFlags;
      record->sampleCount = pinSampleCount;
      record->capacity = pinSampleCount;
      break;
    }
    case 11:
      result = a == 0 ? blockSize : sampleRate;
      break;
    case 13: {
      const auto* p = reinterpret_cast<const std::uint8_t*>(b);
      state.insert(state.end(), p, p + a);
      writeSizes.push_back(static_cast<std::int32_t>(a));
      break;
    }
    case 14: {
      auto* p = reinterpret_cast<std::uint8_t*>(b);
      readSizes.push_back(static_cast<std::int32_t>(a));
      std::intptr_t filled = 0;
      // With 5 bytes left and 8 asked for, 5 are copied, the last 3 of the target stay untouched
      // and the answer is 0.
      for (; filled < a && readPosition < state.size(); ++filled) {
        p[filled] = state[readPosition++];
      }
      result = filled == a ? 1 : 0;
      break;
    }
    case 17:
      result = integerWidthAnswer;
      break;
    case 27:
    case 30:
      CopyDescriptor(b, call);
      break;
    case 129:
      result = inputPins;
      break;
    case 130:
      result = outputPins;
      break;
    // Other opcodes, the opcode 29 notices among them, answer 0 but are still logged below.
    default:
      break;
  }
  calls.push_back(std::move(call));
  return result;
}

std::vector<std::int32_t> RecordingHost::Opcodes(std::size_t from) const {
  std::vector<std::int32_t> out;
  for (std::size_t i = from; i < calls.size(); ++i) out.push_back(calls[i].opcode);
  return out;
}

std::vector<std::int32_t> RecordingHost::Notices(std::size_t from) const {
  std::vector<std::int32_t> out;
  for (std::size_t i = from; i < calls.size(); ++i) {
    if (calls[i].opcode == 29) out.push_back(static_cast<std::int32_t>(calls[i].a));
  }
  return out;
}

std::int32_t TestCallback(kv::KVEffect* effect, std::int32_t opcode, std::intptr_t a,
                          std::intptr_t b) {
  return g_host != nullptr ? g_host->Answer(effect, opcode, a, b) : 0;
}

}  // namespace shell_test

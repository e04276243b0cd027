// A host for the shell's tests: answers every callback opcode with
// configurable facts and records each call with copies of the records it
// was given (the records live only for the duration of the call).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/kv_effect.h"

namespace shell_test {

struct ListEntryCopy {
  std::string text;
  std::uintptr_t valueAddress = 0;
  std::int32_t value = 0;  // read through the address during the call
};

struct HostCall {
  std::int32_t opcode = 0;
  std::intptr_t a = 0;
  std::intptr_t b = 0;
  std::vector<std::uint8_t> descriptor;  // opcodes 27, 30: the descriptor's bytes
  std::vector<std::uint8_t> record;      // the record it points at
  std::vector<ListEntryCopy> entries;    // for a list record
  std::vector<std::uint8_t> pinFormat;   // opcodes 6, 7: the record's bytes
};

class RecordingHost {
 public:
  RecordingHost();  // becomes the host that TestCallback answers for
  ~RecordingHost();

  // Facts the host reports.
  std::int32_t blockSize = 512;
  std::int32_t sampleRate = 48000;
  std::int32_t integerWidthAnswer = 0;  // opcode 17; 2 means 32-bit integers
  std::int32_t inputPins = 2;
  std::int32_t outputPins = 8;
  std::int32_t pinSampleCount = 512;  // what opcode 8 reports
  std::int32_t pinFormatFlags = 0x02;

  // The stored state: opcode 13 appends, opcode 14 reads from readPosition
  // and answers 1 when it filled the whole item.
  std::vector<std::uint8_t> state;
  std::size_t readPosition = 0;
  std::vector<std::int32_t> writeSizes;  // byte count of each opcode 13 item
  std::vector<std::int32_t> readSizes;

  std::vector<HostCall> calls;

  std::int32_t Answer(kv::KVEffect* effect, std::int32_t opcode, std::intptr_t a, std::intptr_t b);
  // Opcodes of the calls recorded since index from, in order.
  std::vector<std::int32_t> Opcodes(std::size_t from = 0) const;
  // Indices of the opcode-29 notices since from, in order.
  std::vector<std::int32_t> Notices(std::size_t from = 0) const;
  void Clear() { calls.clear(); }
};

// The callback handed to LoadEffect; forwards to the live RecordingHost.
std::int32_t TestCallback(kv::KVEffect* effect, std::int32_t opcode, std::intptr_t a,
                          std::intptr_t b);

}  // namespace shell_test

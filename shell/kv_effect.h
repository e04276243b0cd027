// The effect interface: everything that crosses the boundary between the host
// and the effect library. The host includes this header and nothing else of the
// effect. On the i386 target every record has exactly the host's byte layout
// (asserted at the end); on x86_64 the address fields are pointer-sized.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kv {

class KVEffect;

// Opaque window handle as the host passes it (the parent of the editor).
using WindowHandle = void*;

// The host's function. a and b are host words: 32 bits on i386, wide enough
// for an address on x86_64. Called by the effect from any of its operations.
using HostCallback = std::int32_t (*)(KVEffect* effect, std::int32_t opcode, std::intptr_t a,
                                      std::intptr_t b);

// Callback opcodes the effect sends (a, b and the meaning of the result).
enum HostOpcode : std::int32_t {
  kHostInputCountBase = 2,     // a, b: the caller's; result returned by slot 8 of the base
  kHostOutputCountBase = 3,    // a, b: the caller's; result returned by slot 9 of the base
  kHostSetInputFormat = 6,     // a: input pin index, b: PinFormat*
  kHostSetOutputFormat = 7,    // a: output pin index, b: PinFormat*
  kHostGetPinFormat = 8,       // a: 0, b: zero-filled PinFormat* for the host to fill
  kHostGetFact = 11,           // a: 0 block size, 1 sample rate; b: 1
  kHostWriteState = 13,        // a: byte count, b: address of the bytes
  kHostReadState = 14,         // a: byte count, b: address to fill; result 1 when filled whole
  kHostIntegerWidth = 17,      // a: 1, b: 0; result 2 when integer samples are 32-bit
  kHostAnnounceParameter = 27, // a: 1 (0 for "Pin Type"), b: ParamDescriptor*
  kHostParameterChanged = 29,  // a: parameter index, b: 0
  kHostReplaceValueList = 30,  // a: 16, b: ParamDescriptor* with index and new ParamList
  kHostModal = 128,            // a: 0 before a modal dialog, 1 after; b: 0
  kHostInputPins = 129,        // result: number of input pins
  kHostOutputPins = 130,       // result: number of output pins
  kHostBeginCriticalChange = 131,  // the host runs no Process until 132 follows
  kHostEndCriticalChange = 132,
};

// Sample format flags of a pin; the first set flag in this order decides.
enum SampleFormatFlag : std::int32_t {
  kSampleFloat64 = 0x02,
  kSampleInt32 = 0x04,
  kSampleInt16 = 0x08,
  kSampleInt8 = 0x10,
  kSampleFloat32 = 0x20,
  kSample8Byte = 0x40,
};

// A pin's description and block (60 bytes on i386).
struct PinFormat {
  void* data;                 // the pin's sample block; may be null
  std::int32_t formatFlags;   // SampleFormatFlag
  std::uint8_t zeroByte;      // the effect writes 0 when it fills a record
  std::uint8_t padding[3];
  std::int32_t sampleCount;   // samples in the block
  std::int32_t capacity;      // the effect writes its block size here
  std::uint8_t hostPart[40];  // neither read nor written by the effect
};

// A PinFormat as Process receives it, one per pin.
using PinBuffer = PinFormat;

// Parameter kind codes of ParamDescriptor::kind.
enum ParamKind : std::int32_t {
  kParamInteger = 4,
  kParamReal = 7,
  kParamSwitch = 9,
  kParamPinFormat = 10,
  kParamCrossoverLocks = 15,
};

// Announcement of one parameter (300 bytes on i386).
struct ParamDescriptor {
  char name[280];             // zero-terminated
  std::uint8_t one;           // 1
  std::uint8_t padding[3];
  std::int32_t kind;          // ParamKind
  std::int32_t valueSize;     // bytes of the value exchanged by address
  std::int32_t index;         // parameter index
  void* record;               // ParamRange, ParamSwitch, ParamList or ParamLockRecord; null for "Pin Type"
};

// Range of an integer or real parameter without a list (32 bytes).
struct ParamRange {
  std::int32_t one;           // 1
  std::int32_t thirtyTwo;     // 32
  std::uint8_t oneByte;       // 1
  std::uint8_t padding[3];
  std::int32_t zero;          // 0
  double maximum;
  double minimum;
};

// The two texts of an on/off switch (572 bytes).
struct ParamSwitch {
  std::int32_t four;          // 4
  std::int32_t recordSize;    // 572
  char onText[280];           // "ON"
  char offText[284];          // "OFF"
};

// One entry of a value list (288 bytes on i386).
struct ParamListEntry {
  char text[280];             // zero-terminated
  const std::int32_t* value;  // the entry's value, in the instance's value table
  std::uint8_t unused[4];
};

// A value list (16 bytes on i386).
struct ParamList {
  std::int32_t two;           // 2
  std::int32_t sixteen;       // 16
  std::int32_t entryCount;
  ParamListEntry* entries;
};

// The record of the crossover-lock parameter (40 bytes).
struct ParamLockRecord {
  std::int32_t six;           // 6
  std::int32_t forty;         // 40
  std::int32_t zero;          // 0
  std::uint8_t zeroByte;      // 0
  std::uint8_t padding[3];
  char text[16];              // empty
  std::uint8_t two;           // 2
  std::uint8_t padding2[3];
  std::int32_t fortyAgain;    // 40
};

// The effect instance as the host sees it: 26 virtual slots in this order,
// then the base fields. Threads: Process (slot 3) runs on the host's
// processing thread between Start and Stop; every other slot on the host's
// user-interface thread. Slot 0 is an explicit operation, not a C++
// destructor, so that the table has exactly these 26 entries.
class KVEffect {
 public:
  // [ui] Slot 0: releases everything; frees the memory when bit 0 of flags is set.
  virtual KVEffect* Destroy(std::int32_t flags);
  // [ui] Slot 1: copies the effect name into text (12-byte limit).
  virtual void GetEffectName(char* text) { (void)text; }
  // [ui] Slot 2: prepares processing.
  virtual void Start() {}
  // [audio, running] Slot 3: processes one block; returns 1.
  virtual std::int32_t Process(PinBuffer** inputs, PinBuffer** outputs, std::intptr_t reserved) {
    (void)inputs; (void)outputs; (void)reserved;
    return 1;
  }
  // [ui] Slot 4: ends processing.
  virtual void Stop() {}
  // [ui] Slot 5: writes the name of pin index of direction (0 input, 1 output) into text.
  virtual std::int32_t GetPinName(std::int32_t index, std::int32_t direction, char* text) {
    (void)index; (void)direction; (void)text;
    return 0;
  }
  // [ui] Slots 6-9: pin counts, asked of the host.
  virtual std::int32_t HostInputCount() { return Call(kHostInputPins, 0, 0); }
  virtual std::int32_t HostOutputCount() { return Call(kHostOutputPins, 0, 0); }
  virtual std::int32_t InputCount(std::intptr_t a, std::intptr_t b) {
    return Call(kHostInputCountBase, a, b);
  }
  virtual std::int32_t OutputCount(std::intptr_t a, std::intptr_t b) {
    return Call(kHostOutputCountBase, a, b);
  }
  // [ui] Slot 10: sets parameter index from the value at the address.
  virtual void SetParameter(std::int32_t index, const void* value, std::intptr_t reserved) {
    (void)index; (void)value; (void)reserved;
  }
  // [ui] Slot 11: writes the value of parameter index; 1 known, 0 unknown.
  virtual std::int32_t GetParameter(std::int32_t index, void* value) {
    (void)index; (void)value;
    return 0;
  }
  // [ui] Slot 12: fills record for direction 0 or 1 and returns the direction, else -1.
  virtual std::int32_t GetPinFormat(std::intptr_t reserved, std::int32_t direction,
                                    PinFormat* record) {
    (void)reserved; (void)direction; (void)record;
    return 0;
  }
  // [ui] Slot 13: the editor's window.
  virtual WindowHandle GetEditorWindow() { return nullptr; }
  // [ui] Slots 14-16: hooks without meaning for this effect.
  virtual std::int32_t Hook14(std::intptr_t v) { (void)v; return 0; }
  virtual std::int32_t Hook15(std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                              std::intptr_t, std::intptr_t, std::intptr_t) {
    return 1;
  }
  virtual std::int32_t Hook16(std::intptr_t, std::intptr_t) { return 1; }
  // [ui] Slots 17-18: write or read the stored state through opcodes 13 and 14.
  virtual void SaveState() {}
  virtual void LoadState() {}
  // [ui] Slots 19-20: the host's sample rate or block size changed (flag 1).
  virtual void SampleRateChanged(std::int32_t rate, std::int32_t flag) { (void)rate; (void)flag; }
  virtual void BlockSizeChanged(std::int32_t size, std::int32_t flag) { (void)size; (void)flag; }
  // [ui] Slot 21: hook without meaning for this effect.
  virtual void Hook21(std::intptr_t, std::intptr_t, std::intptr_t) {}
  // [ui] Slot 22: applies a pin format to every pin; returns 0.
  virtual std::int32_t PinFormatChanged(std::intptr_t a, std::intptr_t b, PinFormat* record) {
    (void)a; (void)b; (void)record;
    return 0;
  }
  // [ui] Slot 23: hook without meaning for this effect.
  virtual std::int32_t Hook23(std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                              std::intptr_t, std::intptr_t, std::intptr_t, std::intptr_t,
                              std::intptr_t, std::intptr_t, std::intptr_t) {
    return 0;
  }
  // [ui] Slot 24: the value one step from *value for parameter index; 1 handled, 0 not.
  virtual std::int32_t StepParameter(std::intptr_t a, std::intptr_t b, std::int32_t index,
                                     double* value) {
    (void)a; (void)b; (void)index; (void)value;
    return 0;
  }
  // [ui] Slot 25: announces every parameter through opcode 27.
  virtual void RegisterParameters() {}

 protected:
  KVEffect(HostCallback callback, std::int32_t hostValue, WindowHandle parentWindow)
      : callback_(callback), hostValue_(hostValue), parentWindow_(parentWindow) {}
  // Not virtual on purpose: destruction goes through slot 0.
  ~KVEffect() = default;

  std::int32_t Call(std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
    return callback_ != nullptr ? callback_(this, opcode, a, b) : 0;
  }

  // Base fields, in the host's order.
  HostCallback callback_;
  std::int32_t unsetWords_[3] = {0, 0, 0};
  std::uint8_t zeroByte_ = 0;
  std::int32_t hostValue_;
  std::int32_t zeroWords_[2] = {0, 0};
  WindowHandle parentWindow_;
  std::int32_t two_ = 2;

  friend struct KVEffectLayout;
};

// Frees through the matching deallocation of the derived class (see PlugIn).
inline KVEffect* KVEffect::Destroy(std::int32_t flags) {
  (void)flags;
  return this;
}

// Words of the record that KVZOLTDefProps fills.
enum DefPropsWord : int {
  kDefPropsInputPins = 0,
  kDefPropsOutputPins = 1,
  kDefPropsWord3 = 3,
  kDefPropsWord4 = 4,
};

}  // namespace kv

// The library's exports, resolved by the host with dlsym. The library is built
// with hidden visibility; only these three carry default visibility.
#define KV_EFFECT_EXPORT __attribute__((visibility("default")))

extern "C" {
// Creates one instance; null when it cannot be allocated.
KV_EFFECT_EXPORT kv::KVEffect* LoadEffect(kv::HostCallback callback, std::int32_t hostValue,
                         kv::WindowHandle parentWindow);
// Destroys an instance through slot 0 with flag 1; returns 1, also for null.
KV_EFFECT_EXPORT std::int32_t UnLoadEffect(kv::KVEffect* effect);
// Name (12 bytes), value 75 and, when record is not null, the pin counts.
KV_EFFECT_EXPORT void KVZOLTDefProps(char* name, std::int32_t* value, std::int32_t* record);
}

using LoadEffectFn = decltype(&LoadEffect);
using UnLoadEffectFn = decltype(&UnLoadEffect);
using KVZOLTDefPropsFn = decltype(&KVZOLTDefProps);

#if defined(__i386__)
static_assert(sizeof(void*) == 4, "i386 target has 32-bit addresses");
static_assert(sizeof(kv::PinFormat) == 60, "PinFormat is 60 bytes");
static_assert(offsetof(kv::PinFormat, data) == 0);
static_assert(offsetof(kv::PinFormat, formatFlags) == 4);
static_assert(offsetof(kv::PinFormat, zeroByte) == 8);
static_assert(offsetof(kv::PinFormat, sampleCount) == 12);
static_assert(offsetof(kv::PinFormat, capacity) == 16);
static_assert(offsetof(kv::PinFormat, hostPart) == 20);
static_assert(sizeof(kv::ParamDescriptor) == 300, "ParamDescriptor is 300 bytes");
static_assert(offsetof(kv::ParamDescriptor, one) == 280);
static_assert(offsetof(kv::ParamDescriptor, kind) == 284);
static_assert(offsetof(kv::ParamDescriptor, valueSize) == 288);
static_assert(offsetof(kv::ParamDescriptor, index) == 292);
static_assert(offsetof(kv::ParamDescriptor, record) == 296);
static_assert(sizeof(kv::ParamRange) == 32, "ParamRange is 32 bytes");
static_assert(offsetof(kv::ParamRange, thirtyTwo) == 4);
static_assert(offsetof(kv::ParamRange, oneByte) == 8);
static_assert(offsetof(kv::ParamRange, zero) == 12);
static_assert(offsetof(kv::ParamRange, maximum) == 16);
static_assert(offsetof(kv::ParamRange, minimum) == 24);
static_assert(sizeof(kv::ParamSwitch) == 572, "ParamSwitch is 572 bytes");
static_assert(offsetof(kv::ParamSwitch, onText) == 8);
static_assert(offsetof(kv::ParamSwitch, offText) == 288);
static_assert(sizeof(kv::ParamListEntry) == 288, "ParamListEntry is 288 bytes");
static_assert(offsetof(kv::ParamListEntry, value) == 280);
static_assert(sizeof(kv::ParamList) == 16, "ParamList is 16 bytes");
static_assert(offsetof(kv::ParamList, entryCount) == 8);
static_assert(offsetof(kv::ParamList, entries) == 12);
static_assert(sizeof(kv::ParamLockRecord) == 40, "lock record is 40 bytes");
static_assert(offsetof(kv::ParamLockRecord, zeroByte) == 12);
static_assert(offsetof(kv::ParamLockRecord, text) == 16);
static_assert(offsetof(kv::ParamLockRecord, two) == 32);
static_assert(offsetof(kv::ParamLockRecord, fortyAgain) == 36);

// The base fields of the instance follow the virtual table pointer in the
// host's order. offsetof on a class with virtual operations is conditionally
// supported; GCC and Clang give the Itanium layout used here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
namespace kv {
struct KVEffectLayout {
  static_assert(sizeof(kv::KVEffect) == 44, "KVEffect base is 44 bytes");
  static_assert(offsetof(kv::KVEffect, callback_) == 4, "callback after the virtual table");
  static_assert(offsetof(kv::KVEffect, unsetWords_) == 8, "three words at 8");
  static_assert(offsetof(kv::KVEffect, zeroByte_) == 20, "byte at 20");
  static_assert(offsetof(kv::KVEffect, hostValue_) == 24, "host value at 24");
  static_assert(offsetof(kv::KVEffect, zeroWords_) == 28, "two words at 28");
  static_assert(offsetof(kv::KVEffect, parentWindow_) == 36, "parent window at 36");
  static_assert(offsetof(kv::KVEffect, two_) == 40, "word 2 at 40");
};
}  // namespace kv
#pragma GCC diagnostic pop
#endif

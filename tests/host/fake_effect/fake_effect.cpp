// A small effect library for the host's tests: announces a few parameters of
// every record kind, answers with what it saw of the host, stores a state of
// three items and processes two inputs into eight outputs by fixed factors.
#include <atomic>
#include <cmath>
#include <cstring>
#include <new>

#include "shell/kv_effect.h"
#include "tests/host/fake_effect/fake_protocol.h"

// Tests enter through three exported functions and then drive one FakeEffect through its virtual
// methods. The constructor and Start ask the host for facts and keep the answers, and Process
// measures blocks against the length kept last. SetParameter is also the test's way in: besides
// storing values it can relay a callback, open a bracket or change the pin formats, while
// GetParameter hands back what was seen and counted. Parameter records passed by address are
// overwritten after the call, so a host that kept a pointer instead of the contents would read
// garbage.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// The values that list entries point at.
const std::int32_t kValues[] = {2, 1, 3, 1, 2, 10, 20, 30};

// Integer samples come back in their own units, not scaled to 1.0, so a 16-bit 1000 reads as
// 1000.0. The flags are tried in a fixed order, and a pin with no known flag or no data reads as
// 0.0. Copying with memcpy asks no alignment of the buffer.
double ReadSample(const kv::PinBuffer* pin, int i) {
  if (pin == nullptr || pin->data == nullptr) return 0.0;
  const auto* bytes = static_cast<const unsigned char*>(pin->data);
  const std::int32_t f = pin->formatFlags;
  if (f & kv::kSampleFloat64) { double v; std::memcpy(&v, bytes + 8 * i, 8); return v; }
  if (f & kv::kSampleInt32) { std::int32_t v; std::memcpy(&v, bytes + 4 * i, 4); return v; }
  if (f & kv::kSampleInt16) { std::int16_t v; std::memcpy(&v, bytes + 2 * i, 2); return v; }
  if (f & kv::kSampleInt8) { std::int8_t v; std::memcpy(&v, bytes + i, 1); return v; }
  if (f & kv::kSampleFloat32) { float v; std::memcpy(&v, bytes + 4 * i, 4); return v; }
  return 0.0;
}

// Tries the flags in the same order as ReadSample. Integer formats drop the fraction toward zero:
// a 16-bit -5 times 0.25 is -1.25 and is stored as -1, where rounding down would give -2.
void WriteSample(kv::PinBuffer* pin, int i, double value) {
  if (pin == nullptr || pin->data == nullptr) return;
  auto* bytes = static_cast<unsigned char*>(pin->data);
  const std::int32_t f = pin->formatFlags;
  if (f & kv::kSampleFloat64) { std::memcpy(bytes + 8 * i, &value, 8); return; }
  const double t = std::trunc(value);
  if (f & kv::kSampleInt32) { auto v = static_cast<std::int32_t>(t); std::memcpy(bytes + 4 * i, &v, 4); return; }
  if (f & kv::kSampleInt16) { auto v = static_cast<std::int16_t>(t); std::memcpy(bytes + 2 * i, &v, 2); return; }
  if (f & kv::kSampleInt8) { auto v = static_cast<std::int8_t>(t); std::memcpy(bytes + i, &v, 1); return; }
  if (f & kv::kSampleFloat32) { auto v = static_cast<float>(value); std::memcpy(bytes + 4 * i, &v, 4); }
}

class FakeEffect final : public kv::KVEffect {
 public:
  FakeEffect(kv::HostCallback callback, std::int32_t hostValue, kv::WindowHandle parent)
      : KVEffect(callback, hostValue, parent) {
    seenBlockSize_ = Call(kv::kHostGetFact, 0, 1);
    seenSampleRate_ = Call(kv::kHostGetFact, 1, 1);
    seenIntegerWidth_ = Call(kv::kHostIntegerWidth, 1, 0);
  }

  // Bit 0 of the flags makes the object free itself, so it must have come from new, as in
  // LoadEffect, and the caller must not touch it afterwards. Without that bit the object stays
  // alive and is returned.
  kv::KVEffect* Destroy(std::int32_t flags) override {
    if (flags & 1) {
      delete this;
      return nullptr;
    }
    return this;
  }

  void GetEffectName(char* text) override { std::strncpy(text, "FakeFX", 12); }

  void Start() override {
    kv::PinFormat record = {};
    Call(kv::kHostGetPinFormat, 0, reinterpret_cast<std::intptr_t>(&record));
    startBlockLength_ = record.sampleCount;
  }

  // Needs two input and eight output pin pointers, none of them null, because sampleCount is read
  // before the sample helpers check anything. A null data pointer is tolerated: it reads as 0.0
  // and swallows writes.
  std::int32_t Process(kv::PinBuffer** inputs, kv::PinBuffer** outputs, std::intptr_t) override {
    ++processCalls_;
    if (inBracket_.load()) ++processInBracket_;
    for (int o = 0; o < 8; ++o) {
      kv::PinBuffer* out = outputs[o];
      const kv::PinBuffer* in = inputs[o / 4];
      // Checked for each output pin, so one call with long blocks can add up to 8 to the count. A
      // skipped output keeps what its buffer held.
      if (out->sampleCount > startBlockLength_ || in->sampleCount > startBlockLength_) {
        ++oversizedBlocks_;
        continue;
      }
      for (int i = 0; i < out->sampleCount; ++i) {
        WriteSample(out, i, ReadSample(in, i) * fake::OutputFactor(o));
      }
    }
    return 1;
  }

  std::int32_t GetPinName(std::int32_t index, std::int32_t direction, char* text) override {
    std::strcpy(text, direction == 0 ? "In" : "Out");
    // The digit replaces the terminator left by strcpy and the next line sets a new one: direction
    // 0 with index 1 gives "In1", direction 1 with index 7 gives "Out7". There is one character
    // for the index, so it must be 0 to 9.
    text[direction == 0 ? 2 : 3] = static_cast<char>('0' + index);
    text[direction == 0 ? 3 : 4] = '\0';
    return 1;
  }

  void SetParameter(std::int32_t index, const void* value, std::intptr_t) override {
    switch (index) {
      case fake::kGain: std::memcpy(&gain_, value, 8); break;
      case fake::kEnable: std::memcpy(&enable_, value, 4); break;
      case fake::kCount: std::memcpy(&count_, value, 4); break;
      case fake::kLocks: std::memcpy(locks_, value, 12); break;
      case fake::kShape: std::memcpy(&shape_, value, 4); break;
      case fake::kMode: {
        std::memcpy(&mode_, value, 4);
        // The new mode has to be in mode_ by now, because FillShapeList chooses the entries by it.
        SendShapeList();
        Call(kv::kHostParameterChanged, fake::kMode, 0);
        break;
      }
      case fake::kPinType: ChangePinFormat(static_cast<const kv::PinFormat*>(value)); break;
      case fake::kCallHost: {
        // The const is cast away because the host's answer is written back into the caller's own
        // request.
        auto* request = static_cast<fake::CallRequest*>(const_cast<void*>(value));
        request->result = Call(request->opcode, request->a, request->b);
        break;
      }
      case fake::kBracket: {
        const auto* request = static_cast<const fake::BracketRequest*>(value);
        Call(kv::kHostBeginCriticalChange, 0, 0);
        // Raised after the begin call has returned and lowered before the end call starts, so a
        // Process that finds it set began between the two callbacks.
        inBracket_.store(true);
        request->during(request->context);
        inBracket_.store(false);
        Call(kv::kHostEndCriticalChange, 0, 0);
        break;
      }
      default: break;
    }
  }

  // Returns 0 and leaves value alone for an index without a case, among them kPinType, which can
  // be set but not read. The seen facts and counters share the 4-byte copy after the switch.
  std::int32_t GetParameter(std::int32_t index, void* value) override {
    std::int32_t report;
    switch (index) {
      case fake::kGain: std::memcpy(value, &gain_, 8); return 1;
      case fake::kEnable: std::memcpy(value, &enable_, 4); return 1;
      case fake::kCount: std::memcpy(value, &count_, 4); return 1;
      case fake::kLocks: std::memcpy(value, locks_, 12); return 1;
      case fake::kShape: std::memcpy(value, &shape_, 4); return 1;
      case fake::kMode: std::memcpy(value, &mode_, 4); return 1;
      case fake::kSeenBlockSize: report = seenBlockSize_; break;
      case fake::kSeenSampleRate: report = seenSampleRate_; break;
      case fake::kSeenIntegerWidth: report = seenIntegerWidth_; break;
      case fake::kStartBlockLength: report = startBlockLength_; break;
      case fake::kOversizedBlocks: report = oversizedBlocks_; break;
      case fake::kProcessInBracket: report = processInBracket_; break;
      case fake::kProcessCalls: report = processCalls_; break;
      default: return 0;
    }
    std::memcpy(value, &report, 4);
    return 1;
  }

  // The items carry no tags, so LoadState must ask for the same sizes in the same order. enable_,
  // shape_ and count_ are not part of the state.
  void SaveState() override {
    Call(kv::kHostWriteState, 4, reinterpret_cast<std::intptr_t>(&mode_));
    Call(kv::kHostWriteState, 8, reinterpret_cast<std::intptr_t>(&gain_));
    Call(kv::kHostWriteState, 12, reinterpret_cast<std::intptr_t>(locks_));
  }

  void LoadState() override {
    Call(kv::kHostReadState, 4, reinterpret_cast<std::intptr_t>(&mode_));
    Call(kv::kHostReadState, 8, reinterpret_cast<std::intptr_t>(&gain_));
    Call(kv::kHostReadState, 12, reinterpret_cast<std::intptr_t>(locks_));
  }

  void RegisterParameters() override {
    // In this record the upper limit stands before the lower one.
    kv::ParamRange gainRange = {1, 32, 1, {}, 0, 12.0, -12.0};
    Announce(1, fake::kGain, "Gain [dB]", kv::kParamReal, 8, &gainRange);
    kv::ParamSwitch onOff = {};
    onOff.four = 4;
    onOff.recordSize = 572;
    std::strcpy(onOff.onText, "ON");
    std::strcpy(onOff.offText, "OFF");
    Announce(1, fake::kEnable, "Enable", kv::kParamSwitch, 4, &onOff);
    kv::ParamListEntry modes[3] = {};
    const char* modeTexts[3] = {"Low", "High", "Both"};
    for (int i = 0; i < 3; ++i) {
      std::strcpy(modes[i].text, modeTexts[i]);
      // An entry holds the address of its number, not the number, so it points into static storage
      // that outlives this call. The first three numbers are 2, 1 and 3, hence "Low" is 2 and not
      // its position 0.
      modes[i].value = &kValues[i];
    }
    kv::ParamList modeList = {2, 16, 3, modes};
    Announce(1, fake::kMode, "Mode", kv::kParamInteger, 4, &modeList);
    kv::ParamListEntry shapes[3] = {};
    kv::ParamList shapeList = {};
    FillShapeList(shapes, &shapeList);
    Announce(1, fake::kShape, "Shape ", kv::kParamInteger, 4, &shapeList);
    kv::ParamLockRecord locks = {};
    locks.six = 6;
    locks.forty = 40;
    locks.two = 2;
    locks.fortyAgain = 40;
    Announce(1, fake::kLocks, "Locks", kv::kParamCrossoverLocks, 12, &locks);
    kv::ParamRange countRange = {1, 32, 1, {}, 0, 4.0, 1.0};
    Announce(1, fake::kCount, "Count", kv::kParamInteger, 4, &countRange);
    // The only announcement with 0 as its first word and without a record.
    Announce(0, fake::kPinType, "Pin Type", kv::kParamPinFormat, 60, nullptr);
  }

 private:
  // Announces one descriptor, then spoils it and its record: the host must
  // have copied what it keeps.
  template <typename Record>
  void Announce(std::intptr_t a, std::int32_t index, const char* name, std::int32_t kind,
                std::int32_t size, Record* record) {
    kv::ParamDescriptor d = {};
    std::strcpy(d.name, name);
    d.one = 1;
    d.kind = kind;
    d.valueSize = size;
    d.index = index;
    d.record = record;
    Call(kv::kHostAnnounceParameter, a, reinterpret_cast<std::intptr_t>(&d));
    std::memset(&d, 0xA5, sizeof d);
    if (record != nullptr) std::memset(static_cast<void*>(record), 0xA5, sizeof *record);
  }
  // A bare nullptr gives the template nothing to deduce Record from. This overload names
  // ParamRange merely to have a type; with a null record it is never used.
  void Announce(std::intptr_t a, std::int32_t index, const char* name, std::int32_t kind,
                std::int32_t size, std::nullptr_t) {
    Announce<kv::ParamRange>(a, index, name, kind, size, nullptr);
  }

  // Mode 3 takes three entries from kValues[5] on (10, 20, 30), other modes two from kValues[3] on
  // (1, 2). The list points at the caller's entries, which need room for three and must live as
  // long as the list is used.
  void FillShapeList(kv::ParamListEntry* entries, kv::ParamList* list) const {
    const bool both = mode_ == 3;
    const char* texts[3] = {both ? "A" : "Soft", both ? "B" : "Hard", "C"};
    const int count = both ? 3 : 2;
    for (int i = 0; i < count; ++i) {
      std::strcpy(entries[i].text, texts[i]);
      entries[i].value = &kValues[(both ? 5 : 3) + i];
    }
    *list = {2, 16, count, entries};
  }

  void SendShapeList() {
    kv::ParamListEntry entries[3] = {};
    kv::ParamList list = {};
    FillShapeList(entries, &list);
    kv::ParamDescriptor d = {};
    d.index = fake::kShape;
    d.record = &list;
    Call(kv::kHostReplaceValueList, 16, reinterpret_cast<std::intptr_t>(&d));
    // Wiped so that the texts and value addresses are gone once the call is over; a later look at
    // the host's table then shows whether it took copies.
    std::memset(entries, 0xA5, sizeof entries);
  }

  void ChangePinFormat(const kv::PinFormat* record) {
    // Left before the bracket opens, so a record with neither of the two low flag bits causes no
    // callback at all.
    if ((record->formatFlags & 3) == 0) return;
    kv::PinFormat copy = *record;
    Call(kv::kHostBeginCriticalChange, 0, 0);
    const std::int32_t inputs = HostInputCount();
    const std::int32_t outputs = HostOutputCount();
    for (std::int32_t i = 0; i < inputs; ++i) Call(kv::kHostSetInputFormat, i, reinterpret_cast<std::intptr_t>(&copy));
    for (std::int32_t i = 0; i < outputs; ++i) Call(kv::kHostSetOutputFormat, i, reinterpret_cast<std::intptr_t>(&copy));
    // Updated before the bracket closes, so that a Process begun after the end callback is
    // measured against the new length.
    startBlockLength_ = copy.sampleCount;
    Call(kv::kHostEndCriticalChange, 0, 0);
    Call(kv::kHostParameterChanged, 0, 0);
  }

  std::int32_t seenBlockSize_ = 0;
  std::int32_t seenSampleRate_ = 0;
  std::int32_t seenIntegerWidth_ = 0;
  // Stays 0 until Start or a pin format change, and until then Process counts blocks with samples
  // as oversized.
  std::int32_t startBlockLength_ = 0;
  std::int32_t oversizedBlocks_ = 0;
  std::int32_t processInBracket_ = 0;
  std::int32_t processCalls_ = 0;
  // Atomic so that Process may read it on another thread than the one inside SetParameter.
  std::atomic<bool> inBracket_{false};
  double gain_ = 0.0;
  std::int32_t enable_ = 0;
  std::int32_t mode_ = 2;
  std::int32_t shape_ = 1;
  std::int32_t count_ = 1;
  std::int32_t locks_[3] = {0, 0, 0};
};

}  // namespace

// The constructor already calls back, so the host must be able to answer before this returns. If
// memory runs out the result is null and no callback was made.
FAKE_EXPORT kv::KVEffect* LoadEffect(kv::HostCallback callback, std::int32_t hostValue,
                                     kv::WindowHandle parent) {
  return new (std::nothrow) FakeEffect(callback, hostValue, parent);
}

FAKE_EXPORT std::int32_t UnLoadEffect(kv::KVEffect* effect) {
  if (effect != nullptr) effect->Destroy(1);
  return 1;
}

// The name buffer must hold 12 bytes and value must not be null; record may be null, else it needs
// at least five entries, of which record[2] is left as it was.
FAKE_EXPORT void KVZOLTDefProps(char* name, std::int32_t* value, std::int32_t* record) {
  std::memset(name, 0, 12);
  std::strncpy(name, "FakeFX", 12);
  *value = 42;
  if (record != nullptr) {
    record[0] = 2;
    record[1] = 8;
    record[3] = 7;
    record[4] = 1;
  }
}

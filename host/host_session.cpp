/*
 * Drives one effect instance and answers what it asks. Host calls go out through effect_; the
 * instance's questions come back through the static Callback, which finds the session in a
 * process-wide registry and passes them to Answer. Parameters and stored state travel in such
 * callbacks while the outgoing call is still running, so the session's own fields must be ready
 * before the call. Process calls pass through bracket_, which the callbacks for critical changes
 * open and close.
 */
#include "host/host_session.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace trivo {
namespace {

// Pin counts beyond this are taken as a damaged record.
constexpr std::int32_t kMaxPins = 64;

// Which session answers for which instance. The instance calls back from its
// constructor, before LoadEffect has returned its address, so a session being
// created is remembered per thread and bound to the first unknown instance
// that calls from that thread.
struct SessionRegistry {
  // Guards `bound`, since sessions may be created and called back on different threads. It is held
  // for the lookup only, not while a callback is answered.
  std::mutex mutex;
  std::vector<std::pair<kv::KVEffect*, HostSession*>> bound;
};

SessionRegistry& Registry() {
  static SessionRegistry registry;
  return registry;
}

thread_local HostSession* sessionBeingCreated = nullptr;

HostSession* SessionOf(kv::KVEffect* effect) {
  SessionRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  for (const auto& entry : registry.bound) {
    if (entry.first == effect) return entry.second;
  }
  // An address already bound has returned above, so an older instance calling on this thread
  // during a creation still reaches its own session.
  if (sessionBeingCreated != nullptr) {
    registry.bound.emplace_back(effect, sessionBeingCreated);
    return sessionBeingCreated;
  }
  return nullptr;
}

// Replaces the entry an early callback may have made, or adds one for an instance that has not
// called back yet.
void Bind(kv::KVEffect* effect, HostSession* session) {
  SessionRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  for (auto& entry : registry.bound) {
    if (entry.first == effect) {
      entry.second = session;
      return;
    }
  }
  registry.bound.emplace_back(effect, session);
}

// Matches the session, not the instance, so an entry made by an early callback goes too when
// LoadEffect then returned null.
void Unbind(const HostSession* session) {
  SessionRegistry& registry = Registry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  registry.bound.erase(std::remove_if(registry.bound.begin(), registry.bound.end(),
                                      [session](const auto& e) { return e.second == session; }),
                       registry.bound.end());
}

// -1 becomes 0 and 1000 becomes 64. The counts size the format vectors, where a negative number
// cast to size_t would be huge.
std::int32_t SanePinCount(std::int32_t count) { return std::clamp(count, 0, kMaxPins); }

}  // namespace

HostSession::HostSession(const EffectLibrary& library, const SessionConfig& config)
    : library_(library), config_(config), props_(library.Props()), trace_(config.trace) {
  props_.inputPins = SanePinCount(props_.inputPins);
  props_.outputPins = SanePinCount(props_.outputPins);
  inputFormats_.assign(static_cast<std::size_t>(props_.inputPins), config.pinFormat);
  outputFormats_.assign(static_cast<std::size_t>(props_.outputPins), config.pinFormat);
  effectBlockLength_ = config.blockSize;
}

std::unique_ptr<HostSession> HostSession::Create(const EffectLibrary& library,
                                                 const SessionConfig& config,
                                                 std::string* error) {
  std::unique_ptr<HostSession> session(new HostSession(library, config));
  sessionBeingCreated = session.get();
  kv::KVEffect* effect = library.Load(&HostSession::Callback, config.hostValue, config.parentWindow);
  // Reset at once, so that a later unknown instance on this thread is not taken for this
  // session's.
  sessionBeingCreated = nullptr;
  if (effect == nullptr) {
    Unbind(session.get());
    *error = "the library created no effect instance";
    return nullptr;
  }
  session->effect_ = effect;
  Bind(effect, session.get());
  return session;
}

HostSession::~HostSession() {
  // effect_ is null when LoadEffect gave no instance. The session stays bound through Stop and
  // Unload, so that callbacks made on the way still get their answers.
  if (effect_ != nullptr) {
    if (running_) Stop();
    library_.Unload(effect_);
  }
  Unbind(this);
}

std::int32_t HostSession::Callback(kv::KVEffect* effect, std::int32_t opcode, std::intptr_t a,
                                   std::intptr_t b) {
  HostSession* session = SessionOf(effect);
  // An unknown instance gets 0, the same answer as an unknown opcode, and leaves no trace line.
  if (session == nullptr) return 0;
  const std::int32_t result = session->Answer(opcode, a, b);
  session->trace_.Line(opcode, a, b, result);
  return result;
}

std::int32_t HostSession::Answer(std::int32_t opcode, std::intptr_t a, std::intptr_t b) {
  switch (opcode) {
    case kv::kHostInputCountBase:
    case kv::kHostInputPins: return props_.inputPins;
    case kv::kHostOutputCountBase:
    case kv::kHostOutputPins: return props_.outputPins;
    case kv::kHostSetInputFormat:
      return AdoptPinFormat(&inputFormats_, a, reinterpret_cast<const kv::PinFormat*>(b));
    case kv::kHostSetOutputFormat:
      return AdoptPinFormat(&outputFormats_, a, reinterpret_cast<const kv::PinFormat*>(b));
    case kv::kHostGetPinFormat: {
      auto* record = reinterpret_cast<kv::PinFormat*>(b);
      if (record == nullptr) return 0;
      FillPinFormat(record);
      return 1;
    }
    case kv::kHostGetFact:
      if (a == 0) return config_.blockSize;
      if (a == 1) return config_.sampleRate;
      return 0;
    case kv::kHostWriteState: return state_.Write(a, reinterpret_cast<const void*>(b)) ? 1 : 0;
    case kv::kHostReadState: return state_.Read(a, reinterpret_cast<void*>(b)) ? 1 : 0;
    case kv::kHostIntegerWidth: return config_.pinFormat == PinSampleFormat::kInt32 ? 2 : 1;
    case kv::kHostAnnounceParameter:
      return parameters_.Announce(a, reinterpret_cast<const kv::ParamDescriptor*>(b)) ? 1 : 0;
    case kv::kHostParameterChanged:
      // Kept in order of arrival, repeats included, until ClearNotices.
      changed_.push_back(static_cast<std::int32_t>(a));
      return 1;
    case kv::kHostReplaceValueList:
      // Counts each request, also one that the table turns down.
      ++listReplacements_;
      return parameters_.ReplaceValueList(reinterpret_cast<const kv::ParamDescriptor*>(b)) ? 1
                                                                                              : 0;
    case kv::kHostModal:
      modal_.push_back(a);
      return 1;
    case kv::kHostBeginCriticalChange:
      bracket_.Begin();
      return 1;
    case kv::kHostEndCriticalChange:
      bracket_.End();
      return 1;
    default: return 0;
  }
}

void HostSession::FillPinFormat(kv::PinFormat* record) const {
  record->data = nullptr;
  // The first input pin's current format answers for the whole instance; without input pins it is
  // the configured one.
  record->formatFlags = PinFormatFlag(inputFormats_.empty() ? config_.pinFormat : inputFormats_[0]);
  record->sampleCount = config_.blockSize;
  record->capacity = config_.blockSize;
}

std::int32_t HostSession::AdoptPinFormat(std::vector<PinSampleFormat>* pins, std::intptr_t pin,
                                         const kv::PinFormat* record) {
  // The pin is compared at full pointer width before the cast, so a negative or oversized value
  // cannot wrap into a valid index. A refusal leaves the formats as they were.
  if (record == nullptr || pin < 0 || pin >= static_cast<std::intptr_t>(pins->size())) return 0;
  PinSampleFormat format;
  if (!PinFormatFromFlags(record->formatFlags, &format)) return 0;
  (*pins)[static_cast<std::size_t>(pin)] = format;
  // A running effect reallocates its buffers with the record's count; blocks
  // must not grow beyond them.
  if (running_ && record->sampleCount >= 0) effectBlockLength_ = record->sampleCount;
  return 1;
}

void HostSession::RegisterParameters() {
  // The announcements arrive as callbacks during the call below, so the table has to be emptied
  // before it.
  parameters_.Clear();
  effect_->RegisterParameters();
}

void HostSession::SetParameter(std::int32_t index, const void* value) {
  effect_->SetParameter(index, value, 0);
}

std::int32_t HostSession::GetParameter(std::int32_t index, void* value) {
  return effect_->GetParameter(index, value);
}

std::vector<std::uint8_t> HostSession::SaveState() {
  state_.BeginWriting();
  effect_->SaveState();
  return state_.bytes();
}

StateLoadResult HostSession::LoadState(std::vector<std::uint8_t> stored) {
  state_.BeginReading(std::move(stored));
  // The effect fetches its bytes by callbacks during this call, so the counts are final only after
  // it. With 100 bytes stored and 80 taken, bytesLeft is 20 and exact() is false.
  effect_->LoadState();
  StateLoadResult result;
  result.bytesRead = state_.bytesRead();
  result.shortfall = state_.shortfall();
  result.bytesLeft = state_.bytesLeft();
  return result;
}

void HostSession::Start() {
  // Start asks for the pin format (opcode 8) and sizes its buffers by the
  // block size reported there.
  effectBlockLength_ = config_.blockSize;
  // On a stopped instance running_ is still false during this call, so format callbacks made in it
  // change the pin formats but not effectBlockLength_.
  effect_->Start();
  running_ = true;
}

void HostSession::Stop() {
  effect_->Stop();
  running_ = false;
}

void HostSession::ChangeSampleRate(std::int32_t rate) {
  // Stored before the effect is told, because it may ask for the rate (fact 1) within the call.
  config_.sampleRate = rate;
  effect_->SampleRateChanged(rate, 1);
}

void HostSession::ChangeBlockSize(std::int32_t size) {
  // effectBlockLength_ is not touched here; the next Start takes over the new size.
  config_.blockSize = size;
  effect_->BlockSizeChanged(size, 1);
}

bool HostSession::RunProcess(kv::PinBuffer** inputs, kv::PinBuffer** outputs, bool wait) {
  // A refused entry returns before LeaveProcessing, which belongs only to an entry that succeeded.
  if (!bracket_.EnterProcessing(wait)) return false;
  effect_->Process(inputs, outputs, 0);
  bracket_.LeaveProcessing();
  return true;
}

bool HostSession::Process(kv::PinBuffer** inputs, kv::PinBuffer** outputs) {
  return RunProcess(inputs, outputs, true);
}

bool HostSession::TryProcess(kv::PinBuffer** inputs, kv::PinBuffer** outputs) {
  return RunProcess(inputs, outputs, false);
}

// listReplacements_ is not reset and counts over the whole session.
void HostSession::ClearNotices() {
  changed_.clear();
  modal_.clear();
}

PinSampleFormat HostSession::inputFormat(int pin) const {
  // at() throws std::out_of_range for a pin that does not exist; a negative pin turns into a huge
  // index and throws as well.
  return inputFormats_.at(static_cast<std::size_t>(pin));
}

PinSampleFormat HostSession::outputFormat(int pin) const {
  return outputFormats_.at(static_cast<std::size_t>(pin));
}

}  // namespace trivo

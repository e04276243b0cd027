/*
 * Carries one plug-in instance between an LV2 host and an effect session that is made, changed and
 * destroyed on the effect thread. Create reads the session's settings into lastSeen_, the baseline
 * against which connected control ports are compared. A run first hands over the ports that
 * differ, through the host's worker if there is one, then passes the samples through the pin
 * buffers piece by piece. Activate has to come before the audio, since Run gives silence while
 * active_ is false.
 */
#include "lv2/plugin/plugin_instance.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/pin_conversion.h"
#include "lv2/plugin/host_features.h"
#include "lv2/plugin_uris.h"
#include "lv2/stored_state_layout.h"

namespace trivo::lv2 {
namespace {

// Pieces of a run when the host does not say how long its blocks may be.
constexpr std::uint32_t kDefaultMaxBlock = 4096;

// The host's largest block (buf-size:maxBlockLength among its options).
std::uint32_t MaxBlockOf(const LV2_Feature* const* features, LV2_URID_Map* map) {
  const auto* options = static_cast<const LV2_Options_Option*>(FindFeature(features, LV2_OPTIONS__options));
  if (options == nullptr) return kDefaultMaxBlock;
  const LV2_URID key = map->map(map->handle, LV2_BUF_SIZE__maxBlockLength);
  const LV2_URID intType = map->map(map->handle, LV2_ATOM__Int);
  // The array ends at the entry whose key is 0 and whose value is null. Entries of another type or
  // size, and lengths of 0 or less, are passed over, so a host that gives no usable length gets
  // 4096.
  for (const LV2_Options_Option* o = options; o->key != 0 || o->value != nullptr; ++o) {
    if (o->key == key && o->type == intType && o->size == sizeof(std::int32_t) && o->value != nullptr) {
      const std::int32_t value = *static_cast<const std::int32_t*>(o->value);
      if (value > 0) return static_cast<std::uint32_t>(value);
    }
  }
  return kDefaultMaxBlock;
}

}  // namespace

// The records and pointer arrays refer to this object's own memory, so the vectors must not be
// resized afterwards and the object must stay where it is.
PluginInstance::PluginInstance(EffectThread& thread, std::uint32_t maxBlock)
    : thread_(thread), maxBlock_(maxBlock) {
  controls_.assign(ControlPortCount(), nullptr);
  for (std::uint32_t i = 0; i < kAudioInputPorts; ++i) {
    inMemory_[i].assign(maxBlock_, 0.0);
    inRecords_[i].data = inMemory_[i].data();
    inRecords_[i].formatFlags = PinFormatFlag(PinSampleFormat::kFloat64);
    inRecords_[i].capacity = static_cast<std::int32_t>(maxBlock_);
    inPointers_[i] = &inRecords_[i];
  }
  for (std::uint32_t o = 0; o < kAudioOutputPorts; ++o) {
    outMemory_[o].assign(maxBlock_, 0.0);
    outRecords_[o].data = outMemory_[o].data();
    outRecords_[o].formatFlags = PinFormatFlag(PinSampleFormat::kFloat64);
    outRecords_[o].capacity = static_cast<std::int32_t>(maxBlock_);
    outPointers_[o] = &outRecords_[o];
  }
}

// The feature and range checks come before EffectThread::Acquire, so those early returns have
// nothing to release. From then on the instance holds the thread reference, and its destructor
// gives it back if a later step fails.
PluginInstance* PluginInstance::Create(double rate, const char* bundlePath,
                                       const LV2_Feature* const* features, std::string* error) {
  auto* map = static_cast<LV2_URID_Map*>(const_cast<void*>(FindFeature(features, LV2_URID__map)));
  auto* schedule =
      static_cast<LV2_Worker_Schedule*>(const_cast<void*>(FindFeature(features, LV2_WORKER__schedule)));
  if (map == nullptr) {
    *error = "the host offers no urid:map";
    return nullptr;
  }
  // The port limit keeps request_.changes from overflowing when every port changes at once. The
  // negated range test also turns away a NaN rate, and the upper bound lets the rounded rate fit
  // an int32.
  if (ControlPortCount() > kMaxControlPorts || !(rate >= 1.0 && rate <= 2147483647.0)) {
    *error = "unusable port layout or sample rate";
    return nullptr;
  }
  std::unique_ptr<PluginInstance> instance(
      new PluginInstance(EffectThread::Acquire(), MaxBlockOf(features, map)));
  instance->schedule_ = schedule;
  instance->stateKey_ = map->map(map->handle, kStateKeyUri);
  instance->chunkType_ = map->map(map->handle, LV2_ATOM__Chunk);
  const std::string libraryPath = std::string(bundlePath != nullptr ? bundlePath : ".") + "/" + kEffectLibraryFile;
  PluginInstance& self = *instance;
  // The lambda fills session_ and *error, which are read straight after, so this relies on Run
  // returning once the work is done.
  self.thread_.Run([&] {
    const EffectLibrary* library = self.thread_.Library(libraryPath, error);
    HostWindow* owner = library != nullptr ? self.thread_.OwnerWindow(error) : nullptr;
    if (owner == nullptr) return;
    SessionConfig config;
    config.blockSize = static_cast<std::int32_t>(self.maxBlock_);
    config.sampleRate = static_cast<std::int32_t>(std::lround(rate));
    config.pinFormat = PinSampleFormat::kFloat64;
    config.parentWindow = owner->handle();
    self.session_ = HostSession::Create(*library, config, error);
    if (!self.session_) return;
    self.session_->RegisterParameters();
    if (!ReadPortValues(*self.session_, &self.lastSeen_)) {
      *error = libraryPath + ": the effect's stored state is not the expected 1224 bytes";
      self.session_.reset();
    }
  });
  if (!instance->session_) return nullptr;
  return instance.release();
}

PluginInstance::~PluginInstance() {
  thread_.Run([this] { session_.reset(); });
  EffectThread::Release();
}

// The tests go in rising order, so neither subtraction can wrap below zero. Port 9 lands in
// audioOut_[7] and port 10 in controls_[0]; a port past the last one is ignored.
void PluginInstance::Connect(std::uint32_t port, void* data) {
  if (port < kAudioInputPorts) {
    audioIn_[port] = static_cast<const float*>(data);
  } else if (port < kFirstControlPort) {
    audioOut_[port - kAudioInputPorts] = static_cast<float*>(data);
  } else if (port - kFirstControlPort < controls_.size()) {
    controls_[port - kFirstControlPort] = static_cast<const float*>(data);
  }
}

void PluginInstance::Activate() {
  // The values the host gave the ports before activation are set now, so
  // that processing starts with them (and a host without a worker gets them).
  const std::uint32_t count = CollectChangedPorts();
  thread_.Run([this, count] {
    ApplyPortChanges(*session_, request_.changes, count);
    session_->ClearNotices();
    session_->Start();
  });
  NoteHandedOver(count);
  // Set after Start, so that Run does not call TryProcess on a session that has yet to start;
  // Deactivate clears it before Stop for the same reason.
  active_ = true;
}

void PluginInstance::Deactivate() {
  active_ = false;
  thread_.Run([this] {
    if (session_->running()) session_->Stop();
  });
}

std::uint32_t PluginInstance::CollectChangedPorts() {
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < controls_.size(); ++i) {
    if (controls_[i] == nullptr) continue;
    const float value = *controls_[i];
    // NaN differs from itself, so without the second test a port holding NaN would be sent again
    // on every run.
    if (value == lastSeen_[i] || (std::isnan(value) && std::isnan(lastSeen_[i]))) continue;
    request_.changes[count].port = kFirstControlPort + i;
    request_.changes[count].value = value;
    ++count;
  }
  request_.count = count;
  return count;
}

// Kept apart from CollectChangedPorts because a batch the worker refuses must still count as
// changed. It reads request_, so it has to run before the next collection.
void PluginInstance::NoteHandedOver(std::uint32_t count) {
  for (std::uint32_t k = 0; k < count; ++k) {
    lastSeen_[request_.changes[k].port - kFirstControlPort] = request_.changes[k].value;
  }
}

void PluginInstance::ScheduleChangedPorts() {
  const std::uint32_t count = CollectChangedPorts();
  if (count == 0) return;
  if (schedule_ == nullptr) {
    // A host without a worker (an offline renderer) leaves no other way to
    // the setters: they run here, before the block, and this run waits.
    thread_.Run([this, count] {
      ApplyPortChanges(*session_, request_.changes, count);
      session_->ClearNotices();
    });
    NoteHandedOver(count);
    return;
  }
  const auto size = static_cast<std::uint32_t>(offsetof(PortChangeBatch, changes) + count * sizeof(PortChange));
  // A full worker queue leaves the values to the next run.
  if (schedule_->schedule_work(schedule_->handle, size, &request_) != LV2_WORKER_SUCCESS) return;
  NoteHandedOver(count);
}

// With maxBlock_ 4096 and a count of 10000 the pieces are 4096, 4096 and 1808 samples. A count of
// 0 still hands over changed ports but touches no audio.
void PluginInstance::Run(std::uint32_t count) {
  ScheduleChangedPorts();
  for (std::uint32_t done = 0; done < count;) {
    const std::uint32_t piece = std::min(count - done, maxBlock_);
    for (std::uint32_t i = 0; i < kAudioInputPorts; ++i) {
      double* pin = inMemory_[i].data();
      const float* source = audioIn_[i];
      for (std::uint32_t k = 0; k < piece; ++k) {
        pin[k] = source != nullptr ? static_cast<double>(source[done + k]) * kFloatPinFullScale : 0.0;
      }
      inRecords_[i].sampleCount = static_cast<std::int32_t>(piece);
    }
    for (kv::PinBuffer& out : outRecords_) out.sampleCount = static_cast<std::int32_t>(piece);
    // An inactive instance skips TryProcess, and its pieces count as silent too. The outputs are
    // then written as zeros, so the host does not play what its buffers held before.
    const bool ran = active_.load() && session_->TryProcess(inPointers_.data(), outPointers_.data());
    if (!ran) ++silentPieces_;
    for (std::uint32_t o = 0; o < kAudioOutputPorts; ++o) {
      float* target = audioOut_[o];
      if (target == nullptr) continue;
      const double* pin = outMemory_[o].data();
      for (std::uint32_t k = 0; k < piece; ++k) {
        target[done + k] = ran ? static_cast<float>(pin[k] / kFloatPinFullScale) : 0.0f;
      }
    }
    done += piece;
  }
}

// Works on a local copy of the message and not on request_, which Run may be refilling meanwhile.
LV2_Worker_Status PluginInstance::Work(std::uint32_t size, const void* data) {
  PortChangeBatch batch;
  const std::size_t header = offsetof(PortChangeBatch, changes);
  if (data == nullptr || size < header || size > sizeof batch) return LV2_WORKER_ERR_UNKNOWN;
  std::memcpy(&batch, data, size);
  // The count must agree with the size, otherwise ApplyPortChanges could read entries that were
  // not copied.
  if (batch.count > kMaxControlPorts || header + batch.count * sizeof(PortChange) != size) {
    return LV2_WORKER_ERR_UNKNOWN;
  }
  thread_.Run([&] {
    ApplyPortChanges(*session_, batch.changes, batch.count);
    session_->ClearNotices();
  });
  return LV2_WORKER_SUCCESS;
}

LV2_State_Status PluginInstance::Save(LV2_State_Store_Function store, LV2_State_Handle handle) {
  std::vector<std::uint8_t> bytes;
  thread_.Run([&] { bytes = session_->SaveState(); });
  if (bytes.size() != kStoredStateBytes) return LV2_STATE_ERR_UNKNOWN;
  return store(handle, stateKey_, bytes.data(), bytes.size(), chunkType_,
               LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE);
}

LV2_State_Status PluginInstance::Restore(LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle) {
  std::size_t size = 0;
  std::uint32_t type = 0;
  std::uint32_t flags = 0;
  const void* data = retrieve(handle, stateKey_, &size, &type, &flags);
  if (data == nullptr) return LV2_STATE_ERR_NO_PROPERTY;
  if (type != chunkType_ || size != kStoredStateBytes) return LV2_STATE_ERR_BAD_TYPE;
  const auto* first = static_cast<const std::uint8_t*>(data);
  std::vector<std::uint8_t> bytes(first, first + size);
  bool exact = false;
  // lastSeen_ stays as it was, so control ports that have not moved since the last hand-over do
  // not overwrite the restored settings.
  thread_.Run([&] {
    exact = session_->LoadState(std::move(bytes)).exact();
    session_->ClearNotices();
  });
  return exact ? LV2_STATE_SUCCESS : LV2_STATE_ERR_UNKNOWN;
}

}  // namespace trivo::lv2

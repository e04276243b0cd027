// One instance of the plug-in: an effect instance on the effect thread, the
// host's ports, and the audio path. run() converts the ports' floats to the
// effect's 64-bit pins (at the host library's float pin scale) and calls
// Process in pieces no longer than the effect's buffers; it never waits: while
// the effect holds its critical-change bracket that piece is silent. Changed
// control port values go to the worker, which sets them on the effect thread.
#pragma once

#include <lv2/core/lv2.h>
#include <lv2/state/state.h>
#include <lv2/urid/urid.h>
#include <lv2/worker/worker.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/host_session.h"
#include "lv2/plugin/effect_thread.h"
#include "lv2/port_layout.h"
#include "lv2/port_values.h"

namespace trivo::lv2 {

// The most control ports a worker request can carry.
constexpr std::uint32_t kMaxControlPorts = 128;

// One worker request: the changed ports in port order.
struct PortChangeBatch {
  std::uint32_t count = 0;
  PortChange changes[kMaxControlPorts];
};

class PluginInstance {
 public:
  // [instantiation] Null with the reason in *error when a required feature is
  // missing or the effect cannot be made.
  static PluginInstance* Create(double rate, const char* bundlePath,
                                const LV2_Feature* const* features, std::string* error);
  // [instantiation] Destroys the effect instance on the effect thread.
  ~PluginInstance();
  PluginInstance(const PluginInstance&) = delete;
  PluginInstance& operator=(const PluginInstance&) = delete;

  // [audio] Port buffers as the host connects them.
  void Connect(std::uint32_t port, void* data);
  // [instantiation] Start and Stop of the effect.
  void Activate();
  void Deactivate();
  // [audio] count samples, 0 and more than the effect's buffers included.
  void Run(std::uint32_t count);

  // [worker] Sets a PortChangeBatch on the effect.
  LV2_Worker_Status Work(std::uint32_t size, const void* data);
  // [any non-audio thread] The effect's stored state through the host's store
  // and retrieve functions.
  LV2_State_Status Save(LV2_State_Store_Function store, LV2_State_Handle handle);
  LV2_State_Status Restore(LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle);

  // For the editor: the effect thread and, on it, the session.
  EffectThread& thread() { return thread_; }
  HostSession& session() { return *session_; }
  // Process pieces left silent because a critical change was open.
  std::uint64_t silentPieces() const { return silentPieces_.load(); }
  std::uint32_t maxBlock() const { return maxBlock_; }

 private:
  PluginInstance(EffectThread& thread, std::uint32_t maxBlock);
  // Fills request_ with the control ports whose values differ from the ones
  // last handed over; their count.
  std::uint32_t CollectChangedPorts();
  void NoteHandedOver(std::uint32_t count);
  void ScheduleChangedPorts();

  EffectThread& thread_;
  std::unique_ptr<HostSession> session_;  // made and destroyed on the effect thread
  const std::uint32_t maxBlock_;
  LV2_Worker_Schedule* schedule_ = nullptr;  // null when the host has no worker
  LV2_URID stateKey_ = 0;
  LV2_URID chunkType_ = 0;
  std::atomic<bool> active_{false};
  std::atomic<std::uint64_t> silentPieces_{0};

  std::array<const float*, kAudioInputPorts> audioIn_{};
  std::array<float*, kAudioOutputPorts> audioOut_{};
  std::vector<const float*> controls_;
  std::vector<float> lastSeen_;  // the control values last handed to the worker
  PortChangeBatch request_;

  // The effect's pins: records and sample memory, sized at creation.
  std::array<std::vector<double>, kAudioInputPorts> inMemory_;
  std::array<std::vector<double>, kAudioOutputPorts> outMemory_;
  std::array<kv::PinBuffer, kAudioInputPorts> inRecords_{};
  std::array<kv::PinBuffer, kAudioOutputPorts> outRecords_{};
  std::array<kv::PinBuffer*, kAudioInputPorts> inPointers_{};
  std::array<kv::PinBuffer*, kAudioOutputPorts> outPointers_{};
};

}  // namespace trivo::lv2

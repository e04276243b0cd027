// A small LV2 host on lilv for the tests: loads the installed bundle, offers
// urid:map, a worker whose requests are run after each run() (queued in a
// fixed buffer, so that scheduling allocates nothing), the block-length
// option, and the state interface with the stored values kept in memory.
#pragma once

#include <lilv/lilv.h>
#include <lv2/urid/urid.h>
#include <lv2/worker/worker.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace trivo::lv2::testing {

// The installed prefix the tests were configured with and the bundle in it.
std::string InstallPrefix();
std::string InstalledBundle();

class LilvTestHost {
 public:
  LilvTestHost();
  ~LilvTestHost();
  LilvTestHost(const LilvTestHost&) = delete;
  LilvTestHost& operator=(const LilvTestHost&) = delete;

  LilvWorld* world() { return world_; }
  const LilvPlugin* plugin() const { return plugin_; }
  LV2_URID Map(const char* uri);
  LV2_URID_Map* map() { return &map_; }

 private:
  static LV2_URID MapUri(LV2_URID_Map_Handle handle, const char* uri);
  LilvWorld* world_ = nullptr;
  const LilvPlugin* plugin_ = nullptr;
  LV2_URID_Map map_{};
  std::map<std::string, LV2_URID> uris_;
};

struct StoredValue {
  std::vector<std::uint8_t> bytes;
  std::uint32_t type = 0;
  std::uint32_t flags = 0;
};

class TestInstance {
 public:
  // withWorker false offers no worker (as an offline renderer may).
  TestInstance(LilvTestHost& host, double rate, std::uint32_t maxBlock, bool withWorker = true);
  ~TestInstance();
  TestInstance(const TestInstance&) = delete;
  TestInstance& operator=(const TestInstance&) = delete;

  bool ok() const { return instance_ != nullptr; }
  LV2_Handle handle() const;
  std::uint32_t portCount() const { return static_cast<std::uint32_t>(controls_.size()); }
  void SetControl(std::uint32_t port, float value) { controls_[port] = value; }
  float Control(std::uint32_t port) const { return controls_[port]; }
  void Activate();
  void Deactivate();

  // One run of count samples from the inputs into the 8 outputs; the
  // worker's requests wait for DoWork.
  void Run(std::uint32_t count, const float* left, const float* right,
           std::array<float*, 8> outputs);
  // The worker requests run so far.
  int workDone() const { return workDone_; }
  // Runs the queued worker requests.
  void DoWork();

  // The state interface's save and restore; false when the plug-in refuses.
  bool Save(std::map<LV2_URID, StoredValue>* stored);
  bool Restore(const std::map<LV2_URID, StoredValue>& stored);

 private:
  static LV2_Worker_Status Schedule(LV2_Worker_Schedule_Handle handle, std::uint32_t size,
                                    const void* data);
  LilvTestHost& host_;
  LilvInstance* instance_ = nullptr;
  const LV2_Worker_Interface* worker_ = nullptr;
  std::vector<float> controls_;
  std::int32_t maxBlock_ = 0;
  std::int32_t minBlock_ = 0;
  LV2_Worker_Schedule schedule_{};
  std::array<std::uint8_t, 1 << 16> queue_{};  // size-prefixed requests
  std::size_t queued_ = 0;
  int workDone_ = 0;
};

}  // namespace trivo::lv2::testing

/*
 * Loads the installed bundle into a lilv world and runs instances of its plug-in as a host would.
 * The host object hands out URIDs and must outlive its instances. An instance connects its control
 * ports once to its own array and its audio ports anew at each run. Requests the plug-in schedules
 * are copied into a fixed queue, which waits until DoWork passes them to the plug-in's worker.
 * Saving and restoring go through two callbacks that write to and read from a map in memory.
 */
#include "support/lilv_test_host.h"

#include <lv2/atom/atom.h>
#include <lv2/buf-size/buf-size.h>
#include <lv2/options/options.h>
#include <lv2/state/state.h>

#include <cstring>

#include "lv2/plugin_uris.h"
#include "lv2/port_layout.h"

namespace trivo::lv2::testing {

std::string InstallPrefix() { return LV2_TEST_PREFIX; }
// The slash at the end is needed: lilv expects a bundle URI to name a directory that way.
std::string InstalledBundle() { return InstallPrefix() + "/lib/lv2/trivo4way.lv2/"; }

LilvTestHost::LilvTestHost() {
  world_ = lilv_world_new();
  // The map keeps a pointer to this object, which is why the host cannot be copied.
  map_.handle = this;
  map_.map = &LilvTestHost::MapUri;
  LilvNode* bundle = lilv_new_file_uri(world_, nullptr, InstalledBundle().c_str());
  lilv_world_load_bundle(world_, bundle);
  lilv_node_free(bundle);
  LilvNode* uri = lilv_new_uri(world_, kPluginUri);
  // The plug-in belongs to the world and is not freed separately. It is null when the bundle does
  // not hold the URI, so tests check plugin() first.
  plugin_ = lilv_plugins_get_by_uri(lilv_world_get_all_plugins(world_), uri);
  lilv_node_free(uri);
}

LilvTestHost::~LilvTestHost() { lilv_world_free(world_); }

LV2_URID LilvTestHost::Map(const char* uri) {
  auto it = uris_.find(uri);
  if (it != uris_.end()) return it->second;
  // Numbering starts at 1 because LV2 reserves 0 for "no URID". Entries are never removed, so the
  // size plus one is always unused.
  const auto id = static_cast<LV2_URID>(uris_.size() + 1);
  uris_.emplace(uri, id);
  return id;
}

LV2_URID LilvTestHost::MapUri(LV2_URID_Map_Handle handle, const char* uri) {
  return static_cast<LilvTestHost*>(handle)->Map(uri);
}

TestInstance::TestInstance(LilvTestHost& host, double rate, std::uint32_t maxBlock, bool withWorker)
    : host_(host), maxBlock_(static_cast<std::int32_t>(maxBlock)) {
  if (host.plugin() == nullptr) return;
  schedule_.handle = this;
  schedule_.schedule_work = &TestInstance::Schedule;
  const LV2_URID intType = host.Map(LV2_ATOM__Int);
  // The array need only last through instantiation, but the values it points to are members and
  // live as long as the instance. The minimum of 0 announces that empty runs can occur, and the
  // zeroed entry ends the list.
  const LV2_Options_Option options[] = {
      {LV2_OPTIONS_INSTANCE, 0, host.Map(LV2_BUF_SIZE__maxBlockLength), sizeof(std::int32_t), intType, &maxBlock_},
      {LV2_OPTIONS_INSTANCE, 0, host.Map(LV2_BUF_SIZE__minBlockLength), sizeof(std::int32_t), intType, &minBlock_},
      {LV2_OPTIONS_INSTANCE, 0, 0, 0, 0, nullptr}};
  const LV2_Feature mapFeature = {LV2_URID__map, host.map()};
  const LV2_Feature scheduleFeature = {LV2_WORKER__schedule, &schedule_};
  const LV2_Feature optionsFeature = {LV2_OPTIONS__options, const_cast<LV2_Options_Option*>(options)};
  const LV2_Feature* withWorkerList[] = {&mapFeature, &scheduleFeature, &optionsFeature, nullptr};
  const LV2_Feature* withoutWorkerList[] = {&mapFeature, &optionsFeature, nullptr};
  instance_ = lilv_plugin_instantiate(host.plugin(), rate, withWorker ? withWorkerList : withoutWorkerList);
  if (instance_ == nullptr) return;
  worker_ = static_cast<const LV2_Worker_Interface*>(lilv_instance_get_extension_data(instance_, LV2_WORKER__interface));
  const std::uint32_t ports = lilv_plugin_get_num_ports(host.plugin());
  // Sized once, before connecting: the plug-in keeps the addresses of these elements, so a later
  // resize would leave it with dangling pointers. SetControl simply writes to them.
  controls_.assign(ports, 0.0f);
  std::vector<float> defaults(ports, 0.0f);
  lilv_plugin_get_port_ranges_float(host.plugin(), nullptr, nullptr, defaults.data());
  for (std::uint32_t p = kFirstControlPort; p < ports; ++p) {
    controls_[p] = defaults[p];
    lilv_instance_connect_port(instance_, p, &controls_[p]);
  }
}

TestInstance::~TestInstance() {
  if (instance_ != nullptr) lilv_instance_free(instance_);
}

LV2_Handle TestInstance::handle() const { return lilv_instance_get_handle(instance_); }

void TestInstance::Activate() { lilv_instance_activate(instance_); }
void TestInstance::Deactivate() { lilv_instance_deactivate(instance_); }

LV2_Worker_Status TestInstance::Schedule(LV2_Worker_Schedule_Handle handle, std::uint32_t size,
                                         const void* data) {
  auto* self = static_cast<TestInstance*>(handle);
  // A request takes its size plus a 4-byte prefix, so one of 24 bytes uses 28 of the 65536. When
  // it does not fit it is refused whole, as growing the queue would allocate during run().
  if (self->queued_ + sizeof size + size > self->queue_.size()) return LV2_WORKER_ERR_NO_SPACE;
  std::memcpy(self->queue_.data() + self->queued_, &size, sizeof size);
  std::memcpy(self->queue_.data() + self->queued_ + sizeof size, data, size);
  self->queued_ += sizeof size + size;
  return LV2_WORKER_SUCCESS;
}

void TestInstance::DoWork() {
  std::size_t at = 0;
  // The end is read again at each turn, so a request scheduled from within work() is appended and
  // handled in this same call. The queue is emptied only after the loop, so no request is
  // overwritten while in use.
  while (at < queued_) {
    std::uint32_t size = 0;
    std::memcpy(&size, queue_.data() + at, sizeof size);
    if (worker_ != nullptr) worker_->work(handle(), nullptr, nullptr, size, queue_.data() + at + sizeof size);
    at += sizeof size + size;
    ++workDone_;
  }
  queued_ = 0;
}

void TestInstance::Run(std::uint32_t count, const float* left, const float* right,
                       std::array<float*, 8> outputs) {
  // Connected at every run because callers move through their buffers between runs. The casts are
  // needed since lilv takes one non-const pointer type for inputs and outputs alike.
  lilv_instance_connect_port(instance_, 0, const_cast<float*>(left));
  lilv_instance_connect_port(instance_, 1, const_cast<float*>(right));
  for (std::uint32_t o = 0; o < 8; ++o) lilv_instance_connect_port(instance_, 2 + o, outputs[o]);
  lilv_instance_run(instance_, count);
}

namespace {

// Copies the bytes, since the plug-in's value need only be valid during this call. Storing a key
// again replaces its entry.
LV2_State_Status Store(LV2_State_Handle handle, std::uint32_t key, const void* value, std::size_t size,
                       std::uint32_t type, std::uint32_t flags) {
  auto* stored = static_cast<std::map<LV2_URID, StoredValue>*>(handle);
  const auto* bytes = static_cast<const std::uint8_t*>(value);
  (*stored)[key] = StoredValue{std::vector<std::uint8_t>(bytes, bytes + size), type, flags};
  return LV2_STATE_SUCCESS;
}

const void* Retrieve(LV2_State_Handle handle, std::uint32_t key, std::size_t* size, std::uint32_t* type,
                     std::uint32_t* flags) {
  const auto* stored = static_cast<const std::map<LV2_URID, StoredValue>*>(handle);
  auto it = stored->find(key);
  if (it == stored->end()) return nullptr;
  *size = it->second.bytes.size();
  *type = it->second.type;
  *flags = it->second.flags;
  // Points into the map without copying, so the map must stay unchanged while the plug-in
  // restores.
  return it->second.bytes.data();
}

}  // namespace

bool TestInstance::Save(std::map<LV2_URID, StoredValue>* stored) {
  const auto* state = static_cast<const LV2_State_Interface*>(lilv_instance_get_extension_data(instance_, LV2_STATE__interface));
  if (state == nullptr) return false;
  // Emptied first, so that keys from an earlier save cannot pass for part of this one.
  stored->clear();
  return state->save(handle(), &Store, stored, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE, nullptr) == LV2_STATE_SUCCESS;
}

bool TestInstance::Restore(const std::map<LV2_URID, StoredValue>& stored) {
  const auto* state = static_cast<const LV2_State_Interface*>(lilv_instance_get_extension_data(instance_, LV2_STATE__interface));
  if (state == nullptr) return false;
  return state->restore(handle(), &Retrieve, const_cast<std::map<LV2_URID, StoredValue>*>(&stored), 0, nullptr) ==
         LV2_STATE_SUCCESS;
}

}  // namespace trivo::lv2::testing

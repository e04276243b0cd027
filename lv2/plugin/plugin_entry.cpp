// The plug-in's LV2 entry points: the descriptor and its extension data (the
// worker and state interfaces). Each forwards to the PluginInstance.
#include <lv2/core/lv2.h>
#include <lv2/state/state.h>
#include <lv2/worker/worker.h>

#include <string>

#include "lv2/plugin/plugin_instance.h"
#include "lv2/plugin_uris.h"

namespace trivo::lv2 {
namespace {

PluginInstance* InstanceOf(LV2_Handle handle) { return static_cast<PluginInstance*>(handle); }

LV2_Handle Instantiate(const LV2_Descriptor*, double rate, const char* bundlePath,
                       const LV2_Feature* const* features) {
  std::string error;
  // The handle the host receives is the instance pointer itself, which InstanceOf casts back in
  // every later call. The text in error is dropped on return, as LV2 gives instantiation no way to
  // pass a reason.
  return PluginInstance::Create(rate, bundlePath, features, &error);
}

void ConnectPort(LV2_Handle handle, uint32_t port, void* data) { InstanceOf(handle)->Connect(port, data); }
void Activate(LV2_Handle handle) { InstanceOf(handle)->Activate(); }
void Run(LV2_Handle handle, uint32_t count) { InstanceOf(handle)->Run(count); }
void Deactivate(LV2_Handle handle) { InstanceOf(handle)->Deactivate(); }
// Ends the ownership that Instantiate gave to the host; the handle must not be used afterwards.
void Cleanup(LV2_Handle handle) { delete InstanceOf(handle); }

LV2_Worker_Status Work(LV2_Handle handle, LV2_Worker_Respond_Function, LV2_Worker_Respond_Handle,
                       uint32_t size, const void* data) {
  return InstanceOf(handle)->Work(size, data);
}

// Nothing comes back from the worker: the effect thread has done the work.
LV2_Worker_Status WorkResponse(LV2_Handle, uint32_t, const void*) { return LV2_WORKER_SUCCESS; }

LV2_State_Status SaveState(LV2_Handle handle, LV2_State_Store_Function store, LV2_State_Handle state,
                           uint32_t, const LV2_Feature* const*) {
  return InstanceOf(handle)->Save(store, state);
}

LV2_State_Status RestoreState(LV2_Handle handle, LV2_State_Retrieve_Function retrieve,
                              LV2_State_Handle state, uint32_t, const LV2_Feature* const*) {
  return InstanceOf(handle)->Restore(retrieve, state);
}

const void* ExtensionData(const char* uri) {
  // Both tables are static because the host goes on using the returned pointer after the call. The
  // null entry is end_run, which LV2 lets a plug-in leave out.
  static const LV2_Worker_Interface worker = {Work, WorkResponse, nullptr};
  static const LV2_State_Interface state = {SaveState, RestoreState};
  // A std::string makes the comparisons go by text instead of by address; a null pointer is
  // replaced first because a string cannot be built from one.
  const std::string wanted = uri != nullptr ? uri : "";
  if (wanted == LV2_WORKER__interface) return &worker;
  if (wanted == LV2_STATE__interface) return &state;
  return nullptr;
}

// The entries are matched by position. Activate, Deactivate and Cleanup have the same signature,
// so the compiler would not notice if they were swapped.
const LV2_Descriptor kDescriptor = {kPluginUri, Instantiate, ConnectPort, Activate, Run,
                                    Deactivate, Cleanup,     ExtensionData};

}  // namespace
}  // namespace trivo::lv2

// A host counts the index up from 0 until it gets null, so 0 yields the one plug-in and 1 ends the
// search.
LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor(uint32_t index) {
  return index == 0 ? &trivo::lv2::kDescriptor : nullptr;
}

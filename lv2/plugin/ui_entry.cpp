// The editor's LV2 UI entry points: the UI descriptor, its idle interface and
// port events. The UI reaches the plug-in instance through the host's
// instance-access feature (the editor belongs to the effect instance).
#include <lv2/instance-access/instance-access.h>
#include <lv2/ui/ui.h>

#include <cstring>
#include <string>

#include "lv2/plugin/editor_ui.h"
#include "lv2/plugin/host_features.h"
#include "lv2/plugin_uris.h"

namespace trivo::lv2 {
namespace {

EditorUi* UiOf(LV2UI_Handle handle) { return static_cast<EditorUi*>(handle); }

LV2UI_Handle Instantiate(const LV2UI_Descriptor*, const char* pluginUri, const char*,
                         LV2UI_Write_Function write, LV2UI_Controller controller, LV2UI_Widget* widget,
                         const LV2_Feature* const* features) {
  // Null tells the host that no editor was made. The instance and the parent window are required,
  // while resize may be missing and is then passed on as null.
  if (pluginUri == nullptr || std::strcmp(pluginUri, kPluginUri) != 0 || widget == nullptr) return nullptr;
  const void* instance = FindFeature(features, LV2_INSTANCE_ACCESS_URI);
  const void* parent = FindFeature(features, LV2_UI__parent);
  if (instance == nullptr || parent == nullptr) return nullptr;
  const auto* resize = static_cast<const LV2UI_Resize*>(FindFeature(features, LV2_UI__resize));
  std::string error;
  // The instance-access data is the plug-in's own handle, so the cast holds as long as that handle
  // is a PluginInstance pointer. The parent feature's data is the window id itself and not a
  // pointer to one, hence the conversion to an integer.
  return EditorUi::Create(*static_cast<PluginInstance*>(const_cast<void*>(instance)),
                          reinterpret_cast<std::uintptr_t>(parent), write, controller, resize, widget, &error);
}

void Cleanup(LV2UI_Handle handle) { delete UiOf(handle); }

void PortEvent(LV2UI_Handle handle, uint32_t port, uint32_t size, uint32_t format, const void* buffer) {
  // Format 0 is LV2's plain float control value; events in other formats are dropped.
  if (format != 0 || size != sizeof(float) || buffer == nullptr) return;
  UiOf(handle)->PortEvent(port, *static_cast<const float*>(buffer));
}

int Idle(LV2UI_Handle handle) { return UiOf(handle)->Idle(); }

const void* ExtensionData(const char* uri) {
  // Static because the host keeps using the returned pointer after this call.
  static const LV2UI_Idle_Interface idle = {Idle};
  if (uri != nullptr && std::strcmp(uri, LV2_UI__idleInterface) == 0) return &idle;
  return nullptr;
}

const LV2UI_Descriptor kDescriptor = {kEditorUri, Instantiate, Cleanup, PortEvent, ExtensionData};

}  // namespace
}  // namespace trivo::lv2

LV2_SYMBOL_EXPORT const LV2UI_Descriptor* lv2ui_descriptor(uint32_t index) {
  // Hosts count the index up from 0 until they get null, so one descriptor is offered.
  return index == 0 ? &trivo::lv2::kDescriptor : nullptr;
}

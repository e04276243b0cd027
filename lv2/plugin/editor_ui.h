// The effect's editor as the plug-in's X11 user interface, inside the
// host's window: the editor's top-level window is embedded in the host's
// ui:parent window and shown; each idle call of the host dispatches the
// editor's messages on the effect thread (the windows' own thread) and tells
// the host the control port values that the effect's settings took since the
// last call (an editor change, or a linked or locked neighbour), so that
// automation lanes and the editor agree. Closing hides the editor and undoes
// the embedding before the host's window goes; the effect instance and its
// editor live on.
//
// [ui] Every operation runs on the host's user-interface thread; the effect
// is reached only through tasks on the effect thread.
#pragma once

#include <lv2/ui/ui.h>

#include <cstdint>
#include <string>
#include <vector>

#include "lv2/plugin/plugin_instance.h"
#include "platform/windows/user_api.h"

namespace trivo::lv2 {

class EditorUi {
 public:
  // Null with the reason when there is no X display or no editor window.
  static EditorUi* Create(PluginInstance& instance, std::uintptr_t parent,
                          LV2UI_Write_Function write, LV2UI_Controller controller,
                          const LV2UI_Resize* resize, LV2UI_Widget* widget, std::string* error);
  ~EditorUi();
  EditorUi(const EditorUi&) = delete;
  EditorUi& operator=(const EditorUi&) = delete;

  // One round of the editor's messages; 0 while it is shown, 1 once the user
  // closed it.
  int Idle();
  // The host's word of a port's value (from automation, or an echo).
  void PortEvent(std::uint32_t port, float value);

 private:
  EditorUi(PluginInstance& instance, platform::HWND editor, LV2UI_Write_Function write,
           LV2UI_Controller controller)
      : instance_(instance), editor_(editor), write_(write), controller_(controller) {}
  void TellChangedPorts(const std::vector<float>& values);

  PluginInstance& instance_;
  platform::HWND editor_;
  LV2UI_Write_Function write_;
  LV2UI_Controller controller_;
  std::vector<float> known_;  // the values the host has been told or has told
};

}  // namespace trivo::lv2

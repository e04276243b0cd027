/*
 * Translates X keysyms into the layer's virtual-key codes, by offset within contiguous ranges and
 * then by a linear table search. The X11 backend passes the unshifted keysym of each key event, so
 * a code stands for a key and not for the character typed, which travels separately.
 */
#include "platform/backends/x11_keymap.h"

#include <X11/keysym.h>

#include "platform/windows/messages.h"

namespace platform {

int VirtualKeyOfKeysym(unsigned long keysym) {
  // Both letter cases give the same code: XK_c is XK_a + 2, which becomes 'A' + 2, or 'C'.
  if (keysym >= XK_a && keysym <= XK_z) return static_cast<int>('A' + (keysym - XK_a));
  if (keysym >= XK_A && keysym <= XK_Z) return static_cast<int>('A' + (keysym - XK_A));
  if (keysym >= XK_0 && keysym <= XK_9) return static_cast<int>('0' + (keysym - XK_0));
  if (keysym >= XK_KP_0 && keysym <= XK_KP_9) return static_cast<int>(VK_NUMPAD0 + (keysym - XK_KP_0));
  if (keysym >= XK_F1 && keysym <= XK_F12) return static_cast<int>(VK_F1 + (keysym - XK_F1));
  struct Entry {
    unsigned long keysym;
    int vk;
  };
  // Several keysyms may share one code, as Return and keypad Enter do. Each keysym should appear
  // once, since the first match wins.
  static const Entry kTable[] = {
      {XK_Return, VK_RETURN},     {XK_KP_Enter, VK_RETURN},   {XK_BackSpace, VK_BACK},
      {XK_Tab, VK_TAB},           {XK_Escape, VK_ESCAPE},     {XK_space, VK_SPACE},
      {XK_Shift_L, VK_LSHIFT},    {XK_Shift_R, VK_RSHIFT},    {XK_Control_L, VK_LCONTROL},
      {XK_Control_R, VK_RCONTROL}, {XK_Alt_L, VK_LMENU},      {XK_Alt_R, VK_RMENU},
      {XK_Left, VK_LEFT},         {XK_Up, VK_UP},             {XK_Right, VK_RIGHT},
      {XK_Down, VK_DOWN},         {XK_Home, VK_HOME},         {XK_End, VK_END},
      {XK_Prior, VK_PRIOR},       {XK_Next, VK_NEXT},         {XK_Insert, VK_INSERT},
      {XK_Delete, VK_DELETE},     {XK_period, VK_OEM_PERIOD}, {XK_comma, VK_OEM_COMMA},
      {XK_minus, VK_OEM_MINUS},   {XK_equal, VK_OEM_PLUS},    {XK_semicolon, VK_OEM_1},
      {XK_slash, VK_OEM_2},       {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Subtract, VK_SUBTRACT},
      {XK_KP_Add, VK_ADD},        {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Divide, VK_DIVIDE},
  };
  for (const Entry& e : kTable)
    if (e.keysym == keysym) return e.vk;
  // Zero means no mapping; the X11 backend then drops the key event, including any character it
  // carried.
  return 0;
}

}  // namespace platform

/*
 * Maps class names to shared class records behind one mutex. Registration copies the caller's
 * structure into a record filed under the lower-cased name; lookups hand out shared pointers, so a
 * window keeps its record alive even after the class is gone from the table. The public calls make
 * sure the built-in classes exist before they take the lock, because registering those takes the
 * same non-recursive lock. Creating and destroying windows adjusts a count per class, which
 * decides whether a class may be removed.
 */
#include "platform/windows/window_class_registry.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>

#include "platform/windows/builtin_classes.h"

namespace platform {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<WindowClass>> classes;
  std::map<std::string, int> liveWindows;
  // The first two classes get 0xC000 and 0xC001; a refused registration uses up no atom.
  ATOM nextAtom = 0xC000;
};

Registry& TheRegistry() {
  static Registry* registry = new Registry();  // lives as long as the process
  return *registry;
}

std::string Key(const char* name) {
  std::string key(name);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char above 0x7F can give.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

// Class names may be given as an atom in the low word of the pointer.
bool IsAtomName(const char* name) { return reinterpret_cast<std::uintptr_t>(name) < 0x10000; }

// The caller holds r.mutex. The atom test must come before Key, which would read an atom as an
// address.
std::shared_ptr<WindowClass> FindLocked(Registry& r, const char* name) {
  if (name == nullptr) return nullptr;
  if (IsAtomName(name)) {
    const ATOM atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
    for (auto& entry : r.classes)
      if (entry.second->atom == atom) return entry.second;
    return nullptr;
  }
  auto it = r.classes.find(Key(name));
  return it == r.classes.end() ? nullptr : it->second;
}

ATOM AddLocked(Registry& r, const WNDCLASSEXA& wc, bool builtIn) {
  if (wc.lpszClassName == nullptr || IsAtomName(wc.lpszClassName) || wc.lpszClassName[0] == '\0' ||
      wc.lpfnWndProc == nullptr || wc.cbClsExtra < 0 || wc.cbWndExtra < 0)
    return 0;
  if (FindLocked(r, wc.lpszClassName)) return 0;
  auto cls = std::make_shared<WindowClass>();
  // The name keeps the caller's spelling, and GetClassInfoExA reports it so; only the map key is
  // lower-cased.
  cls->name = wc.lpszClassName;
  cls->style = wc.style;
  cls->proc = wc.lpfnWndProc;
  cls->classExtra = wc.cbClsExtra;
  cls->windowExtra = wc.cbWndExtra;
  cls->instance = wc.hInstance;
  cls->icon = wc.hIcon;
  cls->cursor = wc.hCursor;
  cls->background = wc.hbrBackground;
  cls->smallIcon = wc.hIconSm;
  cls->atom = r.nextAtom++;
  cls->builtIn = builtIn;
  r.classes.emplace(Key(wc.lpszClassName), cls);
  return cls->atom;
}

}  // namespace

std::shared_ptr<const WindowClass> FindWindowClass(const char* name) {
  EnsureBuiltInClasses();
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return FindLocked(r, name);
}

void RegisterBuiltInClass(const WNDCLASSEXA& wc) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  AddLocked(r, wc, true);
}

// Window creation passes +1 and destruction -1; the two must stay paired or the class could not be
// unregistered, or could be too early.
void CountClassWindow(const std::string& name, int delta) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.liveWindows[Key(name.c_str())] += delta;
}

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
  if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEXA)) return 0;
  EnsureBuiltInClasses();
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  return AddLocked(r, *wc, false);
}

BOOL UnregisterClassA(LPCSTR className, HINSTANCE /*instance*/) {
  EnsureBuiltInClasses();
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  std::shared_ptr<WindowClass> cls = FindLocked(r, className);
  if (!cls || cls->builtIn) return FALSE;
  // The key comes from the record, not from className, which may be an atom.
  const std::string key = Key(cls->name.c_str());
  if (r.liveWindows[key] > 0) return FALSE;  // windows of the class still exist
  r.classes.erase(key);
  return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE /*instance*/, LPCSTR className, WNDCLASSEXA* out) {
  std::shared_ptr<const WindowClass> cls = FindWindowClass(className);
  if (!cls || out == nullptr) return FALSE;
  out->cbSize = sizeof(WNDCLASSEXA);
  out->style = cls->style;
  out->lpfnWndProc = cls->proc;
  out->cbClsExtra = cls->classExtra;
  out->cbWndExtra = cls->windowExtra;
  out->hInstance = cls->instance;
  out->hIcon = cls->icon;
  out->hCursor = cls->cursor;
  out->hbrBackground = cls->background;
  out->lpszMenuName = nullptr;
  out->lpszClassName = cls->name.c_str();  // valid while the class is registered
  out->hIconSm = cls->smallIcon;
  return TRUE;
}

}  // namespace platform

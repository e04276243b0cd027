/*
 * Loads icons from a module's icon groups and keeps them in a cache shared by the whole process.
 * On a miss, the group directory yields an image id, and that image is fetched as a resource of
 * its own and decoded. The cache owns the icon objects and their surfaces; a handle is the address
 * of such an object and ends when the module's icons are released. The cache mutex is not held
 * while resources are looked up or decoded.
 */
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/resources/image_decoding.h"
#include "platform/resources/resource_icon_cache.h"
#include "platform/resources/resource_images.h"

namespace platform {
namespace {

struct IconObject {
  HMODULE module;
  cairo_surface_t* surface;
};

// Shared icons by module and group name ("#id" for numbered groups).
struct IconCache {
  std::mutex mutex;
  std::map<std::pair<HMODULE, std::string>, IconObject*> icons;
};

// Allocated once and not deleted, so a module that withdraws its resources during static
// destruction still finds a usable cache.
IconCache& Cache() {
  static IconCache* cache = new IconCache;
  return *cache;
}

// A number takes its "#" form, so MAKEINTRESOURCE(5) and the string "#5" share one cache entry.
std::string KeyOf(LPCSTR name) {
  if (IS_INTRESOURCE(name)) {
    return "#" + std::to_string(reinterpret_cast<std::uintptr_t>(name));
  }
  return name;
}

// Leaves `size` untouched when the resource is not found, so callers set it to 0 first.
const std::uint8_t* ResourceBytes(HINSTANCE module, LPCSTR name, LPCSTR type, DWORD& size) {
  HRSRC resource = FindResourceA(module, name, type);
  if (!resource) return nullptr;
  size = SizeofResource(module, resource);
  return static_cast<const std::uint8_t*>(LockResource(LoadResource(module, resource)));
}

// The group directory: 6 bytes (reserved 0, type 1, count), then 14 bytes per
// image (width, height (0 means 256), colours, reserved, planes, bits per
// pixel, byte count, icon id). Returns the id of the image to use, or 0.
WORD ChooseIcon(const std::uint8_t* group, DWORD size) {
  if (!group || size < 6) return 0;
  const unsigned reserved = group[0] | (group[1] << 8);
  const unsigned type = group[2] | (group[3] << 8);
  const unsigned count = group[4] | (group[5] << 8);
  // Tested before any entry is read: a count of 2 needs 6 + 28 = 34 bytes. The count is at most
  // 65535, so the sum cannot overflow.
  if (reserved != 0 || type != 1 || count == 0 || 6u + 14u * count > size) return 0;
  WORD best = 0;
  long best_score = -1;
  for (unsigned i = 0; i < count; ++i) {
    const std::uint8_t* entry = group + 6 + 14 * i;
    const int width = entry[0] == 0 ? 256 : entry[0];
    const int height = entry[1] == 0 ? 256 : entry[1];
    const int bits = entry[6] | (entry[7] << 8);
    const WORD id = static_cast<WORD>(entry[12] | (entry[13] << 8));
    const long score = (width == 32 && height == 32 ? 1000000L : 0L) + width * height * 64L + bits;
    // Id 0 is passed over because 0 means "no image" to the caller; on equal scores the earlier
    // entry stays.
    if (id != 0 && score > best_score) {
      best_score = score;
      best = id;
    }
  }
  return best;
}

}  // namespace

HICON LoadIconA(HINSTANCE module, LPCSTR name) {
  if (!module || !name) return nullptr;
  IconCache& cache = Cache();
  const auto key = std::make_pair(static_cast<HMODULE>(module), KeyOf(name));
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    const auto it = cache.icons.find(key);
    if (it != cache.icons.end()) return reinterpret_cast<HICON>(it->second);
  }
  DWORD group_size = 0;
  const std::uint8_t* group = ResourceBytes(module, name, RT_GROUP_ICON, group_size);
  const WORD id = ChooseIcon(group, group_size);
  if (id == 0) return nullptr;
  DWORD image_size = 0;
  const std::uint8_t* image = ResourceBytes(module, MAKEINTRESOURCE(id), RT_ICON, image_size);
  if (!image) return nullptr;
  cairo_surface_t* surface = DecodeImageResource(image, image_size, true);
  if (!surface) return nullptr;
  std::lock_guard<std::mutex> lock(cache.mutex);
  // The lock was free during decoding, so the key may exist by now. emplace leaves an existing
  // entry alone, and the icon stored first is the one returned.
  auto [it, inserted] = cache.icons.emplace(key, nullptr);
  if (inserted) {
    it->second = new IconObject{module, surface};
  } else {
    cairo_surface_destroy(surface);  // another thread loaded it meanwhile
  }
  return reinterpret_cast<HICON>(it->second);
}

BOOL DestroyIcon(HICON icon) { return SurfaceOfIcon(icon) ? TRUE : FALSE; }

// Compares addresses and does not read through the handle, so an unknown pointer does no harm. No
// reference is added to the surface.
cairo_surface_t* SurfaceOfIcon(HICON icon) {
  IconCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  for (const auto& [key, object] : cache.icons) {
    if (reinterpret_cast<HICON>(object) == icon) return object->surface;
  }
  return nullptr;
}

void ReleaseModuleIcons(HMODULE module) {
  IconCache& cache = Cache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  for (auto it = cache.icons.begin(); it != cache.icons.end();) {
    if (it->first.first == module) {
      cairo_surface_destroy(it->second->surface);
      delete it->second;
      it = cache.icons.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform

/*
 * Turns a module's bitmap resource into a GDI bitmap: it finds the entry, reads its bytes in
 * place, decodes them and wraps the surface.
 */
#include <cstdint>

#include "platform/gdi/surface_access.h"
#include "platform/resources/image_decoding.h"
#include "platform/resources/resource_images.h"

namespace platform {

HBITMAP LoadBitmapA(HINSTANCE module, LPCSTR name) {
  HRSRC resource = FindResourceA(module, name, RT_BITMAP);
  if (!resource) return nullptr;
  const DWORD size = SizeofResource(module, resource);
  // LockResource gives null for a null handle, so the test below also covers a failed
  // LoadResource.
  const void* bytes = LockResource(LoadResource(module, resource));
  if (!bytes || size == 0) return nullptr;
  cairo_surface_t* image = DecodeImageResource(static_cast<const std::uint8_t*>(bytes), size, false);
  if (!image) return nullptr;
  HBITMAP bitmap = CreateBitmapFromSurface(image);  // takes its own reference
  cairo_surface_destroy(image);
  return bitmap;
}

}  // namespace platform

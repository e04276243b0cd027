/*
 * Decodes an image resource into a GDI+ bitmap by way of a stream over a private global memory
 * block. Load first drops the old contents and stores the new bitmap and block only when decoding
 * has succeeded, so each early return leaves the holder empty.
 */
#include "widgets/gdiplus_bitmap.h"

#include <cstring>

#include "platform/resources/resources.h"

namespace trivo {

using namespace platform;

CGdiPlusBitmap::~CGdiPlusBitmap() { DeleteBitmap(); }

void CGdiPlusBitmap::DeleteBitmap() {
  if (bitmap_) GdipDisposeImage(bitmap_);
  bitmap_ = nullptr;
}

UINT CGdiPlusBitmap::Width() const {
  UINT width = 0;
  if (bitmap_ && GdipGetImageWidth(bitmap_, &width) != Ok) width = 0;
  return width;
}

UINT CGdiPlusBitmap::Height() const {
  UINT height = 0;
  if (bitmap_ && GdipGetImageHeight(bitmap_, &height) != Ok) height = 0;
  return height;
}

CGdiPlusBitmapResource::~CGdiPlusBitmapResource() { Release(); }

void CGdiPlusBitmapResource::Release() {
  // The bitmap goes first, because GDI+ may still read from the block while the bitmap exists.
  DeleteBitmap();
  if (buffer_) {
    GlobalUnlock(buffer_);
    GlobalFree(buffer_);
    buffer_ = nullptr;
  }
}

bool CGdiPlusBitmapResource::Load(WORD id, const char* type, HINSTANCE module) {
  Release();

  HRSRC resource = FindResourceA(module, MAKEINTRESOURCEA(id), type);
  if (!resource) return false;
  const DWORD size = SizeofResource(module, resource);
  if (size == 0) return false;
  HGLOBAL loaded = LoadResource(module, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return false;

  // The stream needs a block from GlobalAlloc, which resource memory is not, so the bytes are
  // copied.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!block) return false;
  void* copy = GlobalLock(block);
  if (!copy) {
    GlobalFree(block);
    return false;
  }
  std::memcpy(copy, bytes, size);

  // The stream leaves the block alone when released: the block stays with
  // the holder as long as the bitmap.
  IStream* stream = nullptr;
  GpBitmap* decoded = nullptr;
  Status status = GenericError;
  if (SUCCEEDED(CreateStreamOnHGlobal(block, FALSE, &stream)) && stream) {
    status = GdipCreateBitmapFromStream(stream, &decoded);
    // This gives up only the local reference; GDI+ holds its own for as long as the bitmap needs
    // the stream.
    stream->Release();
  }
  if (status != Ok) {
    if (decoded) GdipDisposeImage(decoded);
    GlobalUnlock(block);
    GlobalFree(block);
    return false;
  }
  bitmap_ = decoded;
  buffer_ = block;
  return true;
}

}  // namespace trivo

// A memory device context together with the bitmap selected into it, owned:
// both are released when the owner goes away.
#pragma once

#include "platform/gdi/gdi_api.h"

namespace trivo {

class OwnedMemoryDc {
 public:
  OwnedMemoryDc() = default;
  ~OwnedMemoryDc() { Reset(); }
  OwnedMemoryDc(const OwnedMemoryDc&) = delete;
  OwnedMemoryDc& operator=(const OwnedMemoryDc&) = delete;

  // A memory context compatible with `like` holding a new bitmap of
  // width x height. False (and empty) when either cannot be made.
  bool CreateCompatible(platform::HDC like, int width, int height);

  // A memory context compatible with `like` holding `bitmap`, which this
  // object then owns (it is deleted even when the context cannot be made).
  bool Adopt(platform::HDC like, platform::HBITMAP bitmap);

  // Releases the context and its bitmap.
  void Reset();

  platform::HDC dc() const { return dc_; }

 private:
  platform::HDC dc_ = nullptr;
  platform::HBITMAP bitmap_ = nullptr;
  platform::HGDIOBJ previous_ = nullptr;
};

}  // namespace trivo

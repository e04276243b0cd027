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
  bool CreateCompatible(kvwin::HDC like, int width, int height);

  // A memory context compatible with `like` holding `bitmap`, which this
  // object then owns (it is deleted even when the context cannot be made).
  bool Adopt(kvwin::HDC like, kvwin::HBITMAP bitmap);

  // Releases the context and its bitmap.
  void Reset();

  kvwin::HDC dc() const { return dc_; }

 private:
  kvwin::HDC dc_ = nullptr;
  kvwin::HBITMAP bitmap_ = nullptr;
  kvwin::HGDIOBJ previous_ = nullptr;
};

}  // namespace trivo

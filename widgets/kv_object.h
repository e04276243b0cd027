// A drawn object: a rectangle of a host window's back buffer that paints
// itself there, without a window of its own.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

namespace trivo {

class KVObject {
 public:
  virtual ~KVObject() = default;
  KVObject(const KVObject&) = delete;
  KVObject& operator=(const KVObject&) = delete;

  // What the object is (5 text, 6 graph).
  virtual std::int32_t Kind() const { return kind_; }
  // A copy of the rectangle in the host's back buffer.
  virtual platform::RECT Bounds() const { return platform::RECT{left_, top_, right_, bottom_}; }
  // 1 once constructed.
  virtual std::int32_t Flag() const { return flag_; }
  // Non-zero when (x, y) lies in the rectangle; right and bottom edges are
  // outside.
  virtual int HitTest(int x, int y) const;
  virtual int Handler5(std::int32_t a, std::int32_t b);
  virtual int Handler6(std::int32_t a, std::int32_t b);
  // Paints the object into the host's back buffer; the value is not used.
  virtual void Draw(std::int32_t unused);

 protected:
  KVObject(std::int32_t kind, int left, int top, int right, int bottom);

  int Width() const { return right_ - left_; }
  int Height() const { return bottom_ - top_; }

  std::int32_t reserved_ = 0;
  std::int32_t kind_;
  std::int32_t left_;
  std::int32_t top_;
  std::int32_t right_;
  std::int32_t bottom_;
  std::int32_t flag_ = 1;
};

}  // namespace trivo

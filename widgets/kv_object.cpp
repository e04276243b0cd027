#include "widgets/kv_object.h"

namespace trivo {

KVObject::KVObject(std::int32_t kind, int left, int top, int right, int bottom)
    : kind_(kind), left_(left), top_(top), right_(right), bottom_(bottom) {}

int KVObject::HitTest(int x, int y) const {
  return x >= left_ && x < right_ && y >= top_ && y < bottom_ ? 1 : 0;
}

int KVObject::Handler5(std::int32_t, std::int32_t) { return 0; }

int KVObject::Handler6(std::int32_t, std::int32_t) { return 0; }

void KVObject::Draw(std::int32_t) {}

}  // namespace trivo

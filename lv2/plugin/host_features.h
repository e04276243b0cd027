// Finding a feature in the host's list. The list is read defensively: one
// Debian host (lv2file 0.84) hands an entry whose memory is no longer valid,
// so every entry and its URI are copied through the kernel, which reports an
// unreadable address instead of faulting, and such entries are passed over.
#pragma once

#include <lv2/core/lv2.h>

namespace trivo::lv2 {

// The data of the feature with this URI; null when the host offers none.
const void* FindFeature(const LV2_Feature* const* features, const char* uri);

}  // namespace trivo::lv2

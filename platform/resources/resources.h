// Resources and memory of the platform layer: resources embedded in a module,
// the bitmaps and icons taken from them, global memory blocks and the byte
// stream over one that the image decoder reads.
#pragma once

#include "platform/resources/global_memory.h"
#include "platform/resources/module_resources.h"
#include "platform/resources/resource_images.h"
#include "platform/resources/stream.h"

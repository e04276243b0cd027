// One block of Process: both channels' inputs through their four bands to the
// eight output pins.
//
// [audio thread, between Start and Stop] Allocates nothing, takes no lock;
// runs with flush-to-zero and denormals-are-zero set and gives the caller its
// MXCSR back.
#pragma once

#include "engine/processing_buffers.h"
#include "engine/sample_block.h"
#include "engine/settings.h"

namespace trivo {

// inputs: left, right. outputs: left bands 1-4, then right bands 1-4.
// A negative sampleRate writes nothing. Every sample of each input pin is
// processed (none for a negative count), in pieces of the block length when
// the pin holds more; each output pin gets its channel's processed samples up
// to its own count and silence past the channel's input count, so no sample
// of a pin keeps what the host left there. Without buffers nothing is written.
void ProcessBlock(CrossoverSettings& settings, ProcessingBuffers& buffers, int sampleRate,
                  double inverseFullScale, const SampleBlock inputs[2], const SampleBlock outputs[8]);

}  // namespace trivo

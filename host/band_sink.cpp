/*
 * The defaults refuse in-place output, so a sink that overrides only Write leaves its caller to
 * fall back on copied blocks, and the memory sink appends each block to its eight vectors.
 */
#include "host/band_sink.h"

namespace trivo {

bool BandSink::Place(std::size_t, std::array<double*, kBandOutputs>*) { return false; }

bool BandSink::PlaceFloats(std::size_t, std::array<float*, kBandOutputs>*) { return false; }

bool BandSink::KeepPlacedFloats(std::size_t, std::string* error) {
  *error = "the band outputs were given no places for floats";
  return false;
}

bool BandMemorySink::Write(const std::array<const double*, kBandOutputs>& bands,
                           std::size_t count, std::string*) {
  for (int o = 0; o < kBandOutputs; ++o) {
    (*bands_)[o].insert((*bands_)[o].end(), bands[o], bands[o] + count);
  }
  return true;
}

}  // namespace trivo

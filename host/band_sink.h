// Where the eight band outputs of a render go, a block at a time, in output
// pin order (left bands 1-4, right bands 1-4).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace trivo {

constexpr int kBandOutputs = 8;

class BandSink {
 public:
  virtual ~BandSink() = default;
  // [processing] count normalised frames of each output, or the frames made
  // in the places Place gave. False with the reason in *error when they
  // cannot be kept.
  virtual bool Write(const std::array<const double*, kBandOutputs>& bands, std::size_t count,
                     std::string* error) = 0;
  // [processing] Where the next count frames of each output may be made in
  // place, at the float pins' scale (normalised times kFloatPinFullScale, as
  // a 64-bit float pin holds them), so that the Write of those very places
  // keeps them without a copy; false (the default) when the sink cannot.
  virtual bool Place(std::size_t count, std::array<double*, kBandOutputs>* places);
  // [processing] Where the next count frames of each output may be made as
  // the 32-bit floats the sink's files hold (the cast of the normalised
  // samples), so that KeepPlacedFloats(count) keeps them without a copy or a
  // conversion; false (the default) when the sink keeps no such floats.
  virtual bool PlaceFloats(std::size_t count, std::array<float*, kBandOutputs>* places);
  // [processing] Keeps the count frames made in the places PlaceFloats last
  // gave (count no more than it gave). False with the reason otherwise.
  virtual bool KeepPlacedFloats(std::size_t count, std::string* error);
};

// Keeps every output whole in memory (for tests and short work).
class BandMemorySink : public BandSink {
 public:
  explicit BandMemorySink(std::array<std::vector<double>, kBandOutputs>* bands) : bands_(bands) {}
  bool Write(const std::array<const double*, kBandOutputs>& bands, std::size_t count,
             std::string* error) override;

 private:
  std::array<std::vector<double>, kBandOutputs>* bands_;
};

}  // namespace trivo

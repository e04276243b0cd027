// The host's processing side for one running instance: Start, then blocks of
// a stereo signal through Process on the session's pin formats (converting
// from and to normalised floats), then Stop. Used by render, the screenshot
// and the interactive editor's processing thread. The effect must have 2
// inputs and 8 outputs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host_session.h"
#include "host/pin_bank.h"

namespace trivo {

class BlockProcessor {
 public:
  explicit BlockProcessor(HostSession& session) : session_(session) {}
  // Stops a running instance.
  ~BlockProcessor();
  BlockProcessor(const BlockProcessor&) = delete;
  BlockProcessor& operator=(const BlockProcessor&) = delete;

  // [ui] Checks the pin counts, starts the instance and sizes the pins by the
  // block length it was prepared for. False with the reason in *error.
  bool Start(std::string* error);
  // [ui] Stops the instance (nothing when not started).
  void Stop();

  // The most samples the next block may carry (positive while started): the
  // host's block size, never more than the effect's buffers hold.
  std::int32_t NextBlockLimit() const;

  // [audio] One block of count samples (1..NextBlockLimit()) from left and
  // right. With outputs not null, each of the eight outputs (pin order: left
  // bands 1-4, right bands 1-4) receives count normalised samples. False with
  // the reason when the block cannot run.
  bool ProcessBlock(const double* left, const double* right, std::int32_t count,
                    const std::array<double*, kBlockOutputs>* outputs, std::string* error);
  // [audio] As ProcessBlock, but the outputs receive count samples at the
  // float pins' scale (normalised times kFloatPinFullScale): a 64-bit float
  // output pin's samples as the effect made them, copied past the cache
  // (StreamCopy: the outputs are for another thread to read later); any
  // other pin's read off the pin and scaled.
  bool ProcessBlockAtPinScale(const double* left, const double* right, std::int32_t count,
                              const std::array<double*, kBlockOutputs>& outputs,
                              std::string* error);
  // [audio] As ProcessBlock, but the outputs receive the count normalised
  // samples cast to 32-bit floats, stored past the cache (StreamToFloats).
  bool ProcessBlockAsFloats(const double* left, const double* right, std::int32_t count,
                            const std::array<float*, kBlockOutputs>& outputs, std::string* error);

 private:
  // Checks the count, loads the pins and runs Process.
  bool Run(const double* left, const double* right, std::int32_t count, std::string* error);

  HostSession& session_;
  bool started_ = false;
  std::int32_t capacity_ = 0;
  PinBank pins_;
  std::vector<double> normalised_;  // one output read off a pin of another format than 64-bit float
};

}  // namespace trivo

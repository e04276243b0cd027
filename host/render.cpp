/*
 * Pulls frames from a source, runs them through the session's effect and hands the bands to a
 * sink, block by block. Each pass of RenderStream reads a block, asks the sink where the outputs
 * should go, processes the frames in one or more pieces with due changes in between, and passes
 * the result on. RenderSignal runs the same loop with both ends in memory. Reading and processing
 * happen outside the user-interface lock, so renders that share it can still work side by side.
 */
#include "host/render.h"

#include <algorithm>
#include <memory>

#include "host/block_processor.h"

namespace trivo {
namespace {

// Locks the user-interface mutex when there is one.
std::unique_lock<std::mutex> UserInterfaceLock(std::mutex* mutex) {
  // A unique_lock without a mutex holds nothing and releases nothing, so callers need no separate
  // path.
  return mutex != nullptr ? std::unique_lock<std::mutex>(*mutex) : std::unique_lock<std::mutex>();
}

// Reads up to count frames, fewer only at the end.
std::size_t ReadBlock(SignalSource& source, std::size_t count, double* left, double* right) {
  std::size_t done = 0;
  // A source may give fewer frames than asked before its end; only 0 counts as the end.
  while (done < count) {
    const std::size_t got = source.Read(count - done, left + done, right + done);
    if (got == 0) break;
    done += got;
  }
  return done;
}

}  // namespace

bool RenderStream(HostSession& session, SignalSource& source, BandSink& sink,
                  const RenderControl& control, std::string* error) {
  BlockProcessor processor(session);
  {
    auto lock = UserInterfaceLock(control.userInterface);
    if (!processor.Start(error)) return false;
  }
  bool ok = true;
  // Sized for the largest block the effect may be given while running.
  std::size_t capacity = static_cast<std::size_t>(processor.NextBlockLimit());
  std::vector<double> left(capacity), right(capacity);
  std::vector<double> bandMemory(capacity * kBandOutputs);
  std::int64_t position = 0;
  for (;;) {
    // At least one frame is asked for, so that a count of 0 can only mean the end of the source.
    const auto want = static_cast<std::size_t>(std::max(processor.NextBlockLimit(), 1));
    if (want > capacity) {
      capacity = want;
      left.resize(capacity);
      right.resize(capacity);
      // Band o starts at o * capacity, so growing moves the bands; no output is carried from one
      // pass to the next, so nothing is lost.
      bandMemory.resize(capacity * kBandOutputs);
    }
    const std::size_t count = ReadBlock(source, want, left.data(), right.data());
    if (count == 0) break;
    // The outputs go straight where the sink keeps them, as the floats of
    // its files or at the pins' scale, when it can keep them so.
    std::array<float*, kBandOutputs> floatPlaces;
    std::array<double*, kBandOutputs> places;
    const bool floats = sink.PlaceFloats(count, &floatPlaces);
    const bool placed = !floats && sink.Place(count, &places);
    // When the sink offers no places, the bands go to bandMemory as normalised values.
    if (!floats && !placed) {
      for (int o = 0; o < kBandOutputs; ++o) places[o] = bandMemory.data() + static_cast<std::size_t>(o) * capacity;
    }
    // A change due here may shorten the blocks the effect takes (a pin
    // format change): the frames read then go through in several blocks.
    std::size_t offset = 0;
    while (ok && offset < count) {
      const std::int64_t at = position + static_cast<std::int64_t>(offset);
      if (control.schedule != nullptr && control.schedule->HasDue(at)) {
        auto lock = UserInterfaceLock(control.userInterface);
        ok = control.schedule->ApplyDue(session, at, error);
        if (!ok) break;
      }
      // Asked again after the due changes, which may have lowered it: 512 frames read under a new
      // limit of 200 go through as 200, 200 and 112.
      const auto n = std::min(count - offset, static_cast<std::size_t>(std::max(processor.NextBlockLimit(), 1)));
      const double* l = left.data() + offset;
      const double* r = right.data() + offset;
      const auto length = static_cast<std::int32_t>(n);
      if (floats) {
        std::array<float*, kBlockOutputs> targets;
        for (int o = 0; o < kBlockOutputs; ++o) targets[o] = floatPlaces[o] + offset;
        ok = processor.ProcessBlockAsFloats(l, r, length, targets, error);
      } else {
        std::array<double*, kBlockOutputs> targets;
        for (int o = 0; o < kBlockOutputs; ++o) targets[o] = places[o] + offset;
        ok = placed ? processor.ProcessBlockAtPinScale(l, r, length, targets, error)
                    : processor.ProcessBlock(l, r, length, &targets, error);
      }
      offset += n;
    }
    if (ok && floats) {
      ok = sink.KeepPlacedFloats(count, error);
    } else if (ok) {
      // Reached with the sink's own places as well as with bandMemory; the pointers are those of
      // the block's start, without the offset.
      std::array<const double*, kBandOutputs> bands;
      for (int o = 0; o < kBandOutputs; ++o) bands[o] = places[o];
      ok = sink.Write(bands, count, error);
    }
    if (!ok) break;
    position += static_cast<std::int64_t>(count);
    if (control.progress) control.progress(position);
  }
  // The loop sees only a count of 0, so Finish is what tells a failed read from a plain end. It is
  // skipped after an earlier failure, which keeps that reason in *error.
  if (ok) ok = source.Finish(error);
  auto lock = UserInterfaceLock(control.userInterface);
  // Runs after success and failure alike once Start has succeeded.
  processor.Stop();
  return ok;
}

bool RenderSignal(HostSession& session, const StereoSignal& input,
                  std::array<std::vector<double>, 8>* outputs, const RenderProgress& progress,
                  std::string* error, ParameterSchedule* schedule) {
  MemorySignalSource source(input);
  for (std::vector<double>& band : *outputs) {
    band.clear();
    band.reserve(input.left.size());
  }
  BandMemorySink sink(outputs);
  RenderControl control;
  control.schedule = schedule;
  const double total = static_cast<double>(input.left.size());
  if (progress) {
    // Called only after a block with frames in it, so an empty input does not lead to a division
    // by 0.
    control.progress = [&progress, total](std::int64_t frames) {
      progress(static_cast<double>(frames) / total);
    };
  }
  return RenderStream(session, source, sink, control, error);
}

}  // namespace trivo

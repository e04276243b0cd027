/*
 * Runs the effect once per JACK period and lets the user-interface thread restart it between
 * periods. Prepare starts the session and lifts the pause, Cycle then carries audio through
 * RunPieces, and Reconfigure and Stop raise the pause and wait for the running cycle before they
 * touch the session or the buffers. A cycle that finds the pause, a rate mismatch or a held lock
 * writes silence and counts it.
 */
#include "host/live_processor.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/live_allocation_counter.h"

namespace trivo {
namespace {

// The steady clock does not jump when the system time is set, so differences of two readings are
// true durations.
std::uint64_t NowNs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

}  // namespace

LiveProcessor::~LiveProcessor() { Stop(); }

bool LiveProcessor::Prepare(std::string* error) {
  if (!HasBlockPins(session_, error)) return false;
  session_.Start();
  started_ = true;
  SizePins();
  preparedRate_.store(static_cast<std::uint32_t>(session_.config().sampleRate));
  // Zero means that no server rate has been told yet; a rate already received is kept, and the
  // cycles stay silent if it differs.
  if (serverRate_.load() == 0) serverRate_.store(preparedRate_.load());
  paused_.store(false);
  return true;
}

// The smaller limit wins: a block size of 1024 with an effect block of 512 gives 512. The floor of
// 1 keeps RunPieces advancing. Call it only while no cycle can run, as it resizes buffers the
// cycle uses.
void LiveProcessor::SizePins() {
  const std::int32_t capacity =
      std::max(1, std::min(session_.config().blockSize, session_.effectBlockLength()));
  pins_.Size(capacity);
  for (auto& channel : normalised_) channel.assign(static_cast<std::size_t>(capacity), 0.0);
}

void LiveProcessor::Reconfigure(std::int32_t rate, std::int32_t blockSize) {
  const SessionConfig& config = session_.config();
  if (!started_ || (rate == config.sampleRate && blockSize == config.blockSize)) return;
  // The flag must be raised before inCycle_ is read, just as Cycle sets inCycle_ before reading
  // paused_. With sequentially consistent atomics at least one side then sees the other, so no
  // cycle enters the session past this wait.
  paused_.store(true);
  while (inCycle_.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  session_.Stop();
  if (rate != config.sampleRate) session_.ChangeSampleRate(rate);
  if (blockSize != config.blockSize) session_.ChangeBlockSize(blockSize);
  session_.Start();
  SizePins();
  preparedRate_.store(static_cast<std::uint32_t>(rate));
  paused_.store(false);
}

// The pause stays raised afterwards, so a late cycle would be silent; Prepare lifts it again.
void LiveProcessor::Stop() {
  if (!started_) return;
  paused_.store(true);
  while (inCycle_.load()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  session_.Stop();
  started_ = false;
}

void LiveProcessor::Silence(float* const* outputs, std::uint32_t frames) const {
  for (int o = 0; o < kBlockOutputs; ++o) std::fill(outputs[o], outputs[o] + frames, 0.0f);
}

void LiveProcessor::Cycle(const float* const* inputs, float* const* outputs,
                          std::uint32_t frames) {
  ArmAllocationCounter();
  const std::uint64_t start = NowNs();
  cycles_.fetch_add(1, std::memory_order_relaxed);
  inCycle_.store(true);
  if (paused_.load() || serverRate_.load() != preparedRate_.load()) {
    Silence(outputs, frames);
    unreadySilent_.fetch_add(1, std::memory_order_relaxed);
  } else if (session_.TryWithProcessingLock([&] { RunPieces(inputs, outputs, frames); })) {
    bracketRun_ = 0;
  } else {
    Silence(outputs, frames);
    bracketSilent_.fetch_add(1, std::memory_order_relaxed);
    // A processed cycle resets the run, but an unready one neither extends nor ends it.
    if (++bracketRun_ > longestBracketRun_.load(std::memory_order_relaxed)) {
      longestBracketRun_.store(bracketRun_, std::memory_order_relaxed);
    }
  }
  inCycle_.store(false);
  const std::uint64_t spent = NowNs() - start;
  if (spent > worstCycleNs_.load(std::memory_order_relaxed)) {
    worstCycleNs_.store(spent, std::memory_order_relaxed);
    const std::uint32_t rate = serverRate_.load(std::memory_order_relaxed);
    // The budget belongs to this same callback: 1024 frames at 48000 Hz give 21333333 ns. The
    // 64-bit product keeps frames times a billion from overflowing.
    worstBudgetNs_.store(rate > 0 ? std::uint64_t{frames} * 1000000000u / rate : 0,
                         std::memory_order_relaxed);
  }
  DisarmAllocationCounter();
}

void LiveProcessor::RunPieces(const float* const* inputs, float* const* outputs,
                              std::uint32_t frames) {
  const double* sources[kBlockInputs] = {normalised_[0].data(), normalised_[1].data()};
  // The first input's buffer doubles as output scratch. That works because outputs are read only
  // after Load and ProcessHeld have finished with the piece, and the next piece fills it afresh.
  double* scratch = normalised_[0].data();
  const auto capacity = static_cast<std::uint32_t>(pins_.capacity());
  for (std::uint32_t offset = 0; offset < frames;) {
    // With a capacity of 512, a period of 1000 frames runs as 512 and then 488.
    const std::uint32_t count = std::min(capacity, frames - offset);
    for (int i = 0; i < kBlockInputs; ++i) {
      std::copy(inputs[i] + offset, inputs[i] + offset + count, normalised_[i].begin());
    }
    pins_.Load(session_, sources, static_cast<std::int32_t>(count));
    session_.ProcessHeld(pins_.inputs(), pins_.outputs());
    for (int o = 0; o < kBlockOutputs; ++o) {
      pins_.Read(o, static_cast<std::int32_t>(count), scratch);
      std::transform(scratch, scratch + count, outputs[o] + offset,
                     [](double v) { return static_cast<float>(v); });
    }
    offset += count;
  }
}

// Each counter is loaded on its own, so figures taken while audio runs need not belong to one
// instant.
LiveFigures LiveProcessor::figures() const {
  LiveFigures f;
  f.cycles = cycles_.load();
  f.bracketSilent = bracketSilent_.load();
  f.unreadySilent = unreadySilent_.load();
  f.longestBracketRun = longestBracketRun_.load();
  f.worstCycleNs = worstCycleNs_.load();
  f.worstBudgetNs = worstBudgetNs_.load();
  return f;
}

}  // namespace trivo

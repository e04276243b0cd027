/*
 * Loops a signal through a block processor on its own thread, which starts in the constructor and
 * runs until Stop or a failed block. The pace comes from a deadline moved on by each block's
 * length, so late wake-ups do not add up.
 */
#include "host/real_time_player.h"

#include <algorithm>
#include <chrono>

namespace trivo {
namespace {

// Behind by more than this, the pacing starts afresh instead of racing.
constexpr std::chrono::milliseconds kMaxLag{500};

}  // namespace

// thread_ is the last member, so the flags and error text that Run uses exist before it starts.
RealTimePlayer::RealTimePlayer(BlockProcessor& processor, const StereoSignal& signal)
    : processor_(processor), signal_(signal), thread_([this] { Run(); }) {}

RealTimePlayer::~RealTimePlayer() { Stop(); }

void RealTimePlayer::Stop() {
  stop_.store(true);
  if (thread_.joinable()) thread_.join();
}

void RealTimePlayer::Run() {
  using Clock = std::chrono::steady_clock;
  const std::size_t total = signal_.left.size();
  if (total == 0 || signal_.sampleRate <= 0) return;
  const double secondsPerSample = 1.0 / signal_.sampleRate;
  Clock::time_point due = Clock::now();
  std::size_t position = 0;
  while (!stop_.load()) {
    const std::int32_t limit = processor_.NextBlockLimit();
    // A block ends at the signal's end instead of wrapping: with 100 frames left and a limit of
    // 512, count is 100.
    const auto count =
        static_cast<std::int32_t>(std::min<std::size_t>(limit > 0 ? limit : 1, total - position));
    if (!processor_.ProcessBlock(signal_.left.data() + position, signal_.right.data() + position,
                                 count, nullptr, &error_)) {
      failed_.store(true);
      return;
    }
    position = (position + static_cast<std::size_t>(count)) % total;
    due += std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(count * secondsPerSample));
    const Clock::time_point now = Clock::now();
    if (now - due > kMaxLag) due = now;
    std::this_thread::sleep_until(due);
  }
}

}  // namespace trivo

#include "host/render.h"

#include <algorithm>
#include <cstring>

#include "host/block_processor.h"

namespace trivo {

bool RenderSignal(HostSession& session, const StereoSignal& input,
                  std::array<std::vector<double>, 8>* outputs, const RenderProgress& progress,
                  std::string* error, ParameterSchedule* schedule) {
  const std::size_t total = input.left.size();
  BlockProcessor processor(session);
  if (!processor.Start(error)) return false;
  for (std::vector<double>& band : *outputs) band.assign(total, 0.0);
  std::size_t position = 0;
  while (position < total) {
    if (schedule != nullptr &&
        !schedule->ApplyDue(session, static_cast<std::int64_t>(position), error)) {
      return false;
    }
    const std::int32_t limit = processor.NextBlockLimit();
    const auto count =
        static_cast<std::int32_t>(std::min<std::size_t>(limit > 0 ? limit : 1, total - position));
    std::array<double*, kBlockOutputs> targets;
    for (int o = 0; o < kBlockOutputs; ++o) targets[o] = (*outputs)[o].data() + position;
    if (!processor.ProcessBlock(input.left.data() + position, input.right.data() + position, count,
                                &targets, error)) {
      return false;
    }
    position += static_cast<std::size_t>(count);
    if (progress) progress(static_cast<double>(position) / static_cast<double>(total));
  }
  processor.Stop();
  return true;
}

}  // namespace trivo

/*
 * Redraws a percentage bar in place on one terminal line, and only when the whole percentage
 * changes.
 */
#include "host/progress_bar.h"

#include <unistd.h>

namespace trivo {
namespace {
constexpr int kBarWidth = 40;
}

ProgressBar::ProgressBar(std::FILE* stream)
    : stream_(stream), enabled_(stream != nullptr && isatty(fileno(stream)) == 1) {}

void ProgressBar::Update(double fraction) {
  if (!enabled_) return;
  // Written as a negated test so that NaN becomes 0 too, before the cast to int.
  if (!(fraction > 0.0)) fraction = 0.0;
  if (fraction > 1.0) fraction = 1.0;
  const int percent = static_cast<int>(fraction * 100.0);
  if (percent == shownPercent_) return;
  shownPercent_ = percent;
  const int filled = percent * kBarWidth / 100;
  char bar[kBarWidth + 1];
  for (int i = 0; i < kBarWidth; ++i) bar[i] = i < filled ? '#' : '.';
  bar[kBarWidth] = '\0';
  std::fprintf(stream_, "\r[%s] %3d%%", bar, percent);
  std::fflush(stream_);
}

void ProgressBar::Finish() {
  if (!enabled_ || shownPercent_ < 0) return;
  // The drawn text is 42 + 5 = 47 columns wide, so 48 blanks cover it.
  std::fprintf(stream_, "\r%*s\r", kBarWidth + 8, "");
  std::fflush(stream_);
  shownPercent_ = -1;
}

}  // namespace trivo

// A one-line progress bar on stderr, drawn only when stderr is a terminal.
#pragma once

#include <cstdio>

namespace trivo {

class ProgressBar {
 public:
  // Draws on stream only when enabled; by default when stderr is a terminal.
  explicit ProgressBar(std::FILE* stream = stderr);
  ProgressBar(std::FILE* stream, bool enabled) : stream_(stream), enabled_(enabled) {}
  ~ProgressBar() { Finish(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  bool enabled() const { return enabled_; }
  // Redraws when the shown percentage changes; fraction is clamped to 0..1.
  void Update(double fraction);
  // Clears the line.
  void Finish();

 private:
  std::FILE* stream_;
  bool enabled_;
  int shownPercent_ = -1;
};

}  // namespace trivo

// The signals that end an interactive command (SIGINT, and SIGTERM where
// asked): while a StopSignals lives they only raise a flag, which the
// command's loop looks at; the previous handlers come back when it goes.
#pragma once

#include <csignal>

namespace trivo {

class StopSignals {
 public:
  explicit StopSignals(bool withTerminate);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // [any] Whether one of the signals came since construction.
  bool raised() const;

 private:
  bool withTerminate_;
  void (*previousInterrupt_)(int);
  void (*previousTerminate_)(int) = SIG_DFL;
};

}  // namespace trivo

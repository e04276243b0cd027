/*
 * Turns signals into one process-wide flag, shared by all StopSignals objects and polled through
 * raised().
 */
#include "host/stop_signals.h"

namespace trivo {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) { stopRequested = 1; }

void Restore(int signal, void (*previous)(int)) {
  // SIG_ERR means no earlier handler is known, so the default returns.
  std::signal(signal, previous == SIG_ERR ? SIG_DFL : previous);
}

}  // namespace

StopSignals::StopSignals(bool withTerminate) : withTerminate_(withTerminate) {
  // Cleared before the handlers go in, so a signal caught right after is not wiped out.
  stopRequested = 0;
  previousInterrupt_ = std::signal(SIGINT, &OnStopSignal);
  if (withTerminate_) previousTerminate_ = std::signal(SIGTERM, &OnStopSignal);
}

StopSignals::~StopSignals() {
  Restore(SIGINT, previousInterrupt_);
  if (withTerminate_) Restore(SIGTERM, previousTerminate_);
}

bool StopSignals::raised() const { return stopRequested != 0; }

}  // namespace trivo

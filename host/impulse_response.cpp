#include "host/impulse_response.h"

#include <algorithm>
#include <cmath>

#include "host/render.h"
#include "host/signal_source.h"

namespace trivo {
namespace {

// A tail counts as gone below this fraction of the output's peak.
constexpr double kTailFraction = 1e-13;
// Samples of tail looked at, and kept at least beyond the longest delay.
constexpr std::int64_t kTailWindow = 8192;

// Silence, one unit sample at `at`, then silence until told to stop.
class ImpulseSource : public SignalSource {
 public:
  ImpulseSource(std::int32_t rate, std::int64_t at) : rate_(rate), at_(at) {}
  std::int32_t sampleRate() const override { return rate_; }
  std::int64_t frames() const override { return at_ + kMaxImpulseResponse; }
  std::size_t Read(std::size_t count, double* left, double* right) override {
    const std::int64_t left_over = stopped_ ? 0 : frames() - position_;
    const auto n = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), left_over));
    std::fill_n(left, n, 0.0);
    std::fill_n(right, n, 0.0);
    if (at_ >= position_ && at_ < position_ + static_cast<std::int64_t>(n)) {
      left[at_ - position_] = 1.0;
      right[at_ - position_] = 1.0;
    }
    position_ += static_cast<std::int64_t>(n);
    return n;
  }
  bool Finish(std::string*) override { return true; }
  void Stop() { stopped_ = true; }

 private:
  std::int32_t rate_;
  std::int64_t at_;
  std::int64_t position_ = 0;
  bool stopped_ = false;
};

// Keeps the outputs from the impulse on and stops the source once every
// tail has died away.
class ResponseSink : public BandSink {
 public:
  ResponseSink(ImpulseSource& source, std::int64_t at, std::int64_t shortest,
               std::array<std::vector<double>, kBandOutputs>* responses)
      : source_(source), at_(at), shortest_(shortest), responses_(responses) {}

  bool Write(const std::array<const double*, kBandOutputs>& bands, std::size_t count,
             std::string*) override {
    const std::int64_t begin = std::max<std::int64_t>(at_ - position_, 0);
    for (int o = 0; o < kBandOutputs; ++o) {
      for (auto i = static_cast<std::size_t>(std::min<std::int64_t>(begin, static_cast<std::int64_t>(count))); i < count; ++i) {
        const double v = bands[o][i];
        (*responses_)[o].push_back(v);
        peak_[o] = std::max(peak_[o], std::fabs(v));
      }
    }
    position_ += static_cast<std::int64_t>(count);
    const auto kept = static_cast<std::int64_t>((*responses_)[0].size());
    if (kept >= shortest_ && TailsGone()) source_.Stop();
    return true;
  }

 private:
  bool TailsGone() const {
    for (int o = 0; o < kBandOutputs; ++o) {
      const std::vector<double>& h = (*responses_)[o];
      const auto from = h.size() - std::min<std::size_t>(h.size(), kTailWindow);
      for (std::size_t i = from; i < h.size(); ++i) {
        if (std::fabs(h[i]) > kTailFraction * peak_[o]) return false;
      }
    }
    return true;
  }

  ImpulseSource& source_;
  std::int64_t at_;
  std::int64_t shortest_;
  std::array<std::vector<double>, kBandOutputs>* responses_;
  std::array<double, kBandOutputs> peak_{};
  std::int64_t position_ = 0;
};

}  // namespace

bool MeasureImpulseResponses(HostSession& session,
                             std::array<std::vector<double>, kBandOutputs>* responses,
                             std::string* error) {
  for (std::vector<double>& h : *responses) h.clear();
  const std::int64_t at = 2 * static_cast<std::int64_t>(session.config().blockSize);
  // Past the longest delay the effect allows (65536 samples), so that a
  // delayed band is never taken for a silent one.
  const std::int64_t shortest = 65536 + kTailWindow;
  ImpulseSource source(session.config().sampleRate, at);
  ResponseSink sink(source, at, shortest, responses);
  return RenderStream(session, source, sink, RenderControl(), error);
}

}  // namespace trivo

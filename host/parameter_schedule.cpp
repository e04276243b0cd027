/*
 * Turns timed settings into a queue that one cursor, next_, walks through. Build resolves and
 * checks the whole list first; ApplyDue then encodes each due change again and moves the cursor.
 * The order is that of the input list, as the cursor stops at the first change not yet due.
 */
#include "host/parameter_schedule.h"

#include <cmath>
#include <limits>

#include "host/parameter_apply.h"
#include "host/parameter_value.h"

namespace trivo {
// Rounds up to a whole sample: 0.10001 s at 44100 Hz is 4410.441, so 4411. With blocks of 512,
// ApplyDue first reaches it in the block starting at 4608.
std::int64_t ParameterSchedule::BoundaryPosition(double seconds, std::int32_t sampleRate) {
  const double exact = seconds * static_cast<double>(sampleRate);
  // Written as a negation so that NaN lands here too. The largest position also avoids an
  // overflowing cast.
  if (!(exact < 9.0e18)) return std::numeric_limits<std::int64_t>::max();
  // A time that names a sample up to rounding (0.1 s at 44100 Hz) is that
  // sample, not the next one.
  const double nearest = std::nearbyint(exact);
  // The tolerance is relative: near sample 4410 it is about 0.0000044 of a sample.
  if (std::fabs(exact - nearest) <= 1e-9 * std::fmax(1.0, exact)) {
    return static_cast<std::int64_t>(nearest);
  }
  return static_cast<std::int64_t>(std::ceil(exact));
}

bool ParameterSchedule::Build(const HostSession& session,
                              const std::vector<TimedParameterSetting>& timed,
                              std::int32_t sampleRate, std::string* error) {
  changes_.clear();
  next_ = 0;
  for (const TimedParameterSetting& t : timed) {
    Change change;
    change.position = BoundaryPosition(t.seconds, sampleRate);
    change.setting = t.setting;
    change.text = t.text;
    std::string reason;
    if (!ResolveParameter(session.parameters(), t.setting.target, &change.index, &reason)) {
      *error = "--set-at " + change.text + ": " + reason;
      return false;
    }
    ParameterValue value;
    const ParameterEntry* entry = session.parameters().Find(change.index);
    // A parameter that has a list now is let through even if its text does not encode; for the
    // others a failure here is final.
    const bool listMayChange = entry != nullptr && !entry->list.empty();
    if (!EncodeParameterValue(session.parameters(), change.index, t.setting.value,
                              session.config().blockSize, &value, &reason, sampleRate) &&
        !listMayChange) {
      *error = "--set-at " + change.text + ": " + reason;
      return false;
    }
    changes_.push_back(change);
  }
  return true;
}

bool ParameterSchedule::ApplyDue(HostSession& session, std::int64_t position, std::string* error) {
  while (next_ < changes_.size() && changes_[next_].position <= position) {
    const Change& change = changes_[next_];
    ParameterValue value;
    std::string reason, note;
    if (!EncodeParameterValue(session.parameters(), change.index, change.setting.value,
                              session.config().blockSize, &value, &reason,
                              session.config().sampleRate, &note)) {
      *error = "--set-at " + change.text + ": " + reason;
      return false;
    }
    ApplyParameter(session, change.index, value, "--set-at " + change.text, note);
    ++next_;
  }
  return true;
}

std::vector<std::string> ParameterSchedule::Pending() const {
  std::vector<std::string> pending;
  for (std::size_t i = next_; i < changes_.size(); ++i) pending.push_back(changes_[i].text);
  return pending;
}

}  // namespace trivo

// The --set-at changes of a render: each resolved to its parameter and to the
// sample position of the first block boundary at or after its time, then
// applied through SetParameter between blocks, as a host's automation would.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/command_line.h"
#include "host/host_session.h"

namespace trivo {

class ParameterSchedule {
 public:
  // [ui] Resolves every timed setting for the session at the sample rate and
  // checks its value. A list entry that the table lacks now may appear by the
  // time it is due (a slope after a prototype change), so list texts are
  // checked again when applied. False with the reason in *error (a usage
  // error).
  bool Build(const HostSession& session, const std::vector<TimedParameterSetting>& timed,
             std::int32_t sampleRate, std::string* error);

  // [ui, between blocks] Applies, in order, every change due at or before the
  // block that starts at sample position. False with the reason in *error
  // when a value does not fit its parameter when due.
  bool ApplyDue(HostSession& session, std::int64_t position, std::string* error);

  // Whether a change is due at or before the block that starts at position.
  bool HasDue(std::int64_t position) const {
    return next_ < changes_.size() && changes_[next_].position <= position;
  }

  // The changes not applied yet, in order, as given ("SECONDS:NAME=VALUE").
  std::vector<std::string> Pending() const;

  // The sample position of the first block boundary at or after seconds.
  static std::int64_t BoundaryPosition(double seconds, std::int32_t sampleRate);

 private:
  struct Change {
    std::int64_t position = 0;
    std::int32_t index = 0;
    std::string text;  // as given, for messages
    ParameterSetting setting;
  };
  std::vector<Change> changes_;
  std::size_t next_ = 0;
};

}  // namespace trivo

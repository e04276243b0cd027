/*
 * Sends one value to the effect, then reads it back to learn what was kept.
 */
#include "host/parameter_apply.h"

#include <cstdio>

namespace trivo {

void ApplyParameter(HostSession& session, std::int32_t index, const ParameterValue& value,
                    const std::string& what, const std::string& note) {
  if (!note.empty()) std::fprintf(stderr, "orvane: %s: %s\n", what.c_str(), note.c_str());
  session.SetParameter(index, &value);
  ParameterValue used;
  // Without a successful read-back there is nothing to compare, so the write stands and no warning
  // is given.
  if (session.GetParameter(index, &used) != 1) return;
  const std::string warning = ClampWarning(session.parameters(), index, value, used);
  if (!warning.empty()) {
    std::fprintf(stderr, "orvane: warning: %s: %s\n", what.c_str(), warning.c_str());
  }
}

}  // namespace trivo

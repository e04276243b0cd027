// A parameter write from the command line: the value goes to the effect as
// given, and a value its setter clamped is reported on standard error.
#pragma once

#include <cstdint>
#include <string>

#include "host/host_session.h"
#include "host/parameter_value.h"

namespace trivo {

// SetParameter, then reads the value back; when ClampWarning has one, writes
// "orvane: warning: <what>: <warning>" to standard error. `what` names the
// option as typed ("--set Low freq [Hz]=30000"). A note of the encoding (the
// samples a time or distance came to) goes first as "orvane: <what>: <note>".
void ApplyParameter(HostSession& session, std::int32_t index, const ParameterValue& value,
                    const std::string& what, const std::string& note = std::string());

}  // namespace trivo

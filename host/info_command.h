// `orvane info`: the effect's name and value, its pins and the announced
// parameter table in announcement order.
#pragma once

#include <ostream>
#include <string>

#include "host/command_line.h"
#include "host/host_session.h"

namespace trivo {

// One line of the parameter table: index, name, kind, size, range or list
// entries, and the value the effect reports for it.
std::string DescribeParameter(const ParameterEntry& entry, const std::string& value);

// The current value of the parameter as text ("-" when the effect answers 0).
std::string ParameterValueText(HostSession& session, const ParameterEntry& entry);

// Writes the whole report of the session.
void WriteInfo(HostSession& session, std::ostream& out);

// The command: exit status 0, 1 or 2.
int RunInfo(const CommandLineOptions& options);

}  // namespace trivo

// libjack, loaded when `orvane live` opens its client instead of with the
// program: every other command starts without it (and its Berkeley DB), and
// runs where JACK is not installed at all.
#pragma once

#include <jack/jack.h>

#include <string>

namespace trivo {

// The JACK functions live calls, each named after jack_<name>.
#define TRIVO_JACK_FUNCTIONS(X)                                                                  \
  X(activate) X(client_close) X(client_open) X(connect) X(deactivate) X(get_buffer_size)       \
  X(get_sample_rate) X(on_info_shutdown) X(port_by_name) X(port_flags) X(port_get_buffer)      \
  X(port_name) X(port_register) X(set_buffer_size_callback) X(set_error_function)              \
  X(set_info_function) X(set_process_callback) X(set_sample_rate_callback) X(set_xrun_callback)

struct JackLibrary {
#define TRIVO_JACK_MEMBER(name) decltype(&::jack_##name) name = nullptr;
  TRIVO_JACK_FUNCTIONS(TRIVO_JACK_MEMBER)
#undef TRIVO_JACK_MEMBER
};

// [ui] The functions, libjack.so.0 loaded on the first call and kept; null
// with one line naming what is missing when it or one of them cannot be found.
const JackLibrary* LoadJackLibrary(std::string* error);

}  // namespace trivo

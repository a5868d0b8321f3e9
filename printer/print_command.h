#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zelko {

// Runs `command` with /bin/sh -c, its standard input the `input` bytes and its output
// thrown away, in a session of its own without the terminal. Throws a Failure of kind
// PrinterOff when the command cannot start, exits other than with status 0, ends without
// reading all of the input, or has not ended within `time_limit`; each time the command and
// every process it started are killed first, so nothing of a failed printout prints later.
// A stop request (Ctrl-C) while it runs kills them too and ends the wait with
// ProgramInterrupted.
void run_print_command(const std::string& command, std::string_view input,
                       std::chrono::milliseconds time_limit);

}  // namespace zelko

#pragma once

#include "cli/command.h"

// The commands of zelko, one file each in cli/; app/zelko_main.cpp lists them in its table.
namespace zelko::cli {

CommandEntry export_command();
CommandEntry import_command();
CommandEntry check_command();
CommandEntry undelete_command();
CommandEntry edit_command();
CommandEntry history_command();
CommandEntry restore_command();
CommandEntry courses_command();
CommandEntry pdf_command();
CommandEntry stats_command();
CommandEntry handicap_command();
CommandEntry serve_command();

}  // namespace zelko::cli

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "base/clock.h"
#include "keeper/menu/keeper.h"
#include "printer/printer_port.h"
#include "terminal/scripted_console.h"

// What the benchmarks of the score keeper's actions share: a program on a scripted console
// in a folder of their own, and the timing. The screen pictures use the folder too.
namespace zelko::tools {

using Timer = std::chrono::steady_clock;

double seconds_since(Timer::time_point start);

// Runs `bench` in a new temporary folder and removes the folder afterwards, also when `bench`
// throws (the exception is passed on).
void in_temp_folder(const std::function<void(const std::filesystem::path&)>& bench);

// The score keeper in `folder` with 1991 as the year in use and its year file open (made
// empty when missing).
struct BenchProgram {
  explicit BenchProgram(const std::filesystem::path& folder);
  ScriptedConsole console;
  TextScreen screen{console};
  MemoryPrinter sink;
  PrinterPort printer{sink};
  FixedClock clock;
  Keeper keeper;
};

}  // namespace zelko::tools

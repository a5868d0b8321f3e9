// Writes a demo folder for trying the system: YEAR.CFG with 1990, a 1990.GLF of thirty
// plausible rounds at the five courses (two of them nine-hole rounds), a zelko.toml that gives
// the courses stroke indexes, ratings and slopes, and the hole details of some rounds in
// 1990.GLX. Files that already exist are left alone, so rounds entered while trying the
// programs are kept.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "tools/generated_rounds.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  try {
    zelko::tools::write_demo_folder(argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 1;
  }
}

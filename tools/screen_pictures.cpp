// Draws the README's pictures of the score keeper's screens: the keeper runs on a scripted
// console over the demo folder's rounds, with a fixed clock, and the screens it shows at
// chosen moments are written as SVG files (main-menu.svg, scorecard.svg).
// Usage: zelko_screen_pictures FOLDER   (the folder is made when missing)
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "keeper/delete/delete_scores.h"
#include "keeper/entry/enter_scores.h"
#include "keeper/menu/main_menu.h"
#include "keeper/view/view_scores.h"
#include "keeper/ytd/report_menu.h"
#include "printer/printer_port.h"
#include "terminal/scripted_console.h"
#include "tools/bench_program.h"
#include "tools/generated_rounds.h"
#include "tools/screen_svg.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

// One picture: the keys typed after the previous one, and the file of the screen shown at the
// next moment the keeper waits with no key left.
struct Picture {
  const char* file;
  std::string_view keys;
};

// Past the welcome box to the marquee's first step; then View Scores at course 1, and the
// scorecard of round 21.
constexpr Picture kPictures[] = {
    {"main-menu.svg", " "},
    {"scorecard.svg", "V1V21\r"},
};
// From the last picture back to the main menu, and quit.
constexpr std::string_view kLeavingKeys = "RQ";

// A picture file that cannot be written. Not a std::exception, so that the keeper's own
// failure handling, which the picture is taken from inside, never catches it.
struct CannotWrite {
  std::string message;
};

// Plays the pictures' keys into the keeper and keeps each screen as it is shown.
class PictureTaker {
 public:
  PictureTaker(ScriptedConsole& console, std::span<const Picture> pictures,
               std::filesystem::path out)
      : console_(console), pictures_(pictures), out_(std::move(out)) {
    console_.type(pictures_.front().keys);
    console_.on_read_key = [this](const ScreenGrid&) { take_if_waiting(); };
    console_.on_pause = [this](int) { take_if_waiting(); };
  }
  bool all_taken() const { return taken_ == pictures_.size(); }

 private:
  void take_if_waiting() {
    if (console_.has_keys() || all_taken()) return;
    write_picture(out_ / pictures_[taken_].file);
    ++taken_;
    console_.type(all_taken() ? kLeavingKeys : pictures_[taken_].keys);
  }

  void write_picture(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << screen_svg(console_.shown());
    if (!file.flush()) throw CannotWrite{"cannot write " + path.string()};
  }

  ScriptedConsole& console_;
  std::span<const Picture> pictures_;
  std::filesystem::path out_;
  std::size_t taken_ = 0;
};

void draw_pictures(const std::filesystem::path& out) {
  std::filesystem::create_directories(out);
  in_temp_folder([&out](const std::filesystem::path& folder) {
    write_demo_rounds(folder);
    ScriptedConsole console;
    TextScreen screen(console);
    MemoryPrinter sink;
    PrinterPort printer(sink);
    // A Saturday after the demo season's last round.
    const FixedClock clock("07-14-1990", "10:30:00");
    Keeper keeper(screen, printer, clock, folder);
    use_config(keeper, load_config(folder), std::filesystem::exists(folder / kConfigFileName));
    PictureTaker pictures(console, kPictures, out);
    run_score_keeper(keeper, {enter_scores, view_scores, report_menu, delete_scores});
    if (!pictures.all_taken()) throw std::runtime_error("the keeper ended before every picture");
  });
}

constexpr const char* kAbout =
    "Writes main-menu.svg and scorecard.svg, the score keeper's screens on the demo rounds,\n"
    "into FOLDER (made when missing).\n";

}  // namespace

int main(int argc, char** argv) {
  const std::string_view argument = argc == 2 ? argv[1] : "";
  if (argument == "--help") {
    std::printf("usage: %s FOLDER\n%s", argv[0], kAbout);
    return 0;
  }
  if (argc != 2 || argument.empty() || argument.starts_with('-')) {
    std::fprintf(stderr, "usage: %s FOLDER\n%s", argv[0], kAbout);
    return 64;
  }
  try {
    draw_pictures(argument);
    return 0;
  } catch (const ScriptExhausted&) {
    return 70;  // the console has said where
  } catch (const CannotWrite& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.message.c_str());
    return 73;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    return 70;
  }
}

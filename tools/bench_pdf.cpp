// Benchmark: rendering printer output to PDF. Prints the time to render the printer stream
// of a 100-page year-to-date report (target: under 20 ms a page) and the size of the PDF of
// a one-page scorecard (target: under 20 KB).

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "core/program.h"
#include "entry/printed_scorecard.h"
#include "pdf/printer_pdf.h"
#include "reports/print_report.h"
#include "tests/doubles/capture_printer.h"
#include "tests/doubles/fixed_clock.h"
#include "tests/doubles/headless_console.h"

namespace {

using namespace zelko;
using Timer = std::chrono::steady_clock;

// 98 pages of 40 rounds, one of 30 and the summary page.
constexpr long kRounds = 98 * 40 + 30;
constexpr int kRuns = 5;

std::filesystem::path make_temp_folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelko-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void write_year_file(const std::filesystem::path& path, const CourseTable& courses) {
  std::string bytes;
  for (long n = 1; n <= kRounds; ++n) {
    RoundRecord round;
    round.set_course_name(courses.name(static_cast<int>(n % 5) + 1));
    round.round_number = static_cast<std::int16_t>(n);
    round.holes.fill(static_cast<std::int16_t>(3 + n % 3));
    round.front_total = static_cast<std::int16_t>(9 * (3 + n % 3));
    round.back_total = round.front_total;
    round.total = static_cast<std::int16_t>(2 * round.front_total);
    round.set_date_played("06-14-1991");
    const RecordBytes encoded = encode_record(round);
    bytes.append(encoded.begin(), encoded.end());
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Setup {
  explicit Setup(const std::filesystem::path& folder) : program(screen, printer, clock, folder) {
    std::ofstream(folder / "YEAR.CFG", std::ios::binary) << "1991";
    load_course_table(program);
    read_year_in_use(program);
    write_year_file(program.year_file_path(), program.courses);
    open_year_file(program);
  }
  HeadlessConsole console;
  TextScreen screen{console};
  CapturePrinter sink;
  PrinterPort printer{sink};
  FixedClock clock;
  Program program;
};

const PdfInfo kInfo{"Year-to-date report 1991", "zelkoprg", {1991, 6, 15, 10, 30, 0}};

}  // namespace

int main() {
  const std::filesystem::path folder = make_temp_folder();
  try {
    Setup setup(folder);
    setup.console.type("xR");
    print_report(setup.program);
    const std::string report = setup.sink.bytes();
    const std::size_t pages = render_printer_stream(report).size();

    double best = 1e9;
    std::size_t report_size = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = Timer::now();
      report_size = printer_stream_pdf(report, kLetterPaper, kInfo).size();
      best = std::min(best, std::chrono::duration<double>(Timer::now() - start).count());
    }
    std::printf("report of %ld rounds: %zu pages, %zu printer bytes, PDF of %zu bytes\n", kRounds,
                pages, report.size(), report_size);
    std::printf("render to PDF: %.1f ms in all, %.3f ms a page (best of %d; target under 20 ms)\n",
                best * 1000, best * 1000 / static_cast<double>(pages), kRuns);

    setup.sink.clear();
    setup.console.type("x");
    print_scorecard(setup.program, 1, 2);
    const std::string card = printer_stream_pdf(
        setup.sink.bytes(), kLetterPaper, {"Scorecard, round 1, 1991", "zelkoprg", kInfo.created});
    std::printf("one-page scorecard PDF: %zu bytes (%.1f KB; target under 20 KB)\n", card.size(),
                static_cast<double>(card.size()) / 1024);
  } catch (...) {
    std::filesystem::remove_all(folder);
    throw;
  }
  std::filesystem::remove_all(folder);
  return 0;
}

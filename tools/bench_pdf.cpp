// Benchmark: rendering printer output to PDF. Prints the time to render the printer stream
// of a 100-page year-to-date report (target: under 20 ms a page) and the size of the PDF of
// a one-page scorecard (target: under 20 KB).

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "keeper/entry/printed_scorecard.h"
#include "keeper/ytd/print_report.h"
#include "printer/printer_pdf.h"
#include "tools/bench_program.h"
#include "tools/generated_rounds.h"

namespace {

using namespace zelko;
using namespace zelko::tools;

// 98 pages of 40 rounds, one of 30 and the summary page.
constexpr long kRounds = 98 * 40 + 30;
constexpr int kRuns = 5;

std::vector<RoundRecord> report_rounds(const CourseTable& courses) {
  std::vector<RoundRecord> rounds;
  for (long n = 1; n <= kRounds; ++n) {
    RoundRecord round =
        scored_round(courses, static_cast<int>(n % 5) + 1,
                     same_score_every_hole(static_cast<int>(3 + n % 3)), "06-14-1991");
    round.round_number = static_cast<std::int16_t>(n);
    rounds.push_back(round);
  }
  return rounds;
}

const PdfInfo kInfo{"Year-to-date report 1991", "zelkoprg", {1991, 6, 15, 10, 30, 0}};

}  // namespace

int main() {
  in_temp_folder([](const std::filesystem::path& folder) {
    BenchProgram setup(folder);
    write_year_file(setup.keeper.data.year_file_path(), report_rounds(setup.keeper.data.courses()));
    reopen_year_file(setup.keeper);
    setup.console.type("xR");
    print_report(setup.keeper);
    const std::string report = setup.sink.bytes();
    const std::size_t pages = render_printer_stream(report).size();

    double best = 1e9;
    std::size_t report_size = 0;
    for (int run = 0; run < kRuns; ++run) {
      const auto start = Timer::now();
      report_size = printer_stream_pdf(report, kLetterPaper, kInfo).size();
      best = std::min(best, seconds_since(start));
    }
    std::printf("report of %ld rounds: %zu pages, %zu printer bytes, PDF of %zu bytes\n", kRounds,
                pages, report.size(), report_size);
    std::printf("render to PDF: %.1f ms in all, %.3f ms a page (best of %d; target under 20 ms)\n",
                best * 1000, best * 1000 / static_cast<double>(pages), kRuns);

    setup.sink.clear();
    setup.console.type("x");
    print_scorecard(setup.keeper, read_record(setup.keeper, 1), 1, 2);
    const std::string card = printer_stream_pdf(
        setup.sink.bytes(), kLetterPaper, {"Scorecard, round 1, 1991", "zelkoprg", kInfo.created});
    std::printf("one-page scorecard PDF: %zu bytes (%.1f KB; target under 20 KB)\n", card.size(),
                static_cast<double>(card.size()) / 1024);
  });
  return 0;
}

// zelko pdf: a printer stream file (the line printer's bytes) rendered as a PDF, every
// printout in it.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>

#include "cli/commands.h"
#include "cli/help_text.h"
#include "cli/output.h"
#include "data/config.h"
#include "printer/pdf_document.h"
#include "printer/printer_stream.h"

namespace zelko::cli {
namespace {

struct PdfOptions {
  std::string stream;  // empty: LPT1.PRN of the folder
  std::filesystem::path output;
};

// The bytes of the stream file. LPT1.PRN may be a link to a printer device or a FIFO read by
// a spooler: reading one of those would wait for ever, so only a regular file is taken.
std::string read_stream(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) {
    // Only a name that isn't there counts as missing input; any other failure of stat, such as a
    // folder that may not be searched, is an I/O error with the system's reason.
    if (errno == ENOENT) throw CommandError(Outcome::InputMissing, file.string() + " not found");
    throw CommandError(Outcome::IoError,
                       file.string() + " cannot be read: " + std::strerror(errno));
  }
  // stat follows links, so a link to a regular file passes here while one to a device or FIFO is
  // refused. This must come before the open, since opening a FIFO without a writer already blocks.
  if (!S_ISREG(info.st_mode))
    throw CommandError(Outcome::BadInput,
                       file.string() +
                           " is not a regular file (a printer device or a FIFO?); "
                           "give a file that holds printer output");
  std::ifstream in(file, std::ios::binary);
  std::string bytes;
  if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that never opened skips the read above and is caught here together with a read that
  // broke off. An empty file is no error and gives an empty string.
  if (!in.is_open() || in.bad())
    throw CommandError(Outcome::IoError,
                       file.string() + " cannot be read: " + std::strerror(errno));
  return bytes;
}

// 123456 as "123,456".
std::string thousands(std::size_t count) {
  std::string digits = std::to_string(count);
  // Commas go in from the right, so the positions still to come don't shift: 1234567 becomes
  // 1234,567 at 7, then 1,234,567 at 4, and the loop ends at 1. Three digits or fewer stay as they
  // are.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

// The local time in calendar numbers: the C library counts years from 1900 and months from 0, so
// 124 and 0 become 2024 and 1.
PdfDate now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// The page limit is checked and the whole PDF built in memory before write_output runs, so a
// stream that is refused leaves an existing output file untouched.
Outcome run_pdf(const PdfOptions& options, const CommandContext& context) {
  const std::filesystem::path stream = options.stream.empty()
                                           ? printer_stream_path(context.folder)
                                           : std::filesystem::path(options.stream);
  const Config config = load_config(context.folder);
  const std::vector<PrintedPage> pages = render_printer_stream(read_stream(stream));
  if (pages.size() > kMostPdfPages)
    throw CommandError(Outcome::BadInput, stream.string() + " holds " + thousands(pages.size()) +
                                              " pages; one PDF is made of at most " +
                                              thousands(kMostPdfPages) + " pages");
  // The stream's name goes in without its folder. ZELKO_VERSION must be a string literal, because
  // it is joined to the text before it at compile time.
  const PdfInfo info{stream.filename().string(), "zelko " ZELKO_VERSION, now()};
  write_output(context, options.output, pdf_document(pages, paper_size(config.paper), info));
  return Outcome::Done;
}

void add_pdf_options(CLI::App& command, PdfOptions& options) {
  command.add_option("FILE", options.stream,
                     "the printer output (default: LPT1.PRN of the data folder)");
  // Required, since write_output takes an empty path as standard output: without the option the
  // PDF's bytes would go there.
  command.add_option("-o,--output", options.output, "the PDF file to write")
      ->required()
      ->type_name("OUT.pdf");
  add_examples(command, {{"zelko pdf -o printouts.pdf && lp printouts.pdf",
                          "the printer file LPT1.PRN on paper"},
                         {"zelko pdf old.prn -o old.pdf", "another printer file"}});
}

}  // namespace

CommandEntry pdf_command() {
  return command_with_options("pdf", "render a printer output file as a PDF, every printout in it",
                              add_pdf_options, run_pdf);
}

}  // namespace zelko::cli

#include "pdf/printer_target.h"

#include <string_view>

#include "pdf/pdf_printers.h"

namespace zelko {
namespace {

constexpr std::string_view kPdfTarget = "pdf";
constexpr std::string_view kCommandTarget = "command:";

std::string trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::unique_ptr<PrinterSink> make_printer(const std::string& target, PaperSize paper,
                                          const std::filesystem::path& data_folder,
                                          const Clock& clock, const std::string& creator) {
  if (target == kPdfTarget)
    return std::make_unique<PdfFolderPrinter>(data_folder / "printouts", paper, clock, creator);
  if (target.starts_with(kCommandTarget))
    return std::make_unique<CommandPrinter>(trimmed(target.substr(kCommandTarget.size())), paper,
                                            clock, creator);
  return std::make_unique<DevicePrinter>(data_folder / target);
}

}  // namespace zelko

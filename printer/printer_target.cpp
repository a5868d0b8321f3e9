/*
 * Turns a printer setting into the sink that serves it: PDF files in a folder, a print command, or
 * a printer file or device. The caller owns the sink.
 */
#include "printer/printer_target.h"

#include "printer/pdf_printers.h"

namespace zelko {

std::unique_ptr<PrinterSink> make_printer(const std::string& target, PaperSize paper,
                                          const std::filesystem::path& data_folder,
                                          const Clock& clock, const std::string& creator) {
  const PrinterChoice choice = printer_choice(target);
  switch (choice.kind) {
    case PrinterKind::PdfFiles:
      return std::make_unique<PdfFolderPrinter>(data_folder / "printouts", paper, clock, creator);
    case PrinterKind::Command:
      return std::make_unique<CommandPrinter>(choice.where, paper, clock, creator);
    case PrinterKind::LinePrinter:
      break;
  }
  // An absolute path in choice.where replaces data_folder in this join; a relative one lands
  // inside it.
  return std::make_unique<DevicePrinter>(data_folder / choice.where);
}

}  // namespace zelko

/*
 * Drives the print options window through a host interface. The presenter checks that printers
 * exist, validates the copies box and maps the quality index to a code. It asks for a PDF file
 * when that entry is chosen, then stores the choice and asks the host to close. Cancel and an
 * empty printer list mark the choice unconfirmed; only a Print that passes every check marks it
 * confirmed.
 */
#include "core/print/print_options.h"

namespace brindale::print {
namespace {

using Icon = UserMessage::Icon;

// The old print settings kept copies in 16 bits.
constexpr int kMostCopies = 32767;
// Above this many copies, the user must confirm the count before printing.
constexpr int kCopiesAsked = 10;

UserMessage InvalidEntry(const QString& text) {
  return {text, Icon::Critical, QStringLiteral("Invalid Entry"), UserMessage::Buttons::Ok, {}};
}

}  // namespace

const std::vector<QualityEntry>& QualityEntries() {
  static const std::vector<QualityEntry> entries{{QStringLiteral("Draft (Low)"), -1},
                                                 {QStringLiteral("Normal"), kNormalQuality},
                                                 {QStringLiteral("Presentation (High)"), -4}};
  return entries;
}

// Any code other than the draft and presentation codes, including the normal code, gives 300 dpi.
int ResolutionForQuality(int code) {
  switch (code) {
    case -1:
      return 150;
    case -4:
      return 600;
    default:
      return 300;
  }
}

QStringList OfferedPrinters(const QStringList& systemPrinters) { return QStringList(systemPrinters) << kPdfFileEntry; }

PrintOptionsPresenter::PrintOptionsPresenter(PrintOptionsHost& host, QStringList printers, QString pdfName)
    : host_(host), printers_(std::move(printers)), pdfName_(std::move(pdfName)) {}

bool PrintOptionsPresenter::Activated() {
  if (!printers_.isEmpty()) return true;
  choice_.confirmed = false;
  host_.Ask({QStringLiteral("Please install a printer on your system first!"),
             Icon::Critical,
             QStringLiteral("No Printers Found..."),
             UserMessage::Buttons::Ok,
             {}});
  host_.CloseSoon();
  return false;
}

// Checks run in this order: non-numeric or above 32767, then below 1, then above 10, which needs a
// Yes. Example: " 12 " trims to 12, passes the first two checks and is asked about; No returns
// nothing and puts the focus back on the box.
std::optional<int> PrintOptionsPresenter::CheckCopies(const QString& copiesText) {
  bool numeric = false;
  const int copies = copiesText.trimmed().toInt(&numeric);
  if (!numeric || copies > kMostCopies) {
    host_.Ask(InvalidEntry(QStringLiteral("Please enter a numeric value to contiune")));
    host_.FocusCopies();
    return std::nullopt;
  }
  if (copies < 1) {
    host_.Ask(InvalidEntry(QStringLiteral("You must print at least 1 copy to continue")));
    host_.FocusCopies();
    return std::nullopt;
  }
  if (copies > kCopiesAsked && !host_.Ask({QStringLiteral("You have entered %1 copies, is this correct?").arg(copies),
                                           Icon::Question,
                                           QStringLiteral("Confirm Print Options"),
                                           UserMessage::Buttons::YesNo,
                                           {}})) {
    host_.FocusCopies();
    return std::nullopt;
  }
  return copies;
}

void PrintOptionsPresenter::PrintClicked(const QString& printer, int qualityIndex, const QString& copiesText) {
  const std::optional<int> copies = CheckCopies(copiesText);
  // A printer name not among the offered ones is ignored without a message.
  if (!copies || !printers_.contains(printer)) return;
  PrintChoice choice;
  choice.printer = printer;
  const auto& qualities = QualityEntries();
  // An index outside the list, such as -1 from an empty combo, falls back to Normal.
  const bool known = qualityIndex >= 0 && qualityIndex < int(qualities.size());
  choice.quality = qualities[size_t(known ? qualityIndex : kNormalQualityIndex)].code;
  choice.copies = *copies;
  if (choice.ToPdfFile()) {
    // Cancelling the file's question leaves the options open.
    const std::optional<QString> file = host_.AskPdfFile(pdfName_);
    // An empty file name is treated like cancelling the question.
    if (!file || file->isEmpty()) return;
    choice.pdfFile = *file;
  }
  choice.confirmed = true;
  // choice_ is replaced whole only after every step has succeeded, so a cancelled PDF question
  // leaves the earlier choice as it was.
  choice_ = choice;
  host_.CloseSoon();
}

void PrintOptionsPresenter::Cancelled() {
  choice_.confirmed = false;
  host_.CloseSoon();
}

}  // namespace brindale::print

#pragma once
// The print options window without widgets: which printers it offers, the
// three print qualities, and what "Print" and "Cancel" decide. Each print
// asks anew; a closed or cancelled window leaves nothing to print.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "core/util/user_message.h"

namespace brindale::print {

// Offered after the system's printers: the page goes to a PDF file.
inline const QString kPdfFileEntry = QStringLiteral("Print to PDF file");

struct QualityEntry {
  QString caption;
  int code;  // the printer quality code of the old print settings
};
// "Draft (Low)", "Normal", "Presentation (High)", in that order.
const std::vector<QualityEntry>& QualityEntries();
inline constexpr int kNormalQuality = -3;
inline constexpr int kNormalQualityIndex = 1;
// Dots per inch for the pictures on the page: 150, 300 and 600 (text and
// lines are drawn at the printer's own resolution whatever the quality).
int ResolutionForQuality(int code);

struct PrintChoice {
  bool confirmed = false;
  QString printer;  // a system printer's name, or kPdfFileEntry
  int quality = kNormalQuality;
  int copies = 1;
  QString pdfFile;  // where the PDF goes, for kPdfFileEntry

  bool ToPdfFile() const { return printer == kPdfFileEntry; }
};

class PrintOptionsHost {
 public:
  virtual ~PrintOptionsHost() = default;
  // True for Yes or Ok.
  virtual bool Ask(const UserMessage& message) = 0;
  // The PDF file to write, chosen by the user starting from `suggested`;
  // nothing when the user cancelled.
  virtual std::optional<QString> AskPdfFile(const QString& suggested) = 0;
  virtual void FocusCopies() = 0;
  // Closes the window 50 ms later.
  virtual void CloseSoon() = 0;
};

// The system's printers, then kPdfFileEntry.
QStringList OfferedPrinters(const QStringList& systemPrinters);

class PrintOptionsPresenter {
 public:
  // `printers`: what the printer combo offers (OfferedPrinters). `pdfName`:
  // the file name suggested for a PDF ("March 2004 Month View.pdf").
  PrintOptionsPresenter(PrintOptionsHost& host, QStringList printers, QString pdfName);

  const QStringList& Printers() const { return printers_; }
  // The window came up: false (the user told, the window closing) when it
  // offers nowhere to print.
  bool Activated();
  // "Print" with what the combos and the copies box hold.
  void PrintClicked(const QString& printer, int qualityIndex, const QString& copiesText);
  // "Cancel" and the frame's close button.
  void Cancelled();

  const PrintChoice& Choice() const { return choice_; }

 private:
  std::optional<int> CheckCopies(const QString& copiesText);

  PrintOptionsHost& host_;
  QStringList printers_;
  QString pdfName_;
  PrintChoice choice_;
};

}  // namespace brindale::print

/*
 * Builds the print options window and leaves every decision to a PrintOptionsPresenter it owns.
 * The window is also that presenter's host through the private PrintOptionsHost base: the
 * presenter calls back Ask, AskPdfFile, FocusCopies and CloseSoon. The printer names are fixed at
 * construction, but the boxes are filled only at the first show. AskChoice runs the window modally
 * and reads the presenter's choice only after the modal run ends.
 */
#include "app/print/print_options_window.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTimer>

#include "app/base/dialog_parts.h"
#include "app/base/dialogs.h"
#include "controls/moviebutton/movie_button.h"

namespace brindale::app {
namespace {

constexpr int kWindowWidth = 400;

}  // namespace

PrintOptionsWindow::PrintOptionsWindow(const WindowContext& context, const QString& pdfName, QWidget* parent,
                                       std::optional<QStringList> printers)
    : SkinnedWindow(context, parent) {
  setObjectName(QStringLiteral("frmPrintDialog"));
  SetCaption(SuiteCaption(QStringLiteral("Print Options")));
  KeepSize();
  // Binding to the private base is allowed here inside the class, so the presenter sees the window
  // only through the host calls.
  print::PrintOptionsHost& host = *this;
  presenter_ = std::make_unique<print::PrintOptionsPresenter>(
      host, print::OfferedPrinters(printers.value_or(QPrinterInfo::availablePrinterNames())), pdfName);

  printers_ = new QComboBox(Body());
  printers_->setObjectName(QStringLiteral("cmbPrinters"));
  quality_ = new QComboBox(Body());
  quality_->setObjectName(QStringLiteral("cmbQuality"));
  copies_ = new QLineEdit(QStringLiteral("1"), Body());
  copies_->setObjectName(QStringLiteral("txtCopies"));
  for (QWidget* field :
       {static_cast<QWidget*>(printers_), static_cast<QWidget*>(quality_), static_cast<QWidget*>(copies_)})
    field->setFont(TextFont());
  // Print passes the copies box's raw text; turning it into a number is the presenter's work.
  auto* print = MakeButton(QStringLiteral("Print"), QStringLiteral("cmdPrint"), this, [this] {
    presenter_->PrintClicked(printers_->currentText(), quality_->currentIndex(), copies_->text());
  });
  auto* cancel =
      MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, [this] { presenter_->Cancelled(); });

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(8);
  grid->addWidget(app::MakeLabel(*this, QStringLiteral("Select Printer:")), 0, 0);
  grid->addWidget(printers_, 0, 1);
  grid->addWidget(app::MakeLabel(*this, QStringLiteral("Print Quailty:")), 1, 0);
  grid->addWidget(quality_, 1, 1);
  grid->addWidget(app::MakeLabel(*this, QStringLiteral("Copies:")), 2, 0);
  grid->addWidget(copies_, 2, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  // The copies box is held to 60 pixels wide; the other boxes stretch with column 1.
  copies_->setMaximumWidth(60);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print);
  buttons->addWidget(cancel);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(12);
  column->addLayout(grid);
  column->addLayout(buttons);
  SizeToBody(kWindowWidth);
}

PrintOptionsWindow::~PrintOptionsWindow() = default;

void PrintOptionsWindow::showEvent(QShowEvent* event) {
  SkinnedWindow::showEvent(event);
  // Only the first show fills the boxes, so a later show keeps what the user had picked.
  if (activated_) return;
  activated_ = true;
  printers_->clear();
  quality_->clear();
  // The message of an empty list waits until the window is on the screen.
  if (presenter_->Printers().isEmpty()) {
    // A zero timer runs Activated on the next event-loop turn, after the window is shown; the
    // quality box stays empty in this case.
    QTimer::singleShot(0, this, [this] { presenter_->Activated(); });
    return;
  }
  printers_->addItems(presenter_->Printers());
  printers_->setCurrentIndex(0);
  // Each quality item carries its code as item data, but the presenter is given the box's index.
  for (const print::QualityEntry& entry : print::QualityEntries()) quality_->addItem(entry.caption, entry.code);
  quality_->setCurrentIndex(print::kNormalQualityIndex);
}

print::PrintChoice PrintOptionsWindow::AskChoice() {
  // ShowModal returns only once the window has closed.
  ShowModal();
  return presenter_->Choice();
}

// Closing through the frame counts as Cancel.
void PrintOptionsWindow::FrameCloseRequested() { presenter_->Cancelled(); }

bool PrintOptionsWindow::Ask(const UserMessage& message) {
  const MessageAnswer answer = SkinnedWindow::Ask(message);
  // Yes and Ok both count as agreement; any other answer is a refusal.
  return answer == MessageAnswer::Yes || answer == MessageAnswer::Ok;
}

std::optional<QString> PrintOptionsWindow::AskPdfFile(const QString& suggested) {
  const QString file = context().dialogs.SaveFile(
      {QStringLiteral("Print to PDF file"), QDir::home().filePath(suggested), QStringLiteral("PDF Files (*.pdf)")},
      this);
  // An empty name from the save dialog means it was cancelled, which the presenter receives as
  // nullopt.
  if (file.isEmpty()) return std::nullopt;
  return file;
}

void PrintOptionsWindow::FocusCopies() {
  copies_->setFocus();
  // Selecting the whole text lets the next keystrokes replace the number.
  copies_->selectAll();
}

}  // namespace brindale::app

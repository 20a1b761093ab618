#pragma once
// PrintOptionsWindow: the printer (the system's printers and "Print to PDF
// file"), the print quality and the number of copies for one print. What
// "Print" and "Cancel" decide is the PrintOptionsPresenter's; this class
// shows it and turns clicks into calls.
#include <QStringList>
#include <functional>
#include <memory>

#include "app/base/skinned_window.h"
#include "core/print/print_options.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace brindale::app {

class PrintOptionsWindow final : public SkinnedWindow, private print::PrintOptionsHost {
  Q_OBJECT

 public:
  // `printers`: the system's printers by name (QPrinterInfo's when not given).
  PrintOptionsWindow(const WindowContext& context, const QString& pdfName, QWidget* parent = nullptr,
                     std::optional<QStringList> printers = std::nullopt);
  ~PrintOptionsWindow() override;

  // Shows the window modally and gives what was chosen (not confirmed when
  // it was cancelled or closed, or when there is no printer).
  print::PrintChoice AskChoice();

  QComboBox* PrinterBox() const { return printers_; }
  QComboBox* QualityBox() const { return quality_; }
  QLineEdit* CopiesBox() const { return copies_; }
  print::PrintOptionsPresenter& Presenter() const { return *presenter_; }

 protected:
  void FrameCloseRequested() override;
  void showEvent(QShowEvent* event) override;

 private:
  bool Ask(const UserMessage& message) override;
  std::optional<QString> AskPdfFile(const QString& suggested) override;
  void FocusCopies() override;
  void CloseSoon() override { SkinnedWindow::CloseSoon(); }

  std::unique_ptr<print::PrintOptionsPresenter> presenter_;
  QComboBox* printers_ = nullptr;
  QComboBox* quality_ = nullptr;
  QLineEdit* copies_ = nullptr;
  bool activated_ = false;
};

}  // namespace brindale::app

#pragma once
// Every desktop dialog a window opens beyond message boxes goes through
// Dialogs: a file to open or save, a colour, a line of text. The program
// answers with the desktop's dialogs, tests and the gallery with a script,
// so a test sees each question a window asks and gives the answer a person
// would.
#include <QString>
#include <optional>

class QWidget;

namespace brindale::app {

struct WindowContext;

struct FileQuestion {
  QString title;   // empty: the desktop's own title
  QString folder;  // where the dialog opens; empty: the desktop's choice
  // Qt's form, "Sound Files (*.wav);;All Files (*)", or the stored
  // settings' "Image Files|*.jpg;*.png".
  QString filter;
  // Off where the asking window itself asks what to do with a file that is
  // there already.
  bool confirmOverwrite = true;
  bool operator==(const FileQuestion&) const = default;
};

// A "title|*.a;*.b" filter written in Qt's form; a filter in Qt's form as it is.
QString QtFileFilter(const QString& filter);

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The chosen file's full path; empty when cancelled.
  virtual QString OpenFile(const FileQuestion& question, QWidget* parent) = 0;
  virtual QString SaveFile(const FileQuestion& question, QWidget* parent) = 0;
  // The chosen colour (24-bit, red low); nothing when cancelled.
  virtual std::optional<int> ChooseColour(int initial, QWidget* parent) = 0;
  // A line of text typed into the suite's text prompt, shown in the asking
  // window's look; empty when cancelled.
  virtual QString AskText(const QString& question, const QString& caption, const WindowContext& context) = 0;
};

// QFileDialog, QColorDialog and the suite's own text prompt.
class DesktopDialogs final : public Dialogs {
 public:
  QString OpenFile(const FileQuestion& question, QWidget* parent) override;
  QString SaveFile(const FileQuestion& question, QWidget* parent) override;
  std::optional<int> ChooseColour(int initial, QWidget* parent) override;
  QString AskText(const QString& question, const QString& caption, const WindowContext& context) override;
};

}  // namespace brindale::app

#pragma once
// Desktop dialogs answered from a script, for tests and the screenshot
// tool: every question is recorded, and each kind of dialog gives its
// scripted answers in order. With its script used up a dialog is
// cancelled, as a person closing it would.
#include <QList>
#include <QStringList>
#include <optional>

#include "app/base/dialogs.h"

namespace brindale::app {

struct AskedDialog {
  enum class Kind { OpenFile, SaveFile, Colour, Text };
  Kind kind = Kind::OpenFile;
  FileQuestion file;  // the file dialogs' question
  QString question;   // the text prompt's question
  QString caption;    // the text prompt's caption
  int initialColour = 0;
};

class ScriptedDialogs final : public Dialogs {
 public:
  void ScriptFiles(QStringList paths) { files_ << paths; }
  void ScriptColours(QList<std::optional<int>> colours) { colours_ << colours; }
  void ScriptTexts(QStringList texts) { texts_ << texts; }

  QString OpenFile(const FileQuestion& question, QWidget* parent) override;
  QString SaveFile(const FileQuestion& question, QWidget* parent) override;
  std::optional<int> ChooseColour(int initial, QWidget* parent) override;
  QString AskText(const QString& question, const QString& caption, const WindowContext& context) override;

  const QList<AskedDialog>& asked() const { return asked_; }

 private:
  QString NextFile(AskedDialog::Kind kind, const FileQuestion& question);

  QStringList files_;
  QList<std::optional<int>> colours_;
  QStringList texts_;
  QList<AskedDialog> asked_;
};

}  // namespace brindale::app

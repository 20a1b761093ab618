/*
 * Records each dialog asked as an AskedDialog and answers from the front of that kind's script.
 * Open and save dialogs share one file queue through NextFile.
 */
#include "app/base/scripted_dialogs.h"

namespace brindale::app {

QString ScriptedDialogs::NextFile(AskedDialog::Kind kind, const FileQuestion& question) {
  AskedDialog asked;
  asked.kind = kind;
  asked.file = question;
  asked_ << asked;
  // An empty path is the cancelled answer once the queue runs dry.
  return files_.isEmpty() ? QString() : files_.takeFirst();
}

QString ScriptedDialogs::OpenFile(const FileQuestion& question, QWidget*) {
  return NextFile(AskedDialog::Kind::OpenFile, question);
}

QString ScriptedDialogs::SaveFile(const FileQuestion& question, QWidget*) {
  return NextFile(AskedDialog::Kind::SaveFile, question);
}

std::optional<int> ScriptedDialogs::ChooseColour(int initial, QWidget*) {
  AskedDialog asked;
  asked.kind = AskedDialog::Kind::Colour;
  asked.initialColour = initial;
  asked_ << asked;
  // A scripted nullopt cancels one colour dialog, just as an empty queue does.
  return colours_.isEmpty() ? std::nullopt : colours_.takeFirst();
}

QString ScriptedDialogs::AskText(const QString& question, const QString& caption, const WindowContext&) {
  AskedDialog asked;
  asked.kind = AskedDialog::Kind::Text;
  asked.question = question;
  asked.caption = caption;
  asked_ << asked;
  return texts_.isEmpty() ? QString() : texts_.takeFirst();
}

}  // namespace brindale::app

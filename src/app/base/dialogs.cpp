/*
 * Answers Dialogs' questions with Qt's file and colour dialogs and the suite's text prompt. It
 * converts the stored "title|patterns" filters to Qt's form and colours to the suite's integer
 * form.
 */
#include "app/base/dialogs.h"

#include <QColorDialog>
#include <QFileDialog>

#include "app/prompt/text_prompt_window.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

// Red goes in the low byte, green next and blue above it, so pure blue (0,0,255) becomes 0xFF0000.
int ColourValue(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

}  // namespace

// "Image Files|*.jpg;*.png" becomes "Image Files (*.jpg *.png)", and a filter with no bar is
// returned unchanged.
QString QtFileFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(u'|');
  if (bar < 0) return filter;
  QString patterns = filter.mid(bar + 1);
  patterns.replace(u';', u' ');
  return filter.left(bar) + QStringLiteral(" (") + patterns + u')';
}

QString DesktopDialogs::OpenFile(const FileQuestion& question, QWidget* parent) {
  return QFileDialog::getOpenFileName(parent, question.title, question.folder, QtFileFilter(question.filter));
}

QString DesktopDialogs::SaveFile(const FileQuestion& question, QWidget* parent) {
  return QFileDialog::getSaveFileName(
      parent, question.title, question.folder, QtFileFilter(question.filter), nullptr,
      question.confirmOverwrite ? QFileDialog::Options() : QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
}

std::optional<int> DesktopDialogs::ChooseColour(int initial, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(render::SkinColor(initial), parent);
  // QColorDialog returns an invalid colour when cancelled.
  if (!chosen.isValid()) return std::nullopt;
  return ColourValue(chosen);
}

QString DesktopDialogs::AskText(const QString& question, const QString& caption, const WindowContext& context) {
  return AskForText(context, question, caption);
}

}  // namespace brindale::app

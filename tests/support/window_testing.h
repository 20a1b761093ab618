#pragma once
// Pieces for driving the main program's windows offscreen: a context with
// the built-in skin, scripted message boxes and recording services, and
// ways to reach a window's controls by name.
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "app/base/scripted_dialogs.h"
#include "app/base/scripted_message_boxes.h"
#include "app/base/window_context.h"
#include "controls/moviebutton/movie_button.h"
#include "controls/skinfold/skinfold_form.h"
#include "core/skins/skin_settings.h"
#include "support/fake_platform.h"
#include "support/temp_install.h"

namespace brindale::test {

struct WindowBench {
  TempInstall install;
  skins::SkinSettings skin = skins::DefaultSkin(install.root());
  app::ScriptedMessageBoxes messages;
  app::ScriptedDialogs dialogs;
  FakeServices fakes;
  app::WindowContext Context() { return {install.paths(), skin, messages, fakes.services(), dialogs}; }
};

template <typename T>
T* Child(const QWidget& window, const char* name) {
  return window.findChild<T*>(QString::fromLatin1(name));
}

inline void ClickButton(const QWidget& window, const char* name) {
  auto* button = Child<moviebutton::MovieButton>(window, name);
  if (button) button->Click();
}

inline QString Caption(const QWidget& window, const char* name) {
  auto* button = Child<moviebutton::MovieButton>(window, name);
  return button ? button->Caption() : QString();
}

inline void Type(const QWidget& window, const char* name, const QString& text) {
  if (auto* field = Child<QLineEdit>(window, name)) field->setText(text);
}

// A list view's rows, and its current row moved as a click moves it.
inline int RowCount(const QAbstractItemView& list) { return list.model()->rowCount(); }
inline QString RowText(const QAbstractItemView& list, int row) { return list.model()->index(row, 0).data().toString(); }
inline QString CurrentText(const QAbstractItemView& list) { return list.currentIndex().data().toString(); }
inline void PickRow(QAbstractItemView& list, int row) { list.setCurrentIndex(list.model()->index(row, 0)); }
// The row showing exactly `text`; no row is picked when none does.
inline void PickRow(QAbstractItemView& list, const QString& text) {
  QAbstractItemModel& rows = *list.model();
  list.setCurrentIndex(rows.match(rows.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly).value(0));
}

// Every label text of the window, to find the fixed texts among.
inline QStringList LabelTexts(const QWidget& window) {
  QStringList texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) texts << label->text();
  return texts;
}

// The object names of the controls Tab visits from `from` on (itself
// first), as many as `count`: shown, enabled controls that take Tab and
// hand it to no other (a tab widget's stop is its bar).
inline QStringList TabStops(QWidget* from, int count) {
  QStringList stops;
  QWidget* w = from;
  do {
    if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisibleTo(from->window()) && w->isEnabled())
      stops << w->objectName();
    w = w->nextInFocusChain();
  } while (w != from && stops.size() < count);
  return stops;
}

// The visible top-level window of type T, if any.
template <typename T>
T* ShownWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<T*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

// Runs `act` on the modal window of type T once it shows (for windows a
// click opens and waits on).
template <typename T>
void WhenShown(std::function<void(T&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (T* window = ShownWindow<T>()) {
      poll->stop();
      poll->deleteLater();
      act(*window);
    }
  });
  poll->start();
}

}  // namespace brindale::test

#pragma once
// An open menu of the month view: a picture holding an owner-drawn list of
// entries ("|" and the text, separators as runs of bullets). The entry
// under the mouse is drawn in reversed colours; a click reports the entry's
// index from the click's height (-1 below the last). The menu closes when
// it loses the focus. The keys work it as a desktop menu: Up and Down light
// the entry above or below, Home and End the first and last, Enter or Space
// choose the lit entry, a letter lights the next entry starting with it (and
// chooses it when it is the only one); Left and Right ask for the menu
// beside it; Escape closes it.
#include <QFont>
#include <QStringList>
#include <QWidget>

namespace brindale::app {

class MenuList final : public QWidget {
  Q_OBJECT

 public:
  // `width`: the picture's width; the list inside is 2 pixels narrower.
  MenuList(QWidget* parent, int width, const QString& name);

  // Fills the list, sizes the picture to its entries and shows it at `at`
  // (in the parent) with the focus. An entry with a tip in `pendingTips` is
  // drawn disabled and shows the tip when the mouse rests on it.
  void Open(const QStringList& entries, int backColor, int textColor, QPoint at, const QStringList& pendingTips = {});
  // The picture's height for `count` entries.
  int HeightFor(int count) const;
  int EntryHeight() const;
  const QStringList& Entries() const { return entries_; }
  int Hovered() const { return hovered_; }
  // Lights the first entry: a menu opened from the keyboard.
  void LightFirst();
  QString PendingTip(int index) const { return Pending(index) ? pendingTips_[index] : QString(); }
  bool IsPending(int index) const { return Pending(index); }
  // Where entry `index` lies, in the picture.
  QRect EntryRect(int index) const;

 signals:
  void EntryClicked(int index);
  void Closed();
  void StepRequested(int step);
  // The entry the keys or the mouse are on now (-1: none).
  void Lit(int entry);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int EntryAtY(int y) const;
  void Light(int entry);
  bool Pending(int index) const { return index >= 0 && index < pendingTips_.size() && !pendingTips_[index].isEmpty(); }

  QFont font_;
  QStringList entries_;
  QStringList pendingTips_;
  int backColor_ = 0;
  int textColor_ = 0;
  int hovered_ = -1;
};

}  // namespace brindale::app

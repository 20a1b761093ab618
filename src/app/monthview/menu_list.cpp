/*
 * Draws and runs one popup menu. Open stores the entries, colours and pending tips, sizes the
 * widget to the entry count, shows it on top and takes the focus. From then on the mouse, the keys
 * and the tooltip events all act on hovered_ through Light, which repaints and emits Lit only when
 * the lit entry changes. EntryRect, HeightFor and the hit test EntryAtY all use the same entry
 * height (font line height plus spacing), so they agree. A choice emits EntryClicked; Escape or
 * losing the focus hides the menu and emits Closed.
 */
#include "app/monthview/menu_list.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/monthview/month_menus.h"
#include "render/colors.h"
#include "render/drawing.h"

namespace brindale::app {
namespace {

constexpr int kListInset = 1;    // the list sits a pixel inside its picture
constexpr int kEntriesTop = 2;   // first entry, from the picture's top
constexpr int kExtraHeight = 4;  // the picture is this much taller than its entries
constexpr int kTextIndent = 6;
constexpr int kEntryPixels = 11;
constexpr int kEntrySpacing = 3;
// A disabled entry's text is mostly the text colour, a little towards the
// background: dimmed, still readable.
constexpr double kPendingTextShare = 0.7;

QColor Dimmed(const QColor& text, const QColor& back) {
  const auto mix = [](int a, int b) { return int(a * kPendingTextShare + b * (1 - kPendingTextShare)); };
  return {mix(text.red(), back.red()), mix(text.green(), back.green()), mix(text.blue(), back.blue())};
}

}  // namespace

MenuList::MenuList(QWidget* parent, int width, const QString& name)
    : QWidget(parent), font_(render::MakeFont(QStringLiteral("Verdana"), kEntryPixels)) {
  setObjectName(name);
  setFixedWidth(width);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  hide();
}

int MenuList::EntryHeight() const { return QFontMetrics(font_).height() + kEntrySpacing; }

// With a font line height of 13, an entry is 16 pixels high, so five entries give 5 * 16 + 4 = 84.
int MenuList::HeightFor(int count) const { return EntryHeight() * count + kExtraHeight; }

QRect MenuList::EntryRect(int index) const {
  return {kListInset, kEntriesTop + index * EntryHeight(), width() - 2 * kListInset, EntryHeight()};
}

void MenuList::Open(const QStringList& entries, int backColor, int textColor, QPoint at,
                    const QStringList& pendingTips) {
  entries_ = entries;
  pendingTips_ = pendingTips;
  backColor_ = backColor;
  textColor_ = textColor;
  hovered_ = -1;
  // Only the height changes; the width stays as fixed by the constructor.
  setGeometry(at.x(), at.y(), width(), HeightFor(int(entries.size())));
  show();
  raise();
  // Taking the focus is what lets focusOutEvent close the menu once the user clicks elsewhere.
  setFocus(Qt::PopupFocusReason);
  update();
}

// The y is made relative to the first entry, which starts 2 pixels below the top, before EntryAt
// divides it into entries.
int MenuList::EntryAtY(int y) const { return monthview::EntryAt(y - kEntriesTop, EntryHeight(), int(entries_.size())); }

void MenuList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor back = render::SkinColor(backColor_);
  const QColor text = render::SkinColor(textColor_);
  painter.fillRect(rect(), back);
  painter.setPen(text);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(font_);
  for (int i = 0; i < entries_.size(); ++i) {
    const QRect entry = EntryRect(i);
    // Separators and disabled entries are never drawn lit, even when the mouse is on them.
    const bool lit = i == hovered_ && !monthview::IsSeparatorEntry(entries_[i]) && !Pending(i);
    if (lit) painter.fillRect(entry, text);
    QFont font = font_;
    font.setItalic(Pending(i));
    painter.setFont(font);
    painter.setPen(lit ? back : Pending(i) ? Dimmed(text, back) : text);
    // The first character of each entry is a marker and is not drawn.
    painter.drawText(entry.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entries_[i].mid(1));
  }
}

bool MenuList::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  // EntryAtY can give -1 below the last entry; Pending rejects it, so the tip is hidden there.
  const int entry = EntryAtY(help->pos().y());
  if (Pending(entry))
    QToolTip::showText(help->globalPos(), pendingTips_[entry], this, EntryRect(entry));
  else
    QToolTip::hideText();
  // Every tooltip event is taken here, so the widget's own tooltip never shows.
  return true;
}

void MenuList::Light(int entry) {
  // Moving within one entry sends no repeated repaints or Lit signals.
  if (entry == hovered_) return;
  hovered_ = entry;
  update();
  emit Lit(entry);
}

// Starting from -1 with step 1 asks NextEntry for the first entry from the top.
void MenuList::LightFirst() { Light(monthview::NextEntry(entries_, -1, 1)); }

void MenuList::mouseMoveEvent(QMouseEvent* event) { Light(EntryAtY(int(event->position().y()))); }

void MenuList::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
      Light(monthview::NextEntry(entries_, hovered_, event->key() == Qt::Key_Up ? -1 : 1));
      return;
    case Qt::Key_Home:
    case Qt::Key_End:
      // Home searches forward from before the first entry and End backward from the same -1 start.
      Light(monthview::NextEntry(entries_, -1, event->key() == Qt::Key_Home ? 1 : -1));
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // With nothing lit, or a disabled entry lit, Enter and Space do nothing.
      if (hovered_ >= 0 && !Pending(hovered_)) emit EntryClicked(hovered_);
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
      emit StepRequested(event->key() == Qt::Key_Left ? -1 : 1);
      return;
    case Qt::Key_Escape:
      hide();
      emit Closed();
      return;
    default:
      break;
  }
  const QString typed = event->text();
  if (typed.size() == 1 && typed.at(0).isLetterOrNumber() &&
      !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    const int entry = monthview::EntryForLetter(entries_, hovered_, typed.at(0));
    Light(entry);
    // A letter shared by several entries only lights the next one; only a single match is chosen
    // at once.
    if (entry >= 0 && !Pending(entry) && monthview::CountEntriesForLetter(entries_, typed.at(0)) == 1)
      emit EntryClicked(entry);
    return;
  }
  // Keys not handled here go on to the parent.
  event->ignore();
}

void MenuList::mouseReleaseEvent(QMouseEvent* event) {
  // A click below the last entry reports -1, which the receiver has to handle.
  if (event->button() == Qt::LeftButton) emit EntryClicked(EntryAtY(int(event->position().y())));
}

void MenuList::leaveEvent(QEvent*) {
  hovered_ = -1;
  update();
}

void MenuList::focusOutEvent(QFocusEvent*) {
  // Escape hides the menu before it emits Closed; hiding a focused widget also takes the focus
  // away, and this check stops a second Closed signal.
  if (!isVisible()) return;
  hide();
  emit Closed();
}

}  // namespace brindale::app

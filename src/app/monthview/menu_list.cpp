#include "app/monthview/menu_list.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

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

int MenuList::HeightFor(int count) const { return EntryHeight() * count + kExtraHeight; }

QRect MenuList::EntryRect(int index) const {
  return {kListInset, kEntriesTop + index * EntryHeight(), width() - 2 * kListInset, EntryHeight()};
}

void MenuList::Open(const QStringList& entries, int backColor, int textColor, QPoint at) {
  entries_ = entries;
  backColor_ = backColor;
  textColor_ = textColor;
  hovered_ = -1;
  setGeometry(at.x(), at.y(), width(), HeightFor(int(entries.size())));
  show();
  raise();
  setFocus(Qt::PopupFocusReason);
  update();
}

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
    const bool lit = i == hovered_ && !monthview::IsSeparatorEntry(entries_[i]);
    if (lit) painter.fillRect(entry, text);
    painter.setPen(lit ? back : text);
    painter.drawText(entry.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entries_[i].mid(1));
  }
}

void MenuList::mouseMoveEvent(QMouseEvent* event) {
  const int entry = EntryAtY(int(event->position().y()));
  if (entry == hovered_) return;
  hovered_ = entry;
  update();
}

void MenuList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit EntryClicked(EntryAtY(int(event->position().y())));
}

void MenuList::leaveEvent(QEvent*) {
  hovered_ = -1;
  update();
}

void MenuList::focusOutEvent(QFocusEvent*) {
  if (!isVisible()) return;
  hide();
  emit Closed();
}

}  // namespace brindale::app

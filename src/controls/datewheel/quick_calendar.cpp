#include "controls/datewheel/quick_calendar.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLocale>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "controls/datewheel/month_grid.h"
#include "core/util/clock.h"

namespace brindale::datewheel {
namespace {

// The picker's design size and places, in pixels (15 twips each).
constexpr int kDesignWidth = 327;   // 4905 twips
constexpr int kDesignHeight = 256;  // 3840 twips
constexpr int kMargin = 8;          // 120 twips
constexpr int kLineY = 32;          // 480 twips
constexpr int kGridTop = 40;        // 600 twips
constexpr int kMonthWidth = 121;    // 1815 twips
constexpr int kYearWidth = 57;      // 855 twips
constexpr int kListTop = 4;
constexpr int kListHeight = 24;

QFont ListFont() {
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

QComboBox* MakeList(const char* name, QWidget* parent) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setFont(ListFont());
  return list;
}

// "Go To Today!" looks like the plain text beside the lists, but is a
// button: a screen reader finds a push button with a press action, and Tab
// and Space reach it as they reach any button.
class TodayButton final : public QAbstractButton {
 public:
  explicit TodayButton(QWidget* parent) : QAbstractButton(parent) {
    setText(QStringLiteral("Go To Today!"));
    setObjectName(QStringLiteral("todayLink"));
    setFont(ListFont());
    setCursor(Qt::PointingHandCursor);
  }

  QSize sizeHint() const override { return fontMetrics().size(Qt::TextSingleLine, text()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), text(),
                          QPalette::WindowText);
    if (!hasFocus()) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
};

}  // namespace

QuickCalendar::QuickCalendar(QWidget* parent) : QWidget(parent) {
  background_ = new QWidget(this);
  background_->setObjectName("background");
  background_->setAutoFillBackground(true);
  background_->setBackgroundRole(QPalette::Base);

  todayLink_ = new TodayButton(this);
  connect(todayLink_, &QAbstractButton::clicked, this, &QuickCalendar::GoToToday);

  monthList_ = MakeList("monthList", this);
  yearList_ = MakeList("yearList", this);
  monthList_->setAccessibleName(QStringLiteral("Month"));
  yearList_->setAccessibleName(QStringLiteral("Year"));

  separator_ = new QFrame(this);
  separator_->setObjectName("separator");
  separator_->setFrameShape(QFrame::HLine);
  separator_->setFrameShadow(QFrame::Plain);

  grid_ = new MonthGrid(this);
  grid_->setAccessibleName(QStringLiteral("Days"));

  for (int year = kFirstYear; year <= kLastYear; ++year) yearList_->addItem(QString::number(year));
  const QLocale locale;
  for (int month = 1; month <= 12; ++month) monthList_->addItem(locale.monthName(month, QLocale::LongFormat));
  SetDate(ProgramClock().Today());

  // Only the user's choices move the grid, and every choice does, even of
  // the entry a list already shows: the grid may have moved on since.
  connect(monthList_, &QComboBox::activated, this, &QuickCalendar::ShowFirstOfChosenMonth);
  connect(yearList_, &QComboBox::activated, this, &QuickCalendar::ShowFirstOfChosenMonth);
  connect(grid_, &MonthGrid::DayPressed, this, &QuickCalendar::DayClicked);
  connect(grid_, &MonthGrid::DayDoubleClicked, this, &QuickCalendar::DayDoubleClicked);

  resize(kDesignWidth, kDesignHeight);
  Lay();
}

void QuickCalendar::SetDate(const QDate& date) {
  if (!date.isValid()) return;
  monthList_->setCurrentIndex(date.month() - 1);
  // A year the list does not hold leaves the list as it is.
  const int yearIndex = yearList_->findText(QString::number(date.year()));
  if (yearIndex >= 0) yearList_->setCurrentIndex(yearIndex);
  grid_->ShowDate(date);
}

QDate QuickCalendar::GetDate() const { return grid_->selectedDate(); }

void QuickCalendar::ShowFirstOfChosenMonth() {
  const int year = yearList_->currentText().toInt();
  const int month = monthList_->currentIndex() + 1;
  grid_->ShowDate(QDate(year, month, 1));
}

void QuickCalendar::GoToToday() { SetDate(ProgramClock().Today()); }

void QuickCalendar::resizeEvent(QResizeEvent*) { Lay(); }

void QuickCalendar::Lay() {
  const int w = width(), h = height();
  background_->setGeometry(0, 0, w, h);
  todayLink_->move(2 * kMargin, kMargin);
  todayLink_->resize(todayLink_->sizeHint());
  yearList_->setGeometry(w - kMargin - kYearWidth, kListTop, kYearWidth, kListHeight);
  monthList_->setGeometry(yearList_->x() - kMargin - kMonthWidth, kListTop, kMonthWidth, kListHeight);
  separator_->setGeometry(0, kLineY, w, 1);
  // The grid fills the rest of the picker; its last week row stays inside.
  grid_->setGeometry(0, kGridTop, w, std::max(0, h - kGridTop));
}

}  // namespace brindale::datewheel

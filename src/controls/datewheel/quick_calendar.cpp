#include "controls/datewheel/quick_calendar.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>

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
const QString kLoadTag = "Load";

QFont ListFont() {
  QFont font("MS Sans Serif");
  font.setPointSizeF(8.25);
  font.setBold(true);
  return font;
}

}  // namespace

QuickCalendar::QuickCalendar(QWidget* parent) : QWidget(parent), font_(font()) {
  picCal_ = new QWidget(this);
  picCal_->setObjectName("picCal");
  picCal_->setAutoFillBackground(true);
  picCal_->setBackgroundRole(QPalette::Base);

  label1_ = new QLabel("Go To Today!", this);
  label1_->setObjectName("Label1");
  label1_->setFont(ListFont());
  label1_->setCursor(Qt::PointingHandCursor);
  label1_->installEventFilter(this);

  cmbMonth_ = new QComboBox(this);
  cmbMonth_->setObjectName("cmbMonth");
  cmbMonth_->setFont(ListFont());
  cmbYear_ = new QComboBox(this);
  cmbYear_->setObjectName("cmbYear");
  cmbYear_->setFont(ListFont());

  line1_ = new QFrame(this);
  line1_->setObjectName("Line1");
  line1_->setFrameShape(QFrame::HLine);
  line1_->setFrameShadow(QFrame::Plain);

  cal_ = new MonthGrid(this);

  const QDate today = ProgramClock().Today();
  cal_->SetTag(kLoadTag);
  for (int year = kFirstYear; year <= kLastYear; ++year) cmbYear_->addItem(QString::number(year));
  cmbYear_->setCurrentIndex(today.year() - kFirstYear);
  const QLocale locale;
  for (int month = 1; month <= 12; ++month)
    cmbMonth_->addItem(locale.monthName(month, QLocale::LongFormat));
  cmbMonth_->setCurrentIndex(today.month() - 1);
  cal_->SetDateAsDate(today);
  cal_->SetTag("");

  connect(cmbMonth_, &QComboBox::currentIndexChanged, this, &QuickCalendar::ListChosen);
  connect(cmbYear_, &QComboBox::currentIndexChanged, this, &QuickCalendar::ListChosen);
  connect(cal_, &MonthGrid::MouseDown, cal_, &MonthGrid::DoClick);
  connect(cal_, &MonthGrid::Click, this, &QuickCalendar::Click);
  connect(cal_, &MonthGrid::DblClick, this, &QuickCalendar::DblClick);

  resize(kDesignWidth, kDesignHeight);
  Lay();
}

void QuickCalendar::SetDate(const QDate& NewDate) {
  if (!NewDate.isValid()) return;
  cmbMonth_->setCurrentIndex(NewDate.month() - 1);
  // A year the list does not hold leaves the list as it is.
  const int yearIndex = cmbYear_->findText(QString::number(NewDate.year()));
  if (yearIndex >= 0) cmbYear_->setCurrentIndex(yearIndex);
  cal_->SetDateAsDate(NewDate);
}

QDate QuickCalendar::GetDate() const { return cal_->GetDateAsDate(); }

void QuickCalendar::ListChosen() {
  if (cal_->Tag() == kLoadTag) return;
  const int year = cmbYear_->currentText().toInt();
  const int month = cmbMonth_->currentIndex() + 1;
  cal_->SetDateAsDate(QDate(year, month, 1));
}

void QuickCalendar::GoToToday() { SetDate(ProgramClock().Today()); }

bool QuickCalendar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label1_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    GoToToday();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void QuickCalendar::resizeEvent(QResizeEvent*) { Lay(); }

void QuickCalendar::Lay() {
  const int w = width(), h = height();
  picCal_->setGeometry(0, 0, w, h);
  label1_->move(2 * kMargin, kMargin);
  label1_->adjustSize();
  cmbYear_->setGeometry(w - kMargin - kYearWidth, kListTop, kYearWidth, kListHeight);
  cmbMonth_->setGeometry(cmbYear_->x() - kMargin - kMonthWidth, kListTop, kMonthWidth, kListHeight);
  line1_->setGeometry(0, kLineY, w, 1);
  // The grid fills the rest of the picker; its last week row stays inside.
  cal_->setGeometry(0, kGridTop, w, std::max(0, h - kGridTop));
}

template <typename T>
void QuickCalendar::Store(T& field, const T& value, const char* name) {
  field = value;
  emit PropertyChanged(name);
}

void QuickCalendar::SetBackColor(int value) { Store(backColor_, value, "BackColor"); }
void QuickCalendar::SetForeColor(int value) { Store(foreColor_, value, "ForeColor"); }
void QuickCalendar::SetEnabled(bool value) { Store(enabled_, value, "Enabled"); }
void QuickCalendar::SetFont(const QFont& value) { Store(font_, value, "Font"); }
void QuickCalendar::SetBackStyle(short value) { Store(backStyle_, value, "BackStyle"); }
void QuickCalendar::SetBorderStyle(short value) { Store(borderStyle_, value, "BorderStyle"); }

}  // namespace brindale::datewheel

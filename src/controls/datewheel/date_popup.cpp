/*
 * Makes the quick calendar a hidden pop-up child of the host widget, with a drop shadow and a
 * one-pixel border drawn by an overlaid child widget. ShowUnder puts the picker's top-left at the
 * anchor's bottom-left in host coordinates and clamps it inside the host. It then raises the
 * border, then the picker, before showing it.
 */
#include "controls/datewheel/date_popup.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>

namespace brindale::datewheel {
namespace {

constexpr int kDarkerStep = 125;  // QColor::darker's factor: one step
constexpr qreal kShadowBlur = 12;
constexpr int kShadowAlpha = 90;

// The border drawn over the picker's edge; clicks go through to it.
class Border final : public QWidget {
 public:
  Border(QWidget* parent, QColor colour) : QWidget(parent), colour_(colour) {
    // The border covers the whole picker, so clicks must pass through to the calendar below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(colour_);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  QColor colour_;
};

}  // namespace

DatePopup::DatePopup(QWidget* host) : QuickCalendar(host) {
  setObjectName(QStringLiteral("datePicker"));
  resize(kSize);
  border_ = new Border(this, BorderColor());
  border_->setGeometry(rect());
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(kShadowBlur);
  shadow->setOffset(0, 2);
  shadow->setColor(QColor(0, 0, 0, kShadowAlpha));
  setGraphicsEffect(shadow);
  hide();
}

// darker(125) divides the Base colour's value by 1.25.
QColor DatePopup::BorderColor() const { return palette().color(QPalette::Base).darker(kDarkerStep); }

void DatePopup::ShowUnder(const QWidget& anchor) {
  QWidget* host = parentWidget();
  const QPoint at = anchor.mapTo(host, QPoint(0, anchor.height()));
  // Host 400 wide, picker 310, anchor at x 150: min(150, 90) = 90, so the picker moves 60 px left.
  // In a host narrower than the picker, max pins it at 0.
  move(std::max(0, std::min(at.x(), host->width() - width())),
       std::max(0, std::min(at.y(), host->height() - height())));
  border_->setGeometry(rect());
  border_->raise();
  raise();
  show();
}

}  // namespace brindale::datewheel

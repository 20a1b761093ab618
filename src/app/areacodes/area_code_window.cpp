/*
 * Shows the area code map. A fixed-size picture is drawn from an SVG. Over it sits one transparent
 * label per place read from a CSV, placed by its box and holding its tag. The window filters each
 * label's events and turns a left-button release into GlobeClicked or StateClicked with the
 * label's tag. Labels for known indexes are kept in `areas_`, which Area() reads.
 */
#include "app/areacodes/area_code_window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/user_messages.h"
#include "core/areacodes/area_codes.h"
#include "core/calendar/calendar_text.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kMapSize(780, 488);
const char kTagProperty[] = "tag";

// An SVG that is missing or invalid yields a transparent picture of the full map size, so the
// layout is unchanged.
QPixmap MapPicture(const QString& svgPath) {
  QPixmap picture(kMapSize);
  picture.fill(Qt::transparent);
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter);
  return picture;
}

}  // namespace

AreaCodeWindow::AreaCodeWindow(const WindowContext& context) : SkinnedWindow(context) {
  SetCaption(calendar::FrameCaption(QStringLiteral("Area Code Finder")));
  KeepSize();
  auto* hint = MakeLabel(*this, areacodes::kMapHint, QStringLiteral("lblHint"));
  map_ = new QLabel(Body());
  map_->setObjectName(QStringLiteral("picMap"));
  const QString folder = context.paths.DataFolder() + QStringLiteral("areacodes/");
  map_->setPixmap(MapPicture(folder + QStringLiteral("us_map.svg")));
  map_->setFixedSize(kMapSize);

  // One slot for each areacodes::MapAreas entry. A slot stays null until a place fills it, and
  // Area() returns null for such slots and for out-of-range indexes.
  areas_.assign(areacodes::MapAreas().size(), nullptr);
  const auto places = areacodes::ReadMapPlaces(folder + QStringLiteral("map_areas.csv"));
  // When the place list cannot be read, the error is shown and the map opens with no clickable
  // areas.
  if (!places) TellError(*this, places.error());
  for (const areacodes::MapPlace& place : places ? *places : std::vector<areacodes::MapPlace>{}) {
    auto* area = new QLabel(map_);
    area->setGeometry(place.box);
    // The tag is kept on the label and read back when the label is clicked.
    area->setProperty(kTagProperty, place.tag);
    area->setCursor(Qt::WhatsThisCursor);
    area->installEventFilter(this);
    if (place.index == areacodes::kGlobeIndex) {
      area->setObjectName(QStringLiteral("picGlobe"));
      area->setToolTip(areacodes::kGlobeToolTip);
      globe_ = area;
      continue;
    }
    // A place whose index is outside `areas_` keeps its label, box and cursor but gets no name,
    // tool tip or slot. A click on it still reports its tag.
    if (place.index < 0 || size_t(place.index) >= areas_.size()) continue;
    area->setObjectName(QStringLiteral("lblCityArea%1").arg(place.index));
    area->setToolTip(areacodes::MapAreas()[size_t(place.index)].toolTip);
    areas_[size_t(place.index)] = area;
  }

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(hint);
  column->addWidget(map_);
  SizeToBody();
}

QLabel* AreaCodeWindow::Area(int index) const {
  return index >= 0 && size_t(index) < areas_.size() ? areas_[size_t(index)] : nullptr;
}

bool AreaCodeWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release counts. Anything else goes to the base filter.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == globe_) {
      emit GlobeClicked();
      return true;
    }
    // The parent test limits this to the area labels placed on the map. Returning true consumes
    // the click.
    if (auto* area = qobject_cast<QLabel*>(watched); area && area->parent() == map_) {
      emit StateClicked(area->property(kTagProperty).toString());
      return true;
    }
  }
  return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace brindale::app

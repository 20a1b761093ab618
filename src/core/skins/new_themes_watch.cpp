#include "core/skins/new_themes_watch.h"

#include <QFile>

namespace brindale::skins {

NewThemesWatch::NewThemesWatch(QString markerPath, QObject* parent)
    : QObject(parent), markerPath_(std::move(markerPath)) {
  connect(&timer_, &QTimer::timeout, this, &NewThemesWatch::CheckNow);
}

void NewThemesWatch::Start(int intervalMs) { timer_.start(intervalMs); }

void NewThemesWatch::Stop() { timer_.stop(); }

bool NewThemesWatch::CheckNow() {
  if (!QFile::exists(markerPath_)) return false;
  emit newThemesInstalled();
  QFile::remove(markerPath_);  // a marker that cannot go is seen again next time
  return true;
}

}  // namespace brindale::skins

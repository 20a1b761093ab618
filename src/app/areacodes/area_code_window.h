#pragma once
// The area code finder: the map of the states with an invisible area over
// each (two over Wyoming) and the globe; over them the pointer asks a
// question. A state's area opens its information, the globe the other
// countries.
#include <QString>

#include "app/base/skinned_window.h"

class QLabel;

namespace brindale::app {

class AreaCodeWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  explicit AreaCodeWindow(const WindowContext& context);
  // The area of that index ("lblCity" in the old control array), or null.
  QLabel* Area(int index) const;
  QLabel* Globe() const { return globe_; }
  QLabel* Map() const { return map_; }

 signals:
  void StateClicked(const QString& stateCode);
  void GlobeClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* map_ = nullptr;
  QLabel* globe_ = nullptr;
  std::vector<QLabel*> areas_;
};

}  // namespace brindale::app

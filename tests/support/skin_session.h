#pragma once
// A skin session for the skin editor's tests: its theme frequency is a
// text the test holds and the editor stores into.
#include <QDate>
#include <QString>

#include "core/skins/skin_operations.h"

namespace brindale::test {

inline skins::SkinSession SessionStoringIn(const skins::SkinLocations& where, skins::SkinSettings& skin,
                                           QString& frequency, QDate month = QDate(2024, 3, 1)) {
  return {where,
          skin,
          month,
          1024,
          [&frequency] { return frequency; },
          [&frequency](const QString& value) {
            frequency = value;
            return Status::Ok();
          }};
}

}  // namespace brindale::test

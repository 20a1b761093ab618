#pragma once
// A wallpaper setter that only remembers the pictures it was handed.
#include <QString>
#include <vector>

#include "platform/wallpaper.h"

namespace brindale::test {

class FakeWallpaper final : public platform::Wallpaper {
 public:
  bool Set(const QString& picture) override {
    pictures.push_back(picture);
    return succeeds;
  }
  std::vector<QString> pictures;
  bool succeeds = true;
};

}  // namespace brindale::test

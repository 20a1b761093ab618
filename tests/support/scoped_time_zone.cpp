/*
 * Sets TZ for the object's life and calls tzset so the C time functions reread it. The destructor
 * restores the earlier value, or removes TZ if none was set.
 */
#include "support/scoped_time_zone.h"

#include <cstdlib>
#include <ctime>

namespace brindale::test {

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  if (const char* now = std::getenv("TZ")) previous_ = now;
  setenv("TZ", zone, 1);
  tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  if (previous_) {
    setenv("TZ", previous_->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace brindale::test

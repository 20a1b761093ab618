/*
 * Points HOME, the XDG folders, the Brindale config folder and TMPDIR into subfolders of a fresh
 * private folder under /tmp, and fixes time zone, locale and Qt platform through environment
 * variables.
 */
#include "support/test_environment.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace brindale::test {
namespace {
std::string MakePrivateRoot() {
  char pattern[] = "/tmp/brindale-test-XXXXXX";
  const char* root = mkdtemp(pattern);
  // If mkdtemp fails, the subfolders are made straight under /tmp.
  return root ? std::string(root) : std::string("/tmp");
}

void SetDir(const char* name, const std::string& path) {
  // Each folder is made 0700 and its variable overwritten.
  mkdir(path.c_str(), 0700);
  setenv(name, path.c_str(), 1);
}
}  // namespace

void PinTestEnvironment() {
  const std::string root = MakePrivateRoot();
  SetDir("HOME", root + "/home");
  SetDir("XDG_CONFIG_HOME", root + "/config");
  SetDir("XDG_RUNTIME_DIR", root + "/runtime");
  SetDir("XDG_DATA_HOME", root + "/data");
  SetDir("XDG_CACHE_HOME", root + "/cache");
  SetDir("BRINDALE_CONFIG_DIR", root + "/config/brindale");
  SetDir("TMPDIR", root + "/tmp");
  // The suite runs once per zone (scripts/test.sh); ctest's own TZ=UTC
  // stands unless a run names another zone.
  if (const char* zone = getenv("BRINDALE_TEST_TZ"); zone && *zone) {
    setenv("TZ", zone, 1);
  } else {
    // Overwrite flag 0 keeps a TZ that is already set.
    setenv("TZ", "UTC", 0);
  }
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANG", "C.UTF-8", 1);
  // An explicitly chosen platform is kept.
  if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Makes this process's C time functions read the new TZ.
  tzset();
}
}  // namespace brindale::test

#include "core/util/made_paths.h"

#include "core/util/file_helpers.h"

namespace brindale {

MadePaths::~MadePaths() {
  // Nothing is left to report to once the attempt has failed: what cannot
  // be removed stays where the attempt put it.
  for (qsizetype i = paths_.size() - 1; i >= 0; --i) {
    [[maybe_unused]] const Status removed = DeleteFolderTree(paths_[i]);
  }
}

}  // namespace brindale

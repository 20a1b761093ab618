/*
 * Holds the question asked before updating and the step that opens the update page through the
 * shell, then writes the update marker holding the given time in ISO form.
 */
#include "core/update/update_start.h"

#include "core/update/update_check.h"
#include "core/util/file_helpers.h"
#include "platform/shell.h"

namespace brindale::update {

UserMessage UpdateNowQuestion() {
  return YesNoQuestion(QStringLiteral("Updating now will close Brindale, any unsaved changes you have will be lost.  "
                                      "Would you like to proceed at this time?"),
                       QStringLiteral("Proceed with Update?"), UserMessage::Icon::Critical);
}

bool BeginUpdate(const InstallPaths& paths, const ProgramSettings& settings, platform::Shell& shell,
                 const QDateTime& now) {
  shell.Open(UpdatePageUrl(settings).toString());
  // The page opens whether or not the marker is written; the result reflects only the marker.
  return WriteFileAtomically(paths.UpdateMarker(), now.toString(Qt::ISODate).toUtf8());
}

}  // namespace brindale::update

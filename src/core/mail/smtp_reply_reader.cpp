/*
 * Finds the oldest whole reply in the buffered bytes and hands it back, keeping the rest for later
 * calls.
 */
#include "core/mail/smtp_reply_reader.h"

#include <utility>

namespace brindale::mail {

std::optional<QByteArray> SmtpReplyReader::TakeReply() {
  qsizetype lineStart = 0;
  for (qsizetype lineEnd; (lineEnd = pending_.indexOf('\n', lineStart)) >= 0; lineStart = lineEnd + 1) {
    // "250-SIZE\r\n250 OK\r\n": the first line continues, and the second ends the reply at byte
    // 18; a line under four characters always ends one.
    const bool continues = lineEnd - lineStart > 3 && pending_[lineStart + 3] == '-';
    if (continues) continue;
    QByteArray reply = pending_.left(lineEnd + 1);
    pending_.remove(0, lineEnd + 1);
    return reply;
  }
  if (pending_.size() <= kMaxReplyBytes) return std::nullopt;
  return std::exchange(pending_, QByteArray());
}

}  // namespace brindale::mail

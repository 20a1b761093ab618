#pragma once
// Server replies as whole replies. A reply is one or more lines; a line
// whose fourth character is "-" ("250-SIZE") says more lines follow, and
// the first line without it ends the reply. Bytes that do not yet make a
// whole reply wait for the rest, so a reply that arrives a byte at a time
// is judged once, when it is complete.
#include <QByteArray>
#include <optional>

namespace brindale::mail {

class SmtpReplyReader {
 public:
  // Far above any reply a server sends (a line is at most 512 bytes); a
  // reply longer than this stands as it is, so a server that never ends
  // its line cannot fill memory.
  static constexpr qsizetype kMaxReplyBytes = 16 * 1024;

  void Append(const QByteArray& bytes) { pending_ += bytes; }
  // The oldest complete reply with its line ends, or nothing yet.
  std::optional<QByteArray> TakeReply();
  void Clear() { pending_.clear(); }

 private:
  QByteArray pending_;
};

}  // namespace brindale::mail

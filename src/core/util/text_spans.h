#pragma once
// Where a searched text occurs in what a window shows, for the red marks of
// the managers' previews.
#include <QString>
#include <vector>

namespace brindale {

struct TextSpan {
  int start = 0;
  int length = 0;
  bool operator==(const TextSpan&) const = default;
};

// Every occurrence of `part` in `text`, letter case aside, each looked for
// after the one before; none for an empty part.
std::vector<TextSpan> FindTextSpans(const QString& text, const QString& part);

}  // namespace brindale

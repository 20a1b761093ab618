/*
 * Finds where a searched text occurs, ignoring letter case, as start and length spans.
 */
#include "core/util/text_spans.h"

namespace brindale {

std::vector<TextSpan> FindTextSpans(const QString& text, const QString& part) {
  std::vector<TextSpan> spans;
  if (part.isEmpty()) return spans;
  // Each search starts after the previous match, so matches never overlap: "aa" in "aaa" gives one
  // span, at 0.
  for (qsizetype at = text.indexOf(part, 0, Qt::CaseInsensitive); at >= 0;
       at = text.indexOf(part, at + part.size(), Qt::CaseInsensitive))
    spans.push_back({static_cast<int>(at), static_cast<int>(part.size())});
  return spans;
}

}  // namespace brindale

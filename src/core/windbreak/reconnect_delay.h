#pragma once
// How long to wait before looking for the browser again: short at first,
// so a browser that is starting is soon watched, then longer, so a browser
// that is not there costs nothing.
#include <QtGlobal>

namespace brindale::windbreak {

class ReconnectDelay {
 public:
  explicit ReconnectDelay(int firstMs = 250, int longestMs = 5000) : firstMs_(firstMs), longestMs_(longestMs) {}

  // The wait before the next try; each call doubles it up to the longest.
  int NextMs();
  // After a connection was made: the next loss starts short again.
  void Reset() { nextMs_ = 0; }

 private:
  int firstMs_;
  int longestMs_;
  int nextMs_ = 0;
};

}  // namespace brindale::windbreak

#pragma once
// A CalDAV/CardDAV server a test started on 127.0.0.1, whichever it is: the
// sync's tests run one table of cases against each.
#include <QString>

namespace brindale::test {

class DavPeer {
 public:
  virtual ~DavPeer() = default;
  virtual bool Running() const = 0;
  virtual QString Failure() const = 0;  // why it does not run
  virtual QString Url() const = 0;      // http://127.0.0.1:PORT/
};

}  // namespace brindale::test

#pragma once
// What long drawing work reports while it runs; the progress window
// (frmCache) shows it, tests and the command line ignore it.
#include <QString>

namespace brindale::render {

class ProgressReporter {
 public:
  virtual ~ProgressReporter() = default;
  virtual void Open(const QString& status) = 0;
  virtual void SetStatus(const QString& status) = 0;
  virtual void SetPercent(double percent) = 0;
  virtual void SetBarTwips(int twips) = 0;  // an absolute bar width
  virtual void Close() = 0;
};

class NoProgress final : public ProgressReporter {
 public:
  void Open(const QString&) override {}
  void SetStatus(const QString&) override {}
  void SetPercent(double) override {}
  void SetBarTwips(int) override {}
  void Close() override {}
};

}  // namespace brindale::render

#pragma once
#include <QString>
#include <QStringList>

namespace brindale::platform {

// Opening documents and starting programs.
class Shell {
 public:
  virtual ~Shell() = default;
  // Opens a document, folder, web or mailto: address with its default handler.
  virtual bool Open(const QString& target) = 0;
  // Starts a program and returns at once.
  virtual bool Start(const QString& program, const QStringList& args = {}) = 0;
  // Starts a program and waits (letting window events run) until it ends.
  // False when it could not be started.
  virtual bool RunAndWait(const QString& program, const QStringList& args = {}) = 0;
};

}  // namespace brindale::platform

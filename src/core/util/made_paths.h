#pragma once
// What one attempt made on disk, taken away again unless the attempt keeps
// it: a failed attempt leaves behind nothing it made and removes nothing it
// did not make.
#include <QString>
#include <QStringList>

namespace brindale {

class MadePaths {
 public:
  MadePaths() = default;
  MadePaths(const MadePaths&) = delete;
  MadePaths& operator=(const MadePaths&) = delete;
  // Removes what was added, newest first, unless kept.
  ~MadePaths();

  // A file, or a folder with everything in it.
  void Add(const QString& path) { paths_.append(path); }
  void Add(const QStringList& paths) { paths_.append(paths); }
  // The attempt succeeded: everything stays.
  void Keep() { paths_.clear(); }

 private:
  QStringList paths_;
};

}  // namespace brindale

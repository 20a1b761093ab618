/*
 * Decides, once per process and per program folder, where an install's writable data lives, and
 * prepares that folder. ProbeDataFolder gathers the facts: write access, the package marker, the
 * DataFolder setting and the environment. ChooseDataFolder turns those facts into a path.
 * DataFolderFor caches that path under a mutex, and when it differs from the program folder it
 * creates it and offers the shipped icons and themes. OfferShippedFiles keeps a list file in each
 * target, so a shipped file is copied at most once.
 */
#include "core/paths/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <mutex>
#include <unistd.h>

#include "core/settings/program_settings.h"
#include "core/util/file_helpers.h"

namespace brindale {
namespace {

// The names OfferShippedFiles has copied or found, one a line.
const QString kOfferedList = QStringLiteral(".shipped-files");

// Paths are joined and used as cache keys as plain strings, so a trailing '/' is added when
// missing; "a/b" and "a/b/" become the same key.
QString WithSlash(QString folder) {
  if (!folder.endsWith(u'/')) folder += u'/';
  return folder;
}

// The shipped files that users may change, as paths under both roots.
const QStringList& ChangeableShippedFolders() {
  static const QStringList folders = {QStringLiteral("data/icons/"), QStringLiteral("skin/themes/")};
  return folders;
}

// The folder ends in '/', so chopped(1) drops it and absolutePath gives the parent, which is made
// first. Only the last level is made private, and only when it is the account's own folder.
void MakeDataFolder(const QString& folder, bool ownAccount) {
  if (QFileInfo(folder).isDir()) return;
  QDir().mkpath(QFileInfo(folder.chopped(1)).absolutePath());
  if (ownAccount) {
    MakePrivateFolder(folder);
  } else {
    QDir().mkdir(folder);
  }
}

}  // namespace

// Order of choice: a named folder wins, then a writable unpackaged program folder, then
// $XDG_DATA_HOME or ~/.local/share. Example: home /home/u, no setting, a packaged tree and
// XDG_DATA_HOME unset give /home/u/.local/share/brindale/.
QString ChooseDataFolder(const DataFolderFacts& facts) {
  if (!facts.namedFolder.isEmpty()) return WithSlash(QDir(facts.home).absoluteFilePath(facts.namedFolder));
  if (facts.programWritable && !facts.packaged) return WithSlash(facts.programFolder);
  const QString base =
      QDir::isAbsolutePath(facts.xdgDataHome) ? facts.xdgDataHome : facts.home + QStringLiteral("/.local/share");
  return WithSlash(QDir::cleanPath(base + QStringLiteral("/brindale")));
}

DataFolderFacts ProbeDataFolder(const QString& programFolder) {
  DataFolderFacts facts;
  facts.programFolder = WithSlash(programFolder);
  // access() tests the process's real user for write permission on the program folder itself.
  facts.programWritable = ::access(QFile::encodeName(facts.programFolder).constData(), W_OK) == 0;
  facts.packaged = QFileInfo::exists(facts.programFolder + QLatin1String(kPackagedMarker));
  facts.namedFolder = ProgramSettings().Text(QLatin1String(settings_keys::kDataFolder)).trimmed();
  facts.xdgDataHome = qEnvironmentVariable("XDG_DATA_HOME");
  facts.home = QDir::homePath();
  return facts;
}

QString DataFolderFor(const QString& programFolder) {
  static std::mutex mutex;
  static QHash<QString, QString> chosen;
  const QString program = WithSlash(programFolder);
  const std::lock_guard<std::mutex> lock(mutex);
  // A later call for the same program folder, from any thread, returns the cached path without
  // probing or copying again.
  if (const auto it = chosen.constFind(program); it != chosen.constEnd()) return *it;
  const DataFolderFacts facts = ProbeDataFolder(program);
  const QString data = ChooseDataFolder(facts);
  // When the data lives beside the programs, the shipped files are already in place, so nothing is
  // made or copied.
  if (data != program) {
    MakeDataFolder(data, facts.namedFolder.isEmpty());
    for (const QString& folder : ChangeableShippedFolders()) OfferShippedFiles(program + folder, data + folder);
  }
  chosen.insert(program, data);
  return data;
}

// A missing list counts as nothing offered yet. A file already present in `to` is recorded as
// offered without being overwritten. A failed copy is left off the list, so the next call tries it
// again.
void OfferShippedFiles(const QString& from, const QString& to) {
  const QStringList shipped = QDir(from).entryList(QDir::Files, QDir::Name);
  if (shipped.isEmpty()) return;
  const QString listPath = to + kOfferedList;
  QFile listFile(listPath);
  QSet<QString> offered;
  if (listFile.open(QIODevice::ReadOnly)) {
    for (const QByteArray& line : listFile.readAll().split('\n'))
      if (!line.isEmpty()) offered.insert(QString::fromUtf8(line));
    listFile.close();
  }
  bool added = false;
  for (const QString& name : shipped) {
    if (offered.contains(name)) continue;
    QDir().mkpath(to);
    // QFile::copy writes a temporary file and renames it: a second program
    // starting at the same time never reads half a file.
    if (!QFileInfo::exists(to + name) && !QFile::copy(from + name, to + name)) continue;
    offered.insert(name);
    added = true;
  }
  // The list is rewritten only when a name was added, and it is sorted so its content does not
  // depend on the set's order.
  if (!added) return;
  QStringList names(offered.begin(), offered.end());
  names.sort();
  WriteFileAtomically(listPath, (names.join(u'\n') + u'\n').toUtf8());
}

}  // namespace brindale

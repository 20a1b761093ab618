#include "core/settings/program_settings.h"

#include <QDir>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

namespace brindale {
namespace {
// QSettings writes atomically but a read-modify-write from two programs
// would lose one of them; writes go through this lock.
template <typename Fn>
void Locked(const QString& file, Fn&& fn) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  // QSettings locks "<file>.lock" itself while syncing; ours must differ.
  QLockFile lock(file + QStringLiteral(".write-lock"));
  lock.setStaleLockTime(5000);
  const bool locked = lock.tryLock(5000);
  QSettings store(file, QSettings::IniFormat);
  fn(store);
  store.sync();
  if (locked) lock.unlock();
}
}  // namespace

ProgramSettings::ProgramSettings(QString application) : application_(std::move(application)) {}

QString ProgramSettings::ConfigFolder() {
  const QString own = qEnvironmentVariable("BRINDALE_CONFIG_DIR");
  if (!own.isEmpty()) return own;
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/brindale");
}

QString ProgramSettings::FilePath() const { return ConfigFolder() + u'/' + application_ + QStringLiteral(".ini"); }

// Keys at the top level of a QSettings INI file live in its [General] section.
std::optional<QString> ProgramSettings::Stored(const QString& key) const {
  QSettings store(FilePath(), QSettings::IniFormat);
  if (!store.contains(key)) return std::nullopt;
  const QVariant v = store.value(key);
  // A list-looking value ("a, b") comes back as a list; keep it as written.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
  return v.toString();
}

bool ProgramSettings::Contains(const QString& key) const { return Stored(key).has_value(); }

QString ProgramSettings::Text(const QString& key, const QString& fallback) const {
  return Stored(key).value_or(fallback);
}

bool ParseSettingBool(const QString& text, bool* ok) {
  const QString t = text.trimmed();
  *ok = true;
  if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
  if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
  bool numeric = false;
  const double n = t.toDouble(&numeric);
  if (numeric) return n != 0;
  *ok = false;
  return false;
}

bool ProgramSettings::Bool(const QString& key, bool fallback) const {
  const std::optional<QString> text = Stored(key);
  bool ok = false;
  const bool value = text ? ParseSettingBool(*text, &ok) : false;
  return ok ? value : fallback;
}

int ProgramSettings::Int(const QString& key, int fallback) const {
  const std::optional<QString> text = Stored(key);
  bool ok = false;
  const int value = text ? text->trimmed().toInt(&ok) : 0;
  return ok ? value : fallback;
}

void ProgramSettings::SetText(const QString& key, const QString& value) {
  Locked(FilePath(), [&](QSettings& s) { s.setValue(key, value); });
}

void ProgramSettings::SetBool(const QString& key, bool value) {
  SetText(key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void ProgramSettings::Remove(const QString& key) {
  Locked(FilePath(), [&](QSettings& s) { s.remove(key); });
}

}  // namespace brindale

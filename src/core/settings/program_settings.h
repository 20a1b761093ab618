#pragma once
// Program-wide settings shared by every program of the suite: one INI file
// per application name in the config folder, keys in section "General",
// values as text ("True"/"False" for Booleans).
#include <QString>
#include <optional>

namespace brindale {

class ProgramSettings {
 public:
  explicit ProgramSettings(QString application = QStringLiteral("Brindale"));

  // $BRINDALE_CONFIG_DIR, else $XDG_CONFIG_HOME/brindale.
  static QString ConfigFolder();
  QString FilePath() const;

  bool Contains(const QString& key) const;
  // The stored text; `fallback` only when the key is missing.
  QString Text(const QString& key, const QString& fallback = {}) const;
  // "True"/"False" read without case; numbers as non-zero. `fallback` when
  // the key is missing or holds something that is no Boolean.
  bool Bool(const QString& key, bool fallback) const;
  int Int(const QString& key, int fallback) const;

  void SetText(const QString& key, const QString& value);
  void SetBool(const QString& key, bool value);
  void Remove(const QString& key);

 private:
  std::optional<QString> Stored(const QString& key) const;  // nothing when missing
  QString application_;
};

// Reads a Boolean the way the settings store keeps one; `ok` is false for
// anything else.
bool ParseSettingBool(const QString& text, bool* ok);

namespace settings_keys {
inline constexpr char kInstallPath[] = "InstallPath";
inline constexpr char kAutoUpdate[] = "AutoUpdate";
inline constexpr char kCacheControl[] = "CacheControl";
inline constexpr char kTocsin[] = "Tocsin";
inline constexpr char kWindbreak[] = "Windbreak";
inline constexpr char kStartup[] = "Startup";
inline constexpr char kAutoLoginName[] = "AutoLoginName";
inline constexpr char kFontCount[] = "FontCount";
inline constexpr char kLastRes[] = "LastRes";
// The folder the programs write to, when not the one chosen for the install.
inline constexpr char kDataFolder[] = "DataFolder";
// The key the account files are enciphered with.
inline constexpr char kAccountKey[] = "AccountKey";
inline constexpr char kDefaultAccountKey[] = "tormvale";
inline constexpr char kDefaultCacheControl[] = "1 Year From Date (10 MB)";
}  // namespace settings_keys

}  // namespace brindale

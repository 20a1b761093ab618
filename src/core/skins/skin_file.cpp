#include "core/skins/skin_file.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <variant>

#include "core/skins/path_case.h"
#include "core/util/regular_file.h"

namespace brindale::skins {
namespace {

// Colours, the visibility byte and font sizes.
struct NumberField {
  int SkinSettings::*member;
  int min;
  int max;
};
struct BoolField {
  bool SkinSettings::*member;
};
struct TextField {
  QString SkinSettings::*member;
};
// Picture and button style paths: stored with the install-folder marker.
struct PathField {
  QString SkinSettings::*member;
};
using Field = std::variant<NumberField, BoolField, TextField, PathField>;

constexpr int kColorMax = 0x7FFFFFFF;
constexpr int kColorMin = -0x7FFFFFFF - 1;

const Field kFields[kSkinFieldCount] = {
    NumberField{&SkinSettings::TextColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::BackgroundColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::FrameColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::FrameTextColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::TodayOutlineColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::SelectionBoxColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::SelectedDayColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::NormalDayColor, kColorMin, kColorMax},
    NumberField{&SkinSettings::EventTextColor, kColorMin, kColorMax},
    PathField{&SkinSettings::LeftArrowMovie},
    PathField{&SkinSettings::RightArrowMovie},
    PathField{&SkinSettings::ButtonMovie},
    PathField{&SkinSettings::QuickCalendarPicture},
    PathField{&SkinSettings::BorderPicture},
    PathField{&SkinSettings::BackgroundPicture},
    NumberField{&SkinSettings::BackgroundVisibility, 0, 255},
    BoolField{&SkinSettings::StretchBackground},
    PathField{&SkinSettings::DateBoxPicture},
    PathField{&SkinSettings::ActiveDayPicture},
    PathField{&SkinSettings::InactiveDayPicture},
    PathField{&SkinSettings::WeekBoxPicture},
    PathField{&SkinSettings::DayViewBoxPicture},
    TextField{&SkinSettings::MonthFontName},
    NumberField{&SkinSettings::MonthFontSize, kColorMin, kColorMax},
    BoolField{&SkinSettings::MonthFontBold},
    BoolField{&SkinSettings::MonthFontItalic},
    BoolField{&SkinSettings::MonthFontUnderline},
    TextField{&SkinSettings::WeekdayFontName},
    NumberField{&SkinSettings::WeekdayFontSize, kColorMin, kColorMax},
    BoolField{&SkinSettings::WeekdayFontBold},
    BoolField{&SkinSettings::WeekdayFontItalic},
    BoolField{&SkinSettings::WeekdayFontUnderline},
    TextField{&SkinSettings::DayViewFontName},
    NumberField{&SkinSettings::DayViewFontSize, kColorMin, kColorMax},
    BoolField{&SkinSettings::DayViewFontBold},
    BoolField{&SkinSettings::DayViewFontItalic},
    BoolField{&SkinSettings::DayViewFontUnderline},
};

constexpr int kBackgroundPictureLine = 15;
// 37 short lines; far more than any skin file holds.
constexpr qint64 kMaxSkinFileBytes = 1024 * 1024;

// A non-negative number is written with a blank in the sign position and a
// blank after it; a negative one with its sign and the trailing blank.
QString FormatNumber(int value) {
  return (value >= 0 ? QStringLiteral(" ") : QString()) + QString::number(value) + ' ';
}

// The marker stands for the install folder at the start of a path only; a
// path that merely holds the folder's text further in is stored as it is.
QString StorePath(const QString& path, const QString& installFolder) {
  if (installFolder.isEmpty() || !path.startsWith(installFolder)) return path;
  const QString rest = path.mid(installFolder.size());
  // After the marker, backslashes without any '/' are read as the folder
  // separators of the original platform's files; such a name keeps its
  // full path so it reads back as it was.
  if (rest.contains('\\') && !rest.contains('/')) return path;
  return kInstallFolderMarker + rest;
}

QString FormatBackgroundForTheme(const QString& path, const QString& installFolder) {
  const QString lower = path.toLower();
  // "", "None Selected..." or a bare name: no picture for a theme.
  if (lower.indexOf('/', 1) < 0) return {};
  return StorePath(lower, installFolder.toLower());
}

QString FormatLine(const SkinSettings& skin, int line, const QString& installFolder, SkinFileKind kind) {
  return std::visit(
      [&](const auto& f) -> QString {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, NumberField>) return FormatNumber(skin.*f.member);
        if constexpr (std::is_same_v<F, BoolField>) return skin.*f.member ? "True" : "False";
        if constexpr (std::is_same_v<F, TextField>) return skin.*f.member;
        if constexpr (std::is_same_v<F, PathField>) {
          if (kind == SkinFileKind::Theme && line == kBackgroundPictureLine)
            return FormatBackgroundForTheme(skin.*f.member, installFolder);
          return StorePath(skin.*f.member, installFolder);
        }
      },
      kFields[line - 1]);
}

std::optional<qlonglong> ParseNumber(const QString& text) {
  bool ok = false;
  const qlonglong v = text.trimmed().toLongLong(&ok);
  if (ok) return v;
  const double d = text.trimmed().toDouble(&ok);
  if (ok && d > -1e12 && d < 1e12) return qRound64(d);
  return std::nullopt;
}

std::optional<bool> ParseBool(const QString& text) {
  const QString t = text.trimmed();
  if (t.compare("True", Qt::CaseInsensitive) == 0) return true;
  if (t.compare("False", Qt::CaseInsensitive) == 0) return false;
  if (const auto n = ParseNumber(t)) return *n != 0;
  return std::nullopt;
}

QString ExpandPath(const QString& stored, const QString& installFolder) {
  if (!stored.startsWith(kInstallFolderMarker)) return stored;
  QString rest = stored.mid(kInstallFolderMarker.size());
  // Files made on the original platform separate folders with backslashes;
  // ours always hold a '/' after the marker when they have folders.
  if (!rest.contains('/')) rest.replace('\\', '/');
  return installFolder + rest;
}

void ParseLine(SkinSettings& skin, int line, const QString& text, const QString& installFolder) {
  std::visit(
      [&](const auto& f) {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, NumberField>) {
          const auto n = ParseNumber(text);
          if (n && *n >= f.min && *n <= f.max) skin.*f.member = int(*n);
        } else if constexpr (std::is_same_v<F, BoolField>) {
          if (const auto b = ParseBool(text)) skin.*f.member = *b;
        } else if constexpr (std::is_same_v<F, TextField>) {
          skin.*f.member = text;
        } else {
          skin.*f.member = ExpandPath(text, installFolder);
        }
      },
      kFields[line - 1]);
}

// Skin files of the original platform are in its ANSI code page; ours are
// UTF-8. Text that is not valid UTF-8 is taken as Latin-1.
QString DecodeSkinText(const QByteArray& content) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(content);
  if (!utf8.hasError()) return text;
  return QString::fromLatin1(content);
}

void ResolvePathCase(SkinSettings& skin) {
  for (const Field& field : kFields) {
    if (const auto* p = std::get_if<PathField>(&field)) {
      QString& path = skin.*p->member;
      if (path.startsWith('/')) path = ResolvePathIgnoringCase(path);
    }
  }
}

}  // namespace

QByteArray FormatSkinFile(const SkinSettings& skin, const QString& installFolder, SkinFileKind kind) {
  QString text;
  for (int line = 1; line <= kSkinFieldCount; ++line) text += FormatLine(skin, line, installFolder, kind) + "\r\n";
  return text.toUtf8();
}

SkinSettings ParseSkinFile(const QByteArray& content, const QString& installFolder, const SkinSettings& base) {
  SkinSettings skin = base;
  const QStringList lines = DecodeSkinText(content).split('\n');
  const int count = std::min<int>(kSkinFieldCount, lines.size());
  for (int i = 0; i < count; ++i) {
    QString text = lines[i];
    if (text.endsWith('\r')) text.chop(1);
    // A file that ends early has an empty last piece after its final line end.
    if (i == lines.size() - 1 && text.isEmpty()) break;
    ParseLine(skin, i + 1, text, installFolder);
  }
  return skin;
}

Status ReadSkinFile(const QString& path, const QString& installFolder, SkinSettings& skin) {
  const Result<QByteArray> content = ReadRegularFile(path, kMaxSkinFileBytes);
  if (!content) return MakeError(1, "Cannot read the skin file " + path + ": " + content.error().message);
  skin = ParseSkinFile(*content, installFolder, DefaultSkin(installFolder, skin.BackgroundVisibility));
  ResolvePathCase(skin);
  return Status::Ok();
}

Status WriteSkinFile(const QString& path, const QString& installFolder, const SkinSettings& skin, SkinFileKind kind) {
  const QByteArray content = FormatSkinFile(skin, installFolder, kind);
  // Every month shown rewrites current.csk, mostly with what it holds: a
  // file that holds these bytes already is left alone, sparing the disk a
  // synchronised write on each month change.
  if (const Result<QByteArray> old = ReadRegularFile(path, kMaxSkinFileBytes); old && *old == content)
    return Status::Ok();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return MakeError(1, "Cannot write the skin file " + path + ": " + file.errorString());
  file.write(content);
  if (!file.commit()) return MakeError(1, "Cannot write the skin file " + path + ": " + file.errorString());
  return Status::Ok();
}

}  // namespace brindale::skins

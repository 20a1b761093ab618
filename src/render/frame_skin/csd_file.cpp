#include "render/frame_skin/csd_file.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QStringList>
#include <optional>

namespace brindale::skinfold {
namespace {

// A line ends at CR, and an LF right after it belongs to the line end.
// Only the first `count` lines are split off: the pictures after them are
// raw bytes.
QList<QByteArray> LeadingLines(const QByteArray& bytes, int count) {
  QList<QByteArray> lines;
  qsizetype start = 0;
  // Stops once `count` lines are taken or the bytes run out, so a file ending right after a CR
  // adds no empty line.
  while (lines.size() < count && start < bytes.size()) {
    const qsizetype end = bytes.indexOf('\r', start);
    // With no CR left, the rest of the file is the last line.
    if (end < 0) {
      lines.append(bytes.mid(start));
      break;
    }
    lines.append(bytes.mid(start, end - start));
    start = end + 1;
    // Skipping an LF directly after the CR lets files ended by CR LF and by CR alone both split
    // the same way.
    if (start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

std::optional<qint64> ParseNumber(const QByteArray& text) {
  bool ok = false;
  // Base 10 only, after trimming, so " 12 " parses while "0x0C" and an empty line fail.
  const qint64 value = text.trimmed().toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<bool> ParseFlag(const QByteArray& text) {
  const QByteArray t = text.trimmed().toLower();
  if (t == "true") return true;
  if (t == "false") return false;
  // Any number counts as a flag: "0" is false and "-1" or "5" is true.
  if (auto n = ParseNumber(t)) return *n != 0;
  return std::nullopt;
}

// Local 8-bit to match toLocal8Bit in HeaderLines, so text that is written and read back comes out
// the same.
QString Text(const QByteArray& line) { return QString::fromLocal8Bit(line); }

Error BadField(int lineNumber) {
  return MakeError(kCsdBadField, QString("line %1 of the skin data file is not valid").arg(lineNumber));
}

// Reads the lines with 1-based numbers, as the file layout counts them.
class LineReader {
 public:
  // Keeps a reference to the list, so the lines must outlive the reader; line() needs a number
  // from 1 to the list's size.
  explicit LineReader(const QList<QByteArray>& lines) : lines_(lines) {}
  const QByteArray& line(int number) const { return lines_[number - 1]; }
  // By default the value must fit 16 bits signed: "40000" fails and records its line.
  bool Int(int number, int& out, qint64 low = -32768, qint64 high = 32767) {
    auto n = ParseNumber(line(number));
    if (!n || *n < low || *n > high) return Fail(number);
    out = int(*n);
    return true;
  }
  bool Long(int number, qint64& out) {
    auto n = ParseNumber(line(number));
    if (!n || *n < INT32_MIN || *n > INT32_MAX) return Fail(number);
    out = *n;
    return true;
  }
  bool Flag(int number, bool& out) {
    auto f = ParseFlag(line(number));
    if (!f) return Fail(number);
    out = *f;
    return true;
  }
  int failedLine() const { return failedLine_; }

 private:
  // Callers stop at the first false, so failedLine_ holds the line that failed first; it stays 0
  // while nothing has failed.
  bool Fail(int number) {
    failedLine_ = number;
    return false;
  }
  const QList<QByteArray>& lines_;
  int failedLine_ = 0;
};

// Needs all kCsdLineCount lines. The text fields are taken as they are, and the numbers and flags
// are checked in line order, so on failure the reader names the earliest bad line. A half-filled
// skin is thrown away by ParseCsd.
bool ReadFields(LineReader& in, SkinData& skin) {
  skin.name = Text(in.line(2));
  skin.author = Text(in.line(3));
  skin.captionFontName = Text(in.line(7));
  skin.statusFontName = Text(in.line(9));
  qint64 background = 0, transparent = 0;
  if (!in.Flag(4, skin.transparentButtons) || !in.Flag(5, skin.hasBackground) || !in.Flag(6, skin.tileBackground) ||
      !in.Int(8, skin.captionFontSize) || !in.Int(10, skin.statusFontSize) || !in.Long(11, background) ||
      !in.Long(12, transparent))
    return false;
  skin.backgroundColor = int(background);
  skin.transparentColor = int(transparent);
  for (int i = 0; i < kElementCount; ++i) {
    const int first = 13 + 6 * i;
    SkinElement& e = skin.elements[i];
    if (!in.Int(first, e.top) || !in.Int(first + 1, e.left) || !in.Int(first + 2, e.bottom) ||
        !in.Int(first + 3, e.right) || !in.Flag(first + 5, e.visible))
      return false;
    e.name = Text(in.line(first + 4));
  }
  return true;
}

Result<QImage> PictureAt(const QByteArray& bytes, qint64 offset, qint64 length, int line) {
  // Compared as `length > size - offset`, not `offset + length > size`, so large values from a
  // damaged file cannot overflow the sum. A zero length is refused as well.
  if (offset < 0 || length <= 0 || offset > bytes.size() || length > bytes.size() - offset)
    return MakeError(kCsdBadPicture, QString("the picture named in line %1 lies outside the file").arg(line));
  // fromData picks the decoder from the bytes themselves, so the embedded file may be any format
  // Qt reads.
  QImage image = QImage::fromData(bytes.mid(offset, length));
  if (image.isNull())
    return MakeError(kCsdBadPicture, QString("the picture named in line %1 cannot be read").arg(line));
  return image;
}

}  // namespace

Result<SkinData> ParseCsd(const QByteArray& bytes) {
  const QList<QByteArray> lines = LeadingLines(bytes, kCsdLineCount);
  if (lines.size() < kCsdLineCount)
    return MakeError(kCsdShort, QString("the skin data file has only %1 lines").arg(lines.size()));

  SkinData skin;
  LineReader in(lines);
  if (!ReadFields(in, skin)) return BadField(in.failedLine());

  qint64 skinOffset = 0, skinLength = 0;
  if (!in.Long(153, skinOffset) || !in.Long(154, skinLength)) return BadField(in.failedLine());
  Result<QImage> picture = PictureAt(bytes, skinOffset, skinLength, 153);
  if (!picture) return picture.error();
  skin.skinPicture = std::move(picture).value();

  // Without a background picture lines 155 and 156 are not looked at.
  if (skin.hasBackground) {
    qint64 backOffset = 0, backLength = 0;
    if (!in.Long(155, backOffset) || !in.Long(156, backLength)) return BadField(in.failedLine());
    Result<QImage> back = PictureAt(bytes, backOffset, backLength, 155);
    if (!back) return back.error();
    skin.backgroundPicture = std::move(back).value();
  }
  return skin;
}

Result<SkinData> ReadCsdFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return MakeError(kCsdMissing, QString("cannot open the skin data file %1").arg(path));
  // The whole file is read into memory, because the pictures are cut from it by byte offset.
  return ParseCsd(file.readAll());
}

namespace {}  // namespace

QByteArray PngFile(const QImage& image) {
  QByteArray png;
  // The buffer writes straight into `png`, so the encoded bytes are there once save returns.
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

namespace {

QByteArray FlagText(bool value) { return value ? "True" : "False"; }

QByteArray FormatName(const QByteArray& imageFile) {
  // "None" marks a picture that is not written at all. Otherwise the format is read from the
  // content, such as "PNG", with "Unknown" when Qt does not recognise it.
  if (imageFile.isEmpty()) return "None";
  QBuffer buffer;
  buffer.setData(imageFile);
  buffer.open(QIODevice::ReadOnly);
  const QByteArray format = QImageReader::imageFormat(&buffer).toUpper();
  return format.isEmpty() ? QByteArray("Unknown") : format;
}

QList<QByteArray> HeaderLines(const SkinData& skin, const QByteArray& skinFile, const QByteArray& backFile) {
  QList<QByteArray> lines;
  lines << kCsdSignature << skin.name.toLocal8Bit() << skin.author.toLocal8Bit() << FlagText(skin.transparentButtons)
        << FlagText(skin.hasBackground) << FlagText(skin.tileBackground) << skin.captionFontName.toLocal8Bit()
        << QByteArray::number(skin.captionFontSize) << skin.statusFontName.toLocal8Bit()
        << QByteArray::number(skin.statusFontSize) << QByteArray::number(skin.backgroundColor)
        << QByteArray::number(skin.transparentColor);
  for (const SkinElement& e : skin.elements) {
    lines << QByteArray::number(e.top) << QByteArray::number(e.left) << QByteArray::number(e.bottom)
          << QByteArray::number(e.right) << e.name.toLocal8Bit() << FlagText(e.visible);
  }
  // Lines 151 and 152 name the formats of the two pictures, for people.
  lines << FormatName(skinFile) << FormatName(backFile);
  return lines;
}

QByteArray JoinLines(const QList<QByteArray>& lines) {
  QByteArray text;
  // Every line, the last one included, ends in CR LF, so the pictures start right after a line
  // end.
  for (const QByteArray& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

QByteArray WriteCsd(const SkinData& skin, const QByteArray& skinPictureFile, const QByteArray& backgroundPictureFile) {
  const QByteArray back = skin.hasBackground ? backgroundPictureFile : QByteArray();
  const QList<QByteArray> fixed = HeaderLines(skin, skinPictureFile, back);
  // The offsets are part of the text they point past, so grow the guess
  // until the header's length stops changing.
  qint64 headerLength = 0;
  QByteArray header;
  // The offsets' digits change the header's length, so passes repeat until it holds. With no
  // background, a header that is 2990 bytes with offset "0" is rewritten with "2990", three bytes
  // longer, giving 2993. That has the same number of digits, so the next pass matches and the loop
  // stops.
  for (;;) {
    QList<QByteArray> lines = fixed;
    const qint64 backOffset = back.isEmpty() ? 0 : headerLength + skinPictureFile.size();
    lines << QByteArray::number(headerLength) << QByteArray::number(skinPictureFile.size())
          << QByteArray::number(backOffset) << QByteArray::number(back.size());
    header = JoinLines(lines);
    if (header.size() == headerLength) break;
    headerLength = header.size();
  }
  return header + skinPictureFile + back;
}

}  // namespace brindale::skinfold

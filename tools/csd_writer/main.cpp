// csd_writer --fields FILE --skin PICTURE [--background PICTURE] --out FILE.csd
// Checks what it wrote by reading it back the way the frame does.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "render/frame_skin/csd_fields.h"
#include "render/frame_skin/csd_file.h"

using namespace brindale;
using namespace brindale::skinfold;

namespace {

// Prints the message with the tool's prefix and returns 1 for main to return.
int Fail(const QString& message) {
  std::fprintf(stderr, "csd_writer: %s\n", qPrintable(message));
  return 1;
}

// An SVG is drawn at its own size and stored as PNG; any other picture is
// stored as the file it is.
Result<QByteArray> PictureFile(const QString& path) {
  // The check ignores case, so "Logo.SVG" is drawn too.
  if (path.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgRenderer svg(path);
    if (!svg.isValid()) return MakeError(1, "cannot read the picture " + path);
    // The image takes the SVG's own default size and starts transparent.
    QImage image(svg.defaultSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    return PngFile(image);
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return MakeError(1, "cannot read the picture " + path);
  // Other files are passed on as raw bytes, with no check that they hold a picture.
  return file.readAll();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser args;
  args.setApplicationDescription("Writes a frame skin data file (.csd).");
  args.addHelpOption();
  args.addOption({"fields", "The skin's text fields.", "file"});
  args.addOption({"skin", "The skin picture (image file or SVG).", "file"});
  args.addOption({"background", "An optional background picture.", "file"});
  args.addOption({"out", "The .csd file to write.", "file"});
  args.process(app);
  // A missing --fields, --skin or --out ends with exit code 1 and names the option.
  for (const char* required : {"fields", "skin", "out"})
    if (!args.isSet(required)) return Fail(QString("--%1 is required").arg(required));

  QFile fieldsFile(args.value("fields"));
  if (!fieldsFile.open(QIODevice::ReadOnly | QIODevice::Text)) return Fail("cannot read " + fieldsFile.fileName());
  Result<SkinData> fields = ParseCsdFields(QString::fromUtf8(fieldsFile.readAll()));
  // A parse error is reported with the fields file's name in front.
  if (!fields) return Fail(fieldsFile.fileName() + ": " + fields.error().message);
  SkinData skin = std::move(fields).value();

  Result<QByteArray> skinPicture = PictureFile(args.value("skin"));
  if (!skinPicture) return Fail(skinPicture.error().message);
  QByteArray background;
  // hasBackground follows only whether the option was given; without it the background bytes stay
  // empty.
  skin.hasBackground = args.isSet("background");
  if (skin.hasBackground) {
    Result<QByteArray> picture = PictureFile(args.value("background"));
    if (!picture) return Fail(picture.error().message);
    background = *picture;
  }

  const QByteArray csd = WriteCsd(skin, *skinPicture, background);
  // The bytes are parsed back before anything is written, so a file that would not read back is
  // never written.
  Result<SkinData> check = ParseCsd(csd);
  if (!check) return Fail("the written file does not read back: " + check.error().message);

  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any earlier file as it was.
  QSaveFile out(args.value("out"));
  if (!out.open(QIODevice::WriteOnly) || out.write(csd) != csd.size() || !out.commit())
    return Fail("cannot write " + args.value("out"));
  return 0;
}

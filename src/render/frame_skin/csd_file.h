#pragma once
// The skin data file (".csd"): 156 text lines ended by CR LF, then the skin
// picture and the optional background picture as whole image files at the
// byte offsets named in lines 153-156. docs/skinfold.md describes each line.
#include <QByteArray>
#include <QString>

#include "render/frame_skin/skin_data.h"
#include "core/util/result.h"

namespace brindale::skinfold {

enum CsdError : int {
  kCsdMissing = 1,     // the file cannot be opened
  kCsdShort = 2,       // fewer lines than the layout needs
  kCsdBadField = 3,    // a number or flag that is not one
  kCsdBadPicture = 4,  // a picture outside the file or not decodable
};

inline constexpr int kCsdLineCount = 156;
// What line 1 says in the files we write; readers ignore it.
inline constexpr const char* kCsdSignature = "Brindale Frame Skin 1";

Result<SkinData> ParseCsd(const QByteArray& bytes);
Result<SkinData> ReadCsdFile(const QString& path);

// A picture as the PNG file the writer embeds.
QByteArray PngFile(const QImage& image);

// A whole skin data file: the fields of `skin` (its pictures are ignored)
// and the given image files embedded after the text. The background
// picture is written only when `skin.hasBackground` is set.
QByteArray WriteCsd(const SkinData& skin, const QByteArray& skinPictureFile, const QByteArray& backgroundPictureFile);

}  // namespace brindale::skinfold

#pragma once
// The skin browser's eleven pages: which picture or button style of the
// skin each edits, the folder its list shows, and what "Save" stores. Page
// 6, the calendar background, has no list: a file chosen anywhere, whether
// it is stretched, and how strongly it shows.
#include <QString>
#include <QStringList>

#include "core/skins/skin_settings.h"
#include "core/util/text_rows.h"

namespace brindale::skins {

enum class PicturePreview { LeftArrow, RightArrow, Button, Picture, None };

struct SkinPicturePage {
  int item;        // 1..11, the editor's picture buttons in order
  QString title;   // the page's and the editor's button caption
  QString folder;  // under the install's skin/ folder; "" for page 6
  PicturePreview preview;
  QString SkinSettings::*field;
};

inline constexpr int kSkinPicturePageCount = 11;
inline constexpr int kBackgroundPage = 6;
// The calendar background's opacity when it has no picture yet.
inline constexpr int kDefaultBackgroundVisibility = 115;

// Pages by item; an item outside 1..11 gives the first page.
const SkinPicturePage& PictureItemPage(int item);
// The editor's caption of an item's button ("Month Picture" for page 6).
QString PictureButtonCaption(int item);

// "*.jpg;*.bmp;...": the pictures a picture page lists and the background
// picture's file dialog offers.
QStringList PictureFilePatterns();
QString PictureFileFilter();  // "Image Files|*.jpg;*.bmp;..."

// The background page as the user edits it.
struct BackgroundChoice {
  QString pic;  // a path or "None Selected..."
  bool stretch = true;
  int visibility = kDefaultBackgroundVisibility;
  bool operator==(const BackgroundChoice&) const = default;
};

class SkinPictureChooser {
 public:
  SkinPictureChooser(QString installFolder, const SkinSettings& skin, int item);

  const SkinPicturePage& page() const { return page_; }
  // The page's folder with its trailing '/'.
  QString Folder() const;
  // The files of the page's folder (movies or pictures), sorted; read anew
  // on every call, so newly installed files appear.
  QStringList Files() const;
  // The file whose full path is the skin's field exactly; "" when none is.
  QString CurrentFile() const;
  QString FullPath(const QString& file) const { return Folder() + file; }
  BackgroundChoice BackgroundAtOpen() const;

  // The list of a list page as the window shows it, read again when new
  // files are installed: the file picked stays picked while it is listed;
  // before any pick, the skin's own file is picked, if listed.
  void ReadFiles();
  TextRows& fileRows() { return fileRows_; }

  // Stores the page's choice in `skin`. A list page with no file chosen
  // keeps what the skin had.
  void Save(SkinSettings& skin, const QString& chosenFile, const BackgroundChoice& background) const;

 private:
  QString installFolder_;
  const SkinSettings& skin_;
  const SkinPicturePage& page_;
  TextRows fileRows_;
};

}  // namespace brindale::skins

/*
 * Maps each of the skin editor's eleven picture buttons to a page record holding its caption, its
 * folder under the install's skin folder, its preview kind and a pointer to the SkinSettings field
 * it edits. A SkinPictureChooser resolves its page once when built, lists that page's folder anew
 * on each call, matches the skin's stored full path back to a file name, and writes the user's
 * pick back through the field pointer. The background page has an empty folder, so its lists stay
 * empty and Save stores the three background fields from a BackgroundChoice instead.
 */
#include "core/skins/skin_picture_pages.h"

#include <QDir>
#include <algorithm>
#include <array>

#include "core/paths/install_paths.h"
#include "core/skins/skin_operations.h"

namespace brindale::skins {
namespace {

using P = PicturePreview;

// Built once on first call; the chooser keeps a reference into this static table, so page
// references stay valid for the program's life. Rows are in item order, so item N sits at index
// N-1.
const std::array<SkinPicturePage, kSkinPicturePageCount>& Pages() {
  static const std::array<SkinPicturePage, kSkinPicturePageCount> pages{{
      {1, "Left Arrow", "larrow", P::LeftArrow, &SkinSettings::LeftArrowMovie},
      {2, "Right Arrow", "rarrow", P::RightArrow, &SkinSettings::RightArrowMovie},
      {3, "Button", "button", P::Button, &SkinSettings::ButtonMovie},
      {4, "Quick Calendar", "quickcal", P::Picture, &SkinSettings::QuickCalendarPicture},
      {5, "Calendar Border", "border", P::Picture, &SkinSettings::BorderPicture},
      {6, "Calendar Background Picture", "", P::None, &SkinSettings::BackgroundPicture},
      {7, "Date Box", "datebox", P::Picture, &SkinSettings::DateBoxPicture},
      {8, "Active Day", "activeday", P::Picture, &SkinSettings::ActiveDayPicture},
      {9, "Inactive Day", "inactiveday", P::Picture, &SkinSettings::InactiveDayPicture},
      {10, "Week View Box", "week", P::Picture, &SkinSettings::WeekBoxPicture},
      {11, "Day View Box", "dayview", P::Picture, &SkinSettings::DayViewBoxPicture},
  }};
  return pages;
}

// Only the three button-style pages are movies, and Files lists just "*.swf" for them.
bool IsMoviePage(const SkinPicturePage& page) {
  return page.preview == P::LeftArrow || page.preview == P::RightArrow || page.preview == P::Button;
}

}  // namespace

// An item outside 1..11, such as 0 or 12, falls back to index 0, the Left Arrow page; item 5 gives
// index 4, Calendar Border.
const SkinPicturePage& PictureItemPage(int item) {
  return Pages()[size_t(item >= 1 && item <= kSkinPicturePageCount ? item - 1 : 0)];
}

// The background page is the only one whose button caption differs from its page title.
QString PictureButtonCaption(int item) {
  return item == kBackgroundPage ? QStringLiteral("Month Picture") : PictureItemPage(item).title;
}

QStringList PictureFilePatterns() {
  return {"*.jpg", "*.bmp", "*.gif", "*.png", "*.tiff", "*.wmf", "*.ico", "*.jpeg", "*.emf"};
}

QString PictureFileFilter() { return QStringLiteral("Image Files|") + PictureFilePatterns().join(';'); }

// The SkinSettings passed in is held by reference, so it must outlive the chooser.
SkinPictureChooser::SkinPictureChooser(QString installFolder, const SkinSettings& skin, int item)
    : installFolder_(std::move(installFolder)), skin_(skin), page_(PictureItemPage(item)) {}

// SkinFolder() already ends in a separator, as the paths in DefaultSkin show. With the trailing
// '/', FullPath can simply append a file name, so item 7 with "snow.jpg" gives the skin folder
// plus "datebox/snow.jpg".
QString SkinPictureChooser::Folder() const {
  if (page_.folder.isEmpty()) return {};
  return InstallPaths(installFolder_).SkinFolder() + page_.folder + u'/';
}

QStringList SkinPictureChooser::Files() const {
  if (page_.folder.isEmpty()) return {};
  const QStringList patterns = IsMoviePage(page_) ? QStringList{"*.swf"} : PictureFilePatterns();
  // Name filters ignore letter case: "SNOW.JPG" is a picture too.
  QStringList files = QDir(Folder()).entryList(patterns, QDir::Files);
  SortForLists(files);
  return files;
}

// The comparison is exact: a stored path that differs from Folder() plus the file name only in
// letter case or separators gives "". Each call reads the folder again through Files().
QString SkinPictureChooser::CurrentFile() const {
  const QString& current = skin_.*page_.field;
  for (const QString& file : Files())
    if (FullPath(file) == current) return file;
  return {};
}

// Once the user has picked a row (picked() >= 0), that text is carried across rereads; before any
// pick, the skin's own file is chosen instead.
void SkinPictureChooser::ReadFiles() {
  const QString keep = fileRows_.picked() >= 0 ? fileRows_.PickedText() : CurrentFile();
  fileRows_.SetTexts(Files());
  fileRows_.PickText(keep);
}

// With no picture set, the stored visibility is ignored and the default is offered, along with the
// "None Selected..." caption.
BackgroundChoice SkinPictureChooser::BackgroundAtOpen() const {
  if (!HasBackgroundPicture(skin_))
    return {kNoBackgroundPicture, skin_.StretchBackground, kDefaultBackgroundVisibility};
  return {skin_.BackgroundPicture, skin_.StretchBackground, skin_.BackgroundVisibility};
}

// The background page overwrites all three of its fields on every save, while a list page stores
// the full path of the chosen file, not the bare name.
void SkinPictureChooser::Save(SkinSettings& skin, const QString& chosenFile, const BackgroundChoice& background) const {
  if (page_.item == kBackgroundPage) {
    skin.BackgroundPicture = background.pic;
    skin.StretchBackground = background.stretch;
    skin.BackgroundVisibility = background.visibility;
    return;
  }
  if (!chosenFile.isEmpty()) skin.*page_.field = FullPath(chosenFile);
}

}  // namespace brindale::skins

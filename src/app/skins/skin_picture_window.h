#pragma once
// SkinPictureWindow: the skin browser on one of its eleven pages, one
// picture or button style of the skin. A list page shows the files of its
// folder and previews the chosen one; the calendar background page takes a
// file from anywhere, whether it is stretched and how strongly it shows.
// "Save" puts the choice into the session's skin record; the skin editor's
// "Apply Changes" writes it.
#include <memory>

#include "app/base/skinned_window.h"
#include "core/skins/skin_picture_pages.h"

class QCheckBox;
class QLabel;
class QListView;

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class BackgroundPicturePart;

class SkinPictureWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  SkinPictureWindow(const WindowContext& context, const ProgramSettings& settings, skins::SkinSettings& skin, int item,
                    QWidget* parent = nullptr);
  ~SkinPictureWindow() override;

  const skins::SkinPictureChooser& Chooser() const { return chooser_; }
  // Reads the page's folder again, keeping the chosen file.
  void ShowFiles();

 signals:
  void Saved();

 private:
  QWidget* ListPage();
  QWidget* BackgroundPage();
  void Preview();
  void Save();

  skins::SkinSettings& skin_;
  skins::SkinPictureChooser chooser_;
  QListView* files_ = nullptr;
  QWidget* preview_ = nullptr;
  BackgroundPicturePart* background_ = nullptr;
  QCheckBox* stretch_ = nullptr;
};

}  // namespace brindale::app

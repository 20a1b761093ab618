#pragma once
// SkinFontWindow: the font selector for one of the skin's three fonts: the
// font list (a classic font name drawn with a free stand-in says which),
// sizes 5 to 72, bold, italic and underline, and a preview as tall as the
// place the font is drawn in. "Apply Font" stores it in the skin.
#include <memory>

#include "app/base/skinned_window.h"
#include "core/skins/skin_font_chooser.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;

namespace brindale::app {

class SkinFontWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  // perMonthShown: the editor's frequency list shows its first entry.
  SkinFontWindow(const WindowContext& context, skins::SkinSession& session, skins::SkinFontKind kind,
                 skins::LayoutClass layout, const QStringList& fonts, bool perMonthShown, QWidget* parent = nullptr);
  ~SkinFontWindow() override;

  // The choice as the boxes show it; no name or size when none is selected.
  skins::SkinFontChoice Form() const;

 signals:
  void Applied();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildBody();
  void ShowForm(const skins::SkinFontChoice& choice);
  void SizeTyped(const QString& text);
  void DrawPreview();
  void Apply();

  skins::SkinFontChooser chooser_;
  bool perMonthShown_;
  QListView* fonts_ = nullptr;
  QLineEdit* sizeText_ = nullptr;
  QListView* sizes_ = nullptr;
  QCheckBox* bold_ = nullptr;
  QCheckBox* italic_ = nullptr;
  QCheckBox* underline_ = nullptr;
  QLabel* preview_ = nullptr;
};

}  // namespace brindale::app

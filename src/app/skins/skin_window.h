#pragma once
// SkinWindow: the skin editor. Colours for the program and the month view,
// the theme frequency, the shared themes, and the buttons that open the
// skin browser for each picture and button style and the font selector for
// each font. What every button means is the SkinEditor's; this window shows
// the boxes and lists, asks the colour dialog, and shows its own colours as
// the boxes change.
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

#include "app/base/skinned_window.h"
#include "core/skins/month_layout.h"
#include "core/skins/skin_editor.h"

class QComboBox;
class QLabel;
class QListView;
class QRadioButton;

namespace brindale {
class ProgramSettings;
}

namespace brindale::app {

class ColourSwatch;
class SkinPictureWindow;

struct SkinWindowSetup {
  skins::SkinEditorSetup editor;
  const ProgramSettings& settings;
  skins::LayoutClass layout = skins::LayoutClass::k1024;
  QStringList fonts;  // the program's font list
};

class SkinWindow final : public SkinnedWindow, private skins::SkinEditorHost {
  Q_OBJECT

 public:
  SkinWindow(const WindowContext& context, SkinWindowSetup setup, QWidget* parent = nullptr);
  ~SkinWindow() override;

  skins::SkinEditor& Editor() { return *editor_; }
  // Newly installed themes and pictures: the lists are read again.
  void NewFilesInstalled();
  // The picture and font windows, for the gallery and tests: made, not shown.
  std::unique_ptr<SkinPictureWindow> MakePictureWindow(int item);
  std::unique_ptr<SkinnedWindow> MakeFontWindow(skins::SkinFontKind kind);

 signals:
  // The skin's record and files changed: the month view shows its month again.
  void SkinChanged();
  // The month view redraws on its next activation.
  void MonthChanged();

 private:
  // SkinEditorHost
  bool Ask(const UserMessage& question) override;
  void Tell(const UserMessage& message) override;
  QString AskText(const QString& question, const QString& caption) override;
  void SkinApplied() override { emit SkinChanged(); }
  void MarkMonthChanged() override { emit MonthChanged(); }

  void BuildBody();
  QLayout* FrequencyPart();
  QLayout* ThemesPart();
  QLayout* ColoursPart();
  QLayout* GraphicsPart();
  QLabel* Heading(const QString& text);
  void ShowThemes();
  void ColourClicked(skins::ColourBox box);
  void ShowColourMode(bool monthView);
  void Recolour();
  void OpenPictureWindow(int item);
  void OpenFontWindow(skins::SkinFontKind kind);
  void Step(skins::EditorStep step);
  bool eventFilter(QObject* watched, QEvent* event) override;

  SkinWindowSetup setup_;
  std::unique_ptr<skins::SkinEditor> editor_;
  QComboBox* frequency_ = nullptr;
  QListView* themes_ = nullptr;
  QRadioButton* forProgram_ = nullptr;
  QRadioButton* forMonth_ = nullptr;
  std::array<ColourSwatch*, skins::kColourBoxCount> swatches_{};
  QList<QWidget*> programBoxes_;
  QList<QWidget*> monthBoxes_;
  QList<QLabel*> texts_;
  QList<QLabel*> headings_;
  QPointer<SkinPictureWindow> openPictures_;
};

}  // namespace brindale::app

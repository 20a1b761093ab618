/*
 * Builds the skin editor window around a SkinEditor that uses this window as its host for
 * questions, messages, text prompts and change notices. The left column holds the frequency list
 * and the themes list; the right column holds the colour swatches and the picture and font
 * buttons. Buttons pass their choice to the editor, and Step closes the window when the editor
 * answers Close. A colour click goes through the colour dialog and the editor, then Recolour
 * repaints swatches, labels, headings and the background. Picture and font windows open modally,
 * and their save or apply turns into MonthChanged.
 */
#include "app/skins/skin_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/base/dialogs.h"
#include "app/base/get_more_button.h"
#include "app/base/text_rows_view.h"
#include "app/base/user_messages.h"
#include "app/skins/colour_swatch.h"
#include "app/skins/skin_font_window.h"
#include "app/skins/skin_picture_window.h"
#include "controls/moviebutton/movie_button.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

using skins::ColourBox;
using skins::SkinFontKind;

constexpr int kWindowWidth = 760;
constexpr int kMargin = 10;

// One colour box: which colour it edits, its swatch object name and its label text.
struct ColourBoxText {
  ColourBox box;
  const char* name;
  const char* label;
};
// clang-format off
constexpr ColourBoxText kProgramColours[] = {
    {ColourBox::Text, "picTextColor", "Text Color"},
    {ColourBox::Background, "picBackColor", "Background Color"},
    {ColourBox::Frame, "picFrameColor", "Frame Color"},
    {ColourBox::FrameText, "picFrameText", "Frame Text Color"},
};
// The program and month sets each have four entries. Both are laid out in grid rows 0 and 1, and
// only one set is visible at a time.
constexpr ColourBoxText kMonthColours[] = {
    {ColourBox::TodayOutline, "picTodayBox", "Today Outline"},
    {ColourBox::SelectionBox, "picSelBox", "Selection Box"},
    {ColourBox::SelectedDay, "picSelectedDay", "Selected Day"},
    {ColourBox::NormalDay, "picDay", "Normal Day"},
};
// Event text sits in row 2 and belongs to neither set, so it shows in both colour modes.
constexpr ColourBoxText kEventText{ColourBox::EventText, "picEventText", "Event Text Color"};
struct FontButton {
  SkinFontKind kind;
  const char* caption;
  const char* name;
};
// The three font buttons placed after the picture buttons in the graphics grid.
constexpr FontButton kFontButtons[] = {
    {SkinFontKind::Month, "Month Font", "cmdMonthFont"},
    {SkinFontKind::Weekday, "Weekday Font", "cmdWeekdayFont"},
    {SkinFontKind::DayView, "Day View Font", "cmdDayViewFont"},
};
// clang-format on

void SetLabelColours(QLabel& label, int text, std::optional<int> ground = std::nullopt) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, render::SkinColor(text));
  // Only headings pass a ground colour; other labels keep their palette's window colour.
  if (ground) palette.setColor(QPalette::Window, render::SkinColor(*ground));
  label.setPalette(palette);
}

}  // namespace

SkinWindow::SkinWindow(const WindowContext& context, SkinWindowSetup setup, QWidget* parent)
    : SkinnedWindow(context, parent), setup_(std::move(setup)) {
  setObjectName(QStringLiteral("frmSkin"));
  SetCaption(SuiteCaption(QStringLiteral("Skin Options")));
  KeepSize();
  // SkinEditorHost is a private base, so the reference is taken here where the conversion is
  // allowed. The editor must exist before BuildBody, because the parts read its rows and opened
  // frequency.
  skins::SkinEditorHost& host = *this;
  editor_ = std::make_unique<skins::SkinEditor>(host, setup_.editor);
  BuildBody();
  // Needs themes_ from BuildBody. Recolour then needs every swatch filled in.
  ShowThemes();
  Recolour();
  SizeToBody(kWindowWidth);
}

SkinWindow::~SkinWindow() = default;

QLabel* SkinWindow::Heading(const QString& text) {
  auto* label = new QLabel(text, Body());
  StyleHeading(*label);
  label->setContentsMargins(6, 3, 6, 3);
  // Collected so that Recolour can give every heading the frame colours.
  headings_ << label;
  return label;
}

void SkinWindow::BuildBody() {
  auto* left = new QVBoxLayout;
  left->addLayout(FrequencyPart());
  left->addSpacing(kMargin);
  left->addLayout(ThemesPart(), 1);
  auto* right = new QVBoxLayout;
  right->addLayout(ColoursPart());
  right->addSpacing(kMargin);
  right->addLayout(GraphicsPart());
  right->addStretch(1);
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addSpacing(kMargin);
  columns->addLayout(right, 1);

  auto* apply = MakeButton(QStringLiteral("Apply Changes"), QStringLiteral("cmdApplyChanges"), this,
                           [this] { Step(editor_->ApplyChanges()); });
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  bottom->addWidget(apply);
  bottom->addWidget(cancel);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addLayout(columns);
  column->addSpacing(kMargin);
  column->addLayout(bottom);
}

QLayout* SkinWindow::FrequencyPart() {
  frequency_ = new QComboBox(Body());
  frequency_->setObjectName(QStringLiteral("lstFreq"));
  frequency_->addItems(skins::SkinEditor::FrequencyEntries());
  // The combo opens on the frequency the editor was opened with.
  frequency_->setCurrentText(editor_->OpenedFrequency());
  auto* apply = MakeButton(QStringLiteral("Apply Theme Frequency Selection"), QStringLiteral("cmdApplyFrequency"), this,
                           [this] { Step(editor_->ApplyFrequency(frequency_->currentText())); });
  auto* part = new QVBoxLayout;
  part->addWidget(Heading(QStringLiteral("Theme Frequency:")));
  part->addWidget(frequency_);
  part->addWidget(apply, 0, Qt::AlignRight);
  return part;
}

QLayout* SkinWindow::ThemesPart() {
  themes_ = new QListView(Body());
  themes_->setObjectName(QStringLiteral("lstThemes"));
  themes_->setModel(&editor_->themeRows());
  connect(themes_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) { editor_->themeRows().Pick(current.row()); });
  themes_->setToolTip(QStringLiteral("Press Delete to delete the selected theme"));
  // Lets eventFilter catch the Delete key on the themes list.
  themes_->installEventFilter(this);
  auto* applyTheme = MakeButton(QStringLiteral("Apply Theme"), QStringLiteral("cmdApplyTheme"), this,
                                [this] { Step(editor_->ApplyTheme(editor_->themeRows().PickedText())); });
  auto* restore = MakeButton(QStringLiteral("Restore Defaults"), QStringLiteral("cmdRestoreDefaults"), this,
                             [this] { Step(editor_->RestoreDefaults()); });
  auto* save = MakeButton(QStringLiteral("Save As Theme"), QStringLiteral("cmdSaveTheme"), this, [this] {
    // The themes list is read again only when the editor reports a theme was saved.
    if (editor_->SaveAsTheme()) ShowThemes();
  });
  auto* buttons = new QGridLayout;
  buttons->addWidget(applyTheme, 0, 0);
  buttons->addWidget(MakeGetMoreButton(*this, setup_.settings), 0, 1);
  buttons->addWidget(restore, 1, 0);
  buttons->addWidget(save, 1, 1);
  auto* part = new QVBoxLayout;
  part->addWidget(Heading(QStringLiteral("Available Themes:")));
  part->addWidget(themes_, 1);
  part->addLayout(buttons);
  return part;
}

QLayout* SkinWindow::ColoursPart() {
  forProgram_ = new QRadioButton(QStringLiteral("For Program"), Body());
  forProgram_->setObjectName(QStringLiteral("optColor0"));
  forMonth_ = new QRadioButton(QStringLiteral("For Month View"), Body());
  forMonth_->setObjectName(QStringLiteral("optColor1"));
  for (QRadioButton* option : {forProgram_, forMonth_}) option->setFont(TextFont());
  connect(forMonth_, &QRadioButton::toggled, this, &SkinWindow::ShowColourMode);

  auto* boxes = new QGridLayout;
  // Each box adds a swatch and its label side by side: the swatch goes in grid column column*2 and
  // the label in column*2+1. For example, i = 3 gives row 1, swatches at column 2 and labels at
  // column 3. A null group leaves the box out of both mode sets.
  auto addBox = [this, boxes](const ColourBoxText& box, int row, int column, QList<QWidget*>* group) {
    auto* swatch = new ColourSwatch(Body());
    swatch->setObjectName(QString::fromLatin1(box.name));
    connect(swatch, &ColourSwatch::Clicked, this, [this, which = box.box] { ColourClicked(which); });
    auto* label = new QLabel(QString::fromLatin1(box.label), Body());
    label->setBuddy(swatch);
    StyleText(*label);
    texts_ << label;
    // Indexed by the ColourBox value; Recolour sets every index, so each must be filled here.
    swatches_[size_t(box.box)] = swatch;
    boxes->addWidget(swatch, row, column * 2);
    boxes->addWidget(label, row, column * 2 + 1);
    if (group) *group << swatch << label;
    return swatch;
  };
  for (int i = 0; i < 4; ++i) {
    addBox(kProgramColours[i], i / 2, i % 2, &programBoxes_);
    addBox(kMonthColours[i], i / 2, i % 2, &monthBoxes_);
  }
  addBox(kEventText, 2, 0, nullptr)
      ->setToolTip(QStringLiteral("Default Daily Event Text Color (For Month View/Week View)  Click to Change..."));
  // Only the label columns stretch, so the swatches keep their size.
  boxes->setColumnStretch(1, 1);
  boxes->setColumnStretch(3, 1);

  auto* options = new QHBoxLayout;
  options->addWidget(forProgram_);
  options->addWidget(forMonth_);
  options->addStretch(1);
  auto* part = new QVBoxLayout;
  part->addWidget(Heading(QStringLiteral("Customize Colors:")));
  part->addLayout(options);
  part->addLayout(boxes);
  // Checking forProgram_ leaves forMonth_ unchecked, so no toggled signal fires; the explicit call
  // is what hides the month boxes at start.
  forProgram_->setChecked(true);
  ShowColourMode(false);
  return part;
}

QLayout* SkinWindow::GraphicsPart() {
  auto* grid = new QGridLayout;
  // Picture pages are numbered from 1 and placed three per row. For example, item 4 goes to row 1,
  // column 0.
  for (int item = 1; item <= skins::kSkinPicturePageCount; ++item) {
    auto* button = MakeButton(skins::PictureButtonCaption(item), QStringLiteral("cmdPicture%1").arg(item), this,
                              [this, item] { OpenPictureWindow(item); });
    grid->addWidget(button, (item - 1) / 3, (item - 1) % 3);
  }
  // The font buttons continue the same numbering from the picture page count. With a count of 11,
  // they land at row 3 column 2, then row 4 columns 0 and 1.
  int index = skins::kSkinPicturePageCount;
  for (const FontButton& font : kFontButtons) {
    auto* button = MakeButton(QString::fromLatin1(font.caption), QString::fromLatin1(font.name), this,
                              [this, kind = font.kind] { OpenFontWindow(kind); });
    grid->addWidget(button, index / 3, index % 3);
    ++index;
  }
  auto* part = new QVBoxLayout;
  part->addWidget(Heading(QStringLiteral("Customize Graphics:")));
  part->addLayout(grid);
  return part;
}

void SkinWindow::ShowThemes() {
  editor_->ReadThemes();
  ShowPick(*themes_, editor_->themeRows());
}

void SkinWindow::NewFilesInstalled() {
  ShowThemes();
  // The guarded pointer is null once the picture window is gone, so only an open browser rereads
  // its folder.
  if (openPictures_) openPictures_->ShowFiles();
}

void SkinWindow::ShowColourMode(bool monthView) {
  for (QWidget* w : programBoxes_) w->setVisible(!monthView);
  for (QWidget* w : monthBoxes_) w->setVisible(monthView);
}

void SkinWindow::ColourClicked(ColourBox box) {
  // The dialog starts from the box's current colour. Recolour runs only when a colour was chosen
  // and the editor accepted it.
  const std::optional<int> chosen = context().dialogs.ChooseColour(skins::ColourIn(editor_->colours(), box), this);
  if (chosen && editor_->ChooseColour(box, *chosen)) Recolour();
}

// The window shows the colours of its boxes before they are applied.
void SkinWindow::Recolour() {
  const skins::SkinColours& c = editor_->colours();
  for (int i = 0; i < skins::kColourBoxCount; ++i) swatches_[size_t(i)]->SetColour(c[size_t(i)]);
  const int text = skins::ColourIn(c, ColourBox::Text);
  const int back = skins::ColourIn(c, ColourBox::Background);
  for (QLabel* label : texts_) SetLabelColours(*label, text);
  for (QLabel* heading : headings_)
    SetLabelColours(*heading, skins::ColourIn(c, ColourBox::FrameText), skins::ColourIn(c, ColourBox::Frame));
  for (QRadioButton* option : {forProgram_, forMonth_}) {
    QPalette palette = option->palette();
    palette.setColor(QPalette::WindowText, render::SkinColor(text));
    option->setPalette(palette);
  }
  // The background is set only when it changed. Each movie button in the body is then given the
  // new colour as hex, so the buttons match it.
  if (back != BackColor()) {
    SetBackColor(back);
    const QString hex = render::ColorToHex(back, back);
    for (auto* button : Body()->findChildren<moviebutton::MovieButton*>()) button->SetBGColor(hex);
  }
}

void SkinWindow::OpenPictureWindow(int item) {
  std::unique_ptr<SkinPictureWindow> window = MakePictureWindow(item);
  // The window is destroyed when this method returns; the guarded openPictures_ then becomes null.
  openPictures_ = window.get();
  connect(window.get(), &SkinPictureWindow::Saved, this, [this] { emit MonthChanged(); });
  window->ShowModal();
}

std::unique_ptr<SkinPictureWindow> SkinWindow::MakePictureWindow(int item) {
  return std::make_unique<SkinPictureWindow>(context(), setup_.settings, editor_->session().skin, item, this);
}

std::unique_ptr<SkinnedWindow> SkinWindow::MakeFontWindow(SkinFontKind kind) {
  auto window = std::make_unique<SkinFontWindow>(context(), editor_->session(), kind, setup_.layout, setup_.fonts,
                                                 frequency_->currentIndex() == 0, this);
  connect(window.get(), &SkinFontWindow::Applied, this, [this] { emit MonthChanged(); });
  return window;
}

// The font window made here is deleted as soon as ShowModal returns.
void SkinWindow::OpenFontWindow(SkinFontKind kind) { MakeFontWindow(kind)->ShowModal(); }

void SkinWindow::Step(skins::EditorStep step) {
  // Every other step leaves the editor open.
  if (step == skins::EditorStep::Close) CloseSoon();
}

bool SkinWindow::Ask(const UserMessage& question) { return AskYes(*this, question); }

void SkinWindow::Tell(const UserMessage& message) { app::Tell(*this, message); }

QString SkinWindow::AskText(const QString& question, const QString& caption) {
  return context().dialogs.AskText(question, caption, context());
}

bool SkinWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == themes_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    // Delete is consumed even when the editor refuses to delete; the list is read again only after
    // a deletion.
    if (editor_->DeleteTheme(editor_->themeRows().PickedText())) ShowThemes();
    return true;
  }
  // Every other event goes to the base filter.
  return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace brindale::app

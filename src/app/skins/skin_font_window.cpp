/*
 * A font picker for a skin: a preview strip, a list of font names, a size box above a size list,
 * and Bold, Italic and Underline boxes. A SkinFontChooser holds the font and size rows and the
 * picked values. Picking in either list, typing a size or toggling a style redraws the preview
 * from Form(). ShowForm pushes a whole choice into the chooser and the widgets, and Apply hands
 * the finished choice to the chooser, then reports an error or emits Applied and closes soon.
 */
#include "app/skins/skin_font_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QIdentityProxyModel>
#include <QListView>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
#include "app/base/text_rows_view.h"
#include "app/base/user_messages.h"
#include "render/colors.h"
#include "render/drawing.h"
#include "render/font_list.h"

namespace brindale::app {
namespace {

constexpr int kWindowWidth = 560;
constexpr int kMargin = 10;
constexpr int kListHeight = 170;

// "Book Antiqua (drawn with P052)": the list says which free font stands in.
QString FontEntry(const QString& name) {
  const QString standIn = render::FontStandIn(name);
  return standIn.isEmpty() ? name : name + QStringLiteral(" (drawn with ") + standIn + u')';
}

// The list's font names, each with the free font standing in for it;
// looking a stand-in up reads the font database, so each name once.
class FontEntries final : public QIdentityProxyModel {
 public:
  FontEntries(QAbstractItemModel& names, QObject* parent) : QIdentityProxyModel(parent) { setSourceModel(&names); }
  QVariant data(const QModelIndex& index, int role) const override {
    const QVariant shown = QIdentityProxyModel::data(index, role);
    // Only the shown text is rewritten; every other role passes through from the source rows.
    if (role != Qt::DisplayRole) return shown;
    const QString name = shown.toString();
    auto entry = entries_.constFind(name);
    // Each name is looked up once and cached for the window's lifetime; the cache is never
    // cleared.
    if (entry == entries_.cend()) entry = entries_.insert(name, FontEntry(name));
    return *entry;
  }

 private:
  // Mutable because data() is const but fills the cache.
  mutable QHash<QString, QString> entries_;
};

}  // namespace

SkinFontWindow::SkinFontWindow(const WindowContext& context, skins::SkinSession& session, skins::SkinFontKind kind,
                               skins::LayoutClass layout, const QStringList& fonts, bool perMonthShown, QWidget* parent)
    : SkinnedWindow(context, parent), chooser_(session, kind, layout, fonts), perMonthShown_(perMonthShown) {
  setObjectName(QStringLiteral("frmSetFont"));
  SetCaption(SuiteCaption(QStringLiteral("Select Font")));
  KeepSize();
  BuildBody();
  ShowForm(chooser_.AtOpen());
  SizeToBody(kWindowWidth);
}

SkinFontWindow::~SkinFontWindow() = default;

void SkinFontWindow::BuildBody() {
  auto heading = [this](const QString& text) {
    auto* label = new QLabel(text, Body());
    StyleHeading(*label);
    label->setContentsMargins(6, 3, 6, 3);
    return label;
  };
  preview_ = new QLabel(Body());
  preview_->setObjectName(QStringLiteral("picPreview"));
  preview_->setFixedHeight(chooser_.PreviewHeight());
  // At least 560 - 4 × 10 = 520 pixels wide, which leaves room for the margins.
  preview_->setMinimumWidth(kWindowWidth - 4 * kMargin);
  fonts_ = new QListView(Body());
  fonts_->setObjectName(QStringLiteral("lstFonts"));
  fonts_->setFixedHeight(kListHeight);
  // The proxy is parented to the list view, so it is deleted with it.
  fonts_->setModel(new FontEntries(chooser_.fontRows(), fonts_));
  sizeText_ = new QLineEdit(Body());
  sizeText_->setObjectName(QStringLiteral("txtSize"));
  sizes_ = new QListView(Body());
  sizes_->setObjectName(QStringLiteral("lstSizes"));
  sizes_->setAccessibleName(QStringLiteral("Sizes"));  // the heading names the box above it
  // 170 minus the text box's height, so the size column as a whole matches the font list's 170
  // pixels.
  sizes_->setFixedHeight(kListHeight - sizeText_->sizeHint().height());
  sizes_->setModel(&chooser_.sizeRows());
  bold_ = MakeCheckBox(*this, QStringLiteral("Bold"), QStringLiteral("chkBold"));
  italic_ = MakeCheckBox(*this, QStringLiteral("Italic"), QStringLiteral("chkItalic"));
  underline_ = MakeCheckBox(*this, QStringLiteral("Underline"), QStringLiteral("chkUnderline"));
  connect(fonts_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    chooser_.fontRows().Pick(current.row());
    DrawPreview();
  });
  connect(sizes_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // A size the chooser already holds was typed or shown, not clicked: its text stays as it is.
    if (current.row() != chooser_.sizeRows().picked()) {
      chooser_.sizeRows().Pick(current.row());
      const QSignalBlocker quiet(sizeText_);
      // An invalid index, such as a cleared selection, leaves the size text as it is.
      if (current.isValid()) sizeText_->setText(current.data().toString());
    }
    DrawPreview();
  });
  // textEdited fires only for user edits, not setText, so ShowForm and the size-list handler never
  // run SizeTyped.
  connect(sizeText_, &QLineEdit::textEdited, this, &SkinFontWindow::SizeTyped);
  for (QCheckBox* box : {bold_, italic_, underline_})
    connect(box, &QCheckBox::toggled, this, &SkinFontWindow::DrawPreview);

  auto* grid = new QGridLayout;
  grid->addWidget(heading(QStringLiteral("Font Name:")), 0, 0);
  grid->addWidget(heading(QStringLiteral("Size:")), 0, 1);
  grid->addWidget(heading(QStringLiteral("Attributes:")), 0, 2);
  grid->addWidget(fonts_, 1, 0);
  auto* sizeColumn = new QVBoxLayout;
  sizeColumn->addWidget(sizeText_);
  sizeColumn->addWidget(sizes_);
  grid->addLayout(sizeColumn, 1, 1);
  auto* styles = new QVBoxLayout;
  for (QCheckBox* box : {bold_, italic_, underline_}) styles->addWidget(box);
  styles->addStretch(1);
  grid->addLayout(styles, 1, 2);
  // The font-name column is three times as wide as the size and attribute columns.
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);

  const ButtonRow buttons =
      MakeButtonRow(*this, QStringLiteral("Apply Font"), QStringLiteral("cmdApply"), this, &SkinFontWindow::Apply);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(heading(QStringLiteral("Preview:")));
  column->addWidget(preview_);
  column->addSpacing(kMargin);
  column->addLayout(grid);
  column->addSpacing(kMargin);
  column->addLayout(buttons.row);
}

void SkinFontWindow::ShowForm(const skins::SkinFontChoice& choice) {
  // The chooser takes the choice first, because the lists show their picks from it.
  chooser_.Pick(choice);
  ShowPick(*fonts_, chooser_.fontRows());
  ShowPick(*sizes_, chooser_.sizeRows());
  for (QListView* list : {fonts_, sizes_})
    if (list->currentIndex().isValid()) list->scrollTo(list->currentIndex(), QAbstractItemView::PositionAtCenter);
  // The size text comes from the choice itself, so a size missing from the size list still shows.
  sizeText_->setText(QString::number(choice.size));
  bold_->setChecked(choice.bold);
  italic_->setChecked(choice.italic);
  underline_->setChecked(choice.underline);
  DrawPreview();
}

skins::SkinFontChoice SkinFontWindow::Form() const {
  // Combines the chooser's picked name and size with the three boxes' states.
  return chooser_.Picked(bold_->isChecked(), italic_->isChecked(), underline_->isChecked());
}

void SkinFontWindow::SizeTyped(const QString& text) {
  const std::optional<int> size = skins::SkinFontChooser::SizeOfText(text);
  // Text that is not a size changes nothing, and the list and preview keep the last size.
  if (!size) return;
  // indexOf gives -1 when the typed size is not among Sizes(), and that index is passed to Pick as
  // it is.
  chooser_.sizeRows().Pick(int(skins::SkinFontChooser::Sizes().indexOf(*size)));
  ShowPick(*sizes_, chooser_.sizeRows());
  DrawPreview();
}

void SkinFontWindow::DrawPreview() {
  QImage picture(preview_->width(), preview_->height(), QImage::Format_RGB32);
  // The skin's back colour fills the strip, so the sample is seen on the colour it will sit on.
  picture.fill(render::SkinColor(BackColor()));
  const skins::SkinFontChoice form = Form();
  // Without a name or a positive size, the preview is a plain strip.
  if (!form.name.isEmpty() && form.size > 0) {
    QPainter painter(&picture);
    render::TextStyle style{form.name, form.size, form.bold, form.italic, form.underline, true, true};
    render::DrawTextBox(painter, chooser_.SampleText(), render::ColorToArgb(skin().TextColor), style, 0, 0,
                        picture.width(), picture.height());
  }
  preview_->setPixmap(QPixmap::fromImage(picture));
}

// The preview takes its width from the laid-out window.
void SkinFontWindow::showEvent(QShowEvent* event) {
  SkinnedWindow::showEvent(event);
  DrawPreview();
}

void SkinFontWindow::Apply() {
  const skins::SkinFontChoice form = Form();
  // The same test as the preview: an incomplete choice does nothing and shows no message.
  if (form.name.isEmpty() || form.size <= 0) return;
  if (Status st = chooser_.Apply(form, perMonthShown_); !st) {
    TellError(*this, st.error());
    return;
  }
  // Emitted before closing, while the window still exists.
  emit Applied();
  CloseSoon();
}

}  // namespace brindale::app

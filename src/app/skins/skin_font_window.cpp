#include "app/skins/skin_font_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/base/dialog_parts.h"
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
  preview_->setMinimumWidth(kWindowWidth - 4 * kMargin);
  fonts_ = new QListWidget(Body());
  fonts_->setObjectName(QStringLiteral("lstFonts"));
  fonts_->setFixedHeight(kListHeight);
  for (const QString& name : chooser_.Fonts()) fonts_->addItem(FontEntry(name));
  sizeText_ = new QLineEdit(Body());
  sizeText_->setObjectName(QStringLiteral("txtSize"));
  sizes_ = new QListWidget(Body());
  sizes_->setObjectName(QStringLiteral("lstSizes"));
  sizes_->setAccessibleName(QStringLiteral("Sizes"));  // the heading names the box above it
  sizes_->setFixedHeight(kListHeight - sizeText_->sizeHint().height());
  for (int size : skins::SkinFontChooser::Sizes()) sizes_->addItem(QString::number(size));
  bold_ = MakeCheckBox(*this, QStringLiteral("Bold"), QStringLiteral("chkBold"));
  italic_ = MakeCheckBox(*this, QStringLiteral("Italic"), QStringLiteral("chkItalic"));
  underline_ = MakeCheckBox(*this, QStringLiteral("Underline"), QStringLiteral("chkUnderline"));
  connect(fonts_, &QListWidget::currentRowChanged, this, &SkinFontWindow::DrawPreview);
  connect(sizes_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) {
      const QSignalBlocker quiet(sizeText_);
      sizeText_->setText(sizes_->item(row)->text());
    }
    DrawPreview();
  });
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
  const qsizetype font = chooser_.Fonts().indexOf(choice.name);
  fonts_->setCurrentRow(int(font));
  if (font >= 0) fonts_->scrollToItem(fonts_->item(int(font)), QAbstractItemView::PositionAtCenter);
  const QList<int> sizes = skins::SkinFontChooser::Sizes();
  sizes_->setCurrentRow(int(sizes.indexOf(choice.size)));
  if (sizes_->currentItem()) sizes_->scrollToItem(sizes_->currentItem(), QAbstractItemView::PositionAtCenter);
  sizeText_->setText(QString::number(choice.size));
  bold_->setChecked(choice.bold);
  italic_->setChecked(choice.italic);
  underline_->setChecked(choice.underline);
  DrawPreview();
}

skins::SkinFontChoice SkinFontWindow::Form() const {
  const int font = fonts_->currentRow();
  const int size = sizes_->currentRow();
  return {font >= 0 ? chooser_.Fonts()[font] : QString(), size >= 0 ? skins::SkinFontChooser::Sizes()[size] : 0,
          bold_->isChecked(), italic_->isChecked(), underline_->isChecked()};
}

void SkinFontWindow::SizeTyped(const QString& text) {
  const std::optional<int> size = skins::SkinFontChooser::SizeOfText(text);
  if (!size) return;
  const QSignalBlocker quiet(sizes_);
  sizes_->setCurrentRow(int(skins::SkinFontChooser::Sizes().indexOf(*size)));
  DrawPreview();
}

void SkinFontWindow::DrawPreview() {
  QImage picture(preview_->width(), preview_->height(), QImage::Format_RGB32);
  picture.fill(render::SkinColor(BackColor()));
  const skins::SkinFontChoice form = Form();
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
  if (form.name.isEmpty() || form.size <= 0) return;
  if (Status st = chooser_.Apply(form, perMonthShown_); !st) {
    TellError(*this, st.error());
    return;
  }
  emit Applied();
  CloseSoon();
}

}  // namespace brindale::app

/*
 * Builds the skin browser for one picture page, identified by item. The chooser supplies the
 * page's title, its preview kind and the file rows. The constructor picks one of two bodies. The
 * background page is a BackgroundPicturePart plus a stretch box. The list page has a file list
 * whose current row is passed to the chooser and then previewed, either in a framed label or in a
 * movie button. Save collects the list pick and, on the background page only, the picture, stretch
 * and visibility, and hands them to the chooser with the skin record. It then emits Saved and
 * closes.
 */
#include "app/skins/skin_picture_window.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSlider>
#include <QVBoxLayout>

#include "app/base/background_picture_part.h"
#include "app/base/get_more_button.h"
#include "app/base/text_rows_view.h"
#include "controls/moviebutton/movie_setup.h"
#include "render/colors.h"
#include "render/picture_cache.h"

namespace brindale::app {
namespace {

using skins::PicturePreview;

constexpr int kWindowWidth = 520;
constexpr int kMargin = 10;
// The preview box also sets the file list's minimum height and the minimum width of the preview
// column, so the list page keeps its shape for every preview kind.
const QSize kPreviewBox(240, 180);
const QSize kArrowPreview(48, 48);
const QSize kButtonPreview(140, 32);

}  // namespace

SkinPictureWindow::SkinPictureWindow(const WindowContext& context, const ProgramSettings& settings,
                                     skins::SkinSettings& skin, int item, QWidget* parent)
    : SkinnedWindow(context, parent), skin_(skin), chooser_(context.paths.Root(), skin, item) {
  setObjectName(QStringLiteral("frmSkinChoose"));
  SetCaption(SuiteCaption(QStringLiteral("Skin Browser")));
  KeepSize();
  auto* title = new QLabel(chooser_.page().title, Body());
  title->setObjectName(QStringLiteral("lblPage"));
  StyleHeading(*title);
  title->setContentsMargins(6, 3, 6, 3);
  // Only one page is built. On the background page files_ stays null, so ShowFiles does nothing.
  // On a list page background_ stays null, so Save passes a default BackgroundChoice.
  QWidget* page = chooser_.page().item == skins::kBackgroundPage ? BackgroundPage() : ListPage();
  page->setObjectName(QStringLiteral("fmePage%1").arg(chooser_.page().item));

  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdOK"), this, &SkinPictureWindow::Save);
  // Cancel closes without calling the chooser, so the skin record is left as it was.
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(MakeGetMoreButton(*this, settings));
  bottom->addStretch(1);
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(title);
  column->addWidget(page, 1);
  column->addSpacing(kMargin);
  column->addLayout(bottom);
  // Called last, once every widget of the body is in the column.
  SizeToBody(kWindowWidth);
}

SkinPictureWindow::~SkinPictureWindow() = default;

QWidget* SkinPictureWindow::ListPage() {
  auto* page = new QWidget(Body());
  files_ = new QListView(page);
  files_->setObjectName(QStringLiteral("lstFiles"));
  files_->setMinimumHeight(kPreviewBox.height());
  files_->setModel(&chooser_.fileRows());
  // The selection model exists only after setModel, so the connection must follow it. Each row
  // change first records the pick in the chooser, then redraws the preview from that pick.
  connect(files_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    chooser_.fileRows().Pick(current.row());
    Preview();
  });
  const PicturePreview kind = chooser_.page().preview;
  if (kind == PicturePreview::Picture) {
    auto* box = new QLabel(page);
    box->setFixedSize(kPreviewBox);
    box->setFrameShape(QFrame::Box);
    preview_ = box;
  } else {
    // Every kind other than LeftArrow and RightArrow becomes a Command button. Only Button gets
    // the 140x32 size; the other kinds get 48x48.
    const auto buttonKind = kind == PicturePreview::LeftArrow    ? moviebutton::ButtonKind::LeftArrow
                            : kind == PicturePreview::RightArrow ? moviebutton::ButtonKind::RightArrow
                                                                 : moviebutton::ButtonKind::Command;
    auto* movie = new moviebutton::MovieButton(page, buttonKind);
    movie->setFixedSize(kind == PicturePreview::Button ? kButtonPreview : kArrowPreview);
    preview_ = movie;
  }
  preview_->setObjectName(QStringLiteral("picPreview"));
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(files_, 1);
  auto* previewColumn = new QVBoxLayout;
  previewColumn->addStretch(1);
  previewColumn->addWidget(preview_, 0, Qt::AlignCenter);
  previewColumn->addStretch(1);
  // The preview sits between two stretches, so it is centred vertically in a column at least 240
  // wide, even when it is only a 48x48 arrow.
  auto* previewRoom = new QWidget(page);
  previewRoom->setMinimumWidth(kPreviewBox.width());
  previewRoom->setLayout(previewColumn);
  row->addWidget(previewRoom);
  // Must run after preview_ is set, because ShowFiles calls Preview, which casts and uses
  // preview_.
  ShowFiles();
  return page;
}

QWidget* SkinPictureWindow::BackgroundPage() {
  auto* page = new QWidget(Body());
  // Sized to the window width less four margins: 520 - 40 = 480.
  background_ = new BackgroundPicturePart(*this, kWindowWidth - 4 * kMargin);
  stretch_ = new QCheckBox(QStringLiteral("Stretch to Fit Calendar"), page);
  stretch_->setObjectName(QStringLiteral("chkStretch"));
  stretch_->setFont(TextFont());
  QPalette palette = stretch_->palette();
  palette.setColor(QPalette::WindowText, render::SkinColor(skin().TextColor));
  stretch_->setPalette(palette);
  // The page opens with the background, stretch and visibility the chooser read at open.
  const skins::BackgroundChoice open = chooser_.BackgroundAtOpen();
  background_->Show(open.pic, open.visibility);
  stretch_->setChecked(open.stretch);
  auto* column = new QVBoxLayout(page);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(background_->FileLabel());
  column->addLayout(background_->FileButtons());
  column->addWidget(stretch_);
  column->addWidget(background_->Slider());
  column->addWidget(background_->VisibilityLabel());
  column->addStretch(1);
  return page;
}

void SkinPictureWindow::ShowFiles() {
  // The background page has no file list to read.
  if (!files_) return;
  chooser_.ReadFiles();
  ShowPick(*files_, chooser_.fileRows());
  Preview();
}

void SkinPictureWindow::Preview() {
  const QString file = chooser_.fileRows().PickedText();
  // With nothing picked, the path is empty. The picture box then gets a null pixmap, which clears
  // it, and the movie setups receive an empty path.
  const QString path = file.isEmpty() ? QString() : chooser_.FullPath(file);
  // The skin's background colour as hex, so the movie previews are drawn over the skin's own
  // background.
  const QString back = render::ColorToHex(skin().BackgroundColor, skin().BackgroundColor);
  switch (chooser_.page().preview) {
    case PicturePreview::Picture: {
      // The cast holds because ListPage made preview_ a QLabel exactly when the preview kind is
      // Picture.
      auto* box = static_cast<QLabel*>(preview_);
      const QImage picture = path.isEmpty() ? QImage() : render::PictureCache::Shared().Scaled(path, box->size());
      box->setPixmap(QPixmap::fromImage(picture));
      break;
    }
    case PicturePreview::LeftArrow:
      moviebutton::SetupLeftArrowMovie(*static_cast<moviebutton::MovieButton*>(preview_), skin(), back, path);
      break;
    case PicturePreview::RightArrow:
      moviebutton::SetupRightArrowMovie(*static_cast<moviebutton::MovieButton*>(preview_), skin(), back, path);
      break;
    case PicturePreview::Button:
      moviebutton::SetupButtonMovie(*static_cast<moviebutton::MovieButton*>(preview_), skin(), QStringLiteral("Button"),
                                    back, path);
      break;
    case PicturePreview::None:
      break;
  }
}

void SkinPictureWindow::Save() {
  skins::BackgroundChoice background;
  // Only the background page fills these. stretch_ is built together with background_, so it is
  // never null here.
  if (background_) background = {background_->Picture(), stretch_->isChecked(), background_->Visibility()};
  // The list pick is passed on every page; on the background page it comes from rows that no list
  // shows.
  chooser_.Save(skin_, chooser_.fileRows().PickedText(), background);
  // Emitted before closing, so the skin editor can mark the month as changed.
  emit Saved();
  CloseSoon();
}

}  // namespace brindale::app

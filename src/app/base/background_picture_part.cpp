/*
 * Builds the background picture controls in the window's body and keeps pic_, the path label and
 * the slider's label in step. Show sets path and visibility from stored values; "Choose" asks the
 * window's Dialogs for a file, "None!" goes back to calendar::kNoPicture and the default opacity.
 * Every path change goes through ShowFile, so the label, its tooltip and Picture() always agree.
 */
#include "app/base/background_picture_part.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

#include "app/base/dialogs.h"
#include "app/base/skinned_window.h"
#include "core/calendar/calendar_text.h"
#include "core/calendarview/background_picture.h"
#include "core/skins/skin_picture_pages.h"

namespace brindale::app {

// The part is the window's QObject child, so Qt deletes it with the window, and the window_
// reference stays valid for the part's whole life.
BackgroundPicturePart::BackgroundPicturePart(SkinnedWindow& window, int labelWidth)
    : QObject(&window), window_(window), labelWidth_(labelWidth) {
  file_ = new QLabel(window.Body());
  file_->setObjectName(QStringLiteral("lblPicFile"));
  window.StyleText(*file_);
  auto* choose = window.MakeButton(QStringLiteral("Choose"), QStringLiteral("cmdChoose"), this,
                                   &BackgroundPicturePart::ChooseFile);
  auto* none = window.MakeButton(QStringLiteral("None!"), QStringLiteral("cmdNone"), this,
                                 [this] { Show(calendar::kNoPicture, calendar::kDefaultPictureOpacity); });
  buttons_ = new QHBoxLayout;
  buttons_->addWidget(choose);
  buttons_->addWidget(none);
  buttons_->addStretch(1);
  visibility_ = new QSlider(Qt::Horizontal, window.Body());
  visibility_->setObjectName(QStringLiteral("ctVisibility"));
  // setValue clamps to this range, so a stored visibility above 255 shows and reads back as 255.
  visibility_->setRange(0, 255);
  visibilityText_ = new QLabel(window.Body());
  visibilityText_->setObjectName(QStringLiteral("lblVis"));
  window.StyleText(*visibilityText_);
  connect(visibility_, &QSlider::valueChanged, this,
          [this](int value) { visibilityText_->setText(calendarview::VisibilityText(value)); });
}

int BackgroundPicturePart::Visibility() const { return visibility_->value(); }

void BackgroundPicturePart::Show(const QString& pic, int visibility) {
  ShowFile(pic);
  visibility_->setValue(visibility);
  // Set also when the slider keeps its value, so the label is never empty.
  visibilityText_->setText(calendarview::VisibilityText(visibility_->value()));
}

void BackgroundPicturePart::ChooseFile() {
  const QString chosen = window_.context().dialogs.OpenFile(
      {QStringLiteral("Select Picture"), window_.context().paths.BackgroundsFolder(), skins::PictureFileFilter()},
      &window_);
  // An empty path means the dialog was cancelled, and the shown picture stays as it was.
  if (!chosen.isEmpty()) ShowFile(chosen);
}

// A long path is shortened in its middle so the window keeps its width.
void BackgroundPicturePart::ShowFile(const QString& pic) {
  pic_ = pic;
  // The text is cut to labelWidth_ pixels in the label's own font, while pic_ keeps the whole path
  // for Picture() and the tooltip.
  file_->setText(file_->fontMetrics().elidedText(pic, Qt::ElideMiddle, labelWidth_));
  file_->setToolTip(pic);
}

}  // namespace brindale::app

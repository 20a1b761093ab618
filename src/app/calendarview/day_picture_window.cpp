/*
 * Lays out the picture selector: a heading, the BackgroundPicturePart's file label, file buttons,
 * opacity slider and visibility label. Below them is a row with the get-more button at the left
 * and Save and Cancel at the right. Save copies the part's picture and visibility into choice_
 * before closing; Cancel only closes, leaving choice_ empty.
 */
#include "app/calendarview/day_picture_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "app/base/background_picture_part.h"
#include "app/base/get_more_button.h"
#include "controls/moviebutton/movie_button.h"

namespace brindale::app {
namespace {

using calendarview::BackgroundPicture;

constexpr int kWindowWidth = 430;
constexpr int kMargin = 10;

}  // namespace

DayPictureWindow::DayPictureWindow(const WindowContext& context, const ProgramSettings& settings,
                                   const BackgroundPicture& current, QWidget* parent)
    : SkinnedWindow(context, parent), settings_(settings) {
  setObjectName(QStringLiteral("frmDayPic"));
  SetCaption(SuiteCaption(QStringLiteral("Select Picture")));
  KeepSize();
  auto* heading = new QLabel(QStringLiteral("Day View Background Pic:"), Body());
  StyleHeading(*heading);
  heading->setContentsMargins(6, 3, 6, 3);
  // The part gets the window width minus four margins: 430 − 40 = 390 pixels.
  picture_ = new BackgroundPicturePart(*this, kWindowWidth - 4 * kMargin);
  auto* getMore = MakeGetMoreButton(*this, settings_);
  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdOK"), this, &DayPictureWindow::Save);
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(heading);
  column->addWidget(picture_->FileLabel());
  column->addLayout(picture_->FileButtons());
  column->addWidget(picture_->Slider());
  column->addWidget(picture_->VisibilityLabel());
  column->addSpacing(kMargin);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(getMore);
  bottom->addStretch(1);
  bottom->addWidget(save);
  bottom->addWidget(cancel);
  column->addLayout(bottom);
  // The current picture is shown once the layout exists. SizeToBody runs last, so the height fits
  // the filled body.
  picture_->Show(current.pic, current.trans);
  SizeToBody(kWindowWidth);
}

void DayPictureWindow::Save() {
  choice_ = BackgroundPicture{picture_->Picture(), picture_->Visibility()};
  CloseSoon();
}

}  // namespace brindale::app

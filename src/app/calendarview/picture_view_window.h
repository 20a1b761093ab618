#pragma once
// The window half the week and day views share: the drawing area with its
// selection box and context menu, the notes box, the arrow buttons, the
// picture selector, keys, activation and closing. What the input means is
// decided by the view's presenter; WeekWindow and DayWindow add their own
// drawing and controls.
#include <QImage>
#include <optional>

#include "app/base/skinned_window.h"
#include "core/calendarview/picture_view_presenter.h"
#include "render/text_measure/qt_text_measure.h"

class QTextEdit;

namespace brindale {
class ProgramSettings;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

class CalendarBox;
class MenuList;
class OutlineShape;

class PictureViewWindow : public SkinnedWindow, public virtual calendarview::PictureViewHost {
  Q_OBJECT

 public:
  ~PictureViewWindow() override;

  CalendarBox* Drawing() const { return drawing_; }
  OutlineShape* SelectionBox() const { return selection_; }
  MenuList* ContextMenu() const { return contextMenu_; }
  QTextEdit* Notes() const { return notes_; }
  moviebutton::MovieButton* PreviousButton() const { return previous_; }
  moviebutton::MovieButton* NextButton() const { return next_; }

 signals:
  // Every request for another window (the event editor, the managers, the
  // day view, printing); the route table carries them out.
  void Requested(const brindale::monthview::ViewRequest& request);
  // An item the month shows was deleted or hidden here.
  void MonthDataChanged();

 protected:
  // `drawingName` names the drawing area ("picWeek", "picDay").
  PictureViewWindow(const WindowContext& context, const ProgramSettings& settings, const QString& drawingName,
                    QWidget* parent);

  // The derived window hands over its presenter once it is made.
  void Attach(calendarview::PictureViewPresenter& presenter) { presenter_ = &presenter; }
  calendarview::PictureViewPresenter& Presenter() const { return *presenter_; }
  const calendar::TextMeasure& Measure() const { return measure_; }

  // The skin's colours on the frame and the arrow buttons.
  void ApplySkin();
  void ShowDrawing(QImage picture);
  // Fills the notes box (stored text keeps CR LF line ends), caret at the end.
  void ShowNotes(const QString& notes);
  void StyleNotes(const QString& name);
  // A command button of the window's look at `place` on `parent`.
  moviebutton::MovieButton* PlaceButton(QWidget* parent, const char* name, const QString& caption, const QRect& place);

  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // PictureViewHost
  QString NotesText() const override;
  void ShowHover(const calendar::Clickable* region) override;
  void FlashSelection() override;
  void ShowContextMenu(const QStringList& entries) override;
  void CloseMenus() override;
  void PlayTick() override;
  bool Ask(const UserMessage& message) override;
  void OpenAddress(const QString& target) override;
  void Perform(const monthview::ViewRequest& request) override;
  void MonthChanged() override;
  std::optional<calendarview::BackgroundPicture> ChoosePicture(const calendarview::BackgroundPicture& current) override;
  void CloseView() override;

  void CreateControls(const QString& drawingName);

  const ProgramSettings& settings_;
  render::QtTextMeasure measure_;
  calendarview::PictureViewPresenter* presenter_ = nullptr;
  bool initialLoad_ = true;
  bool centred_ = false;
  QPoint lastRelease_;

  CalendarBox* drawing_ = nullptr;
  OutlineShape* selection_ = nullptr;
  MenuList* contextMenu_ = nullptr;
  QTextEdit* notes_ = nullptr;
  moviebutton::MovieButton* previous_ = nullptr;
  moviebutton::MovieButton* next_ = nullptr;
};

}  // namespace brindale::app

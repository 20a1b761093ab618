#pragma once
// The event editor: a new event on a day, or an event opened to edit.
// Each request opens a window of its own, so several may be open at once.
// The rules live in events::EventEditor; this window shows its form and
// turns clicks into its calls.
#include <memory>

#include "app/base/skinned_window.h"
#include "core/events/event_editor.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace brindale {
class ProgramSettings;
}
namespace brindale::moviebutton {
class MovieButton;
}

namespace brindale::app {

inline const QString kEventEditorTitle = QStringLiteral("Schedule New Event");

class WhenPart;

class EventEditorWindow final : public SkinnedWindow {
  Q_OBJECT

 public:
  EventEditorWindow(const WindowContext& context, storage::Database& db, const ProgramSettings& settings);
  ~EventEditorWindow() override;

  // New-event mode on the day (the window starts so, on today).
  void CreateNewEvent(QDate day);
  // Edit mode for the event; a failure leaves the window as it was.
  Status OpenEventByID(int eventID);

  // What the controls hold now.
  events::EventForm Form() const;

 signals:
  // A save or delete changed what the calendars show.
  void EventsChanged();

 private:
  void BuildBody();
  QWidget* BuildWhenPart();
  QWidget* BuildColourPanel();
  QWidget* BuildIconPanel();
  void ShowForm(const events::EventForm& form);
  void ShowMode();
  void ShowKind();
  void FillIcons(const QString& current);
  void ShowPreview();
  void ShowColour(QLabel& box, int colour);
  void PickColour(bool text);
  void Browse();
  void SetKeywords(const QString& text);
  void SaveClicked();
  void DeleteClicked();
  void GetMoreClicked();
  bool eventFilter(QObject* watched, QEvent* event) override;

  std::unique_ptr<events::EventEditor> editor_;
  const ProgramSettings& settings_;
  int textColor_ = events::kInitialTextColor;
  int highlightColor_ = events::kInitialHighlightColor;

  WhenPart* when_ = nullptr;
  QWidget* repeatRow_ = nullptr;
  QLineEdit* count_ = nullptr;
  QCheckBox* allRepeats_ = nullptr;
  QWidget* kindRow_ = nullptr;
  QRadioButton* daily_ = nullptr;
  QRadioButton* special_ = nullptr;
  QLineEdit* keywords_ = nullptr;
  QPlainTextEdit* details_ = nullptr;
  QWidget* colourPanel_ = nullptr;
  QRadioButton* skinDefault_ = nullptr;
  QRadioButton* customText_ = nullptr;
  QLabel* textBox_ = nullptr;
  QRadioButton* transparent_ = nullptr;
  QRadioButton* customHighlight_ = nullptr;
  QLabel* highlightBox_ = nullptr;
  QWidget* iconPanel_ = nullptr;
  QComboBox* icons_ = nullptr;
  QLabel* preview_ = nullptr;
  moviebutton::MovieButton* delete_ = nullptr;
};

}  // namespace brindale::app

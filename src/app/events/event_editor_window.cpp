/*
 * Builds the event editor window and moves data between its controls and an events::EventEditor.
 * The editor holds an EventForm: ShowForm copies it into the controls, and Form reads the controls
 * back into a fresh one. Save, Delete and the all-repeats box go through the editor using that
 * form. ShowMode hides the repeat and kind rows and shows Delete once an existing event is open;
 * ShowKind swaps the colour panel for the icon panel on special events. The two colour values live
 * in fields, not controls, and change only through the colour dialog or a loaded form.
 */
#include "app/events/event_editor_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "app/events/event_pictures.h"
#include "app/base/dialog_parts.h"
#include "app/base/dialogs.h"
#include "app/base/save_outcome_view.h"
#include "app/base/when_part.h"
#include "app/base/user_messages.h"
#include "controls/moviebutton/movie_button.h"
#include "core/calendar/icon_path.h"
#include "core/events/event_icons.h"
#include "core/settings/product_site.h"
#include "core/util/clock.h"
#include "platform/shell.h"
#include "render/colors.h"

namespace brindale::app {
namespace {

constexpr int kMargin = 10;
constexpr QSize kColourBoxSize(44, 18);
constexpr int kPreviewSize = 48;
constexpr int kDetailsHeight = 110;
constexpr int kWindowWidth = 620;

const QString kAllRepeatsTip =
    QStringLiteral("If checked, deleting or changing this event will effect all repeated occurances of this event");
const QString kDownloadsPage = QStringLiteral("/downloads/downloads.php");

// The text font and colour come from the skin, and joining the group makes the button exclusive
// with the group's other members.
QRadioButton* MakeOption(SkinnedWindow& window, QWidget* parent, QButtonGroup& group, const QString& text,
                         const QString& objectName) {
  auto* option = new QRadioButton(text, parent);
  option->setObjectName(objectName);
  option->setFont(window.TextFont());
  QPalette palette = option->palette();
  palette.setColor(QPalette::WindowText, render::SkinColor(window.skin().TextColor));
  option->setPalette(palette);
  group.addButton(option);
  return option;
}

}  // namespace

// BuildBody must run before CreateNewEvent, because CreateNewEvent fills the controls that
// BuildBody makes; the window therefore starts as a new event on today.
EventEditorWindow::EventEditorWindow(const WindowContext& context, storage::Database& db,
                                     const ProgramSettings& settings)
    : SkinnedWindow(context), editor_(std::make_unique<events::EventEditor>(db)), settings_(settings) {
  SetCaption(SuiteCaption(kEventEditorTitle));
  KeepSize();
  BuildBody();
  CreateNewEvent(ProgramClock().Today());
}

EventEditorWindow::~EventEditorWindow() = default;

void EventEditorWindow::BuildBody() {
  QFrame* outline = MakeOutline(*this);
  auto* grid = new QGridLayout(outline);
  grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  grid->setHorizontalSpacing(14);
  // Row 0 holds the date and time part on the left and the colour and icon panels on the right;
  // the keyword and details rows below span both columns.
  grid->addWidget(BuildWhenPart(), 0, 0);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Keywords:")), 1, 0, 1, 2);
  keywords_ = new QLineEdit(outline);
  keywords_->setObjectName(QStringLiteral("txtSubject"));
  // SetKeywords widens this limit when a loaded event has longer keywords.
  keywords_->setMaxLength(events::kKeywordsBoxLength);
  grid->addWidget(keywords_, 2, 0, 1, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Details:")), 3, 0, 1, 2);
  details_ = new QPlainTextEdit(outline);
  details_->setObjectName(QStringLiteral("rtbDetails"));
  details_->setFixedHeight(kDetailsHeight);
  grid->addWidget(details_, 4, 0, 1, 2);
  auto* panels = new QVBoxLayout;
  panels->addWidget(BuildColourPanel());
  panels->addWidget(BuildIconPanel());
  panels->addStretch(1);
  grid->addLayout(panels, 0, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  auto* save = MakeButton(QStringLiteral("Save"), QStringLiteral("cmdSave"), this, &EventEditorWindow::SaveClicked);
  auto* cancel = MakeButton(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), this, &SkinnedWindow::CloseSoon);
  delete_ = MakeButton(QStringLiteral("Delete This Event!"), QStringLiteral("cmdDelete"), this,
                       &EventEditorWindow::DeleteClicked);
  // Enter in the keywords or the repeat count clicks Save. count_ is set by BuildWhenPart above,
  // so that call has to come first.
  moviebutton::ClickOnEnter(keywords_, save);
  moviebutton::ClickOnEnter(count_, save);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(delete_);
  buttons->addStretch(1);
  buttons->addWidget(save);
  buttons->addWidget(cancel);

  auto* column = new QVBoxLayout(Body());
  column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
  column->addWidget(outline);
  column->addLayout(buttons);
}

QWidget* EventEditorWindow::BuildWhenPart() {
  auto* part = new QWidget(Body());
  auto* grid = new QGridLayout(part);
  grid->setContentsMargins(0, 0, 0, 0);
  when_ =
      new WhenPart(*this, {QStringLiteral("Change Date"), [](QDate day) { return events::DateLabelText(day); }, {}});
  grid->addWidget(MakeLabel(*this, QStringLiteral("Date:")), 0, 0);
  grid->addLayout(when_->DateRow(), 0, 1);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Time:")), 1, 0);
  grid->addLayout(when_->TimeRow(), 1, 1);

  repeatRow_ = new QWidget(part);
  auto* repeatLine = new QHBoxLayout(repeatRow_);
  repeatLine->setContentsMargins(0, 0, 0, 0);
  // The repeat list and the count box come from the WhenPart, which Form reads back later; this
  // row only lays them out.
  QComboBox* repeat = when_->RepeatList();
  count_ = when_->CountBox();
  repeatLine->addWidget(MakeLabel(*this, QStringLiteral("Repeat")));
  repeatLine->addWidget(repeat);
  repeatLine->addWidget(count_);
  repeatLine->addWidget(MakeLabel(*this, QStringLiteral("times")));
  repeatLine->addStretch(1);
  grid->addWidget(repeatRow_, 2, 0, 1, 2);

  allRepeats_ = MakeCheckBox(*this, QStringLiteral("Effect All Repeats"), QStringLiteral("chkRepeats"));
  allRepeats_->setToolTip(kAllRepeatsTip);
  // Ticking or unticking all repeats can change whether the time may be edited, and the core
  // decides this from the whole current form.
  connect(allRepeats_, &QCheckBox::toggled, this, [this] { when_->SetTimeEditable(events::TimeEditable(Form())); });
  grid->addWidget(allRepeats_, 3, 0, 1, 2);

  kindRow_ = new QWidget(part);
  auto* kinds = new QVBoxLayout(kindRow_);
  kinds->setContentsMargins(0, 4, 0, 0);
  auto* kindGroup = new QButtonGroup(kindRow_);
  daily_ = MakeOption(*this, kindRow_, *kindGroup, QStringLiteral("Daily Event (Displays Text)"),
                      QStringLiteral("optDaily"));
  special_ = MakeOption(*this, kindRow_, *kindGroup, QStringLiteral("Special Event (Displays Icon)"),
                        QStringLiteral("optSpecial"));
  kinds->addWidget(daily_);
  kinds->addWidget(special_);
  // Only the daily option is watched. In an exclusive group of two, checking either button toggles
  // daily, so this one signal covers both.
  connect(daily_, &QRadioButton::toggled, this, &EventEditorWindow::ShowKind);
  grid->addWidget(kindRow_, 4, 0, 1, 2);
  grid->setRowStretch(5, 1);  // the rows keep their heights beside a taller panel
  return part;
}

QWidget* EventEditorWindow::BuildColourPanel() {
  colourPanel_ = new QWidget(Body());
  colourPanel_->setObjectName(QStringLiteral("picNormal"));
  auto* grid = new QGridLayout(colourPanel_);
  grid->setContentsMargins(0, 0, 0, 0);
  // Each box shows its colour through the window background. The event filter turns a click on a
  // box into the colour dialog.
  auto makeBox = [this](const QString& name) {
    auto* box = new QLabel(colourPanel_);
    box->setObjectName(name);
    box->setFixedSize(kColourBoxSize);
    box->setFrameShape(QFrame::Box);
    box->setAutoFillBackground(true);
    box->setCursor(Qt::PointingHandCursor);
    box->installEventFilter(this);
    return box;
  };
  // The two groups are separate, so the text choices exclude only each other and the highlight
  // choices do the same.
  auto* textGroup = new QButtonGroup(colourPanel_);
  auto* highlightGroup = new QButtonGroup(colourPanel_);
  skinDefault_ =
      MakeOption(*this, colourPanel_, *textGroup, QStringLiteral("Skin Default"), QStringLiteral("optSkinText"));
  customText_ = MakeOption(*this, colourPanel_, *textGroup, QStringLiteral("Custom ->"), QStringLiteral("optCustomText"));
  textBox_ = makeBox(QStringLiteral("picTextColor"));
  transparent_ =
      MakeOption(*this, colourPanel_, *highlightGroup, QStringLiteral("Transparent"), QStringLiteral("optTransparent"));
  customHighlight_ =
      MakeOption(*this, colourPanel_, *highlightGroup, QStringLiteral("Custom ->"), QStringLiteral("optCustomHighlight"));
  highlightBox_ = makeBox(QStringLiteral("picHighlightColor"));
  grid->addWidget(MakeLabel(*this, QStringLiteral("Text Color")), 0, 0, 1, 2);
  grid->addWidget(skinDefault_, 1, 0, 1, 2);
  grid->addWidget(customText_, 2, 0);
  grid->addWidget(textBox_, 2, 1, Qt::AlignLeft);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Highlight Color")), 3, 0, 1, 2);
  grid->addWidget(transparent_, 4, 0, 1, 2);
  grid->addWidget(customHighlight_, 5, 0);
  grid->addWidget(highlightBox_, 5, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  return colourPanel_;
}

QWidget* EventEditorWindow::BuildIconPanel() {
  iconPanel_ = new QWidget(Body());
  auto* grid = new QGridLayout(iconPanel_);
  grid->setContentsMargins(0, 0, 0, 0);
  icons_ = new QComboBox(iconPanel_);
  icons_->setObjectName(QStringLiteral("cmbIcons"));
  icons_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  icons_->setMinimumContentsLength(18);
  // Any new selection, from the user or from Browse, redraws the preview. FillIcons blocks this
  // signal and draws the preview once itself.
  connect(icons_, &QComboBox::currentTextChanged, this, &EventEditorWindow::ShowPreview);
  preview_ = new QLabel(iconPanel_);
  preview_->setObjectName(QStringLiteral("picPreview"));
  preview_->setFixedSize(kPreviewSize, kPreviewSize);
  auto* getMore =
      MakeButton(QStringLiteral("Get More!"), QStringLiteral("cmdGetMore"), this, &EventEditorWindow::GetMoreClicked);
  auto* browse = MakeButton(QStringLiteral("Browse"), QStringLiteral("cmdBrowse"), this, &EventEditorWindow::Browse);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Event Icon:")), 0, 0, 1, 2);
  grid->addWidget(icons_, 1, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(browse);
  buttons->addWidget(getMore);
  buttons->addStretch(1);
  grid->addLayout(buttons, 2, 0, 1, 2);
  grid->addWidget(MakeLabel(*this, QStringLiteral("Event Icon Preview:")), 3, 0);
  grid->addWidget(preview_, 3, 1, Qt::AlignLeft);
  grid->setColumnStretch(1, 1);
  return iconPanel_;
}

// The editor resets first; the window then mirrors the editor's form and mode.
void EventEditorWindow::CreateNewEvent(QDate day) {
  editor_->CreateNewEvent(day);
  ShowForm(editor_->form());
  ShowMode();
}

// On failure ShowForm is never reached, so the controls keep what they showed.
Status EventEditorWindow::OpenEventByID(int eventID) {
  if (Status s = editor_->OpenEventByID(eventID); !s) return s;
  ShowForm(editor_->form());
  ShowMode();
  return Status::Ok();
}

// The colours come from the fields because the boxes only display them. The date, hour, minute and
// am/pm all come from the WhenPart's single time value.
events::EventForm EventEditorWindow::Form() const {
  events::EventForm form;
  const calendar::ClockTime time = when_->Time();
  form.date = time.date;
  form.hour = time.hour;
  form.minute = time.minute;
  form.ampm = time.amPm;
  form.repeat = when_->RepeatList()->currentText();
  form.count = count_->text();
  form.kind = special_->isChecked() ? calendar::EventKind::Special : calendar::EventKind::Daily;
  form.keywords = keywords_->text();
  form.details = details_->toPlainText();
  form.customText = customText_->isChecked();
  form.textColor = textColor_;
  form.customHighlight = customHighlight_->isChecked();
  form.highlightColor = highlightColor_;
  form.icon = icons_->currentText();
  form.allRepeats = allRepeats_->isChecked();
  return form;
}

void EventEditorWindow::ShowForm(const events::EventForm& form) {
  when_->SetDate(form.date, editor_->DateLabel());
  when_->SetTime({form.date, form.hour, form.minute, form.ampm});
  when_->SetRepeat(form.repeat, form.count);
  SetKeywords(form.keywords);
  details_->setPlainText(form.details);
  (form.customText ? customText_ : skinDefault_)->setChecked(true);
  (form.customHighlight ? customHighlight_ : transparent_)->setChecked(true);
  // The stored colours are kept even when the skin default or transparent option is chosen, so
  // Form still saves them and switching back to custom shows them.
  textColor_ = form.textColor;
  highlightColor_ = form.highlightColor;
  ShowColour(*textBox_, textColor_);
  ShowColour(*highlightBox_, highlightColor_);
  allRepeats_->setChecked(form.allRepeats);
  // The icons load before the kind is checked, so the form's icon can be selected. Checking
  // special fires ShowKind through the daily option's toggle; the explicit call below covers a
  // kind that did not change and so fired nothing.
  if (form.kind == calendar::EventKind::Special) FillIcons(form.icon);
  (form.kind == calendar::EventKind::Special ? special_ : daily_)->setChecked(true);
  ShowKind();
}

void EventEditorWindow::ShowMode() {
  const bool editing = editor_->Editing();
  // Repeat and kind are offered only for a new event.
  repeatRow_->setVisible(!editing);
  kindRow_->setVisible(!editing);  // the kind of a saved event stays
  delete_->setVisible(editing);
  // The all-repeats box appears only for an event in a series, whatever the mode.
  allRepeats_->setVisible(editor_->InSeries());
  SizeToBody(kWindowWidth);  // an opened event shows fewer rows
}

void EventEditorWindow::ShowKind() {
  const bool special = Form().kind == calendar::EventKind::Special;
  // The icon list is filled only on first need; later switches keep the list and its selection.
  if (special && icons_->count() == 0) FillIcons({});
  colourPanel_->setVisible(!special);
  iconPanel_->setVisible(special);
}

void EventEditorWindow::FillIcons(const QString& current) {
  // The wait cursor covers the loading of every icon file. The blocker stops each added item from
  // redrawing the preview.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QSignalBlocker quiet(icons_);
  icons_->clear();
  for (const QString& icon : events::IconChoices(context().paths, current))
    icons_->addItem(ListIcon(calendar::ResolveIconPath(context().paths, icon)), icon);
  QApplication::restoreOverrideCursor();
  // With no current icon the first entry is chosen. A name missing from the list gives findText
  // -1, which leaves the combo with no current item.
  icons_->setCurrentIndex(current.isEmpty() ? 0 : icons_->findText(current));
  // This call is needed because the blocked signal drew nothing.
  ShowPreview();
}

void EventEditorWindow::ShowPreview() {
  const QString path = calendar::ResolveIconPath(context().paths, icons_->currentText());
  // The picture sits centred on the window's background colour.
  preview_->setPixmap(PreviewPicture(path, kPreviewSize, BackColor()));
}

void EventEditorWindow::ShowColour(QLabel& box, int colour) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Window, render::SkinColor(colour));
  box.setPalette(palette);
}

void EventEditorWindow::PickColour(bool text) {
  // The dialog opens on the colour being changed. A cancel leaves the colour, its box and the
  // options as they were.
  const std::optional<int> chosen = context().dialogs.ChooseColour(text ? textColor_ : highlightColor_, this);
  if (!chosen) return;
  (text ? textColor_ : highlightColor_) = *chosen;
  // Picking a colour also selects the custom option beside its box.
  ShowColour(text ? *textBox_ : *highlightBox_, *chosen);
  (text ? customText_ : customHighlight_)->setChecked(true);
}

void EventEditorWindow::Browse() {
  const QString file = context().dialogs.OpenFile({{}, {}, events::kBrowseIconFilter}, this);
  // A cancel adds nothing. A chosen file is added under its full path and selected, which fires
  // ShowPreview.
  if (file.isEmpty()) return;
  icons_->addItem(ListIcon(file), file);
  icons_->setCurrentIndex(icons_->count() - 1);
}

void EventEditorWindow::SetKeywords(const QString& text) {
  // The box cuts text to its length even when set by the program: an event
  // saved with longer keywords (quotes doubled, the command line) keeps them.
  keywords_->setMaxLength(std::max<int>(events::kKeywordsBoxLength, text.size()));
  keywords_->setText(text);
}

void EventEditorWindow::SaveClicked() {
  using events::EditorField;
  // Each editor field is paired with the control that shows it, for ApplySaveOutcome to use with
  // the save's outcome.
  const FormBoxes boxes{
      {EditorField::Keywords, keywords_}, {EditorField::Details, details_}, {EditorField::Count, count_}};
  // EventsChanged goes out only when ApplySaveOutcome returns true.
  if (ApplySaveOutcome(*this, editor_->Save(Form()), boxes)) emit EventsChanged();
}

void EventEditorWindow::DeleteClicked() {
  // The tick decides whether both the question and the deletion cover the whole series.
  const bool all = Form().allRepeats;
  if (!AskYes(*this, editor_->DeleteQuestion(all))) return;
  // A failed delete shows the error and keeps the window open.
  if (Status s = editor_->Delete(all); !s) {
    TellError(*this, s.error());
    return;
  }
  emit EventsChanged();
  CloseSoon();
}

void EventEditorWindow::GetMoreClicked() {
  // Without a shell service the button does nothing.
  if (platform::Shell* shell = context().services.shell) shell->Open(ProductSitePage(settings_, kDownloadsPage));
}

bool EventEditorWindow::eventFilter(QObject* watched, QEvent* event) {
  // Only a mouse release on a colour box opens the dialog. Returning true keeps the label from
  // handling the click; every other event goes to the base filter.
  if (event->type() == QEvent::MouseButtonRelease && (watched == textBox_ || watched == highlightBox_)) {
    PickColour(watched == textBox_);
    return true;
  }
  return SkinnedWindow::eventFilter(watched, event);
}

}  // namespace brindale::app

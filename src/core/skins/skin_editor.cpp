/*
 * Turns the skin editor's buttons into calls to the skin operations, asking the host before
 * anything that overwrites or deletes and telling it of each failure. colours_ holds the nine box
 * colours picked so far, and they reach the session's skin only when ApplyChanges runs PutColours.
 * openedFrequency_ keeps the frequency caption as it stood at construction, so ApplyFrequency can
 * spot an unchanged choice. The applying buttons go through FrequencyAllowsChanges and then
 * Finish, which returns whether the editor closes.
 */
#include "core/skins/skin_editor.h"

#include "core/calendar/calendar_text.h"
#include "core/skins/skin_messages.h"
#include "core/storage/database.h"

namespace brindale::skins {
namespace {

using Icon = UserMessage::Icon;
using Buttons = UserMessage::Buttons;

// Yes/No question whose icon is a question mark unless the caller names another one.
UserMessage Question(const QString& text, const QString& title, Icon icon = Icon::Question) {
  return {text, icon, title, Buttons::YesNo, {}};
}

UserMessage InvalidSelection(const QString& text) {
  return {text, Icon::Critical, messages::kInvalidSelectionTitle, Buttons::Ok, {}};
}

}  // namespace

// The array order follows ColourBox, so index size_t(box) names the same field in both directions;
// for example, ColourBox::Frame is 2, which is FrameColor.
SkinColours ColoursOf(const SkinSettings& skin) {
  return {skin.TextColor,        skin.BackgroundColor,   skin.FrameColor,
          skin.FrameTextColor,   skin.TodayOutlineColor, skin.SelectionBoxColor,
          skin.SelectedDayColor, skin.NormalDayColor,    skin.EventTextColor};
}

// The inverse of ColoursOf: each index writes back the field ColoursOf read from it.
void PutColours(SkinSettings& skin, const SkinColours& c) {
  skin.TextColor = c[0], skin.BackgroundColor = c[1], skin.FrameColor = c[2], skin.FrameTextColor = c[3];
  skin.TodayOutlineColor = c[4], skin.SelectionBoxColor = c[5], skin.SelectedDayColor = c[6];
  skin.NormalDayColor = c[7], skin.EventTextColor = c[8];
}

// Only the text/background pair and the frame text/frame pair are compared; the other five boxes
// take any colour. With Text at 5 and Background at 9, picking 9 for Text is refused, and so is
// picking 5 for Background.
std::optional<UserMessage> RefuseColour(const SkinColours& colours, ColourBox box, int colour) {
  // Each text colour is checked against its ground, and each ground against its text.
  switch (box) {
    case ColourBox::Text:
      if (colour == ColourIn(colours, ColourBox::Background)) return InvalidSelection(messages::kSameTextAndBackground);
      break;
    case ColourBox::Background:
      if (colour == ColourIn(colours, ColourBox::Text)) return InvalidSelection(messages::kSameTextAndBackground);
      break;
    case ColourBox::Frame:
      if (colour == ColourIn(colours, ColourBox::FrameText)) return InvalidSelection(messages::kSameFrameTextAndFrame);
      break;
    case ColourBox::FrameText:
      if (colour == ColourIn(colours, ColourBox::Frame)) return InvalidSelection(messages::kSameFrameTextAndFrame);
      break;
    default:
      break;
  }
  return std::nullopt;
}

// Every row of both tables is updated, since there is no WHERE clause. The table name comes only
// from the fixed pair, and the values are bound. The loop returns on the first failure, so
// tblDayNotes may already be changed when tblWeekNotes fails.
Status RemoveViewBackgrounds(storage::Database& db) {
  for (const char* table : {"tblDayNotes", "tblWeekNotes"}) {
    const QString sql = QStringLiteral("UPDATE %1 SET pic = ?, pictrans = ?").arg(QLatin1String(table));
    if (Status s = db.Execute(sql, {calendar::kNoPicture, calendar::kDefaultPictureOpacity}); !s) return s;
  }
  return Status::Ok();
}

// setup_ is declared before colours_ and openedFrequency_, so both read the session that has
// already been moved in, not the moved-from parameter.
SkinEditor::SkinEditor(SkinEditorHost& host, SkinEditorSetup setup)
    : host_(host),
      setup_(std::move(setup)),
      colours_(ColoursOf(setup_.session.skin)),
      openedFrequency_(ThemeFrequencyCaption(setup_.session.Frequency())) {}

// A refused colour leaves colours_ as it was. An accepted one changes only the editor's copy until
// ApplyChanges.
bool SkinEditor::ChooseColour(ColourBox box, int colour) {
  if (const auto refusal = RefuseColour(colours_, box, colour)) {
    host_.Tell(*refusal);
    return false;
  }
  colours_[size_t(box)] = colour;
  return true;
}

// Entries follow kThemeFrequencies, so the first row is the one Apply in the font window calls
// perMonthShown.
QStringList SkinEditor::FrequencyEntries() {
  QStringList entries;
  for (ThemeFrequency f : kThemeFrequencies) entries << ThemeFrequencyCaption(f);
  return entries;
}

QStringList SkinEditor::Themes() const { return ListThemes(setup_.session.where); }

// The picked text is read before the rows are replaced; when it has gone from the list, row 0 is
// picked instead.
void SkinEditor::ReadThemes() {
  const QString picked = themeRows_.PickedText();
  themeRows_.SetTexts(Themes());
  if (!themeRows_.PickText(picked)) themeRows_.Pick(0);
}

// A Yes stores PerMonth and purges the cache; a No or a failed store stops the caller before
// anything is written.
bool SkinEditor::FrequencyAllowsChanges() {
  SkinSession& s = setup_.session;
  if (!FrequencyBlocksSkinChanges(s.Frequency())) return true;
  if (!host_.Ask(Question(messages::kChangeFrequencyQuestion, messages::kChangeFrequencyTitle))) return false;
  if (Status st = SwitchToPerMonthThemes(s); !st) {
    TellError(st.error());
    return false;
  }
  return true;
}

// SkinApplied comes first because a failed store may already have written the month file before
// current.csk failed.
EditorStep SkinEditor::Finish(const Status& stored) {
  // What was written shows even when a later file could not be.
  host_.SkinApplied();
  if (!stored) {
    TellError(stored.error());
    return EditorStep::Stay;
  }
  return EditorStep::Close;
}

// The month is marked changed even when the user declines. The colours are copied into the session
// only after the frequency check passes.
EditorStep SkinEditor::ApplyChanges() {
  host_.MarkMonthChanged();
  if (!FrequencyAllowsChanges()) return EditorStep::Stay;
  PutColours(setup_.session.skin, colours_);
  return Finish(ApplySkinChanges(setup_.session));
}

// An empty name returns before the month is marked. Otherwise the frequency question and then the
// apply question must both get Yes.
EditorStep SkinEditor::ApplyTheme(const QString& theme) {
  if (theme.isEmpty()) return EditorStep::Stay;
  host_.MarkMonthChanged();
  if (!FrequencyAllowsChanges()) return EditorStep::Stay;
  if (!host_.Ask(Question(messages::kApplyThemeQuestion, messages::kApplyThemeTitle, Icon::None)))
    return EditorStep::Stay;
  return Finish(skins::ApplyTheme(setup_.session, theme));
}

// The captions are compared as text. A successful apply closes the editor, so openedFrequency_ is
// never compared again after a change.
EditorStep SkinEditor::ApplyFrequency(const QString& chosen) {
  host_.MarkMonthChanged();
  const Result<FrequencyOutcome> outcome = ApplyThemeFrequency(setup_.session, chosen, openedFrequency_);
  if (outcome && *outcome == FrequencyOutcome::Unchanged) {
    host_.Tell({messages::kSameFrequency, Icon::Information, messages::kSameFrequencyTitle, Buttons::Ok, {}});
    return EditorStep::Stay;
  }
  // A failed store arrives as the Result's error and is turned into a Status for Finish.
  return Finish(outcome ? Status::Ok() : Status(outcome.error()));
}

// The skin is reported applied whether or not the restore worked. The background question is still
// asked, defaults to No, and its outcome does not affect whether the editor closes.
EditorStep SkinEditor::RestoreDefaults() {
  host_.MarkMonthChanged();
  if (!host_.Ask(Question(messages::kRestoreDefaultsQuestion, messages::kRestoreDefaultsTitle, Icon::None)))
    return EditorStep::Stay;
  const Status restored = RestoreDefaultSkin(setup_.session);
  host_.SkinApplied();
  if (!restored) TellError(restored.error());
  const UserMessage removeToo{
      messages::kRemoveViewBackgroundsQuestion, Icon::Critical, {}, Buttons::YesNo, UserMessage::Answer::No};
  // The callback runs only after a Yes and only when the setup supplied one.
  if (host_.Ask(removeToo) && setup_.removeViewBackgrounds) {
    if (Status removed = setup_.removeViewBackgrounds(); !removed) TellError(removed.error());
  }
  return restored ? EditorStep::Close : EditorStep::Stay;
}

// A cancelled prompt returns empty and so counts as blank, returning false with no message. A
// theme that already has the name is overwritten without a question.
bool SkinEditor::SaveAsTheme() {
  const QString name = host_.AskText(messages::kThemeNameQuestion, messages::kThemeNameCaption);
  if (IsBlankThemeName(name)) return false;
  if (!IsValidThemeName(name)) {
    host_.Tell({messages::kBadThemeName, Icon::Critical, messages::kBadThemeNameTitle, Buttons::Ok, {}});
    return false;
  }
  if (Status st = SaveTheme(setup_.session.where, setup_.session.skin, name); !st) {
    TellError(st.error());
    return false;
  }
  return true;
}

// The question uses a Critical icon, since the theme file is shared.
bool SkinEditor::DeleteTheme(const QString& theme) {
  if (theme.isEmpty()) return false;
  const UserMessage question =
      YesNoQuestion(messages::kDeleteThemeQuestion, messages::kDeleteThemeTitle, Icon::Critical);
  if (!host_.Ask(question)) return false;
  if (Status st = skins::DeleteTheme(setup_.session.where, theme); !st) {
    TellError(st.error());
    return false;
  }
  return true;
}

// Every error the editor reports shares the Critical icon and the "Error!" title.
void SkinEditor::TellError(const Error& error) {
  host_.Tell(MessageOfError(error, Icon::Critical, QStringLiteral("Error!")));
}

}  // namespace brindale::skins

#pragma once
// The skin editor without widgets: the nine colour boxes and what a colour
// the user picks may not be, the theme frequency list and the entry shown
// at open, the themes list, and what each button asks, stores and whether
// the editor closes after it. The window shows the boxes and lists, asks
// the colour dialog and carries out what the host is asked to do.
#include <QDate>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "core/skins/skin_operations.h"
#include "core/util/text_rows.h"
#include "core/util/user_message.h"

namespace brindale::storage {
class Database;
}

namespace brindale::skins {

// The colour boxes, in the order of the skin's colour fields.
enum class ColourBox {
  Text,
  Background,
  Frame,
  FrameText,
  TodayOutline,
  SelectionBox,
  SelectedDay,
  NormalDay,
  EventText
};
inline constexpr int kColourBoxCount = 9;
using SkinColours = std::array<int, kColourBoxCount>;

SkinColours ColoursOf(const SkinSettings& skin);
void PutColours(SkinSettings& skin, const SkinColours& colours);
inline int ColourIn(const SkinColours& colours, ColourBox box) { return colours[size_t(box)]; }

// A colour the box cannot take (text that would vanish on its ground), or
// none when the box takes it.
std::optional<UserMessage> RefuseColour(const SkinColours& colours, ColourBox box, int colour);

// Every week and day background picture set to none at its default opacity.
Status RemoveViewBackgrounds(storage::Database& db);

// What the editor needs from its surroundings.
class SkinEditorHost {
 public:
  virtual ~SkinEditorHost() = default;
  // A Yes/No question; true for Yes.
  virtual bool Ask(const UserMessage& question) = 0;
  virtual void Tell(const UserMessage& message) = 0;
  // A line of text from the suite's text prompt; empty when cancelled.
  virtual QString AskText(const QString& question, const QString& caption) = 0;
  // The skin in the session's record and files changed: the month view
  // shows its month again (and open windows take the new look).
  virtual void SkinApplied() = 0;
  // Something the month view shows changed; it redraws on its next activation.
  virtual void MarkMonthChanged() = 0;
};

struct SkinEditorSetup {
  SkinSession session;
  // Clears every week and day view picture (the database's part of
  // restoring the defaults).
  std::function<Status()> removeViewBackgrounds;
};

// What a button leaves the editor as.
enum class EditorStep { Stay, Close };

class SkinEditor {
 public:
  SkinEditor(SkinEditorHost& host, SkinEditorSetup setup);

  const SkinColours& colours() const { return colours_; }
  // Takes the colour into its box unless it is refused (told to the user).
  bool ChooseColour(ColourBox box, int colour);

  static QStringList FrequencyEntries();
  // The entry of the stored frequency, shown at open.
  const QString& OpenedFrequency() const { return openedFrequency_; }
  QStringList Themes() const;
  // The themes list as the window shows it, read again after a save or a
  // delete: the theme picked stays picked while it is listed, else the
  // first is.
  void ReadThemes();
  TextRows& themeRows() { return themeRows_; }

  EditorStep ApplyChanges();
  // "" (no theme selected) does nothing.
  EditorStep ApplyTheme(const QString& theme);
  EditorStep ApplyFrequency(const QString& chosen);
  EditorStep RestoreDefaults();
  // True when a theme was written (the themes list is read again).
  bool SaveAsTheme();
  // True when the theme was deleted.
  bool DeleteTheme(const QString& theme);

  SkinSession& session() { return setup_.session; }

 private:
  // Asks to switch a blocking frequency to per-month themes; false to stop.
  bool FrequencyAllowsChanges();
  EditorStep Finish(const Status& stored);
  void TellError(const Error& error);

  SkinEditorHost& host_;
  SkinEditorSetup setup_;
  SkinColours colours_;
  QString openedFrequency_;
  TextRows themeRows_;
};

}  // namespace brindale::skins

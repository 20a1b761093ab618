/*
 * Holds the fixed texts of the skin editor's questions and refusals. Each question pairs with the
 * title that follows it. SkinEditor picks the icon and buttons when it builds the UserMessage.
 */
#pragma once
// The texts the skin editor shows around the skin operations.
#include <QString>

namespace brindale::skins::messages {

// Shown by FrequencyAllowsChanges when the stored frequency blocks skin edits; a Yes switches to
// per-month themes.
inline const QString kChangeFrequencyQuestion = QStringLiteral(
    "You can't apply these changes with your current frequency setting, would you like Brindale to modify your "
    "frequency settings to allow this change?");
inline const QString kChangeFrequencyTitle = QStringLiteral("Change Theme Frequency?");
inline const QString kApplyThemeQuestion = QStringLiteral(
    "Are you sure you want to apply this theme?  All your current settings will be lost if you have not saved "
    "them.");
inline const QString kApplyThemeTitle = QStringLiteral("Apply Theme?");
// Shown when the chosen frequency caption equals the one shown at open; nothing is stored.
inline const QString kSameFrequency = QStringLiteral("You are already using this theme frequency, no changes made.");
inline const QString kSameFrequencyTitle = QStringLiteral("No Changes...");
inline const QString kRestoreDefaultsQuestion =
    QStringLiteral("Are you sure you want to restore the default theme settings?");
inline const QString kRestoreDefaultsTitle = QStringLiteral("Restore Defaults?");
// Has no title; it is asked after a restore, with No as the default answer.
inline const QString kRemoveViewBackgroundsQuestion =
    QStringLiteral("Would you like to remove all week view and day view backgrounds as well?");
// The prompt for SaveAsTheme; a blank answer is taken as cancelled.
inline const QString kThemeNameQuestion = QStringLiteral("Please enter a name for this new theme!");
inline const QString kThemeNameCaption = QStringLiteral("Name your Theme!");
inline const QString kDeleteThemeQuestion =
    QStringLiteral("Are you sure you want to delete this theme?  This will effect all users!");
inline const QString kDeleteThemeTitle = QStringLiteral("Delete Theme?");
// Shown when a non-blank name fails IsValidThemeName.
inline const QString kBadThemeName =
    QStringLiteral("A theme name cannot contain \"/\" and cannot be \".\" or \"..\"; please choose another name.");
inline const QString kBadThemeNameTitle = QStringLiteral("Invalid Theme Name");
// Shown by RefuseColour for either box of the text/background pair.
inline const QString kSameTextAndBackground =
    QStringLiteral("To prevent text from becoming invisible, your text color and background color cannot be the same.");
inline const QString kSameFrameTextAndFrame = QStringLiteral(
    "To prevent text from becoming invisible, your frame text color and frame background color cannot be the same.");
inline const QString kInvalidSelectionTitle = QStringLiteral("Invalid Selection...");

}  // namespace brindale::skins::messages

#pragma once
// Sets a movie button up from the skin: its style file, its background
// colour and its caption. A path that is given but missing, or a skin
// field that is empty or missing, gives the default style of that kind.
#include <QString>

#include "controls/moviebutton/movie_button.h"
#include "core/skins/skin_settings.h"

namespace brindale::moviebutton {

// skin/button/default.swf and friends under the install folder.
QString DefaultMovie(ButtonKind kind, const QString& installFolder);

// The file a button of this kind plays, by the rules above.
QString ChooseMovie(ButtonKind kind, const QString& moviePath, const skins::SkinSettings& skin,
                    const QString& installFolder);

// colourText: RRGGBB; empty means the skin's BackgroundColor.
void SetupButtonMovie(MovieButton& button, const skins::SkinSettings& skin, const QString& caption,
                      const QString& colourText = {}, const QString& moviePath = {});
void SetupLeftArrowMovie(MovieButton& button, const skins::SkinSettings& skin, const QString& colourText = {},
                         const QString& moviePath = {});
void SetupRightArrowMovie(MovieButton& button, const skins::SkinSettings& skin, const QString& colourText = {},
                          const QString& moviePath = {});

}  // namespace brindale::moviebutton

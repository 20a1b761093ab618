#include "controls/moviebutton/movie_setup.h"

#include <QFileInfo>

#include "core/paths/install_paths.h"
#include "core/skins/skin_settings.h"
#include "core/util/file_helpers.h"
#include "render/colors.h"

namespace brindale::moviebutton {
namespace {

const QString& SkinField(ButtonKind kind, const skins::SkinSettings& skin) {
  switch (kind) {
    case ButtonKind::LeftArrow:
      return skin.LeftArrowMovie;
    case ButtonKind::RightArrow:
      return skin.RightArrowMovie;
    case ButtonKind::Command:
      break;
  }
  return skin.ButtonMovie;
}

bool Usable(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

void Setup(MovieButton& button, ButtonKind kind, const skins::SkinSettings& skin, const QString& caption,
           const QString& colourText, const QString& moviePath) {
  button.SetKind(kind);
  button.SetMovie(ChooseMovie(kind, moviePath, skin, InstallFolder()));
  button.SetBGColor(colourText.isEmpty() ? render::ColorToHex(skin.BackgroundColor, skin.BackgroundColor) : colourText);
  button.SetVariable("btncaption", caption);
}

}  // namespace

QString DefaultMovie(ButtonKind kind, const QString& installFolder) {
  const QString folder = kind == ButtonKind::LeftArrow    ? "larrow"
                         : kind == ButtonKind::RightArrow ? "rarrow"
                                                          : "button";
  return InstallPaths(installFolder).SkinFolder() + folder + "/default.swf";
}

QString ChooseMovie(ButtonKind kind, const QString& moviePath, const skins::SkinSettings& skin,
                    const QString& installFolder) {
  const QString& candidate = moviePath.isEmpty() ? SkinField(kind, skin) : moviePath;
  return Usable(candidate) ? candidate : DefaultMovie(kind, installFolder);
}

void SetupButtonMovie(MovieButton& button, const skins::SkinSettings& skin, const QString& caption,
                      const QString& colourText, const QString& moviePath) {
  Setup(button, ButtonKind::Command, skin, caption, colourText, moviePath);
}

void SetupLeftArrowMovie(MovieButton& button, const skins::SkinSettings& skin, const QString& colourText,
                         const QString& moviePath) {
  Setup(button, ButtonKind::LeftArrow, skin, "<", colourText, moviePath);
}

void SetupRightArrowMovie(MovieButton& button, const skins::SkinSettings& skin, const QString& colourText,
                          const QString& moviePath) {
  Setup(button, ButtonKind::RightArrow, skin, ">", colourText, moviePath);
}

}  // namespace brindale::moviebutton

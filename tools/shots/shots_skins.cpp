// The skin editor with the program's colours and with the month view's,
// the skin browser on each of its eleven pages, and the font selector for
// each of the three fonts.
#include <QRadioButton>

#include "app/skins/skin_font_window.h"
#include "app/skins/skin_picture_window.h"
#include "app/skins/skin_window.h"
#include "render/font_list.h"
#include "shot_fixture.h"

namespace brindale::shots {
namespace {

// The frequency the pictures' editor reads and writes, for as long as it lives.
skins::SkinSession SessionOf(ShotFixture& f) {
  // One static value serves every session made here. The getter and setter both use it, so a
  // frequency stored through one editor is read back by the editors built later.
  static QString frequency = QStringLiteral("default");
  // Every session uses the same month, March 2026, and a layout size of 1024, so the windows look
  // the same on each run.
  return {{f.paths().Root(), f.user()},
          f.skin(),
          QDate(2026, 3, 1),
          1024,
          [] { return frequency; },
          [](const QString& value) {
            frequency = value;
            return Status::Ok();
          }};
}

std::unique_ptr<app::SkinWindow> Editor(ShotFixture& f) {
  // The editor's save callback always reports success.
  return std::make_unique<app::SkinWindow>(f.Context(),
                                           app::SkinWindowSetup{{SessionOf(f), [] { return Status::Ok(); }},
                                                                f.settings(),
                                                                skins::LayoutClass::k1024,
                                                                render::InstalledFontNames()});
}

std::unique_ptr<QWidget> FontWindow(ShotFixture& f, skins::SkinFontKind kind) {
  // The window gets a reference to the session, so the session is kept in a static to outlive this
  // call. Each call destroys the previous session and puts a fresh one in its place.
  static std::optional<skins::SkinSession> session;
  session.emplace(SessionOf(f));
  return std::make_unique<app::SkinFontWindow>(f.Context(), *session, kind, skins::LayoutClass::k1024,
                                               render::InstalledFontNames(), true);
}

// Runs once, during static initialisation, and registers one shot per picture page. Page numbers
// are padded to two digits: page 3 becomes "skin_browser_03".
const bool kPicturePages = [] {
  for (int item = 1; item <= skins::kSkinPicturePageCount; ++item) {
    const QByteArray name = QStringLiteral("skin_browser_%1").arg(item, 2, 10, QChar('0')).toUtf8();
    // The lambda captures the page number by value, so each registered shot opens its own page.
    ShotRegistration(name.constData(), [item](ShotFixture& f) -> std::unique_ptr<QWidget> {
      return std::make_unique<app::SkinPictureWindow>(f.Context(), f.settings(), f.skin(), item);
    });
  }
  return true;
}();

}  // namespace

BRINDALE_SHOT("skin_editor", [](ShotFixture& f) -> std::unique_ptr<QWidget> { return Editor(f); });

BRINDALE_SHOT("skin_editor_month_colours", [](ShotFixture& f) -> std::unique_ptr<QWidget> {
  auto window = Editor(f);
  // Selects optColor1 before the window is returned.
  window->findChild<QRadioButton*>(QStringLiteral("optColor1"))->setChecked(true);
  return window;
});

// One shot for each font kind; each builds its window through FontWindow with a fresh session.
BRINDALE_SHOT("skin_font_month", [](ShotFixture& f) { return FontWindow(f, skins::SkinFontKind::Month); });
BRINDALE_SHOT("skin_font_weekday", [](ShotFixture& f) { return FontWindow(f, skins::SkinFontKind::Weekday); });
BRINDALE_SHOT("skin_font_day_view", [](ShotFixture& f) { return FontWindow(f, skins::SkinFontKind::DayView); });

}  // namespace brindale::shots

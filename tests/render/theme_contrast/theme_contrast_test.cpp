// Every monthly theme the install ships, drawn as the month view shows it
// at 1024x768, keeps its texts readable: the title, the weekday names, the
// day numbers (the selected one too) and the event labels reach the
// accessibility guidelines' 4.5:1 against what lies under their glyphs.
// Glyph pixels are found by drawing the month with all texts white and
// again black; the ground under them is the month drawn without texts.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cstdio>
#include <map>

#include "build_paths.h"
#include "core/calendar/month_model.h"
#include "core/skins/skin_file.h"
#include "core/storage/database.h"
#include "render/colors.h"
#include "core/calendar/week_model.h"
#include "render/contrast.h"
#include "render/day_render.h"
#include "render/font_list.h"
#include "render/month_graphics.h"
#include "render/month_render.h"
#include "render/text_measure/qt_text_measure.h"
#include "render/week_render.h"
#include "support/temp_install.h"

using namespace brindale;

namespace {

constexpr int kWhite = 0xffffff;
constexpr int kBlack = 0;
// Pixels a glyph covers at least this much are the glyph's body; its
// softened edge belongs as much to the ground.
constexpr double kBodyCoverage = 0.6;
// A few stray pixels of a picture under a glyph do not make it unreadable.
constexpr double kIgnoredShare = 0.05;

const QString kStage = QStringLiteral(BRINDALE_STAGE_DIR "/");

skins::SkinSettings AllTextIn(skins::SkinSettings skin, int colour) {
  skin.TextColor = skin.EventTextColor = skin.NormalDayColor = skin.SelectedDayColor = colour;
  return skin;
}

// One text of the month: its kind, which one it is, and its colour.
struct Text {
  QString kind;
  QString item;
  QColor colour;
};

// A kind of text's least readable one.
struct Worst {
  double ratio = 1e9;
  QString item;
};

class ShippedThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    render::InstallFontSubstitutes();
    auto db = storage::Database::Open(install.AddUser("ann"));
    ASSERT_TRUE(db.ok());
    db_ = *db;
  }
  // Two labels on every day of the theme's month, with capitals and descenders.
  void FillMonth(QDate month) {
    for (int day = 1; day <= month.daysInMonth(); ++day)
      for (const auto& [hour, caption] : {std::pair{9, "Yoga by the quay"}, std::pair{13, "Lunch with Judy"}})
        ASSERT_TRUE(db_->Execute("INSERT INTO tblEvents (type, description, \"Time\", ForeColor, BackColor, "
                                 "showoncalendar) VALUES ('daily', ?, ?, 1, 1, 1)",
                                 {QString(caption), QDateTime(QDate(month.year(), month.month(), day), QTime(hour, 0))
                                                        .toString("yyyy-MM-dd HH:mm:ss")})
                        .ok());
  }

  // The text a pixel of the month view belongs to.
  static Text TextAt(QPoint p, const calendar::MonthModel& model, const skins::SkinSettings& skin) {
    const skins::MonthLayout& layout = skins::LayoutFor(model.layoutClass);
    const QPoint box = layout.CalendarBoxPosition();
    if (p.y() < box.y()) {
      if (layout.monthTitle.contains(p)) return {"title", "", render::SkinColor(skin.TextColor)};
      return {"weekday names", "", render::SkinColor(skin.TextColor)};
    }
    const QPoint inBox = p - box;
    for (int n = 1; n <= calendar::kMonthCells; ++n) {
      if (model.IsEmptyCell(n) || !layout.DateBoxRect(n).contains(inBox)) continue;
      const bool selected = n == model.selectedCell;
      return {selected ? "selected day number" : "day numbers", QString::number(model.Cell(n).date.day()),
              render::SkinColor(selected ? skin.SelectedDayColor : skin.NormalDayColor)};
    }
    for (int n = 1; n <= calendar::kMonthCells; ++n)
      if (model.Cell(n).rect.contains(inBox))
        return {"event text", QString("cell %1").arg(n), render::SkinColor(skin.EventTextColor)};
    return {"event text", "", render::SkinColor(skin.EventTextColor)};
  }

  // The month view under its texts: the window colour and the composed
  // calendar box, as the month view lays them down before any text.
  static QImage Ground(const calendar::MonthModel& model, const skins::SkinSettings& skin,
                       render::PictureCache& pictures) {
    const skins::MonthLayout& layout = skins::LayoutFor(model.layoutClass);
    QImage ground(render::MonthViewSize(model.layoutClass), QImage::Format_RGB32);
    ground.fill(render::SkinColor(skin.BackgroundColor));
    render::MonthGraphicsJob job(skin, layout, render::ActiveCellsOfMonth(model.monthDate));
    job.pictures = &pictures;
    QPainter painter(&ground);
    painter.drawImage(layout.CalendarBoxPosition(), render::ComposeMonthGraphics(job));
    return ground;
  }

  // Each kind of text's worst contrast, each text's few worst pixels set aside.
  std::map<QString, Worst> Contrasts(const QString& themeFile) {
    skins::SkinSettings skin = skins::DefaultSkin(kStage);
    EXPECT_TRUE(skins::ReadSkinFile(themeFile, kStage, skin).ok());
    const QStringList fonts = render::InstalledFontNames();
    render::ReplaceMissingFonts(skin, fonts);
    const QString monthName = QFileInfo(themeFile).baseName().section('-', 1, 1);
    const QDate month = QDate::fromString("1 " + monthName + " 2024", "d MMM yyyy");
    EXPECT_TRUE(month.isValid()) << themeFile.toStdString();
    FillMonth(month);
    render::QtTextMeasure measure;
    auto model = calendar::BuildMonthModel(*db_, install.paths(),
                                           {month, skins::LayoutClass::k1024, QDate(), month.addDays(9)}, measure);
    EXPECT_TRUE(model.ok());
    render::PictureCache pictures;
    render::MonthViewPicture options;
    options.todayOutline = false;
    const QImage white = render::RenderMonthView(*model, AllTextIn(skin, kWhite), options, pictures);
    const QImage black = render::RenderMonthView(*model, AllTextIn(skin, kBlack), options, pictures);
    const QImage ground = Ground(*model, skin, pictures);

    std::map<std::pair<QString, QString>, std::vector<double>> perText;
    for (int y = 0; y < white.height(); ++y)
      for (int x = 0; x < white.width(); ++x) {
        const QRgb w = white.pixel(x, y), b = black.pixel(x, y);
        const int spread = std::max({qRed(w) - qRed(b), qGreen(w) - qGreen(b), qBlue(w) - qBlue(b)});
        if (spread < kBodyCoverage * 255) continue;
        const Text text = TextAt({x, y}, *model, skin);
        perText[{text.kind, text.item}].push_back(render::ContrastRatio(text.colour, QColor(ground.pixel(x, y))));
      }
    std::map<QString, Worst> worst;
    for (auto& [text, ratios] : perText) {
      const size_t kept = static_cast<size_t>(ratios.size() * kIgnoredShare);
      std::nth_element(ratios.begin(), ratios.begin() + kept, ratios.end());
      Worst& w = worst[text.first];
      if (ratios[kept] < w.ratio) w = {ratios[kept], text.second};
    }
    return worst;
  }

  test::TempInstall install;
  std::shared_ptr<storage::Database> db_;
};

// The twelve months, each once: the themes of the two years are alike.
QStringList ShippedThemes() {
  QStringList themes;
  QSet<QString> months;
  for (const QFileInfo& file :
       QDir(kStage + "skin/themes").entryInfoList({"Brindale-*.thm"}, QDir::Files, QDir::Name)) {
    const QString month = file.baseName().section('-', 1, 1);
    if (months.contains(month)) continue;
    months << month;
    themes << file.absoluteFilePath();
  }
  return themes;
}

TEST_F(ShippedThemeTest, EveryTextOfEveryMonthlyThemeReadsAtLeastFourAndAHalfToOne) {
  const QStringList themes = ShippedThemes();
  ASSERT_EQ(themes.size(), 12);
  for (const QString& theme : themes) {
    const std::string name = QFileInfo(theme).fileName().toStdString();
    const std::map<QString, Worst> contrasts = Contrasts(theme);
    for (const char* kind : {"title", "weekday names", "day numbers", "selected day number", "event text"})
      EXPECT_TRUE(contrasts.count(kind)) << name << " draws no " << kind;
    std::string figures;
    for (const auto& [kind, worst] : contrasts) {
      figures += " " + kind.toStdString() + " " + QString::number(worst.ratio, 'f', 2).toStdString();
      EXPECT_GE(worst.ratio, render::kReadableContrast)
          << name << ": " << kind.toStdString() << " " << worst.item.toStdString();
    }
    std::printf("%s:%s\n", name.c_str(), figures.c_str());
  }
}

// A text drawn twice, in white and in black, over the same ground, where a
// picture may be laid over text and ground at opacity a (textShare is
// 1 - a): the pixels its glyphs cover, and at each the contrast of the
// text's colour as a fully covered pixel there shows it against the ground
// without the text, as the monthly texts are measured.
double WorstGlyphContrast(const QImage& white, const QImage& black, const QImage& ground, const QColor& text,
                          double textShare) {
  std::vector<double> ratios;
  for (int y = 0; y < white.height(); ++y)
    for (int x = 0; x < white.width(); ++x) {
      const QRgb w = white.pixel(x, y), b = black.pixel(x, y), g = ground.pixel(x, y);
      const int spread = std::max({qRed(w) - qRed(b), qGreen(w) - qGreen(b), qBlue(w) - qBlue(b)});
      if (spread < kBodyCoverage * 255 * textShare) continue;
      const double coverage = spread / (255.0 * textShare);
      // ground = s * under + a * picture and black = (1 - coverage) * s * under + a * picture.
      auto full = [&](int groundC, int blackC, int textC) {
        return std::clamp(groundC - (groundC - blackC) / coverage + textShare * textC, 0.0, 255.0);
      };
      const QColor shown =
          QColor::fromRgbF(full(qRed(g), qRed(b), text.red()) / 255, full(qGreen(g), qGreen(b), text.green()) / 255,
                           full(qBlue(g), qBlue(b), text.blue()) / 255);
      ratios.push_back(render::ContrastRatio(shown, QColor(g)));
    }
  if (ratios.empty()) return 0;
  const size_t kept = static_cast<size_t>(ratios.size() * kIgnoredShare);
  std::nth_element(ratios.begin(), ratios.begin() + kept, ratios.end());
  return ratios[kept];
}

skins::SkinSettings ThemeSkin(const QString& themeFile) {
  skins::SkinSettings skin = skins::DefaultSkin(kStage);
  EXPECT_TRUE(skins::ReadSkinFile(themeFile, kStage, skin).ok());
  return skin;
}

// The week view's day headings, under the month's own background picture
// (the picture the week's picture selector starts among) at the opacity a
// new week starts with, and the day view's title on the window.
TEST_F(ShippedThemeTest, WeekHeadingsUnderTheMonthsPictureAndTheDayTitleReadAtLeastFourAndAHalfToOne) {
  render::InstallFontSubstitutes();
  render::QtTextMeasure measure;
  for (const QString& theme : ShippedThemes()) {
    const std::string name = QFileInfo(theme).fileName().toStdString();
    const skins::SkinSettings skin = ThemeSkin(theme);
    const QString monthName = QFileInfo(theme).baseName().section('-', 1, 1);
    const QDate day = QDate::fromString("10 " + monthName + " 2024", "d MMM yyyy");
    auto model = calendar::BuildWeekModel(*db_, install.paths(), day, measure);
    ASSERT_TRUE(model.ok()) << name;
    const calendarview::BackgroundPicture picture{skin.BackgroundPicture, calendar::kDefaultPictureOpacity};
    render::PictureCache pictures;
    calendar::WeekModel bare = *model;
    bare.headings.fill(QString());
    skins::SkinSettings white = skin, black = skin;
    white.EventTextColor = kWhite;
    black.EventTextColor = kBlack;
    const double share = 1.0 - calendar::kDefaultPictureOpacity / 255.0;
    const double week = WorstGlyphContrast(render::RenderWeekView(*model, white, picture, pictures),
                                           render::RenderWeekView(*model, black, picture, pictures),
                                           render::RenderWeekView(bare, skin, picture, pictures),
                                           render::SkinColor(skin.EventTextColor), share);

    auto title = [&](const skins::SkinSettings& k, bool withText) {
      QImage image(render::kDayTitleBox.adjusted(-10, -10, 10, 10).bottomRight().x() + 1,
                   render::kDayTitleBox.bottom() + 11, QImage::Format_RGB32);
      image.fill(render::SkinColor(k.BackgroundColor));
      QPainter painter(&image);
      if (withText) render::DrawDayTitle(painter, "Wednesday, September 10, 2024", k);
      return image;
    };
    skins::SkinSettings whiteTitle = skin, blackTitle = skin;
    whiteTitle.TextColor = kWhite;
    blackTitle.TextColor = kBlack;
    const double dayTitle = WorstGlyphContrast(title(whiteTitle, true), title(blackTitle, true), title(skin, false),
                                               render::SkinColor(skin.TextColor), 1);
    std::printf("%s: week headings %.2f day title %.2f\n", name.c_str(), week, dayTitle);
    EXPECT_GE(week, render::kReadableContrast) << name << ": week headings";
    EXPECT_GE(dayTitle, render::kReadableContrast) << name << ": day view title";
  }
}

}  // namespace

// The frame driven through its parts offscreen: layout of the buttons,
// moving and sizing the host, minimise, maximise, the system menu, the
// tray messages, loading skins and the drawing surface.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "controls/skinfold/skin_part.h"
#include "controls/skinfold/skinfold_form.h"
#include "render/frame_skin/csd_file.h"
#include "support/peer_support.h"
#include "support/widget_mouse.h"

namespace brindale::skinfold {
namespace {

using test::Click;
using test::DoubleClick;
using test::DragTo;
using test::Press;
using test::Release;

// Each test gets a shown 400 x 300 host at (100, 100) with a SkinfoldForm as its child. host_ owns
// the host, and Qt parenting deletes the frame with it. Parts are found by object name.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<QWidget>();
    frame = new SkinfoldForm(host_.get());
    host_->setGeometry(100, 100, 400, 300);
    host_->show();
  }

  // Looks up a named child of type T. When none exists, the test fails here with the name, but
  // callers still receive the null pointer.
  template <typename T = SkinPart>
  T* Part(const char* name) {
    T* part = frame->findChild<T*>(name);
    EXPECT_NE(part, nullptr) << name;
    return part;
  }
  QWidget* host() { return host_.get(); }

  // A skin file made from the built-in skin with `change` applied.
  QString SkinFile(const std::function<void(SkinData&, QImage&)>& change) {
    // Starts from the built-in skin, so each test changes only what it names. A background picture
    // is written only when change fills one in, and each call gets a new numbered file name, so
    // earlier files stay as they were.
    SkinData skin = BuiltInSkin();
    QImage background;
    change(skin, background);
    const QString path = dir_.filePath(QString("skin%1.csd").arg(++files_));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteCsd(skin, PngFile(skin.skinPicture), background.isNull() ? QByteArray() : PngFile(background)));
    return path;
  }

  SkinfoldForm* frame = nullptr;

 private:
  std::unique_ptr<QWidget> host_;
  QTemporaryDir dir_;
  int files_ = 0;
};

// Counter connected to a signal through std::ref, so the test can read afterwards how many times
// the signal fired.
struct Count {
  int n = 0;
  void operator()() { ++n; }
};

TEST_F(FrameTest, ButtonsTakeTheirPlacesFromTheRight) {
  // Built-in skin, 400 pixels wide: corners 5 wide, buttons 16 wide.
  struct Row {
    bool max, min, tray, system;
    int closeX, maxX, minX, trayX;  // -1: hidden
    int captionX, captionWidth;
  };
  // The close button sits at 400 - 5 - 2 - 16 = 377, and each further button moves 18 pixels left
  // (16 wide plus a 2-pixel gap). The tray button leaves a 4-pixel gap (341 - 20 = 321). The
  // caption starts at 11, or at 27 after the 16-wide system button, and stops 4 pixels short of
  // the leftmost visible button: 341 - 27 - 4 = 310.
  const Row rows[] = {
      {true, true, false, true, 377, 359, 341, -1, 27, 310},  {true, true, true, true, 377, 359, 341, 321, 27, 290},
      {false, true, false, true, 377, -1, 359, -1, 27, 328},  {true, false, true, false, 377, 359, -1, 339, 11, 324},
      {false, false, false, false, 377, -1, -1, -1, 11, 362},
  };
  for (const Row& row : rows) {
    frame->SetMaxButton(row.max);
    frame->SetMinButton(row.min);
    frame->SetTrayButton(row.tray);
    frame->SetSystemButton(row.system);
    const std::pair<const char*, int> buttons[] = {{"closeButton", row.closeX},
                                                   {"maximizeButton", row.maxX},
                                                   {"minimizeButton", row.minX},
                                                   {"trayButton", row.trayX}};
    for (const auto& [name, x] : buttons) {
      SkinButton* button = Part<SkinButton>(name);
      EXPECT_EQ(button->isVisible(), x >= 0) << name;
      if (x >= 0) {
        EXPECT_EQ(button->x(), x) << name;
      }
    }
    EXPECT_EQ(Part<SkinButton>("systemButton")->isVisible(), row.system);
    QLabel* caption = Part<QLabel>("caption");
    EXPECT_EQ(caption->x(), row.captionX);
    EXPECT_EQ(caption->width(), row.captionWidth);
  }
}

TEST_F(FrameTest, TheCloseButtonIsTheSkinsAlone) {
  frame->SetMaxButton(false);
  frame->SetMinButton(false);
  frame->SetSystemButton(false);
  EXPECT_TRUE(Part<SkinButton>("closeButton")->isVisible());
}

TEST_F(FrameTest, TheFrameFollowsTheHostsSize) {
  // The frame takes the host's new size without any call of its own, and the right-hand parts move
  // with it. The right bar is 4 wide at 596, the bottom bar is 4 high at 316, the corner is 5 x 5
  // at (595, 315), and the close button stays 23 pixels in from the edge.
  host()->resize(600, 320);
  EXPECT_EQ(frame->size(), QSize(600, 320));
  EXPECT_EQ(Part("rightBar")->x(), 596);
  EXPECT_EQ(Part("bottomBar")->y(), 316);
  EXPECT_EQ(Part("bottomRightCorner")->pos(), QPoint(595, 315));
  EXPECT_EQ(Part<SkinButton>("closeButton")->x(), 577);
}

TEST_F(FrameTest, BarsAndCornersSizeTheHostWithinItsMinimum) {
  // Host starts at (100, 100), 400 x 300; the least size is 134 x 101
  // (above 2000 x 1500 twips).
  struct Row {
    const char* part;
    QPoint delta;
    QRect expected;
  };
  // Each drag starts again from (100, 100, 400, 300). Left-side parts move the left edge and the
  // width together, so the right edge stays put (70 + 430 = 500). A drag below 134 wide or 101
  // high is refused whole: 400 - 266 = 134 is taken, while 133 wide or 100 high leaves the
  // geometry unchanged.
  const Row rows[] = {
      {"leftBar", {-30, 7}, {70, 100, 430, 300}},
      {"rightBar", {25, 40}, {100, 100, 425, 300}},
      {"bottomBar", {10, -50}, {100, 100, 400, 250}},
      {"bottomRightCorner", {-20, 30}, {100, 100, 380, 330}},
      {"bottomLeftCorner", {40, 20}, {140, 100, 360, 320}},
      {"bottomLeftCorner", {300, 20}, {100, 100, 400, 320}},  // past the least width: left edge stays too
      {"rightBar", {-266, 0}, {100, 100, 134, 300}},
      {"rightBar", {-267, 0}, {100, 100, 400, 300}},
      {"leftBar", {267, 0}, {100, 100, 400, 300}},
      {"bottomBar", {0, -199}, {100, 100, 400, 101}},
      {"bottomBar", {0, -200}, {100, 100, 400, 300}},
  };
  for (const Row& row : rows) {
    host()->setGeometry(100, 100, 400, 300);
    QWidget* part = Part<QWidget>(row.part);
    // The part is pressed at its middle, then dragged and released in global coordinates, so the
    // delta is measured on screen even though the part moves with the host.
    const QPoint at(part->width() / 2, part->height() / 2);
    const QPoint start = part->mapToGlobal(at);
    Press(part, at);
    DragTo(part, start + row.delta);
    Release(part, part->mapFromGlobal(start + row.delta));
    EXPECT_EQ(host()->geometry(), row.expected) << row.part << " by " << row.delta.x() << "," << row.delta.y();
  }
}

TEST_F(FrameTest, DraggingInStepsKeepsToTheStartOfThePress) {
  QWidget* corner = Part<QWidget>("bottomLeftCorner");
  // Each drag step is measured from where the press began, not from the last step. After the
  // refused step, (50, 10) from the start gives 400 - 50 = 350 wide at x 150.
  const QPoint start = corner->mapToGlobal(QPoint(2, 2));
  Press(corner, QPoint(2, 2));
  DragTo(corner, start + QPoint(100, 0));  // 300 wide: fine
  EXPECT_EQ(host()->geometry(), QRect(200, 100, 300, 300));
  DragTo(corner, start + QPoint(280, 0));  // 120 wide: refused, stays
  EXPECT_EQ(host()->geometry(), QRect(200, 100, 300, 300));
  DragTo(corner, start + QPoint(50, 10));
  EXPECT_EQ(host()->geometry(), QRect(150, 100, 350, 310));
  Release(corner, QPoint(2, 2));
}

TEST_F(FrameTest, ResizingNeedsSizableAndANormalWindow) {
  QWidget* bar = Part<QWidget>("rightBar");
  EXPECT_EQ(bar->cursor().shape(), Qt::SizeHorCursor);
  EXPECT_EQ(Part<QWidget>("bottomLeftCorner")->cursor().shape(), Qt::SizeBDiagCursor);
  EXPECT_EQ(Part<QWidget>("bottomRightCorner")->cursor().shape(), Qt::SizeFDiagCursor);
  frame->SetSizable(false);
  EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
  const QPoint start = bar->mapToGlobal(QPoint(1, 50));
  Press(bar, QPoint(1, 50));
  DragTo(bar, start + QPoint(40, 0));
  Release(bar, QPoint(1, 50));
  EXPECT_EQ(host()->width(), 400);

  frame->SetSizable(true);
  // A maximised host shows no sizing cursor and does not resize, even with sizable turned back on.
  host()->showMaximized();
  EXPECT_EQ(bar->cursor().shape(), Qt::ArrowCursor);
  const QSize maximized = host()->size();
  Press(bar, QPoint(1, 50));
  DragTo(bar, bar->mapToGlobal(QPoint(41, 50)));
  EXPECT_EQ(host()->size(), maximized);
}

TEST_F(FrameTest, TheTitleBarAndCaptionMoveTheHost) {
  for (const char* name : {"titleBar", "caption"}) {
    host()->move(100, 100);
    QWidget* part = Part<QWidget>(name);
    // Both parts move the host by the drag's delta: (35, 20) from (100, 100) gives (135, 120).
    const QPoint start = part->mapToGlobal(QPoint(30, 8));
    Press(part, QPoint(30, 8));
    DragTo(part, start + QPoint(35, 20));
    EXPECT_EQ(host()->pos(), QPoint(135, 120)) << name;
    Release(part, part->mapFromGlobal(start + QPoint(35, 20)));
    DragTo(part, start + QPoint(90, 90));  // released: no longer dragging
    EXPECT_EQ(host()->pos(), QPoint(135, 120)) << name;
  }
}

TEST_F(FrameTest, CancelMoveAndMoveableStopDragging) {
  host()->move(100, 100);
  QWidget* bar = Part<QWidget>("titleBar");
  const QPoint start = bar->mapToGlobal(QPoint(60, 8));
  Press(bar, QPoint(60, 8));
  DragTo(bar, start + QPoint(10, 10));
  // CancelMove ends the drag in progress, so the later step to (50, 50) is ignored and the host
  // stays where the first step put it.
  frame->CancelMove();
  DragTo(bar, start + QPoint(50, 50));
  EXPECT_EQ(host()->pos(), QPoint(110, 110));
  Release(bar, QPoint(60, 8));

  frame->SetMoveable(false);
  Press(bar, QPoint(60, 8));
  DragTo(bar, bar->mapToGlobal(QPoint(100, 40)));
  EXPECT_EQ(host()->pos(), QPoint(110, 110));
}

TEST_F(FrameTest, MinimiseAtOnceOrAfterTheDelay) {
  Count minimized;
  QObject::connect(frame, &SkinfoldForm::OnMinimize, std::ref(minimized));
  SkinButton* button = Part<SkinButton>("minimizeButton");
  // With no delay set, the click minimises the host at once and raises OnMinimize.
  Click(button, QPoint(5, 5));
  EXPECT_EQ(minimized.n, 1);
  EXPECT_TRUE(host()->isMinimized());

  host()->showNormal();
  // With a delay, OnMinimize is raised at the click, but the host is minimised later by the child
  // timer named minimizeTimer, which is set to that delay. The test spins the event loop until it
  // fires.
  frame->SetMinimizeDelay(300);
  Click(button, QPoint(5, 5));
  EXPECT_EQ(minimized.n, 2);
  EXPECT_FALSE(host()->isMinimized());
  auto* timer = frame->findChild<QTimer*>("minimizeTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 300);
  EXPECT_TRUE(test::SpinEventsUntil([&] { return host()->isMinimized(); }));
}

TEST_F(FrameTest, DoubleClicksMaximiseAndRestore) {
  Count maximized, restored;
  QObject::connect(frame, &SkinfoldForm::OnMaximize, std::ref(maximized));
  QObject::connect(frame, &SkinfoldForm::OnRestore, std::ref(restored));
  QWidget* caption = Part<QWidget>("caption");
  // Double-clicking the caption toggles maximise and raises OnMaximize or OnRestore to match.
  DoubleClick(caption, QPoint(10, 5));
  EXPECT_TRUE(host()->isMaximized());
  EXPECT_EQ(maximized.n, 1);
  DoubleClick(caption, QPoint(10, 5));
  EXPECT_FALSE(host()->isMaximized());
  EXPECT_EQ(restored.n, 1);

  // The title bar toggles without telling.
  DoubleClick(Part<QWidget>("titleBar"), QPoint(200, 5));
  EXPECT_TRUE(host()->isMaximized());
  DoubleClick(Part<QWidget>("titleBar"), QPoint(200, 5));
  EXPECT_FALSE(host()->isMaximized());
  EXPECT_EQ(maximized.n + restored.n, 2);

  // Without a maximise button, a caption double-click neither maximises nor raises OnMaximize.
  frame->SetMaxButton(false);
  DoubleClick(caption, QPoint(10, 5));
  EXPECT_FALSE(host()->isMaximized());
  EXPECT_EQ(maximized.n, 1);
}

TEST_F(FrameTest, TheMaximiseButtonShowsRestoreWhenMaximised) {
  SkinButton* button = Part<SkinButton>("maximizeButton");
  const SkinData& skin = frame->skin();
  // While the host is maximised, the button shows the skin's restore image, and its hover image is
  // the element kHoverOffset past it.
  Click(button, QPoint(5, 5));
  EXPECT_TRUE(host()->isMaximized());
  EXPECT_EQ(button->normalImage(), skin.ElementImage(kRestoreButton));
  EXPECT_EQ(button->hoverImage(), skin.ElementImage(kRestoreButton + kHoverOffset));
  Click(button, QPoint(5, 5));
  EXPECT_FALSE(host()->isMaximized());
  EXPECT_EQ(button->normalImage(), skin.ElementImage(kMaxButton));
}

TEST_F(FrameTest, OneButtonAtATimeShowsItsImageUnderTheMouse) {
  auto* min = Part<SkinButton>("minimizeButton");
  auto* max = Part<SkinButton>("maximizeButton");
  // Hovering one button clears the hover look of the one hovered before, and leaving a button
  // brings back its normal image.
  test::Hover(min);
  EXPECT_TRUE(min->showsHover());
  EXPECT_EQ(min->image(), frame->skin().ElementImage(kMinButton + kHoverOffset));
  test::Hover(max);
  EXPECT_FALSE(min->showsHover());
  EXPECT_TRUE(max->showsHover());
  test::Unhover(max);
  EXPECT_FALSE(max->showsHover());
  EXPECT_EQ(max->image(), frame->skin().ElementImage(kMaxButton));
}

TEST_F(FrameTest, TheSystemMenuOffersWhatTheFrameAllows) {
  Count opened, closed;
  QObject::connect(frame, &SkinfoldForm::OnSystemMenu, std::ref(opened));
  QObject::connect(frame, &SkinfoldForm::OnClose, std::ref(closed));
  // With the minimise button off and the tray button on, no minimise entry is shown, while
  // Minimize To Tray is.
  frame->SetMinButton(false);
  frame->SetTrayButton(true);
  Click(Part<SkinButton>("systemButton"), QPoint(5, 5));
  EXPECT_EQ(opened.n, 1);
  QMenu* menu = frame->SystemMenu();
  ASSERT_TRUE(menu->isVisible());
  // The menu opens at frame point (4, 25), just under the built-in skin's 25-pixel top border.
  EXPECT_EQ(menu->pos(), frame->mapToGlobal(QPoint(4, 25)));
  QStringList shown;
  for (QAction* action : menu->actions())
    if (action->isVisible() && !action->isSeparator()) shown << action->text();
  EXPECT_EQ(shown, QStringList({"Minimize To Tray", "Maximize/Restore", "&Close"}));
  EXPECT_EQ(menu->defaultAction()->text(), "&Close");
  // Choosing Close only raises OnClose; closing the host is left to whoever handles the signal.
  menu->defaultAction()->trigger();
  menu->hide();
  EXPECT_EQ(closed.n, 1);
  EXPECT_TRUE(host()->isVisible());  // the frame closes nothing itself

  // Double-clicking the system button and clicking the close button each raise OnClose as well.
  DoubleClick(Part<SkinButton>("systemButton"), QPoint(5, 5));
  menu->hide();
  EXPECT_EQ(closed.n, 2);
  Click(Part<SkinButton>("closeButton"), QPoint(5, 5));
  EXPECT_EQ(closed.n, 3);
}

TEST_F(FrameTest, TrayClicksAreReportedThenRaiseTheirEvent) {
  QStringList heard;
  QObject::connect(frame, &SkinfoldForm::OnTrayClick,
                   [&](TrayClick click) { heard << QString("tray %1").arg(int(click)); });
  QObject::connect(frame, &SkinfoldForm::OnTrayLeftClick, [&] { heard << "left"; });
  QObject::connect(frame, &SkinfoldForm::OnTrayDoubleClick, [&] { heard << "double"; });
  QObject::connect(frame, &SkinfoldForm::OnTrayRightClick, [&] { heard << "right"; });
  // Each click raises OnTrayClick with its number first (Other 0, Left 1, Double 2, Right 3, as
  // the expected list shows), then the matching specific signal. Other has no specific signal.
  for (TrayClick click : {TrayClick::Right, TrayClick::Left, TrayClick::Double, TrayClick::Other})
    frame->HandleTrayClick(click);
  EXPECT_EQ(heard, QStringList({"tray 3", "right", "tray 1", "left", "tray 2", "double", "tray 0"}));
}

TEST_F(FrameTest, WithoutANotificationAreaTheWindowStaysReachable) {
  Count tray;
  QObject::connect(frame, &SkinfoldForm::OnSysTray, std::ref(tray));
  frame->SetTrayButton(true);
  Click(Part<SkinButton>("trayButton"), QPoint(5, 5));
  // The tray button click and AddSysTray each raise OnSysTray. With no notification area present,
  // the host is left visible instead of being hidden where it could not be reached.
  frame->AddSysTray(true);
  EXPECT_EQ(tray.n, 2);
  EXPECT_TRUE(host()->isVisible());
  frame->RemoveSysTray();
  EXPECT_TRUE(host()->isVisible());
}

TEST_F(FrameTest, LoadingASkinAppliesItsPartsAndColours) {
  Count ok, failed;
  QObject::connect(frame, &SkinfoldForm::OnSkinLoadOK, std::ref(ok));
  QObject::connect(frame, &SkinfoldForm::OnSkinLoadFail, std::ref(failed));
  // The altered skin has a 30-high title bar, a 6-wide left bar and background colour 255.
  const QString taller = SkinFile([](SkinData& s, QImage&) {
    s.name = "Taller";
    s.elements[kTitleBar] = SkinElement{29, 0, 63, 30, "Title", true};
    s.elements[kLeftBar] = SkinElement{0, 27, 6, 53, "Left", true};
    s.backgroundColor = 255;
  });

  frame->LoadSkin(taller);
  EXPECT_EQ(ok.n, 1);
  EXPECT_EQ(frame->skin().name, "Taller");
  EXPECT_EQ(frame->TopBorderSize(), 30);
  EXPECT_EQ(Part("titleBar")->height(), 30);
  EXPECT_EQ(frame->LeftBorderSize(), 6);
  EXPECT_EQ(frame->SkinWidthDifference(), 8 - 6 - 4);
  EXPECT_EQ(frame->SkinHeightDifference(), 29 - 30 - 4);
  EXPECT_EQ(frame->CurrentBackColor(), 255);  // magenta meant "take the file's"

  // Once a back colour has been set, loading the skin again keeps it rather than taking the file's
  // colour.
  frame->SetCurrentBackColor(10122061);
  frame->LoadSkin(taller);
  EXPECT_EQ(frame->CurrentBackColor(), 10122061);

  // An empty path still ends in exactly one of the two signals.
  frame->LoadSkin("");
  EXPECT_EQ(ok.n + failed.n, 2);

  // Cutting the file to 500 bytes makes the load fail. The frame then falls back to the built-in
  // skin named Default, with its 25-pixel top border, and the chosen back colour stays.
  QFile::resize(taller, 500);
  frame->LoadSkin(taller);
  EXPECT_EQ(failed.n, 1);
  EXPECT_EQ(frame->skin().name, "Default");
  EXPECT_EQ(frame->TopBorderSize(), 25);
  EXPECT_EQ(frame->CurrentBackColor(), 10122061);
}

TEST_F(FrameTest, TransparentButtonsAreShapedAndUnshapedWithTheSkin) {
  // The built-in buttons have their corner pixels in the key colour.
  auto* min = Part<SkinButton>("minimizeButton");
  auto* corner = Part<SkinPart>("topLeftCorner");
  // The minimise button's shape leaves out its key-coloured corner but keeps its middle, while the
  // top-left corner part is shaped to its whole rectangle.
  EXPECT_FALSE(min->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(min->mask().contains(QPoint(8, 8)));
  EXPECT_EQ(corner->mask(), QRegion(corner->rect()));

  frame->LoadSkin(SkinFile([](SkinData& s, QImage&) { s.transparentButtons = false; }));
  EXPECT_TRUE(min->mask().isEmpty());
}

TEST_F(FrameTest, TheBackgroundPictureShowsOnlyWhenTiled) {
  struct Row {
    bool tile;
    QRgb expected;
  };
  // 16711680 is pure blue with red in the low byte. At pixel (123, 207), the 7 x 5 green picture
  // shows when it is tiled, and the blue background colour shows otherwise.
  for (const Row& row : {Row{true, qRgb(10, 200, 30)}, Row{false, qRgb(0, 0, 255)}}) {
    frame->LoadSkin(SkinFile([&](SkinData& s, QImage& background) {
      s.hasBackground = true;
      s.tileBackground = row.tile;
      s.backgroundColor = 16711680;
      background = QImage(7, 5, QImage::Format_RGB32);
      background.fill(QColor(10, 200, 30));
    }));
    const QImage shot = frame->grab().toImage();
    EXPECT_EQ(shot.pixel(123, 207), row.expected) << "tiled " << row.tile;
  }
}

TEST_F(FrameTest, TheHostDrawsOnTheFramesSurface) {
  frame->SetCurrentBackColor(255);  // red
  {
    // The host paints straight onto the surface the frame returns. The painter is scoped so that
    // it ends before the frame repaints.
    QPainter p(&frame->Surface());
    p.fillRect(100, 100, 20, 20, Qt::green);
  }
  frame->update();
  EXPECT_EQ(frame->grab().toImage().pixel(110, 110), qRgb(0, 255, 0));
  // ClearSurface drops what the host drew, so the red back colour shows again.
  frame->ClearSurface();
  EXPECT_EQ(frame->grab().toImage().pixel(110, 110), qRgb(255, 0, 0));
}

TEST_F(FrameTest, CaptionFollowsItsProperties) {
  frame->SetCaption("Journal -- Brindale\u2122 v 2.5");
  frame->SetCaptionColor(255);
  frame->SetCaptionBold(true);
  QLabel* caption = Part<QLabel>("caption");
  EXPECT_EQ(caption->text(), "Journal -- Brindale\u2122 v 2.5");
  EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_TRUE(caption->font().bold());
  frame->SetOwnerCaption("Brindale Alarm");
  EXPECT_EQ(host()->windowTitle(), "Brindale Alarm");
  frame->SetStatus("Saved.");
  EXPECT_EQ(Part<QLabel>("status")->text(), "Saved.");
}

TEST_F(FrameTest, ACaptionTooLongForItsRoomEndsInAnEllipsis) {
  const QString caption = QStringLiteral("Address Book -- Brindale\u2122 v 2.5");
  frame->SetCaption(caption);
  QLabel* label = Part<QLabel>("caption");
  EXPECT_EQ(label->text(), caption);
  // At 400 wide the caption fits, so it is shown whole with no tooltip.
  EXPECT_TRUE(label->toolTip().isEmpty());

  // At 150 wide the caption no longer fits. After RefreshForm, the label shows a prefix ending in
  // U+2026 that fits its width, and the whole caption goes into its tooltip.
  host()->resize(150, 300);
  frame->resize(host()->size());
  frame->RefreshForm();
  const QString shown = label->text();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(caption.startsWith(shown.chopped(1)));
  EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width());
  EXPECT_EQ(label->toolTip(), caption);
  EXPECT_EQ(frame->Caption(), caption);  // the property keeps the whole caption
}

TEST_F(FrameTest, MouseMovesOverTheFramesOwnSurfaceOnly) {
  std::vector<QPointF> moves;
  QObject::connect(frame, &SkinfoldForm::OnMouseMove,
                   [&](Qt::MouseButtons, Qt::KeyboardModifiers, QPointF at) { moves.push_back(at); });
  auto* label = new QLabel("covered", frame);
  label->setGeometry(50, 50, 60, 20);
  label->show();
  // Both moves are sent to the frame, but only the one over its own surface is reported. The one
  // at (60, 55) falls on the child label covering (50, 50, 60, 20).
  test::SendMouse(frame, QEvent::MouseMove, QPoint(200, 150), Qt::NoButton, Qt::NoButton);
  test::SendMouse(frame, QEvent::MouseMove, QPoint(60, 55), Qt::NoButton, Qt::NoButton);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], QPointF(200, 150));
}

TEST(FrameGeometry, SmallWindowsGrowToTheLeastSize) {
  // EnlargedToMinimum raises each side to at least 134 x 100 independently and leaves larger sides
  // as they are, so 500 x 20 becomes 500 x 100.
  EXPECT_EQ(EnlargedToMinimum({50, 50}), QSize(134, 100));
  EXPECT_EQ(EnlargedToMinimum({133, 99}), QSize(134, 100));
  EXPECT_EQ(EnlargedToMinimum({134, 100}), QSize(134, 100));
  EXPECT_EQ(EnlargedToMinimum({500, 20}), QSize(500, 100));
}

}  // namespace
}  // namespace brindale::skinfold

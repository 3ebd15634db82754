#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/frame_placement.h"
#include "size_rule_decorations.h"

namespace morvadel {
namespace {

// The next window takes the place of the one left: the frame's top-left
// when the sizes agree, the centre when they differ, and always on screen,
// in the decorations the next window's own frame has.
TEST(FramePlacementTest, NextWindowTakesThePlaceOfTheOneLeft) {
  const QRect screen(0, 0, 1280, 1000);
  // Frames one pixel wide at the sides and below, 20 above (a title bar);
  // with a resize handle below; with wide borders all round.
  const QMargins thin(1, 20, 1, 1), handle(1, 20, 1, 5), wide(4, 24, 4, 4);
  struct Case {
    const char* name;
    QRect oldInner;  // in a thin frame
    QSize size;
    QMargins next;  // the next window's decorations
    QRect want;     // the new inner area
  } cases[] = {
      {"same size: same place", {100, 120, 600, 400}, {600, 400}, thin, {100, 120, 600, 400}},
      {"smaller: same centre", {100, 120, 600, 400}, {400, 200}, thin, {200, 220, 400, 200}},
      {"larger: same centre", {300, 300, 400, 200}, {600, 400}, thin, {200, 200, 600, 400}},
      {"would leave at the bottom right: kept inside", {900, 800, 300, 150}, {600, 400}, thin, {679, 599, 600, 400}},
      {"would leave at the top left: kept inside", {0, 20, 300, 150}, {600, 400}, thin, {1, 20, 600, 400}},
      {"larger than the screen: from its top-left", {100, 120, 600, 400}, {1400, 1200}, thin, {1, 20, 1400, 1200}},
      {"same size in a taller frame: the frame's centre", {100, 120, 600, 400}, {600, 400}, handle,
       {100, 118, 600, 400}},
      {"flush with the bottom, into a frame with a handle: wholly inside", {400, 700, 600, 299}, {600, 400}, handle,
       {400, 595, 600, 400}},
      {"flush with the top left, into wide borders: wholly inside", {1, 20, 300, 150}, {600, 400}, wide,
       {4, 24, 600, 400}},
      {"flush with the right, into wide borders: wholly inside", {979, 300, 300, 150}, {600, 400}, wide,
       {676, 176, 600, 400}},
      {"flush with the bottom right, into a frame with a handle: wholly inside", {559, 490, 720, 509}, {665, 620},
       handle, {586, 375, 665, 620}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QRect oldFrame = c.oldInner.marginsAdded(thin);
    EXPECT_EQ(FramePlacement::PlaceNext(&oldFrame, c.size, c.next, screen), c.want);
    if (c.size.width() < screen.width()) {
      EXPECT_TRUE(screen.contains(c.want.marginsAdded(c.next)));
    }
  }
  // The first window is centred on the screen.
  EXPECT_EQ(FramePlacement::PlaceNext(nullptr, {600, 400}, {}, screen), QRect(340, 300, 600, 400));
}

// The place a window is meant to have is kept exactly from window to window
// and back, for any sizes and wherever it lies, also beyond the screen, and
// whatever decorations each window's frame has.
TEST(FramePlacementTest, TheCentreMeantComesBackToThePixel) {
  const QRect screen(0, 0, 1280, 1000);
  const QMargins thin(1, 20, 1, 1), handle(1, 20, 1, 5), wide(4, 24, 4, 4);
  const QSize sizes[] = {{300, 200}, {301, 201}, {1100, 700}, {57, 33}, {1400, 1200}};
  const std::vector<QMargins> decorations[] = {{thin}, {handle, thin, wide, handle, wide}};
  for (const std::vector<QMargins>& margins : decorations) {
    for (const QRect start : {QRect(20, 40, 300, 200), QRect(-333, -71, 301, 201), QRect(1200, 950, 57, 33)}) {
      QRect inner = start;
      QMargins m = thin;
      for (size_t i = 0; i < std::size(sizes); ++i) {
        const QRect frame = inner.marginsAdded(m);
        m = margins[i % margins.size()];
        inner = FramePlacement::WantedPlace(&frame, sizes[i], m, screen);
        // Kept on the screen, the place shown is the one meant, moved.
        EXPECT_EQ(FramePlacement::PlaceNext(&frame, sizes[i], m, screen).size(), sizes[i]);
      }
      const QRect frame = inner.marginsAdded(m);
      EXPECT_EQ(FramePlacement::WantedPlace(&frame, start.size(), thin, screen), start);
    }
  }
}

// Under a window manager that draws a resize handle under a resizable
// frame only, a frame flush with the screen's bottom right is placed for the
// decorations last seen; the first resizable one, framed in other ones, is
// placed again wholly on the screen, the next one is placed for them at
// once, and the window of buttons comes back to the pixel.
TEST(FramePlacementTest, AFrameFramedInOtherDecorationsIsPlacedAgainForItsOwn) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QMargins thin(2, 20, 2, 2), handle(2, 20, 2, 6);
  const QSize buttons(300, 200), grows(area.width() / 2, area.height() / 2);
  const QSize unbounded(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  QWidget frame;
  FramePlacement placement(frame);
  placement.Place(std::nullopt, buttons, buttons, buttons);
  QRect centred(QPoint(0, 0), buttons);
  centred.moveCenter(area.center());
  EXPECT_EQ(frame.geometry(), centred);
  frame.show();
  // Other objects on the desktop window (a show reminder's) are no watch.
  QObject otherChild(frame.windowHandle());
  placement.WatchFraming();
  QApplication::processEvents();
  test::SizeRuleDecorations desktop(placement, &frame, thin, handle);
  QRect mainFrame = desktop.Frame();
  mainFrame.moveBottomRight(area.bottomRight());
  frame.setGeometry(mainFrame.marginsRemoved(thin));
  QApplication::processEvents();
  ASSERT_EQ(desktop.Frame(), mainFrame);

  for (const bool seenBefore : {false, true}) {
    SCOPED_TRACE(seenBefore ? "decorations seen before" : "decorations not seen yet");
    placement.Place(placement.Leave(), grows, grows, unbounded);
    const QRect placed = frame.geometry();
    EXPECT_EQ(placed.size(), grows);
    QApplication::processEvents();
    EXPECT_EQ(frame.geometry() != placed, !seenBefore);
    EXPECT_TRUE(area.contains(desktop.Frame()));
    placement.Place(placement.Leave(), buttons, buttons, buttons);
    QApplication::processEvents();
    EXPECT_EQ(desktop.Frame(), mainFrame);
  }
}

}  // namespace
}  // namespace morvadel

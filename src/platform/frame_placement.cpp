#include "platform/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace morvadel {

namespace {

// A window manager decorates a frame by its size rules: one the user may
// resize has other decorations (a resize handle) than one of a fixed size.
bool Resizable(const QWidget& frame) { return frame.minimumSize() != frame.maximumSize(); }

// Tells when the desktop has mapped, moved or resized the frame's window:
// by then it has drawn the decorations of the size rules it was given.
class FramingWatch : public QObject {
 public:
  FramingWatch(QWindow* window, std::function<void()> framed) : QObject(window), framed_(std::move(framed)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) framed_();
    return false;
  }

 private:
  std::function<void()> framed_;
};

// How far the centre of a length lies from its start, as QRect::center()
// has it for a rect at a positive place; taken by itself it is the same
// wherever the rect lies, so a centre passed from window to window and back
// comes back to the pixel.
int Half(int length) { return (std::max(length, 1) - 1) / 2; }

// Moves `rect` into `area` as far as it goes; a rect larger than the area
// keeps its top-left corner in it.
QRect KeptInside(QRect rect, const QRect& area) {
  if (rect.right() > area.right()) rect.moveRight(area.right());
  if (rect.bottom() > area.bottom()) rect.moveBottom(area.bottom());
  if (rect.left() < area.left()) rect.moveLeft(area.left());
  if (rect.top() < area.top()) rect.moveTop(area.top());
  return rect;
}

}  // namespace

QRect FramePlacement::WantedPlace(const QRect* oldFrame, QSize size, const QMargins& margins, const QRect& screen) {
  if (!oldFrame) {
    QRect inner(QPoint(0, 0), size);
    inner.moveCenter(screen.center());
    return inner;
  }
  // The new window's frame, in its own decorations, around the old frame's
  // centre; of one size, that is the same top-left.
  QRect frame(QPoint(0, 0), size.grownBy(margins));
  frame.moveTopLeft(oldFrame->topLeft() + QPoint(Half(oldFrame->width()) - Half(frame.width()),
                                                 Half(oldFrame->height()) - Half(frame.height())));
  return frame.marginsRemoved(margins);
}

QRect FramePlacement::PlaceNext(const QRect* oldFrame, QSize size, const QMargins& margins, const QRect& screen) {
  return KeptInside(WantedPlace(oldFrame, size, margins, screen).marginsAdded(margins), screen)
      .marginsRemoved(margins);
}

QMargins FramePlacement::FrameMargins() const {
  const QWindow* window = frame_.windowHandle();
  if (!window) return {};
  return readMargins_ ? readMargins_(*window) : window->frameMargins();
}

FramePlacement::Left FramePlacement::Leave() {
  Left left;
  left.margins = FrameMargins();
  left.maximized = frame_.isMaximized();
  // The place to come back to is the normal one, in its own frame.
  left.inner = left.maximized ? frame_.normalGeometry() : frame_.geometry();
  left.frame = left.inner.marginsAdded(left.margins);
  if (!left.maximized) seenMargins_[Resizable(frame_)] = left.margins;
  return left;
}

void FramePlacement::Place(const std::optional<Left>& left, QSize size, QSize least, QSize most) {
  std::optional<Left> old = left;
  QScreen* screen = nullptr;
  if (old) screen = QGuiApplication::screenAt(old->frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (old && old->inner == placed_ && wanted_.isValid()) {
    // Where the user left it: the place meant for the last window, which
    // the screen's edge may have held back, in the decorations it was
    // placed for.
    old->inner = wanted_;
    old->frame = wanted_.marginsAdded(placedMargins_.value_or(old->margins));
  }
  const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size);
  const bool resizable = least != most;
  // The frame will have the decorations last seen around one of its size
  // rules, else, until one has been seen, the old window's.
  const QRect* oldFrame = old ? &old->frame : nullptr;
  const QMargins margins = old ? seenMargins_[resizable].value_or(old->margins) : QMargins();
  const QRect inner = PlaceNext(oldFrame, size, margins, area);

  // While the frame is placed the rules admit both its old and its new
  // size, so that it never passes through a size of neither window.
  const bool maximized = old && old->maximized && resizable;
  if (!maximized) {
    if (frame_.isMaximized()) frame_.setWindowState(frame_.windowState() & ~Qt::WindowMaximized);
    frame_.setMinimumSize(least.boundedTo(frame_.size()));
    frame_.setMaximumSize(most.expandedTo(frame_.size()));
    // The window manager learns the new rules before the frame changes
    // size: one that lays out its decorations only on a resize (openbox)
    // would otherwise keep the resize handle of the rules it saw last.
    if (QWindow* window = frame_.windowHandle()) {
      window->setMinimumSize(least);
      window->setMaximumSize(most);
    }
    // The inner area is placed; the window manager puts its frame around it.
    frame_.setGeometry(inner);
    placed_ = inner;
    wanted_ = WantedPlace(oldFrame, size, margins, area);
    placedMargins_ = old ? std::optional<QMargins>(margins) : std::nullopt;
    area_ = area;
  }
  frame_.setMinimumSize(least);
  frame_.setMaximumSize(most);
}

void FramePlacement::WatchFraming() {
  QWindow* window = frame_.windowHandle();
  // Kept by pointer: the desktop window may hold other children.
  if (window && (!watch_ || watch_->parent() != window)) watch_ = new FramingWatch(window, [this] { Framed(); });
}

void FramePlacement::Framed() {
  const QWindow* window = frame_.windowHandle();
  if (!window || !placedMargins_ || frame_.isMaximized()) return;
  const QMargins margins = FrameMargins();
  // Not framed yet, framed as foreseen, or moved or resized since (by the
  // user or the desktop): the place stays.
  if (margins.isNull() || margins == *placedMargins_ || window->geometry() != placed_) return;
  seenMargins_[Resizable(frame_)] = margins;
  const QRect meant = wanted_.marginsAdded(*placedMargins_);
  const QRect inner = PlaceNext(&meant, placed_.size(), margins, area_);
  wanted_ = WantedPlace(&meant, placed_.size(), margins, area_);
  placedMargins_ = margins;
  if (inner == placed_) return;
  placed_ = inner;
  frame_.setGeometry(inner);
}

}  // namespace morvadel

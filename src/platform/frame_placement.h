#pragma once
// Places the run's one desktop window, the frame, for each window shown in
// it: the next window takes the place of the one left, in the decorations
// the window manager draws around a frame of its size rules, and stays on
// the screen; once the desktop has framed it in other decorations than
// foreseen, it is placed again for its own.
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

class QWidget;
class QWindow;

namespace morvadel {

class FramePlacement {
 public:
  // Places `frame`, which outlives this object's use of it.
  explicit FramePlacement(QWidget& frame) : frame_(frame) {}

  // Where the window being left stands: the frame's outer and inner area in
  // normal (not maximised) state, the decorations the desktop draws around
  // it now, and whether it is maximised.
  struct Left {
    QRect frame, inner;
    QMargins margins;
    bool maximized = false;
  };
  // Read from the frame while it still shows the window being left.
  Left Leave();
  // Gives the frame the inner area of `size` and the size rules `least` to
  // `most` (one size for a window of buttons) for the next window, placed
  // from `left` (none for the first window). A maximised frame stays so
  // for a window that may grow.
  void Place(const std::optional<Left>& left, QSize size, QSize least, QSize most);
  // Watches the desktop's framing of the frame, once it has been shown.
  void WatchFraming();

  // Where the next window's inner area goes: it takes the place of the
  // frame left (decorations included). Its own frame, the inner area of
  // `size` in the decorations `margins` the desktop will draw around it,
  // has the same top-left when the frames are of one size, else the same
  // centre, and stays on `screen` as far as it fits. Without a window
  // left it is centred on the screen.
  static QRect PlaceNext(const QRect* oldFrame, QSize size, const QMargins& margins, const QRect& screen);
  // The same place before it is kept on the screen: the centre a frame
  // held back at the screen's edge was meant to have.
  static QRect WantedPlace(const QRect* oldFrame, QSize size, const QMargins& margins, const QRect& screen);
  // How the frame's decorations are read: from its desktop window unless
  // set (a test puts in a window manager's own).
  using MarginsReader = std::function<QMargins(const QWindow& window)>;
  void SetMarginsReader(MarginsReader read) { readMargins_ = std::move(read); }

 private:
  // The decorations the desktop draws around the frame now.
  QMargins FrameMargins() const;
  // The desktop has framed the window: drawn with decorations other than
  // the ones it was placed for, it is placed again for its own.
  void Framed();

  QWidget& frame_;
  // The inner area the frame was given at the last change, and the one it
  // was meant to have before it was kept on the screen. While the user has
  // neither moved nor resized the frame, the next window takes the place
  // meant, so that a window held back at the screen's edge moves nobody's
  // centre and going forward and back returns each window to where it was.
  QRect placed_;
  QRect wanted_;
  // The decorations both were reckoned with (none for the first window,
  // centred on the screen as it comes), and the screen they were kept on.
  std::optional<QMargins> placedMargins_;
  QRect area_;
  // The decorations last seen around a fixed-size and around a resizable
  // frame: a window manager draws them by the frame's size rules (openbox
  // puts a resize handle under a resizable one), so the next window is
  // placed for those of its own kind.
  std::optional<QMargins> seenMargins_[2];
  MarginsReader readMargins_;
  // The watch on the frame's desktop window, installed once.
  QPointer<QObject> watch_;
};

}  // namespace morvadel

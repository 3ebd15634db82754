#pragma once
// A window manager that decorates a frame by its size rules, as openbox
// does: a resizable frame gets other margins (a resize handle below) than a
// fixed-size one. It draws them once it has configured the frame, after the
// frame has been placed.
#include <QEvent>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QWidget>
#include <QWindow>

#include "platform/frame_placement.h"

namespace morvadel::test {

class SizeRuleDecorations : public QObject {
 public:
  // Made once the frame is shown and `placement` watches its framing.
  SizeRuleDecorations(FramePlacement& placement, QWidget* frame, QMargins fixed, QMargins resizable)
      : placement_(placement), frame_(frame), fixed_(fixed), resizable_(resizable) {
    placement.SetMarginsReader([this](const QWindow&) { return drawn_; });
    // After the placement's own watch: this one sees each event first.
    frame->windowHandle()->installEventFilter(this);
    Draw();
  }
  ~SizeRuleDecorations() override { placement_.SetMarginsReader({}); }
  // The frame with its decorations, as the user sees it.
  QRect Frame() const { return frame_->geometry().marginsAdded(drawn_); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) Draw();
    return false;
  }

 private:
  void Draw() { drawn_ = frame_->minimumSize() == frame_->maximumSize() ? fixed_ : resizable_; }
  FramePlacement& placement_;
  QWidget* frame_;
  QMargins fixed_, resizable_, drawn_;
};

}  // namespace morvadel::test

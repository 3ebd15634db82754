#include "platform/show_reminder.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace morvadel {

namespace {

constexpr int kIntervalMs = 250;
constexpr int kMostReminders = 40;

// Lives on the desktop window it watches, and goes with it.
class ShowReminder : public QObject {
 public:
  ShowReminder(QWidget& widget, QWindow& window) : QObject(&window), widget_(widget), window_(window) {
    window.installEventFilter(this);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ShowReminder::Remind);
    timer_.start();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.isExposed()) Done();
    return false;
  }

 private:
  void Remind() {
    if (!widget_.isVisible() || ++reminded_ > kMostReminders) return Done();
    widget_.raise();
    // Qt sends a window's requests when its event loop next turns to the
    // window system, which one woken by a timer alone does not (with the
    // GLib loop on X11): until an event came, the request would wait
    // unsent as the window manager waits for it.
    if (auto* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
  }
  void Done() {
    timer_.stop();
    window_.removeEventFilter(this);
    deleteLater();
  }

  QWidget& widget_;
  QWindow& window_;
  QTimer timer_;
  int reminded_ = 0;
};

}  // namespace

void RemindUntilShown(QWidget& window) {
  QWindow* handle = window.windowHandle();
  if (handle && !handle->isExposed()) new ShowReminder(window, *handle);
}

}  // namespace morvadel

#include "platform/navigator.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QThread>
#include <QVBoxLayout>

#include "model/check.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/form.h"
#include "platform/frame_placement.h"
#include "platform/show_reminder.h"

namespace morvadel {

namespace {

// The desktop window of the run. Its close box is the close box of the
// window it shows.
class AppFrame : public QWidget {
 public:
  explicit AppFrame(Navigator& nav) : nav_(nav) {
    setWindowTitle(kAppTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The navigator sets the frame's size rules from the window shown.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
  }

 protected:
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (Form* form = nav_.Current()) {
      QCloseEvent close;
      QCoreApplication::sendEvent(form, &close);
    }
  }

 private:
  Navigator& nav_;
};

// Where the keyboard focus goes when a window is shown, as the desktop's
// activation of a window would put it: on the control its load chose, else
// on the first control of its tab order that takes the focus.
QWidget* FocusOnShow(const QWidget& frame, const Form& form, QWidget* chosen) {
  if (chosen && form.isAncestorOf(chosen) && chosen->isVisibleTo(&frame) && chosen->isEnabled()) return chosen;
  for (QWidget* w = frame.nextInFocusChain(); w && w != &frame; w = w->nextInFocusChain()) {
    if (!form.isAncestorOf(w)) continue;
    QWidget* proxy = w;
    while (proxy->focusProxy()) proxy = proxy->focusProxy();
    if (proxy != w && proxy->isAncestorOf(w)) continue;  // the proxy comes itself
    if ((proxy->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && proxy->isEnabled() && w->isVisibleTo(&frame) &&
        w->isEnabled())
      return w;
  }
  return nullptr;
}

// The user's input: what a window that is going away must not handle.
bool IsInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

int LoopLevel() { return QThread::currentThread()->loopLevel(); }

}  // namespace

Navigator::Navigator() {
  // Whether window code runs is told by the deliveries the program's own
  // application object counts; under another one every change would be
  // carried out under the code of the window it deletes.
  if (!qobject_cast<Application*>(QCoreApplication::instance()))
    qFatal("The navigator needs a morvadel::Application as the application object, made before it.");
}

Navigator::~Navigator() {
  DropInput(false);
  current_.reset();
  frame_.reset();
}

void Navigator::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        scheduled_ = false;
        CarryOut(1);
      },
      Qt::QueuedConnection);
}

// In the program every window's code runs inside an event's delivery, so
// a delivery under way beyond the caller's own says that some code runs,
// whatever loop it has started since. A loop above the windows' own says it
// for code run outside any delivery (a test's) that opened a loop.
bool Navigator::WindowCodeRuns(int ownDeliveries) const {
  return loading_ || Application::Deliveries() > ownDeliveries ||
         (homeLoopLevel_ >= 0 && LoopLevel() > homeLoopLevel_);
}

void Navigator::Hold() {
  if (held_) return;
  held_ = true;
  // Every event loop, Qt's own included, says when it is about to wait and
  // when it has woken: the first such moment with no window code under it
  // is the one to carry the change out from.
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &Navigator::Retry, Qt::UniqueConnection);
    connect(dispatcher, &QAbstractEventDispatcher::awake, this, &Navigator::Retry, Qt::UniqueConnection);
  }
}

void Navigator::Retry() {
  const bool due = pending_;
  if (due && WindowCodeRuns(0)) return;
  held_ = false;
  if (auto* dispatcher = QAbstractEventDispatcher::instance()) disconnect(dispatcher, nullptr, this, nullptr);
  if (due) Schedule();
}

void Navigator::DropInput(bool drop) {
  if (drop == dropping_) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  dropping_ = drop;
  if (drop)
    app->installEventFilter(this);
  else
    app->removeEventFilter(this);
}

bool Navigator::eventFilter(QObject* watched, QEvent* event) {
  if (!dropping_ || !frame_ || !IsInput(event->type()) || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  // The frame and the window in it; the dialogs are windows of their own.
  if (widget->window() != frame_.get()) return false;
  if (event->type() == QEvent::Close && widget != frame_.get()) return false;
  // Dropped as refused: a close box then closes nothing, a drag is turned
  // away; a click or key is taken, so that it goes to no other control.
  const QEvent::Type t = event->type();
  event->setAccepted(!(t == QEvent::Close || t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop));
  return true;
}

void Navigator::Register(FormId id, Factory factory) { factories_[id] = std::move(factory); }

bool Navigator::Has(FormId id) const { return factories_.count(id) != 0; }

void Navigator::Show(FormId id) {
  MORVADEL_CHECK(Has(id));
  if (quit_) return;
  next_ = id;
  pending_ = true;
  DropInput(true);
  Schedule();
}

QWidget* Navigator::EnsureFrame() {
  if (!frame_) {
    frame_ = std::make_unique<AppFrame>(*this);
    placement_ = std::make_unique<FramePlacement>(*frame_);
    SetDialogOwner(frame_.get());
  }
  return frame_.get();
}

void Navigator::ProcessPending() { CarryOut(0); }

void Navigator::CarryOut(int ownDeliveries) {
  if (!pending_) return;
  // Code of the window shown, or of the one being loaded, still runs: it
  // goes on with its window, and the change follows when it has returned.
  if (WindowCodeRuns(ownDeliveries)) {
    Hold();
    return;
  }
  if (homeLoopLevel_ < 0) homeLoopLevel_ = LoopLevel();
  pending_ = false;
  if (quit_) {
    End();
    return;
  }
  QWidget* frame = EnsureFrame();
  const bool hadWindow = shownId_.has_value();
  // The frame keeps showing the old window's picture until the new one is
  // in it: it never paints itself empty, even when a load lets events run
  // (a message it shows). The old window is hidden first: one hidden while
  // the frame's updates are off leaves the next window to be painted twice.
  if (current_) current_->hide();
  frame->setUpdatesEnabled(false);
  current_.reset();
  MORVADEL_CHECK(ctx_ != nullptr);
  // Built and loaded on its own, as a window of its own would be, then put
  // into the frame.
  current_ = factories_.at(next_)(*ctx_);
  struct Loading {
    bool& flag;
    explicit Loading(bool& f) : flag(f) { flag = true; }
    ~Loading() { flag = false; }
  };
  {
    Loading loading(loading_);
    current_->Form_Load();
  }
  if (quit_) {  // the load ended the program, and has returned
    pending_ = false;
    End();
    return;
  }
  if (pending_) {  // the load already asked for another window
    Schedule();
    return;
  }
  // On again while the frame is empty, so that only the frame itself is
  // marked for repainting, not each control of the new window.
  frame->setUpdatesEnabled(true);
  ShowInFrame(hadWindow);
  // The input from here on is the new window's.
  DropInput(false);
}

void Navigator::ShowInFrame(bool hadWindow) {
  QWidget* frame = frame_.get();
  Form& form = *current_;
  std::optional<FramePlacement::Left> left;
  if (hadWindow) left = placement_->Leave();

  form.FitWindow();
  form.adjustSize();
  if (form.layout()) form.layout()->activate();
  const bool grows = form.Grows();
  QSize size = form.size();
  // A window shown again (a sheet switch, a reload) keeps the size the user
  // gave it.
  if (left && grows && *shownId_ == form.id()) size = left->inner.size().expandedTo(form.minimumSizeHint());
  // A window that grows may be enlarged and maximised beyond its design
  // size; one of buttons has its size only, so that the desktop offers no
  // maximise.
  const QSize least = grows ? form.minimumSize() : size;
  const QSize most = grows ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : size;

  // The focus its load chose; moving into the frame forgets it.
  QPointer<QWidget> chosen = form.focusWidget();
  form.setParent(frame);
  frame->layout()->addWidget(&form);
  frame->setWindowTitle(form.windowTitle());
  connect(&form, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);

  placement_->Place(left, size, least, most);
  frame->layout()->activate();
  form.show();
  if (QWidget* focus = FocusOnShow(*frame, form, chosen)) focus->setFocus(Qt::ActiveWindowFocusReason);

  shownId_ = form.id();
  if (!frame->isVisible()) {
    frame->show();
    frame->raise();
    frame->activateWindow();
    // Framed by the desktop in other decorations than foreseen, the frame
    // is placed again for its own.
    placement_->WatchFraming();
    // A window manager starting at this moment may leave it unmapped.
    RemindUntilShown(*frame);
  }
}

std::unique_ptr<Form> Navigator::LoadHidden(FormId id) {
  MORVADEL_CHECK(Has(id) && ctx_ != nullptr);
  auto form = factories_.at(id)(*ctx_);
  form->Form_Load();
  return form;
}

void Navigator::Quit() {
  if (quit_) return;
  // Asked from inside a window's handlers: the windows go, as a window
  // left goes, once no window code runs.
  quit_ = true;
  pending_ = true;
  DropInput(true);
  Schedule();
}

void Navigator::End() {
  DropInput(false);
  if (current_) current_->hide();
  current_.reset();
  if (frame_) frame_->hide();
  QCoreApplication::quit();
}

}  // namespace morvadel

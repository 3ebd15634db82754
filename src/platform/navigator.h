#pragma once
// Shows one window at a time without nesting event loops: a command asks
// for the next window, the current one is unloaded and the next one is built
// (Form_Load) and shown from the top-level event loop, so the call stack
// stays flat however long the user works.
//
// A window object lives until none of its code runs: a change is carried
// out only between two events of the run's own event loop, never while an
// event is being handled and never inside another event loop, whoever runs
// it (a dialog's, a handler's pending-message run, Qt's own drag or context
// menu). A change asked for meanwhile waits until they have returned.
//
// A window that has asked for a change takes no more input: the clicks and
// keys that reach it before the change is carried out were aimed at a
// window that is going away, and are dropped, so that no handler of it runs
// with the settings it has already written for the next window.
//
// The run has one desktop window, the frame, created with the first window
// shown: every window is built afresh and shown inside it, so a window
// change never unmaps one desktop window and maps another.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "platform/app_context.h"

namespace morvadel {

class Form;
class FramePlacement;

class Navigator : public QObject {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<Form>(AppContext&)>;

  // Made once the application object, a morvadel::Application, is: the
  // run stops with a message otherwise.
  Navigator();
  ~Navigator() override;
  void SetContext(AppContext* ctx) { ctx_ = ctx; }

  void Register(FormId id, Factory factory);
  bool Has(FormId id) const;

  // Unloads the current window and shows `id` once the caller's handler has
  // returned. The last request wins.
  void Show(FormId id);
  // Carries out a pending Show or Quit now (the event loop does it otherwise);
  // nothing while window code runs (an event is being handled, another
  // event loop runs, a window's load runs): the change is then carried out
  // when they have returned.
  void ProcessPending();
  // Builds a window and runs its Form_Load without showing it.
  std::unique_ptr<Form> LoadHidden(FormId id);
  // Unloads every window and ends the program once the caller's handler
  // has returned, as Show carries out its change; no window is shown after.
  void Quit();

  Form* Current() const { return current_.get(); }
  // The desktop window the windows are shown in; nullptr until the first
  // one is shown.
  QWidget* Frame() const { return frame_.get(); }
  // How the frame is placed for each window; nullptr until the first one
  // is shown.
  FramePlacement* Placement() const { return placement_.get(); }

  bool HasPending() const { return pending_; }
  bool QuitRequested() const { return quit_; }

 protected:
  // Drops the input that reaches the frame while a change is pending.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* EnsureFrame();
  // Puts the loaded `current_` into the frame with its size rules, place
  // and caption, and gives the focus to the control its load chose.
  void ShowInFrame(bool hadWindow);
  // Has the change carried out from the event loop.
  void Schedule();
  // Carries out the pending change unless window code runs; `ownDeliveries`
  // is the number of event deliveries the caller itself stands in (1 for
  // the navigator's own queued call).
  void CarryOut(int ownDeliveries);
  // Carries out Quit.
  void End();
  bool WindowCodeRuns(int ownDeliveries) const;
  // A change held back: asked for again each time an event loop is about to
  // wait or has woken, until no window code runs.
  void Hold();
  void Retry();
  void DropInput(bool drop);

  AppContext* ctx_ = nullptr;
  std::map<FormId, Factory> factories_;
  // Declared before frame_: the frame's desktop window tells it of its
  // framing until the frame is gone.
  std::unique_ptr<FramePlacement> placement_;
  // Declared before current_: the window goes before the frame it is in.
  std::unique_ptr<QWidget> frame_;
  std::unique_ptr<Form> current_;
  // The window the frame shows (a load that asked for another window never
  // got there).
  std::optional<FormId> shownId_;
  FormId next_{};
  bool pending_ = false;
  bool scheduled_ = false;
  bool quit_ = false;
  bool loading_ = false;
  bool held_ = false;
  bool dropping_ = false;
  // The level of the event loop the windows are shown from, once one has
  // been shown; a change waits while a loop above it runs.
  int homeLoopLevel_ = -1;
};

}  // namespace morvadel

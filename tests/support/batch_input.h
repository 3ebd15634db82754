#pragma once
// Input as a busy machine delivers it: every click and key of a batch is
// queued before any of them is handled, and the event loop then delivers
// them in order, each through the window system's path to the control that
// is under the pointer or has the focus at that moment. Whatever a handler
// queues meanwhile (a window change) comes after the whole batch.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>
#include <vector>

namespace morvadel::test {

class InputBatch {
 public:
  // A left click on `target`, at `pos` in it (its centre by default), where
  // it stands now.
  InputBatch& Click(QWidget* target, QPoint pos = {}) {
    if (pos.isNull()) pos = target->rect().center();
    QPointer<QWindow> window = WindowOf(target);
    const QPoint at = target->mapTo(target->window(), pos);
    Queue([window, at] {
      if (window) QTest::mouseClick(window.data(), Qt::LeftButton, Qt::NoModifier, at);
    });
    return *this;
  }
  // A key pressed and released in the window of `any` (a control of it),
  // for whichever control has the focus then; the keypad's Enter is
  // Qt::Key_Enter with Qt::KeypadModifier.
  InputBatch& Key(QWidget* any, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QPointer<QWindow> window = WindowOf(any);
    Queue([window, key, modifiers] {
      if (window) QTest::keyClick(window.data(), key, modifiers);
    });
    return *this;
  }
  // A key pressed down and held: KeyHeldThenUp, in a later batch, gives
  // the window system's repeats of its press and its release.
  InputBatch& KeyDown(QWidget* any, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return KeyEvents(any, key, modifiers, {{true, false}});
  }
  InputBatch& KeyHeldThenUp(QWidget* any, Qt::Key key, int repeats, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::vector<std::pair<bool, bool>> events(static_cast<size_t>(repeats), {true, true});
    events.push_back({false, false});
    return KeyEvents(any, key, modifiers, events);
  }
  // Digits typed, one key each.
  InputBatch& Type(QWidget* any, const QString& digits) {
    for (QChar ch : digits) Key(any, static_cast<Qt::Key>(Qt::Key_0 + ch.digitValue()));
    return *this;
  }
  // The title bar's close box of the window of `any`.
  InputBatch& CloseBox(QWidget* any) {
    QPointer<QWindow> window = WindowOf(any);
    Queue([window] {
      if (window) window->close();
    });
    return *this;
  }

  // Lets the event loop run until the batch and whatever it asked for have
  // been handled.
  static void Deliver() {
    for (int i = 0; i < 8; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }

 private:
  static QWindow* WindowOf(QWidget* w) { return w->window()->windowHandle(); }
  // Key presses and releases, each {press, repeated}, as the window system
  // delivers them to the window of `any`.
  InputBatch& KeyEvents(QWidget* any, Qt::Key key, Qt::KeyboardModifiers modifiers,
                        const std::vector<std::pair<bool, bool>>& events) {
    QPointer<QWindow> window = WindowOf(any);
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
    for (const auto& [press, repeated] : events)
      Queue([window, key, modifiers, text, press, repeated] {
        if (window) QTest::simulateEvent(window.data(), press, key, modifiers, text, repeated);
      });
    return *this;
  }
  static void Queue(std::function<void()> step) {
    QMetaObject::invokeMethod(qApp, std::move(step), Qt::QueuedConnection);
  }
};

}  // namespace morvadel::test

#include "platform/form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QToolButton>

#include "platform/dialogs.h"
#include "platform/navigator.h"

namespace morvadel {

Form::Form(AppContext& ctx, FormId id) : QWidget(nullptr), ctx_(ctx), s_(ctx.s), id_(id) {
  setWindowTitle(kAppTitle);
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void Form::FitWindow() {
  if (grows_) {
    // Never smaller than the design; any larger size the content takes.
    if (layout()) layout()->setSizeConstraint(QLayout::SetMinimumSize);
    return;
  }
  // Its design size only; the navigator gives the frame the same rule.
  if (layout()) layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form::CloseBox() { ctx_.nav.Show(FormId::Form2a); }

void Form::closeEvent(QCloseEvent* event) {
  // The navigator unloads windows itself; a close box only asks to leave.
  event->ignore();
  CloseBox();
}

void Form::keyPressEvent(QKeyEvent* event) {
  const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                     (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  // The control the key went to. Only command and picture buttons: a check
  // box or an option button is set by Space or a click, and Enter leaves it.
  QWidget* focus = window()->focusWidget();
  auto* button = qobject_cast<QAbstractButton*>(focus);
  const bool pressable = qobject_cast<QPushButton*>(focus) || qobject_cast<QToolButton*>(focus);
  if (enter && pressable && isAncestorOf(button)) {
    // A held key presses once, as Space does: its repeats would otherwise
    // press whatever the window its press brought up has focused.
    if (!event->isAutoRepeat()) button->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace morvadel

#pragma once
// A window manager that takes over the screen at the moment a window is
// mapped may leave the request to map it unanswered: openbox 3.6 reads the
// request while it looks over the windows already there, finds the window
// not yet mapped, and then waits for its next event before it handles the
// request, so that the window stays unmapped until the window manager hears
// from anyone again. The window is asked to be raised again, a request the
// window manager answers, until the desktop has shown it.
#include <QWidget>

namespace morvadel {

// Raises the top-level `window`, just shown, every quarter of a second
// until its desktop window is exposed, for ten seconds at most; nothing
// more once it is hidden or gone.
void RemindUntilShown(QWidget& window);

}  // namespace morvadel

#pragma once

// The two places where the program reaches below Qt into the application runtime of macOS: reacting to a click on
// the Dock icon (also while the window is hidden), and guarding the menu-bar item's menu so that it opens only for
// mouse button events. Both are installed once per process and kept for its lifetime. GUI thread only.
//
// Platforms without that runtime have no Dock and no status-item menu to guard: there the handler is only stored,
// and reopen() runs it; the program calls it when a second start of the program hands over to the running one.

#include <functional>

namespace macsupport {

// Runs `handler` whenever the user reopens the application from the Dock, replacing an earlier handler.
void onDockReopen(std::function<void()> handler);

// Makes the menu-bar item's menu open only for mouse button presses and releases (macOS 27 and later). True when
// nothing needed to be done or the guard is in place; false when the runtime lacks the method it replaces.
bool guardStatusItemMenu();

// Runs the stored reopen handler, as a click on the Dock icon would. False when no handler is stored.
bool reopen();

// Whether the platform has a Dock that brings back a program without windows. Without one, a program must never be
// left running with no window and no tray item.
bool hasDock();

} // namespace macsupport

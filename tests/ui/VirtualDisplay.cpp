// Kept apart from the framework's headers: Xlib's macros clash with them.

#include <X11/Xlib.h>

// A bare virtual display runs no window manager, so the window-manager atoms
// that the framework only looks up (and never creates) do not exist, and the
// first window it opens fails with BadAtom. Creating them before the framework
// connects lets the suites put real windows on screen for focus and keys.
// The connection stays open for the whole run: a virtual display resets, and
// forgets its atoms, when its last client leaves.
void createWindowManagerAtoms()
{
    static Display* const display = XOpenDisplay (nullptr);
    if (display == nullptr)
        return;
    const char* names[] = { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE", "WM_STATE" };
    for (const char* name : names)
        XInternAtom (display, name, False);
    XFlush (display);
}

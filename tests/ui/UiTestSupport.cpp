/*
 * Creates window-manager atoms on the X display over a connection of its own, which the
 * function-local static opens once and never closes.
 */
#include "UiTestSupport.h"

#include <X11/Xlib.h>

void prepareDisplayForWindows()
{
    static Display* const display = [] { return XOpenDisplay (nullptr); }();
    // Without a reachable display the pointer is null and nothing happens.
    if (display != nullptr)
    {
        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                                  "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                                  "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO", "_MOTIF_WM_HINTS",
                                  "_NET_WM_ALLOWED_ACTIONS", "_NET_FRAME_EXTENTS", "_NET_WORKAREA" })
            XInternAtom (display, name, False);
        XSync (display, False);
    }
}

// A virtual display without a window manager lacks the window-manager atoms
// that the framework looks up (and does not create) when it opens the display;
// putting a window on the desktop then fails with an X error. This creates them
// before the GUI environment starts and keeps the connection open, so the
// server does not reset and forget them, until the program ends.

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace
{
class WindowManagerAtoms : public ::testing::Environment
{
public:
    void SetUp() override
    {
        library = dlopen ("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return;
        auto open = reinterpret_cast<void* (*) (const char*)> (dlsym (library, "XOpenDisplay"));
        auto intern = reinterpret_cast<unsigned long (*) (void*, const char*, int)> (dlsym (library, "XInternAtom"));
        if (open == nullptr || intern == nullptr || (display = open (nullptr)) == nullptr)
            return;

        for (const char* name : { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "_NET_WM_PING", "WM_CHANGE_STATE",
                                  "WM_STATE", "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN" })
            intern (display, name, 0);
    }

    void TearDown() override
    {
        if (display != nullptr)
            if (auto close = reinterpret_cast<int (*) (void*)> (dlsym (library, "XCloseDisplay")))
                close (display);
        display = nullptr;
    }

private:
    void* library = nullptr;
    void* display = nullptr;
};

// Registered before main() adds the GUI environment, so it is set up first.
[[maybe_unused]] auto* const atoms = ::testing::AddGlobalTestEnvironment (new WindowManagerAtoms);
} // namespace

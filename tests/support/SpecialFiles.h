#pragma once

// Things that can sit in a user folder under a file's name without being a
// file: a FIFO (opening it for reading waits for a writer), links to devices
// that never end, a socket, a loop of links and a folder. POSIX only.

#include <juce_core/juce_core.h>

#if ! JUCE_WINDOWS

#include <atomic>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace special
{
enum class Kind
{
    fifo,
    linkToDevZero,
    linkToDevUrandom,
    socket,
    linkLoop,
    directory
};

struct KindName
{
    Kind kind;
    const char* name;
};

inline constexpr KindName allKinds[] = {
    { Kind::fifo, "FIFO" },
    { Kind::linkToDevZero, "link to /dev/zero" },
    { Kind::linkToDevUrandom, "link to /dev/urandom" },
    { Kind::socket, "socket" },
    { Kind::linkLoop, "loop of links" },
    { Kind::directory, "directory" },
};

// Puts a thing of that kind at the path; false when it cannot.
inline bool make (Kind kind, const juce::File& at)
{
    const auto path = at.getFullPathName().toStdString();
    switch (kind)
    {
        case Kind::fifo: return ::mkfifo (path.c_str(), 0600) == 0;
        case Kind::linkToDevZero: return ::symlink ("/dev/zero", path.c_str()) == 0;
        case Kind::linkToDevUrandom: return ::symlink ("/dev/urandom", path.c_str()) == 0;
        case Kind::directory: return at.createDirectory().wasOk();
        case Kind::linkLoop:
        {
            const auto other = at.getSiblingFile (at.getFileName() + ".loop").getFullPathName().toStdString();
            return ::symlink (other.c_str(), path.c_str()) == 0 && ::symlink (path.c_str(), other.c_str()) == 0;
        }
        case Kind::socket:
        {
            sockaddr_un address {};
            address.sun_family = AF_UNIX;
            if (path.size() >= sizeof (address.sun_path))
                return false;
            std::memcpy (address.sun_path, path.c_str(), path.size() + 1);
            const int fd = ::socket (AF_UNIX, SOCK_STREAM, 0);
            const bool bound = fd >= 0 && ::bind (fd, reinterpret_cast<const sockaddr*> (&address), sizeof (address)) == 0;
            if (fd >= 0)
                ::close (fd); // the socket's name stays in the folder
            return bound;
        }
    }
    return false;
}

// Runs job on a thread of its own and waits at most the given time for it.
// A job that is still blocked then is left behind; if it waits on the FIFO
// at fifoToRelease, a writer that opens and closes it lets the job go on.
inline bool finishesWithin (std::chrono::milliseconds limit, std::function<void()> job,
                            const juce::File& fifoToRelease = {})
{
    auto done = std::make_shared<std::atomic<bool>> (false);
    std::thread ([done, job = std::move (job)] { job(); done->store (true); }).detach();

    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (! done->load() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    if (done->load())
        return true;

    if (fifoToRelease != juce::File())
    {
        const int fd = ::open (fifoToRelease.getFullPathName().toRawUTF8(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close (fd);
    }
    return false;
}
} // namespace special

#endif

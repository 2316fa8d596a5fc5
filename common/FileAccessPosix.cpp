#include "BoundedRead.h"

#if ! JUCE_WINDOWS

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mirn
{
namespace
{
// The kernel's own limit on links followed in one path.
constexpr int maxLinkHops = 40;

struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close (fd);
    }
};

FileRead failureOf (int error) noexcept
{
    return error == ENOENT || error == ENOTDIR ? FileRead::missing : FileRead::failed;
}
} // namespace

FileRead readRegularFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& contents)
{
    const auto path = file.getFullPathName().toStdString();

    // A device or FIFO is not even opened: opening one can block or act on it.
    struct stat info;
    if (::stat (path.c_str(), &info) != 0)
        return failureOf (errno);
    if (! S_ISREG (info.st_mode))
        return FileRead::notRegular;

    Descriptor descriptor { ::open (path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC) };
    if (descriptor.fd < 0)
        return failureOf (errno);
    if (::fstat (descriptor.fd, &info) != 0)
        return FileRead::failed;
    if (! S_ISREG (info.st_mode))
        return FileRead::notRegular;
    if ((juce::int64) info.st_size > maxBytes)
        return FileRead::tooLarge;

    const auto readSome = [fd = descriptor.fd] (char* into, size_t wanted) -> juce::int64
    {
        for (;;)
        {
            const auto got = ::read (fd, into, wanted);
            if (got >= 0 || errno != EINTR)
                return (juce::int64) got;
        }
    };
    return readAtMost (readSome, (juce::int64) info.st_size, maxBytes, contents);
}

juce::File linkedFileForWriting (const juce::File& file)
{
    auto current = file;
    for (int hop = 0; hop < maxLinkHops; ++hop)
    {
        if (! current.isSymbolicLink())
            return current;
        current = current.getLinkedTarget(); // a relative target is taken from the link's folder
    }
    // A loop of links names no file at all.
    return {};
}

bool isAbsentOrRegularFile (const juce::File& file)
{
    struct stat info;
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG (info.st_mode);
}

bool createNewFile (const juce::File& file)
{
    // The user's umask takes what it always takes from these.
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
    if (fd < 0)
        return false;
    return ::close (fd) == 0;
}

bool copyPermissions (const juce::File& model, const juce::File& file)
{
    struct stat info;
    if (::stat (model.getFullPathName().toRawUTF8(), &info) != 0)
        return false;
    return ::chmod (file.getFullPathName().toRawUTF8(), info.st_mode & 07777) == 0;
}

bool renameOver (const juce::File& from, const juce::File& to)
{
    return ::rename (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) == 0;
}

bool renameToFreeName (const juce::File& from, const juce::File& to)
{
    // A second name for the file fails when the name is taken, atomically on
    // every local file system; the first name then goes.
    if (::link (from.getFullPathName().toRawUTF8(), to.getFullPathName().toRawUTF8()) != 0)
        return false;
    ::unlink (from.getFullPathName().toRawUTF8());
    return true;
}
} // namespace mirn

#endif

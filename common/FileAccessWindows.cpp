#include "BoundedRead.h"

#if JUCE_WINDOWS

#ifndef NOMINMAX
 #define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
 #define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace mirn
{
namespace
{
struct Handle
{
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle (handle);
    }
};
} // namespace

FileRead readRegularFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& contents)
{
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder open too, so that it is told
    // apart below as what it is rather than as a file that failed to open.
    Handle h { CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr) };
    if (h.handle == INVALID_HANDLE_VALUE)
    {
        const auto error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileRead::missing : FileRead::failed;
    }

    // Devices ("NUL", "CON") and pipes are not disk files.
    BY_HANDLE_FILE_INFORMATION info {};
    if (GetFileType (h.handle) != FILE_TYPE_DISK || ! GetFileInformationByHandle (h.handle, &info)
        || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return FileRead::notRegular;

    const auto size = (juce::int64) (((juce::uint64) info.nFileSizeHigh << 32) | info.nFileSizeLow);
    if (size > maxBytes)
        return FileRead::tooLarge;

    const auto readSome = [&h] (char* into, size_t wanted) -> juce::int64
    {
        DWORD got = 0;
        if (! ReadFile (h.handle, into, (DWORD) juce::jmin<size_t> (wanted, 1u << 30), &got, nullptr))
            return -1;
        return (juce::int64) got;
    };
    return readAtMost (readSome, size, maxBytes, contents);
}

juce::File linkedFileForWriting (const juce::File& file)
{
    // The framework asks the system for the final path, past every link.
    return file.isSymbolicLink() ? file.getLinkedTarget() : file;
}

bool isAbsentOrRegularFile (const juce::File& file)
{
    const auto attributes = GetFileAttributesW (file.getFullPathName().toWideCharPointer());
    if (attributes == INVALID_FILE_ATTRIBUTES)
    {
        const auto error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

bool createNewFile (const juce::File& file)
{
    // Like any new file, it takes the access rights its folder hands down.
    Handle h { CreateFileW (file.getFullPathName().toWideCharPointer(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr) };
    return h.handle != INVALID_HANDLE_VALUE;
}

bool copyPermissions (const juce::File&, const juce::File&) { return true; }

// ReplaceFileW keeps the replaced file's access rights and attributes.
bool renameOver (const juce::File& from, const juce::File& to) { return from.replaceFileIn (to); }

// Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
bool renameToFreeName (const juce::File& from, const juce::File& to)
{
    return MoveFileExW (from.getFullPathName().toWideCharPointer(), to.getFullPathName().toWideCharPointer(),
                        MOVEFILE_WRITE_THROUGH)
           != 0;
}
} // namespace mirn

#endif

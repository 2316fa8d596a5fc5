#pragma once

// The few file operations whose safe form differs between operating systems,
// for every reader and writer of user files. Message thread (or any thread but
// the audio thread); all of them touch the disk.
//
// A user folder may hold anything with any name: a FIFO, a device, a socket,
// a link to /dev/zero, a folder named like a file. Readers therefore never
// open anything but a regular file, check its type again on the open handle
// (the name may change in between), never block in the open call and never
// read past their limit, whatever size the file reports.

#include <juce_core/juce_core.h>

namespace mirn
{
enum class FileRead
{
    ok,
    missing,    // nothing by that name
    notRegular, // a folder, device, FIFO, socket or anything else but a plain file
    tooLarge,   // more than the limit
    failed      // no permission, a loop of links, a read error
};

// Reads a whole regular file of at most maxBytes into contents (which is only
// changed on success).
FileRead readRegularFile (const juce::File& file, juce::int64 maxBytes, juce::MemoryBlock& contents);

// The file a write through this name must replace: the name itself, or the
// file at the end of its chain of symbolic links (which need not exist yet);
// no file for a loop of links. Replacing the link itself would leave the
// linked file with its old content.
juce::File linkedFileForWriting (const juce::File& file);

// True when nothing is at that name yet or a regular file is: the only things
// a save may replace. A folder, a device or a FIFO at the end of a link (or
// in the user's folder) stays what it is.
bool isAbsentOrRegularFile (const juce::File& file);

// Creates the file, which must not exist yet, empty, with the permissions the
// user's new files get. False when the name is taken or the file cannot be
// created.
bool createNewFile (const juce::File& file);

// Gives file the permission bits of model (on Windows a replaced file keeps
// its own access rights, so there is nothing to copy).
bool copyPermissions (const juce::File& model, const juce::File& file);

// Renames from over to in one step: a reader of `to` sees either the old file
// or the new one, never a missing or partial file.
bool renameOver (const juce::File& from, const juce::File& to);

// Renames from to `to` only while nothing is at `to`, in one step: false, with
// both left as they are, when the name is taken. A file that a reader may
// already hold open is never swapped under it.
bool renameToFreeName (const juce::File& from, const juce::File& to);
} // namespace mirn

#pragma once

// Fuzz targets: each takes one input and checks the invariants that must hold
// for any input. A broken invariant prints what broke and aborts, which both
// the fuzzer and the corpus replay test report as a failure.

#include <cstddef>
#include <cstdint>

namespace fuzz
{
using Target = int (*) (const uint8_t* data, size_t size);

// Session state bytes through setStateInformation.
int sessionState (const uint8_t* data, size_t size);
// Bytes written to a sound file and opened with loadSoundFile.
int soundFile (const uint8_t* data, size_t size);
// Bytes written to a pattern file and opened with Sequence::loadPattern.
int patternFile (const uint8_t* data, size_t size);
// Bytes written to a chord bank file and opened with HarmonyEngine::readBank.
int chordBankFile (const uint8_t* data, size_t size);
// A byte stream decoded into MIDI events, block lengths and knob moves.
int midiStream (const uint8_t* data, size_t size);

struct NamedTarget
{
    const char* name;
    Target run;
};

// Every target under the name of its corpus folder.
inline constexpr NamedTarget allTargets[] = {
    { "state", sessionState },
    { "sound", soundFile },
    { "pattern", patternFile },
    { "bank", chordBankFile },
    { "midi", midiStream },
};

[[noreturn]] void fail (const char* what, const char* file, int line);
} // namespace fuzz

#define FUZZ_CHECK(condition, what)                    \
    do                                                 \
    {                                                  \
        if (! (condition))                             \
            ::fuzz::fail (what, __FILE__, __LINE__);   \
    } while (false)

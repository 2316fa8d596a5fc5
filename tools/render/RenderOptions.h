#pragma once

// Command line of wendral-render, parsed without touching the file system or
// the processor, so that every mistake in it is reported before anything runs.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mirn::render
{
struct RenderOptions
{
    std::string midiFile;                 // empty: the built-in phrase
    std::string outFile = "wendral-render.wav";
    std::string stateFile;                // empty: the processor's own start state
    double sampleRate = 48000.0;
    int blockSize = 512;
    std::optional<double> seconds;        // unset: the phrase plus a tail
    std::optional<double> tempo;          // a play head exists when tempo or playing is given
    bool playing = false;
    std::optional<int> sound;             // factory sound index
    std::vector<std::pair<std::string, double>> parameters; // id, plain value, in command-line order
    bool showHelp = false;
    bool listSounds = false;

    bool hasPlayHead() const noexcept { return tempo.has_value() || playing; }
};

struct ParseResult
{
    std::optional<RenderOptions> options; // unset when error is set
    std::string error;
};

ParseResult parseArguments (const std::vector<std::string>& arguments);

const char* usageText();

constexpr double minSampleRate = 8000.0;
constexpr double maxSampleRate = 384000.0;
constexpr int maxBlockSize = 65536;
constexpr double maxSeconds = 3600.0;
constexpr double maxTempo = 999.0;
} // namespace mirn::render

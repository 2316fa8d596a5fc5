// render-difference: how far two renders of wendral-render lie apart, as the
// largest difference of any sample in decibels of full scale. Reads the
// 32-bit float WAV files the render tool writes; needs nothing else, so the
// Windows phase compiles it with the machine's own compiler.
//
//     render-difference A.wav B.wav LIMIT_DB
//
// Prints one line; exits 0 when both have the same shape and the difference
// is at most LIMIT_DB, 1 when not, 2 when a file cannot be read.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
struct Wav
{
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;   // interleaved
};

uint32_t readU32 (const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t) p[3] << 24); }
uint16_t readU16 (const unsigned char* p) { return (uint16_t) (p[0] | (p[1] << 8)); }

bool readWav (const char* path, Wav& wav)
{
    std::ifstream in (path, std::ios::binary);
    const std::vector<unsigned char> bytes ((std::istreambuf_iterator<char> (in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp (bytes.data(), "RIFF", 4) != 0 || std::memcmp (bytes.data() + 8, "WAVE", 4) != 0)
        return false;

    int bits = 0;
    for (size_t at = 12; at + 8 <= bytes.size();)
    {
        const auto* chunk = bytes.data() + at;
        const size_t size = readU32 (chunk + 4);
        if (at + 8 + size > bytes.size())
            return false;
        if (std::memcmp (chunk, "fmt ", 4) == 0 && size >= 16)
        {
            wav.channels = readU16 (chunk + 10);
            wav.sampleRate = (int) readU32 (chunk + 12);
            bits = readU16 (chunk + 22);
        }
        else if (std::memcmp (chunk, "data", 4) == 0)
        {
            if (bits != 32 || wav.channels == 0)
                return false;
            wav.samples.resize (size / 4);
            std::memcpy (wav.samples.data(), chunk + 8, wav.samples.size() * 4);
            return true;
        }
        at += 8 + size + (size & 1);
    }
    return false;
}

double decibels (double x) { return x > 0.0 ? 20.0 * std::log10 (x) : -999.0; }
} // namespace

int main (int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf (stderr, "usage: render-difference A.wav B.wav LIMIT_DB\n");
        return 2;
    }
    Wav a, b;
    if (! readWav (argv[1], a) || ! readWav (argv[2], b))
    {
        std::fprintf (stderr, "render-difference: cannot read %s\n", readWav (argv[1], a) ? argv[2] : argv[1]);
        return 2;
    }
    if (a.channels != b.channels || a.sampleRate != b.sampleRate || a.samples.size() != b.samples.size())
    {
        std::printf ("different shapes: %d x %zu at %d Hz against %d x %zu at %d Hz\n", a.channels,
                     a.samples.size(), a.sampleRate, b.channels, b.samples.size(), b.sampleRate);
        return 1;
    }

    double peak = 0.0, difference = 0.0;
    bool finite = true;
    for (size_t i = 0; i < a.samples.size(); ++i)
    {
        finite = finite && std::isfinite (a.samples[i]) && std::isfinite (b.samples[i]);
        peak = std::fmax (peak, std::fabs ((double) a.samples[i]));
        difference = std::fmax (difference, std::fabs ((double) a.samples[i] - (double) b.samples[i]));
    }
    const double limit = std::atof (argv[3]);
    if (difference == 0.0)
        std::printf ("peak %.1f dBFS, every sample the same\n", decibels (peak));
    else
        std::printf ("peak %.1f dBFS, largest difference %.1f dBFS (limit %.0f)\n", decibels (peak),
                     decibels (difference), limit);
    return finite && peak > 0.0 && decibels (difference) <= limit ? 0 : 1;
}

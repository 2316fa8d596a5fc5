/*
 * Turns the argument list into a RenderOptions in one pass from left to right and stops at the
 * first mistake with a one-line message. An option that takes a value consumes the next argument,
 * and numbers pass through strict helpers that accept the whole text or nothing. Sound names are
 * resolved here through findFactorySound, so the caller receives an index. The limits are also
 * written out in the messages and the usage text, which have to change together with the constants
 * in the header.
 */
#include "RenderOptions.h"

#include "SoundNames.h"

#include <variant>

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace mirn::render
{
namespace
{
// The whole text must be one finite number: "48k" fails because strtod stops at the k, and "inf"
// and "nan" fail the finiteness test.
std::optional<double> parseNumber (const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // strtod sets errno on a range error but does not clear it on success, so a stale value would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod (text.c_str(), &end);
    if (errno != 0 || end != text.c_str() + text.size() || ! std::isfinite (value))
        return std::nullopt;
    return value;
}

// Works on the value and not on the spelling: "48e3" gives 48000 and "512.0" gives 512, while
// "512.5" is refused. The bound of 1e9 keeps the cast within int.
std::optional<int> parseInteger (const std::string& text)
{
    const auto value = parseNumber (text);
    if (! value || *value != std::floor (*value) || std::abs (*value) > 1.0e9)
        return std::nullopt;
    return (int) *value;
}

ParseResult failure (std::string message)
{
    return { std::nullopt, std::move (message) };
}
} // namespace

// A repeated option overwrites its earlier value, except --param, which adds to the list. --help
// and --list-sounds only set flags, so a mistake after them is still reported.
ParseResult parseArguments (const std::vector<std::string>& arguments)
{
    RenderOptions options;

    for (size_t i = 0; i < arguments.size(); ++i)
    {
        const std::string& option = arguments[i];

        if (option == "--help" || option == "-h")
        {
            options.showHelp = true;
            continue;
        }
        if (option == "--playing")
        {
            options.playing = true;
            continue;
        }
        if (option == "--list-sounds")
        {
            options.listSounds = true;
            continue;
        }

        // rfind with position 0 tests only the start of the text. This comes before the value
        // check so that a stray last word is called unexpected and not told that it needs a value.
        if (option.rfind ("--", 0) != 0)
            return failure ("unexpected argument '" + option + "' (see --help)");

        if (i + 1 >= arguments.size())
            return failure (option + " needs a value");
        // Steps the loop past the value, which is taken as it stands even when it begins with
        // dashes, as a negative number does.
        const std::string& value = arguments[++i];

        if (option == "--midi")
            options.midiFile = value;
        else if (option == "--out")
            options.outFile = value;
        else if (option == "--state")
            options.stateFile = value;
        else if (option == "--rate")
        {
            const auto rate = parseInteger (value);
            if (! rate || *rate < minSampleRate || *rate > maxSampleRate)
                return failure ("--rate must be a whole sample rate from 8000 to 384000 Hz, not '" + value + "'");
            options.sampleRate = *rate;
        }
        else if (option == "--block")
        {
            const auto block = parseInteger (value);
            if (! block || *block < 1 || *block > maxBlockSize)
                return failure ("--block must be a whole number of samples from 1 to 65536, not '" + value + "'");
            options.blockSize = *block;
        }
        else if (option == "--seconds")
        {
            const auto seconds = parseNumber (value);
            // Fractions are allowed here, unlike for the rate and the block size.
            if (! seconds || *seconds <= 0.0 || *seconds > maxSeconds)
                return failure ("--seconds must be more than 0 and at most 3600, not '" + value + "'");
            options.seconds = *seconds;
        }
        else if (option == "--tempo")
        {
            const auto tempo = parseNumber (value);
            if (! tempo || *tempo <= 0.0 || *tempo > maxTempo)
                return failure ("--tempo must be a tempo in beats per minute above 0 and at most 999, not '" + value + "'");
            options.tempo = *tempo;
        }
        else if (option == "--sound")
        {
            const auto sound = findFactorySound (value);
            if (const auto* error = std::get_if<std::string> (&sound))
                return failure (*error);
            options.sound = std::get<int> (sound);
        }
        else if (option == "--param")
        {
            const auto equals = value.find ('=');
            // The search result is tested first because npos + 1 wraps to 0, and "--param 5" would
            // then be parsed as a number without an id.
            const auto number = equals == std::string::npos ? std::nullopt : parseNumber (value.substr (equals + 1));
            // The split is at the first equals sign, so "a=1=2" fails on the number "1=2" and "=5"
            // fails for its empty id. Whether the id exists is checked later, against the
            // processor.
            if (equals == 0 || ! number)
                return failure ("--param needs id=value with a number in the parameter's own units, not '" + value + "'");
            options.parameters.emplace_back (value.substr (0, equals), *number);
        }
        else
            return failure ("unknown option '" + option + "' (see --help)");
    }

    // Reached only when --out was given an empty text, since the default name is not empty.
    if (options.outFile.empty())
        return failure ("--out needs a file name");

    return { std::move (options), {} };
}

const char* usageText()
{
    return "usage: wendral-render [options]\n"
           "Renders the instrument to a 32-bit float WAV file, driving it block by block as a host does.\n"
           "\n"
           "  --midi FILE.mid     notes to play (default: a slow D minor chord progression)\n"
           "  --out FILE.wav      where to write the audio (default: wendral-render.wav)\n"
           "  --rate HZ           sample rate, 8000..384000 (default: 48000)\n"
           "  --block N           samples per block, 1..65536 (default: 512)\n"
           "  --seconds S         length of the render (default: the notes plus 4 s of tail)\n"
           "  --tempo BPM         give the instrument a play head at this tempo\n"
           "  --playing           give the instrument a play head whose transport runs\n"
           "  --state FILE        a saved session, or a sound file (XML), applied first\n"
           "  --sound N|NAME      factory sound by number 0..107 or by name (any case), applied after --state\n"
           "  --param ID=VALUE    set a parameter in its own units, applied last; repeatable\n"
           "  --list-sounds       print the factory sounds (number, family, name) and render nothing\n"
           "  --help              show this text\n"
           "\n"
           "Exit codes: 0 rendered; 1 the output had non-finite samples or could not be finished;\n"
           "2 bad arguments, an unreadable input or an output file that cannot be created.\n";
}
} // namespace mirn::render

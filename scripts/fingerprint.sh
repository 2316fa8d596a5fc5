#!/usr/bin/env bash
# Prints a SHA-256 fingerprint of what the instrument produces: the reference
# phrase of every factory sound, strummed and scale chords, sequenced patterns
# on both clocks, a synchronised echo, renders at other rates and block sizes,
# and the session states, sound files, patterns and chord banks that
# wendral-fuzz-seeds writes from a fixed history. Two trees whose fingerprints
# are equal produce the same bytes; run it before and after a change that
# should not change behaviour and compare:
#
#   scripts/fingerprint.sh > /tmp/before.txt     (on the old tree)
#   scripts/fingerprint.sh | diff /tmp/before.txt -
#
# BUILD_DIR (default: build) is the build tree with the tools in it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
render=$build/tools/wendral-render
seeds=$build/tests/fuzz/wendral-fuzz-seeds
work=$(mktemp -d "${TMPDIR:-/tmp}/wendral-fingerprint.XXXXXX")
trap 'rm -rf "$work"' EXIT

for tool in "$render" "$seeds"; do
    [ -x "$tool" ] || { echo "missing $tool: build the tree first" >&2; exit 2; }
done

# The reference phrase: notes 50, 53 and 57 at velocity 100 for 6 s (12 beats
# at the file's default 120 BPM, 480 ticks a beat), as a standard MIDI file.
phrase=$work/phrase.mid
printf 'MThd\x00\x00\x00\x06\x00\x00\x00\x01\x01\xe0' > "$phrase"
printf 'MTrk\x00\x00\x00\x1d' >> "$phrase"
printf '\x00\x90\x32\x64\x00\x90\x35\x64\x00\x90\x39\x64' >> "$phrase"
printf '\xad\x00\x80\x32\x00\x00\x80\x35\x00\x00\x80\x39\x00' >> "$phrase"
printf '\x00\xff\x2f\x00' >> "$phrase"

case_hash ()
{
    local name=$1
    shift
    "$render" --out "$work/out.wav" "$@" > /dev/null
    echo "$(sha256sum < "$work/out.wav" | cut -c1-64)  $name"
}

for sound in $(seq 0 107); do
    case_hash "sound-$sound" --midi "$phrase" --sound "$sound" --seconds 12
done

case_hash strummed-chord --midi "$phrase" --seconds 10 --param playMode=2 --param chordTones=3 \
    --param chordGap2=0.18 --param chordGap3=0.4 --param chordGap4=0.07
case_hash scale-chords --seconds 12 --param playMode=3 --param chordVoicing=3 --param chordInversion=1
case_hash pattern-internal --seconds 10 --param seqClock=1 --param seqSwing=30
case_hash pattern-host --seconds 10 --tempo 84 --playing --param seqClock=2 --param seqDivision=3
case_hash echo-synced --seconds 10 --tempo 100 --param echoSync=10 --param echo=60 --param feedback=70
case_hash inserts-on --seconds 10 --sound 40 --param satMix=60 --param chorusMix=70 --param flangerMix=50 \
    --param flangerFeedback=-60 --param roomMix=40
case_hash rate-44100-block-1 --seconds 4 --rate 44100 --block 1
case_hash rate-96000-block-4096 --seconds 6 --rate 96000 --block 4096
case_hash rate-8000-block-37 --seconds 6 --rate 8000 --block 37

"$seeds" "$work/seeds" > /dev/null

# Older sound files, made from a seed: version 3 without "orbitDepth", and
# version 1 without the effect modules, the harmony group and "echoSync".
sound=$work/seeds/sound/factory-sound.kx12
sed -e 's/version="4"/version="3"/' -e '/id="orbitDepth"/d' "$sound" > "$work/version3.kx12"
sed -E -e 's/version="4"/version="1"/' -e '/id="(room|chorus|sat|flanger|orbitDepth|echoSync)/d' \
    -e '/id="(playMode|tonic|scale|chord|outsideScale|keyboard|pad)/d' "$sound" > "$work/version1.kx12"
case_hash sound-file-version-3 --seconds 6 --state "$work/version3.kx12"
case_hash sound-file-version-1 --seconds 6 --state "$work/version1.kx12" --param playMode=3
(cd "$work/seeds" && find . -type f | LC_ALL=C sort | xargs sha256sum | sed 's|  \./|  seeds/|')

#!/usr/bin/env bash
# The Windows x86-64 build, cross-compiled on Debian with MinGW-w64, and its
# tests under Wine.
#
#   scripts/windows.sh artefacts   builds the VST3 bundle, the Standalone, the
#                                  render tool, the setup program and the zip
#                                  into out/windows/
#   scripts/windows.sh test        builds the Windows test programs and runs
#                                  them under Wine, compares renders and the
#                                  benchmark with the Linux build in BUILD_DIR
#   scripts/windows.sh pictures    renders the editor pictures under Wine into
#                                  docs/windows-*.png
#
# The Debian packages are installed by ./wendral, which calls this. The image
# libraries and the test frameworks are built once from Debian's source
# packages into $WINDOWS_BUILD_DIR/deps and reused by later runs.
# WINDOWS_BUILD_DIR (default: build-windows) is the one Windows build tree,
# JOBS (default: all cores) the build parallelism.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

jobs=${JOBS:-$(nproc)}
build_dir=$(realpath -m "${WINDOWS_BUILD_DIR:-build-windows}")
deps=$build_dir/deps
prefix=$deps/prefix
toolchain=$root/cmake/MinGW-w64.cmake
out=$root/out/windows

# The Debian source packages built for Windows, pinned to the versions this
# tree was checked with.
jpeg_source=libjpeg-turbo=1:2.1.5-2
png_source=libpng1.6=1.6.39-2+deb12u6
benchmark_source=benchmark=1.7.1-1

# A copy of Debian's own package entries for source packages, so that
# `apt-get source` finds them (a fresh machine has none).
ensure_source_entries ()
{
    if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return
    fi
    if [ "$(id -u)" -ne 0 ]; then
        echo "apt-get source needs deb-src entries; add them as root with:" >&2
        echo "  sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > /etc/apt/sources.list.d/wendral-deb-src.sources && apt-get update" >&2
        exit 1
    fi
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > /etc/apt/sources.list.d/wendral-deb-src.sources
    apt-get update
}

# configure_dependency <source folder> <build folder> [cmake options...]
configure_dependency ()
{
    local source=$1 build=$2
    shift 2
    cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >/dev/null
}

build_dependencies ()
{
    local stamp="$prefix/.built $jpeg_source $png_source $benchmark_source"
    stamp=${stamp//[:= ]/_}
    if [ -e "$stamp" ]; then
        return
    fi
    ensure_source_entries
    echo "== windows: image libraries and test frameworks from Debian's sources into $deps"
    rm -rf "$deps"
    mkdir -p "$deps/src" "$prefix/include" "$prefix/lib"
    if ! (cd "$deps/src" && apt-get source "$jpeg_source" "$png_source" "$benchmark_source" >"$deps/source.log" 2>&1); then
        cat "$deps/source.log" >&2
        echo "apt-get source failed: a pinned version above may have left Debian's archive" >&2
        exit 1
    fi

    # libjpeg-turbo: the static library and its headers. The framework
    # includes jpeglib.h inside a namespace of its own with JPEG_INTERNALS,
    # so it also needs the internal jpegint.h, and it names the library's
    # "boolean" in that namespace: the Windows jconfig.h leaves that type out
    # when windows.h came first, so the installed copy always declares it
    # (the same type as Windows' own).
    local jpeg=("$deps"/src/libjpeg-turbo-*/)
    configure_dependency "${jpeg[0]}" "$deps/jpeg" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF
    cmake --build "$deps/jpeg" -j "$jobs" --target jpeg-static
    cp "$deps/jpeg/libjpeg.a" "$prefix/lib/"
    cp "${jpeg[0]}"/{jpeglib.h,jmorecfg.h,jerror.h,jpegint.h} "$deps/jpeg/jconfig.h" "$prefix/include/"
    sed -i 's/^#ifndef __RPCNDR_H__ .*$/#if 1/' "$prefix/include/jconfig.h"

    # libpng with Debian's MinGW zlib.
    local png=("$deps"/src/libpng1.6-*/)
    configure_dependency "${png[0]}" "$deps/png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF
    cmake --build "$deps/png" -j "$jobs" --target install >/dev/null

    # GoogleTest from Debian's source tree and Google Benchmark from its
    # source package, for the test programs and the benchmark.
    configure_dependency /usr/src/googletest "$deps/googletest" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
    cmake --build "$deps/googletest" -j "$jobs" --target install >/dev/null
    local benchmark=("$deps"/src/benchmark-*/)
    configure_dependency "${benchmark[0]}" "$deps/benchmark" -DGIT_VERSION="${benchmark_source#*=}" \
        -DHAVE_STD_REGEX=1 -DHAVE_STEADY_CLOCK=1 -DBENCHMARK_ENABLE_TESTING=OFF \
        -DBENCHMARK_ENABLE_GTEST_TESTS=OFF -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_INSTALL_DOCS=OFF
    cmake --build "$deps/benchmark" -j "$jobs" --target install >/dev/null

    rm -rf "$deps/src" "$deps/jpeg" "$deps/png" "$deps/googletest" "$deps/benchmark"
    touch "$stamp"
}

# A Linux path as Wine's programs name it (Wine maps / to drive Z:).
windows_path () { local path=$1; echo "Z:${path//\//\\}"; }

configure ()
{
    build_dependencies
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DWENDRAL_WINDOWS_PREFIX="$prefix" -DWENDRAL_WINDOWS_OUT="$out" >/dev/null
}

# The VST3 bundle, the Standalone, the render tool, the setup program and the
# zip, into out/windows/.
artefacts ()
{
    configure
    cmake --build "$build_dir" -j "$jobs" --target wendral_windows_packages
}

# The Windows programs that the test phase runs.
# The files suite stays out: under Wine a process starts too slowly for its
# kills to land inside a save, and a clip that another program replaces at
# the same moment can be unreadable for that moment.
test_targets=(core_tests engine_tests effects_tests harmony_tests sequencer_tests library_tests tools_tests
              fuzz_replay_tests realtime_tests ui_tests host_tests wendral-editor-pictures ProcessorBench)

# The renders compared with the Linux build's: the render tool's phrase on a
# few factory sounds, one of them with every effect on, and the first factory
# pattern on the internal clock.
render_cases=(
    "first-light|--sound 0"
    "europa|--sound 12"
    "every-effect|--sound 6 --param satMix=50 --param chorusMix=50 --param flangerMix=50 --param roomMix=50 --param echo=50 --param space=50"
    "pattern|--sound 3 --param seqClock=1 --tempo 96"
)

compare_renders ()
{
    local linux_render=$1 folder=$build_dir/renders entry name arguments
    mkdir -p "$folder"
    c++ -O2 -std=c++20 -o "$folder/render-difference" tests/windows/RenderDifference.cpp
    for entry in "${render_cases[@]}"; do
        name=${entry%%|*}
        read -r -a arguments <<<"${entry#*|}"
        "$linux_render" "${arguments[@]}" --seconds 12 --out "$folder/$name-linux.wav" >/dev/null
        "$wine_run" "$build_dir/tools/wendral-render.exe" "${arguments[@]}" --seconds 12 \
            --out "$(windows_path "$folder/$name-windows.wav")" >/dev/null
        printf '  %-14s' "$name"
        "$folder/render-difference" "$folder/$name-linux.wav" "$folder/$name-windows.wav" -100
    done
}

# The whole block with 24 voices and every effect, Linux and Windows in turn;
# the Windows median within 15 % of the Linux one.
compare_benchmarks ()
{
    local linux_bench=$1 round linux windows
    local options=(--benchmark_filter=fullLoad --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
                   --benchmark_format=csv)
    # "CPU time,voice path" of the median row.
    median () { tr -d '\r' | grep '^"fullLoad[^"]*_median"' | cut -d, -f4,8; }
    for round in 1 2; do
        linux=$("$linux_bench" "${options[@]}" 2>/dev/null | median)
        windows=$("$wine_run" "$build_dir/bench/ProcessorBench.exe" "${options[@]}" 2>/dev/null | median)
        echo "  round $round: CPU time per block ${linux%,*} ns on Linux, ${windows%,*} ns on Windows" \
             "(voice paths ${linux#*,}, ${windows#*,})"
    done
    [ "${linux#*,}" = "${windows#*,}" ] || { echo "  the two builds ran different voice paths"; return 1; }
    awk -v l="${linux%,*}" -v w="${windows%,*}" \
        'BEGIN { r = w / l; printf "  Windows / Linux: %.3f (at most 1.15)\n", r; exit !(l > 0 && r <= 1.15) }'
}

# Everything under Wine, on the one virtual display this runs on.
wine_phase ()
{
    local linux_build=$1 status=0
    export WINEPREFIX=$build_dir/wine WINEDEBUG=-all
    wine_run=$root/tests/windows/wine-run
    # The prefix is complete once the server of its set-up has ended. Then one
    # server for the whole phase: programs started side by side would
    # otherwise race to start their own.
    "$wine_run" wineboot -i >/dev/null 2>&1
    wineserver -w
    wineserver -p

    echo "== windows: test programs under Wine"
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs" --timeout 900 -LE '^files$' || status=1

    echo "== windows: renders against the Linux build (largest sample difference)"
    compare_renders "$linux_build/tools/wendral-render" || status=1

    echo "== windows: ProcessorBench against the Linux build"
    compare_benchmarks "$linux_build/bench/ProcessorBench" || status=1

    echo "== windows: editor pictures"
    "$wine_run" "$build_dir/tools/wendral-editor-pictures.exe" "$(windows_path "$build_dir/pictures")" windows || status=1
    ls "$build_dir/pictures" | sed 's/^/  /'

    wineserver -k || true
    return $status
}

run_tests ()
{
    local linux_build
    linux_build=$(realpath -m "${BUILD_DIR:-build}")
    artefacts
    cmake --build "$build_dir" -j "$jobs" --target "${test_targets[@]}"
    # The Linux programs compared with, from the same sources.
    cmake -S . -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$linux_build" -j "$jobs" --target wendral-render ProcessorBench
    xvfb-run -a -s "-screen 0 1280x1024x24" "$0" wine-phase "$linux_build"
}

# docs/windows-*.png, beside the Linux pictures.
pictures ()
{
    configure
    cmake --build "$build_dir" -j "$jobs" --target wendral-editor-pictures
    export WINEPREFIX=$build_dir/wine
    xvfb-run -a -s "-screen 0 1280x1024x24" "$root/tests/windows/wine-run" \
        "$build_dir/tools/wendral-editor-pictures.exe" "$(windows_path "$root/docs")" windows
}

case "${1:-}" in
    deps) build_dependencies ;;
    artefacts) artefacts ;;
    test) run_tests ;;
    wine-phase) wine_phase "$2" ;;
    pictures) pictures ;;
    *)
        echo "usage: scripts/windows.sh deps | artefacts | test | pictures" >&2
        exit 2
        ;;
esac

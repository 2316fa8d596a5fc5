#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer + UBSan) and runs each
# for a bounded time, starting from the committed seed corpus.
#
#   scripts/fuzz.sh [seconds per target] [target...]   (default: 30, all targets)
#
# New inputs collect in build-fuzz/corpus/<target>; crashes, timeouts and
# leaks are written to build-fuzz/findings/ and make the script fail. Turn a
# finding into a regression by copying it to tests/fuzz/regressions/<target>/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dir=${FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${JOBS:-6}
seconds=${1:-30}
shift || true
targets=${*:-"state sound pattern bank midi"}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAL_FUZZ=ON -DWENDRAL_BUILD_BENCHMARKS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
# shellcheck disable=SC2086
cmake --build "$dir" -j "$jobs" --target $(printf 'fuzz_%s ' $targets)

# See scripts/sanitizers.sh for both settings.
export ASAN_OPTIONS=${ASAN_OPTIONS:-alloc_dealloc_mismatch=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp}
mkdir -p "$dir/findings"
status=0
for target in $targets; do
    work=$dir/corpus/$target
    mkdir -p "$work"
    echo "== fuzz_$target for $seconds s"
    if ! "$dir/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
            "$work" "$root/tests/fuzz/corpus/$target" 2>"$dir/fuzz_$target.log"; then
        status=1
        echo "fuzz_$target found a problem:"
        grep -E "ERROR|invariant broken|SUMMARY|Test unit written" "$dir/fuzz_$target.log" | head -20
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$dir/fuzz_$target.log" | sed "s/^/   /"
done
exit $status

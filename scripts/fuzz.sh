#!/usr/bin/env bash
# Builds the libFuzzer programs (clang, AddressSanitizer + UBSan) and runs each
# for a bounded time, starting from the committed seed corpus. The targets that
# read XML also take the dictionary tests/fuzz/xml.dict.
#
#   scripts/fuzz.sh [seconds per target] [target...]   (default: 30, all targets)
#
# FUZZ_SEED fixes libFuzzer's random seed, so that a run can be repeated.
#
# It shares the AddressSanitizer tree of scripts/sanitizers.sh (build-asan/).
# New inputs collect in build-asan/corpus/<target>; crashes, timeouts and
# leaks are written to build-asan/findings/ and make the script fail. Turn a
# finding into a regression by copying it to tests/fuzz/regressions/<target>/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dir=${FUZZ_BUILD_DIR:-${SANITIZER_BUILD_ROOT:-$root}/build-asan}
jobs=${JOBS:-6}
seconds=${1:-30}
shift || true
targets=${*:-"state sound pattern bank midi"}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

# shellcheck source=scripts/clang-trees.sh
source "$root/scripts/clang-trees.sh"
configure_asan_tree "$root" "$dir"
# shellcheck disable=SC2086
cmake --build "$dir" -j "$jobs" --target $(printf 'fuzz_%s ' $targets)

# libFuzzer reports errors itself; only the false mismatch of clang-trees.sh is off.
export ASAN_OPTIONS=alloc_dealloc_mismatch=0
mkdir -p "$dir/findings"
status=0
for target in $targets; do
    work=$dir/corpus/$target
    mkdir -p "$work"
    dict=
    [ "$target" = midi ] || dict=$root/tests/fuzz/xml.dict
    echo "== fuzz_$target for $seconds s"
    if ! "$dir/tests/fuzz/fuzz_$target" ${FUZZ_SEED:+-seed="$FUZZ_SEED"} ${dict:+-dict="$dict"} -max_total_time="$seconds" -timeout=20 -rss_limit_mb=3072 \
            -max_len=65536 -print_final_stats=1 -artifact_prefix="$dir/findings/$target-" \
            "$work" "$root/tests/fuzz/corpus/$target" 2>"$dir/fuzz_$target.log"; then
        status=1
        echo "fuzz_$target found a problem:"
        grep -E "ERROR|invariant broken|SUMMARY|Test unit written" "$dir/fuzz_$target.log" | head -20
    fi
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$dir/fuzz_$target.log" | sed "s/^/   /"
done
exit $status

#!/usr/bin/env bash
# Builds the test suites with clang's sanitizers and runs them under ctest.
#
#   scripts/sanitizers.sh [address|thread|all]    (default: all)
#
# address: AddressSanitizer + UndefinedBehaviorSanitizer, every unit suite and
#          the editor suite
#          (the same tree builds the fuzzers, see scripts/fuzz.sh).
# thread:  ThreadSanitizer, the suites that drive the processor from two threads.
# Build trees: build-asan/ and build-tsan/ beside the sources (override with
# SANITIZER_BUILD_ROOT). JOBS sets the build parallelism (default 6).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${SANITIZER_BUILD_ROOT:-$root}
jobs=${JOBS:-6}
mode=${1:-all}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

# Unit suites, the editor suite and the fuzz corpus replay; host tests load
# the plug-in bundle, which is not built here.
unit_targets='core|engine|effects|harmony|sequencer|library|realtime|ui|fuzz_replay'
unit_labels='core|engine|effects|harmony|sequencer|library|realtime|ui|fuzz'

# shellcheck source=scripts/clang-trees.sh
source "$root/scripts/clang-trees.sh"

run_sanitizer() {
    local name=$1 target_names=$2 labels=$3
    local dir=$build_root/build-$name
    local start=$SECONDS

    echo "== $name: configure and build in $dir"
    "configure_${name}_tree" "$root" "$dir"

    local targets
    targets=$(ninja -C "$dir" -t targets all | sed -n -E "s/^(($target_names)_tests): .*/\1/p" | sort -u)
    # shellcheck disable=SC2086
    cmake --build "$dir" -j "$jobs" --target $targets
    local built=$SECONDS

    echo "== $name: run"
    local result=passed
    (cd "$dir" && ctest --output-on-failure -j "$jobs" -L "^($labels)\$") || { result=FAILED; status=1; }
    echo "== $name: $result; build $((built - start)) s, tests $((SECONDS - built)) s"
}

status=0
case $mode in
    address|all) run_sanitizer asan "$unit_targets" "$unit_labels" ;;&
    thread|all)  run_sanitizer tsan realtime realtime ;;
    address) ;;
    *) echo "usage: $0 [address|thread|all]" >&2; exit 2 ;;
esac
exit $status

#!/usr/bin/env bash
# Builds the test suites with clang's sanitizers and runs them under ctest.
#
#   scripts/sanitizers.sh [address|thread|all]    (default: all)
#
# address: AddressSanitizer + UndefinedBehaviorSanitizer, every unit suite.
# thread:  ThreadSanitizer, the suites that drive the processor from two threads.
# Build trees: build-asan/ and build-tsan/ beside the sources (override with
# SANITIZER_BUILD_ROOT). JOBS sets the build parallelism (default 6).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_root=${SANITIZER_BUILD_ROOT:-$root}
jobs=${JOBS:-6}
mode=${1:-all}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root}

# Unit suites and the fuzz corpus replay; host tests load the plug-in bundle,
# which is not built here.
unit_targets='core|engine|effects|harmony|sequencer|library|realtime|fuzz_replay'
unit_labels='core|engine|effects|harmony|sequencer|library|realtime|fuzz'

run_sanitizer() {
    local name=$1 flags=$2 target_names=$3 labels=$4
    local dir=$build_root/build-$name
    local start=$SECONDS

    echo "== $name: configure and build in $dir"
    CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DWENDRAL_BUILD_BENCHMARKS=OFF \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null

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

# alloc_dealloc_mismatch=0: libstdc++ 12's std::stable_sort (used inside the
# framework's MIDI file reader) takes its buffer with nothrow operator new and
# returns it in a way this clang reports as free(), a false mismatch.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:alloc_dealloc_mismatch=0}
# Undefined behaviour stops the test (halt_on_error) but stays recoverable at
# compile time so that the listed framework suppressions can apply.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$root/scripts/ubsan.supp}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

status=0
case $mode in
    address|all) run_sanitizer asan "-fsanitize=address,undefined -fno-omit-frame-pointer" "$unit_targets" "$unit_labels" ;;&
    thread|all)  run_sanitizer tsan "-fsanitize=thread -fno-omit-frame-pointer" realtime realtime ;;
    address) ;;
    *) echo "usage: $0 [address|thread|all]" >&2; exit 2 ;;
esac
exit $status

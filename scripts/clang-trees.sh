# Shared by scripts/sanitizers.sh and scripts/fuzz.sh (sourced, not run).
#
# The AddressSanitizer tree is also the fuzzing tree: everything is compiled
# with the fuzzer's coverage instrumentation as well as ASan + UBSan, so the
# unit suites and the libFuzzer programs come from one build.

asan_compile_flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
asan_link_flags="-fsanitize=address,undefined"

configure_asan_tree ()
{
    local root=$1 dir=$2
    CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAL_FUZZ=ON -DWENDRAL_BUILD_BENCHMARKS=OFF \
        -DCMAKE_C_FLAGS="$asan_compile_flags" -DCMAKE_CXX_FLAGS="$asan_compile_flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$asan_link_flags" -DCMAKE_SHARED_LINKER_FLAGS="$asan_link_flags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$asan_link_flags" >/dev/null
}

configure_tsan_tree ()
{
    local root=$1 dir=$2 flags="-fsanitize=thread -fno-omit-frame-pointer"
    CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDRAL_BUILD_BENCHMARKS=OFF \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
        -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
}

# alloc_dealloc_mismatch=0: libstdc++ 12's std::stable_sort (used inside the
# framework's MIDI file reader) takes its buffer with nothrow operator new and
# returns it in a way this clang reports as free(), a false mismatch.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:alloc_dealloc_mismatch=0}
# Undefined behaviour stops the run (halt_on_error) but stays recoverable at
# compile time so that the listed framework suppressions can apply.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1:suppressions=$(dirname "${BASH_SOURCE[0]}")/ubsan.supp}
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}

#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in three trees: built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers included (each runs a fixed number
# of times from its seeds); built by clang with ThreadSanitizer, the library layers and the tests
# whose code starts threads; then in a normal build by gcc (whose ctest summary ends the output).
# Before that last run the acceptance test runs once more in the gcc build, on a real X server
# with a window manager (scripts/on-desktop.sh).
#
# The trees link with lld, and keep of the debug information only the line tables that the
# sanitizers' reports and a backtrace need: with all of it and the default linker, the builds
# took half as long again.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
jobs=${SKELMARCH_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
common=(-G Ninja -DSKELMARCH_WERROR=ON -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld)

cmake -S "$top" -B "$top/build-asan" "${common[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DSKELMARCH_SANITIZE=ON -DSKELMARCH_FUZZ=ON
cmake --build "$top/build-asan" -j "$jobs"
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs")

# The library layers and the tests whose code starts threads, with ThreadSanitizer (Qt's own
# races it reports are suppressed in tests/tsan.supp). Qt is not built with it, so it cannot see
# the lock under which Qt's thread pool hands a task to a thread of the pool that is already
# running, as one is when a reader finished early, and takes that hand-over for a race. On two
# processors a library load has one reader, started on a new thread, whose start it sees: the
# tests run on the first two processors this script may use.
cmake -S "$top" -B "$top/build-tsan" "${common[@]}" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DSKELMARCH_TSAN=ON
cmake --build "$top/build-tsan" -j "$jobs" --target thread_tests
cpus=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' /proc/self/status)
first=${cpus%%[,-]*}
case ${cpus#"$first"} in
    -*) two="$first,$((first + 1))" ;;
    ,*) rest=${cpus#"$first",}; two="$first,${rest%%[,-]*}" ;;
    *) two=$first ;;
esac
(cd "$top/build-tsan" && taskset -c "$two" ctest -L threads --no-tests=error --output-on-failure -j 2)

configure_tests() {
    cmake -S "$top" -B "$top/build-tests" "${common[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=g++ "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
        -DSKELMARCH_TEST_PLATFORM="$1"
}
configure_tests xcb
cmake --build "$top/build-tests" -j "$jobs"
(cd "$top/build-tests" && bash "$top/scripts/on-desktop.sh" ctest -L acceptance --no-tests=error --output-on-failure)
configure_tests offscreen
cd "$top/build-tests" && ctest --output-on-failure --no-label-summary -j "$jobs"

#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: built by clang with
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzzers included (each runs a fixed number
# of times from its seeds), then in a normal build by gcc (whose ctest summary ends the output).
# Before that last run the acceptance test runs once more in the gcc build, on a real X server
# with a window manager (scripts/on-desktop.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
jobs=${SKELMARCH_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DSKELMARCH_SANITIZE=ON -DSKELMARCH_FUZZ=ON -DSKELMARCH_WERROR=ON
cmake --build "$top/build-asan" -j "$jobs"
(cd "$top/build-asan" && ctest --output-on-failure -j "$jobs")

configure_tests() {
    cmake -S "$top" -B "$top/build-tests" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_CXX_COMPILER=g++ -DSKELMARCH_WERROR=ON -DSKELMARCH_TEST_PLATFORM="$1"
}
configure_tests xcb
cmake --build "$top/build-tests" -j "$jobs"
(cd "$top/build-tests" && bash "$top/scripts/on-desktop.sh" ctest -L acceptance --no-tests=error --output-on-failure)
configure_tests offscreen
cd "$top/build-tests" && ctest --output-on-failure --no-label-summary -j "$jobs"

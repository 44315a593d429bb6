#!/usr/bin/env bash
# The notices (cmake/Notices.cmake) of a small C project built by the real CMake, Ninja and compiler
# in a folder of a Cyrillic name with a blank: an archive's objects are those the build has a rule
# for, so that a build folder in which a source since removed left its object behind (and Ninja's
# records dropped it) writes the notices it wrote before the removal.
#   notices-build_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
src="$work/проект с пробелом/src" build="$work/проект с пробелом/build"
mkdir -p "$src/packaging/third-party" "$build/generated"
printf '# none\n' >"$src/packaging/third-party/in-tree.tsv"
: >"$build/generated/resources.args"
cat >"$src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(fixture C)
file(GLOB _parts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/part*.c")
add_library(parts STATIC ${_parts})
add_executable(fixture main.c)
target_link_libraries(fixture PRIVATE parts)
target_link_options(fixture PRIVATE "LINKER:--dependency-file=${CMAKE_BINARY_DIR}/fixture.linked")
EOF
printf 'int one(void) { return 1; }\n' >"$src/part1.c"
printf 'int two(void) { return 2; }\n' >"$src/part2.c"
printf 'int one(void);\nint main(void) { return one() - 1; }\n' >"$src/main.c"

build_and_tell() {
  cmake -S "$src" -B "$build" -G Ninja >/dev/null
  ninja -C "$build" fixture >/dev/null
  # as Ninja does once its records have grown: those of outputs no rule makes are dropped
  ninja -C "$build" -t recompact >/dev/null
  cmake "-DMIRT_LINKED=$build/fixture.linked" "-DMIRT_OWN_DIR=$build" "-DMIRT_SOURCE_DIR=$src" \
    "-DMIRT_NINJA=$(command -v ninja)" -DMIRT_FORM=text "-DMIRT_OUT=$1" -P "$source_dir/cmake/Notices.cmake"
}
build_and_tell "$work/before.txt"
rm "$src/part2.c"
build_and_tell "$work/after.txt" ||
  { echo "the notices fail where a removed source left its object in the build folder" >&2; exit 1; }
[ -n "$(find "$build" -name 'part2.c.o')" ] || { echo "the build left no object of the removed source" >&2; exit 1; }
cmp -s "$work/before.txt" "$work/after.txt" ||
  { echo "the notices differ after a source was removed:" >&2; diff "$work/before.txt" "$work/after.txt" >&2; exit 1; }

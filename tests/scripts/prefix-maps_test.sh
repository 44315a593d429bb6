#!/usr/bin/env bash
# The prefix-map flags of the builds from source (prefix_maps of scripts/build-run.sh) as the real
# tools take them: Ninja's command, run by sh, gives the compiler each flag whole for a folder whose
# name holds a quote, a $, a backslash, a blank, "=" and Cyrillic letters; and a small C project,
# configured by CMake with the flags as CMAKE_C_FLAGS in such a folder (no backslash: CMake refuses
# one), passes CMake's checks of compiler flags and builds a library with debug information that
# holds no path of the folder.
#   prefix-maps_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=${2:?a work folder of its own}
rm -rf "$work"
. "$source_dir/scripts/build-run.sh"
failed=0

# Ninja and sh
folder="$work/папка 'a' \$HOME \\b \`c\` d=e"
mkdir -p "$folder/src"
printf 'rule words\n  command = printf "%%s\\n" $FLAGS >$out\nbuild words: words\n  FLAGS = %s\n' \
  "$(prefix_maps "$folder/src=." "$folder/build=build")" >"$folder/build.ninja"
ninja -C "$folder" words >/dev/null
printf '%s\n' "-ffile-prefix-map=$folder/src=." "-ffile-prefix-map=$folder/build=build" >"$work/expected"
cmp -s "$folder/words" "$work/expected" ||
  { echo "Ninja gives the compiler other words than the flags:" >&2; diff "$work/expected" "$folder/words" >&2; failed=1; }

# CMake, Ninja and the compiler
folder="$work/проект 'a' \$HOME \`c\` d=e"
mkdir -p "$folder/src"
cat >"$folder/src/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.16)
project(maps C)
include(CheckCCompilerFlag)
check_c_compiler_flag(-fstack-protector-strong MAPS_TAKES_FLAGS)
if(NOT MAPS_TAKES_FLAGS)
  message(FATAL_ERROR "the compiler's check failed with the flags")
endif()
add_library(maps STATIC maps.c)
EOF
printf 'const char* where(void) { return __FILE__; }\n' >"$folder/src/maps.c"
maps=$(prefix_maps "$folder/src=." "$folder/build=.")
if ! cmake -S "$folder/src" -B "$folder/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_C_FLAGS=$maps" \
       >"$work/cmake.log" 2>&1 ||
   ! cmake --build "$folder/build" >>"$work/cmake.log" 2>&1; then
  echo "the project does not build with the flags:" >&2
  tail -20 "$work/cmake.log" >&2
  failed=1
elif grep -qaF -- "$work" "$folder/build/libmaps.a"; then
  echo "the library holds the path of its folder: $(grep -aoF -- "$work" "$folder/build/libmaps.a" | head -1)" >&2
  failed=1
fi

rm -rf "$work"
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The release archives as a user gets them; run by the tests labelled
# packages (configure with -DLINKED_LIST_PACKAGE_TESTS=ON, or the presets
# tgz, windows-zip and windows-shared-zip).
#   test_packages.sh archive <.tar.gz or .zip> <static|shared> [libdir]
#       unpacked into a fresh folder (its libraries in libdir, lib when not
#       given, as the build's CMAKE_INSTALL_LIBDIR puts them): a C program
#       built against it with
#       find_package and with pkg-config runs, and so does the demo (under
#       Wine for Windows), printing its transcript
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
# shellcheck source=tests/packages/consumers.sh
source "$here/consumers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

archive() {
  local file kind=$2 lib=${3:-lib} root=$work/root run=$work/run
  file=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  mkdir "$root" "$run"
  (cd "$root" && cmake -E tar xf "$file")
  local files=(include/linked_list.h include/linked_list.hpp
    "$lib/cmake/linked_list/linked_listConfig.cmake" "$lib/pkgconfig/linked_list.pc"
    share/doc/linked_list/LICENSE share/doc/linked_list/README.md
    share/doc/linked_list/bench/RESULTS.md share/doc/linked_list/bench/sort_time.png
    share/man/man1/list_demo.1)
  local windows=0
  if [[ $file == *.zip ]]; then
    windows=1
    files+=(bin/list_demo.exe)
    if [ "$kind" = shared ]; then
      files+=(bin/liblinked_list.dll "$lib/liblinked_list.dll.a"
        "$lib/linked_list.lib" "$lib/linked_list.def")
    else
      files+=("$lib/liblinked_list.a")
    fi
  else
    files+=(bin/list_demo "$lib/liblinked_list.a")
  fi
  local path
  for path in "${files[@]}"; do
    test -e "$root/$path" || { echo "missing: $path"; exit 1; }
  done
  # Every file lies under a path that docs/packaging.md's table of the
  # archives names, so that the table cannot leave out what a user unpacks.
  local rows row found
  rows=$(sed -n '/^| path | what |$/,/^$/ s/^| `\([^`]*\)` |.*/\1/p' \
    "$source_dir/docs/packaging.md")
  while IFS= read -r path; do
    found=0
    for row in $rows; do [[ $path != "$row"* ]] || found=1; done
    ((found)) || { echo "docs/packaging.md names no place for $path"; exit 1; }
  done < <(cd "$root" && find . -type f -o -type l | sed 's|^\./||')

  local exe="" static_flag=--static cc=cc toolchain=() runner=()
  [ "$kind" = static ] || static_flag=
  if ((windows)); then
    exe=.exe cc=i686-w64-mingw32-gcc
    toolchain=(--toolchain "$source_dir/cmake/i686-w64-mingw32.cmake")
    runner=(wine)
    export WINEPREFIX=${WINEPREFIX:-$source_dir/build/wineprefix} WINEDEBUG=-all
    # Programs run as a user would run them: beside the DLL they need,
    # with nothing else from the build.
    [ "$kind" = static ] || cp "$root/bin/liblinked_list.dll" "$run/"
  fi

  cmake_consumer "$consumer/c" "$work/cmake" "${toolchain[@]}" \
    -Dlinked_list_DIR="$root/$lib/cmake/linked_list"
  cp "$work/cmake/consumer$exe" "$run/cmake-consumer$exe"
  "${runner[@]}" "$run/cmake-consumer$exe"

  # shellcheck disable=SC2086
  PKG_CONFIG_LIBDIR=$root/$lib/pkgconfig pkg_config_consumer "$cc" \
    "$run/pc-consumer$exe" $static_flag
  "${runner[@]}" "$run/pc-consumer$exe"

  cp "$root/bin/list_demo$exe" "$run/"
  demo_prints_transcript "${runner[@]}" "$run/list_demo$exe"
  echo "$(basename "$file"): unpacked, consumed through find_package and pkg-config, demo ran"
}

case $1 in
archive) archive "$2" "$3" "${4:-lib}" ;;
*) echo "no check '$1'" >&2; exit 2 ;;
esac

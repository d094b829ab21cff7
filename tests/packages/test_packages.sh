#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The release packages as a user gets them. Each archive is unpacked into a
# fresh folder, and a small C program is built against it with find_package
# and with pkg-config, then run; the Windows demo inside runs under Wine and
# must print the transcript. The .deb is installed, the program is built
# against the system install, the package is removed, and nothing of it may
# be left.
#   test_packages.sh linux <packages dir>
#   test_packages.sh windows <zip> <static|shared>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
consumer=$source_dir/tests/consumers
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake_consumer() { # build dir, extra cmake arguments...
  local build=$1
  shift
  cmake -S "$consumer/c" -B "$build" -G Ninja --no-warn-unused-cli "$@" >/dev/null
  cmake --build "$build" >/dev/null
}

linux() {
  local packages archive deb
  packages=$(cd "$1" && pwd)
  archive=$(ls "$packages"/linked_list-*-linux-*.tar.gz)
  deb=$(ls "$packages"/linked-list_*.deb)

  echo "== $(basename "$archive")"
  mkdir "$work/tgz"
  tar -xzf "$archive" -C "$work/tgz"
  for file in bin/list_demo include/linked_list.h include/linked_list.hpp \
    lib/liblinked_list.a lib/cmake/linked_list/linked_listConfig.cmake \
    lib/pkgconfig/linked_list.pc share/doc/linked_list/LICENSE \
    share/doc/linked_list/README.md; do
    test -e "$work/tgz/$file" || { echo "missing: $file"; exit 1; }
  done
  cmake_consumer "$work/tgz-cmake" -DCMAKE_PREFIX_PATH="$work/tgz"
  "$work/tgz-cmake/consumer"
  # shellcheck disable=SC2046
  cc -std=c11 -Wall -Wextra -pedantic -Werror "$consumer/consumer.c" \
    $(PKG_CONFIG_PATH=$work/tgz/lib/pkgconfig pkg-config --cflags --libs linked_list) \
    -o "$work/tgz-pc"
  "$work/tgz-pc"
  echo | "$work/tgz/bin/list_demo" >"$work/transcript"
  cmp "$work/transcript" "$source_dir/tests/demo/transcript.txt"
  echo "unpacked, consumed through find_package and pkg-config, demo ran"

  echo "== $(basename "$deb")"
  local field version
  version=$(sed -n 's/^#define LINKED_LIST_VERSION_\(MAJOR\|MINOR\|PATCH\) //p' \
    "$source_dir/list/include/linked_list.h" | paste -sd.)
  for field in "Package: linked-list" "Version: $version" \
    "Description: Doubly linked list of caller-owned text items"; do
    dpkg-deb -f "$deb" | grep -qxF "$field" || {
      echo "control file lacks '$field'"
      dpkg-deb -f "$deb"
      exit 1
    }
  done
  if [ -z "$(dpkg-deb -f "$deb" Maintainer)" ]; then
    echo "no maintainer"
    exit 1
  fi
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  if [[ ! $depends =~ ^libc6(\ \(\>=\ [0-9.]+\))?$ ]]; then
    echo "depends on more than the C library: $depends"
    exit 1
  fi
  if [ "$(id -u)" != 0 ]; then
    echo "not root: the .deb is not installed"
    return 0
  fi
  dpkg -i "$deb" >/dev/null
  dpkg-query -L linked-list | sort >"$work/deb-files"
  cmake_consumer "$work/deb-cmake"
  "$work/deb-cmake/consumer"
  # shellcheck disable=SC2046
  cc -std=c11 "$consumer/consumer.c" $(pkg-config --cflags --libs linked_list) \
    -o "$work/deb-pc"
  "$work/deb-pc"
  echo | list_demo >"$work/deb-transcript"
  cmp "$work/deb-transcript" "$source_dir/tests/demo/transcript.txt"
  dpkg -r linked-list >/dev/null
  if dpkg-query -W -f='${Status}' linked-list 2>/dev/null | grep -q installed; then
    echo "still installed after dpkg -r"
    exit 1
  fi
  local path left=0
  while IFS= read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
      echo "left behind: $path"
      left=1
    fi
  done <"$work/deb-files"
  [ "$left" = 0 ] || exit 1
  echo "installed, consumed from the system, removed without a trace"
}

windows() {
  local zip kind=$2 root=$work/zip
  zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  echo "== $(basename "$zip")"
  mkdir "$root"
  (cd "$root" && cmake -E tar xf "$zip")
  local files=(bin/list_demo.exe include/linked_list.h include/linked_list.hpp
    lib/cmake/linked_list/linked_listConfig.cmake lib/pkgconfig/linked_list.pc
    share/doc/linked_list/LICENSE share/doc/linked_list/README.md)
  if [ "$kind" = shared ]; then
    files+=(bin/liblinked_list.dll lib/liblinked_list.dll.a)
  else
    files+=(lib/liblinked_list.a)
  fi
  for file in "${files[@]}"; do
    test -e "$root/$file" || { echo "missing: $file"; exit 1; }
  done

  export WINEPREFIX=${WINEPREFIX:-$source_dir/build/wineprefix} WINEDEBUG=-all
  # Programs run as a user would run them: beside the DLL they need, with
  # nothing else from the build.
  local run=$work/run
  mkdir "$run"
  [ "$kind" = static ] || cp "$root/bin/liblinked_list.dll" "$run/"

  cmake_consumer "$work/zip-cmake" \
    --toolchain "$source_dir/cmake/i686-w64-mingw32.cmake" \
    -Dlinked_list_DIR="$root/lib/cmake/linked_list"
  cp "$work/zip-cmake/consumer.exe" "$run/cmake-consumer.exe"
  wine "$run/cmake-consumer.exe"

  local static_flag=--static
  [ "$kind" = static ] || static_flag=
  # shellcheck disable=SC2046,SC2086
  i686-w64-mingw32-gcc -std=c11 -Wall -Wextra -pedantic -Werror \
    "$consumer/consumer.c" -o "$run/pc-consumer.exe" \
    $(PKG_CONFIG_LIBDIR=$root/lib/pkgconfig pkg-config $static_flag --cflags --libs linked_list)
  wine "$run/pc-consumer.exe"

  cp "$root/bin/list_demo.exe" "$run/"
  echo | wine "$run/list_demo.exe" | tr -d '\r' >"$work/transcript"
  cmp "$work/transcript" "$source_dir/tests/demo/transcript.txt"
  echo "unpacked, consumed through find_package and pkg-config, demo ran under Wine"
}

"$@"

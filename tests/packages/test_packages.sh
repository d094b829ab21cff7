#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The release packages as a user gets them; run by the tests labelled
# packages (configure with -DLINKED_LIST_PACKAGE_TESTS=ON, or the presets
# deb, tgz, windows-zip and windows-shared-zip).
#   test_packages.sh archive <.tar.gz or .zip> <static|shared>
#       unpacked into a fresh folder: a C program built against it with
#       find_package and with pkg-config runs, and so does the demo (under
#       Wine for Windows), printing its transcript
#   test_packages.sh lintian <packages dir>
#       lintian finds no error and no warning in any .deb
#   test_packages.sh deb <packages dir>
#       as root: the three packages installed; C programs built against the
#       system's copy with pkg-config (which adds no system folder), with
#       find_package (which gives the shared library) and statically with
#       linked_list::linked_list_static, and run; list_demo run from the
#       PATH; the manual pages there, compressed, with their links; the
#       packages removed, and nothing of them left
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
consumer=$source_dir/tests/consumers
transcript=$source_dir/tests/demo/transcript.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake_consumer() { # source, build dir, extra cmake arguments...
  local src=$1 build=$2
  shift 2
  cmake -S "$src" -B "$build" -G Ninja --no-warn-unused-cli "$@" >/dev/null
  cmake --build "$build" >/dev/null
}

archive() {
  local file kind=$2 root=$work/root run=$work/run
  file=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
  mkdir "$root" "$run"
  (cd "$root" && cmake -E tar xf "$file")
  local files=(include/linked_list.h include/linked_list.hpp
    lib/cmake/linked_list/linked_listConfig.cmake lib/pkgconfig/linked_list.pc
    share/doc/linked_list/LICENSE share/doc/linked_list/README.md
    share/doc/linked_list/bench/RESULTS.md share/doc/linked_list/bench/sort_time.png
    share/man/man1/list_demo.1)
  local windows=0
  if [[ $file == *.zip ]]; then
    windows=1
    files+=(bin/list_demo.exe)
    if [ "$kind" = shared ]; then
      files+=(bin/liblinked_list.dll lib/liblinked_list.dll.a
        lib/linked_list.lib lib/linked_list.def)
    else
      files+=(lib/liblinked_list.a)
    fi
  else
    files+=(bin/list_demo lib/liblinked_list.a)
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
    -Dlinked_list_DIR="$root/lib/cmake/linked_list"
  cp "$work/cmake/consumer$exe" "$run/cmake-consumer$exe"
  "${runner[@]}" "$run/cmake-consumer$exe"

  # shellcheck disable=SC2046,SC2086
  "$cc" -std=c11 -Wall -Wextra -pedantic -Werror "$consumer/consumer.c" \
    -o "$run/pc-consumer$exe" \
    $(PKG_CONFIG_LIBDIR=$root/lib/pkgconfig pkg-config $static_flag --cflags --libs linked_list)
  "${runner[@]}" "$run/pc-consumer$exe"

  cp "$root/bin/list_demo$exe" "$run/"
  echo | "${runner[@]}" "$run/list_demo$exe" | tr -d '\r' >"$work/transcript"
  cmp "$work/transcript" "$transcript"
  echo "$(basename "$file"): unpacked, consumed through find_package and pkg-config, demo ran"
}

debs() {
  packages=$(cd "$1" && pwd)
  mapfile -t debs < <(ls "$packages"/*.deb)
  ((${#debs[@]} == 3)) || { echo "not three .deb files in $packages"; exit 1; }
}

lintian_check() {
  debs "$1"
  # Information tags are shown and let pass; an override would say why it
  # is there.
  local report status=0
  report=$(lintian --fail-on error,warning --info --display-info \
    "${debs[@]}" 2>&1) || status=$?
  grep -v '^running with root privileges' <<<"$report" || true
  ((status == 0)) || { echo "lintian: errors or warnings (status $status)"; exit 1; }
  echo "lintian: no error and no warning in ${#debs[@]} packages"
}

deb() {
  debs "$1"
  if [ "$(id -u)" != 0 ]; then
    echo "not root: the packages are not installed"
    exit 77
  fi
  local names=() deb
  for deb in "${debs[@]}"; do names+=("$(dpkg-deb -f "$deb" Package)"); done
  dpkg -i "${debs[@]}" >/dev/null
  dpkg-query -L "${names[@]}" | sort -u >"$work/files"

  [ -z "$(pkg-config --cflags linked_list)" ] ||
    { echo "pkg-config adds flags: $(pkg-config --cflags linked_list)"; exit 1; }
  # shellcheck disable=SC2046
  cc -std=c11 -Wall -Wextra -pedantic -Werror "$consumer/consumer.c" \
    $(pkg-config --libs linked_list) -o "$work/pc-consumer"
  "$work/pc-consumer"

  cmake_consumer "$consumer/c" "$work/cmake"
  "$work/cmake/consumer"
  ldd "$work/cmake/consumer" | grep -q 'liblinked_list\.so\.1 ' ||
    { echo "the find_package consumer does not use liblinked_list.so.1"; exit 1; }

  cmake_consumer "$consumer/static" "$work/static"
  "$work/static/consumer"
  if ldd "$work/static/consumer" | grep -q liblinked_list; then
    echo "the static consumer loads the shared library"
    exit 1
  fi

  echo | list_demo >"$work/demo"
  cmp "$work/demo" "$transcript"

  # The manual: compressed pages, and a link under every function's name.
  local man3=/usr/share/man/man3
  [ "$(readlink "$man3/list_sort_with_data.3.gz")" = list_sort.3.gz ] ||
    { echo "no link from list_sort_with_data(3) to list_sort(3)"; exit 1; }
  gzip -t "$man3/linked_list.3.gz" /usr/share/man/man1/list_demo.1.gz

  dpkg --purge "${names[@]}" >/dev/null
  local name path left=0
  for name in "${names[@]}"; do
    if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q installed; then
      echo "still installed after dpkg --purge: $name"
      left=1
    fi
  done
  while IFS= read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then
      echo "left behind: $path"
      left=1
    fi
  done <"$work/files"
  [ "$left" = 0 ] || exit 1
  echo "${names[*]}: installed, used from the system, removed without a trace"
}

case $1 in
archive) archive "$2" "$3" ;;
lintian) lintian_check "$2" ;;
deb) deb "$2" ;;
*) echo "no check '$1'" >&2; exit 2 ;;
esac

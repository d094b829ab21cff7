#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Debian's packages, made from debian/ as a Debian maintainer would make them
# and used as a user would:
#   debian.sh build <work dir> [dpkg-buildpackage options]
#       HEAD unpacked (git archive) into <work dir>/linked-list-<version>,
#       and dpkg-buildpackage -b -us -uc there: debhelper builds, runs the
#       tests (unless DEB_BUILD_OPTIONS has nocheck), and leaves the
#       packages, their -dbgsym packages and the .changes in <work dir>
#   debian.sh check <work dir>
#       lintian finds no tag, pedantic ones included, but those overridden
#       with their reason;
#       each package holds what it should; then, as root, the three packages
#       are installed, C programs built against the system's copy with
#       pkg-config (which adds no system folder), with find_package (which
#       gives the shared library) and statically with
#       linked_list::linked_list_static run, list_demo runs from the PATH,
#       the manual pages are there, compressed, with their links, and the
#       packages are purged, leaving nothing behind (without root, the
#       check stops before installing, with status 77)
set -euo pipefail
cd "$(dirname "$0")/../.."
step=$1 work=$(realpath -m "$2")
shift 2
version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -q DEB_HOST_MULTIARCH)
# shellcheck source=tests/packages/consumers.sh
source tests/packages/consumers.sh

build() {
  rm -rf "$work" && mkdir -p "$work"
  git archive --prefix="linked-list-$version/" HEAD | tar -x -C "$work"
  export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
  (cd "$work/linked-list-$version" && dpkg-buildpackage -b -us -uc "$@")
  ls "$work"/*.deb
}

check() {
  local changes=$work/linked-list_${version}_$arch.changes
  [ -f "$changes" ] || { echo "no $changes"; exit 1; }
  local report status=0
  report=$(lintian --pedantic --fail-on error,warning,info,pedantic --info --display-info \
    "$changes" 2>&1) || status=$?
  grep -v '^running with root privileges' <<<"$report" || true
  ((status == 0)) || { echo "lintian: errors or warnings (status $status)"; exit 1; }
  echo "lintian: no tag but those overridden with their reason"

  local lib=/usr/lib/$multiarch
  contents() { # package
    dpkg-deb -c "$work/$1_${version}_$arch.deb" | awk '{print $6}' |
      sed 's|^\./|/|; s|/$||' | grep -v '^$'
  }
  # The runtime package holds the library, its docs and its lintian
  # override, nothing else.
  local share=/usr/share
  diff <(contents liblinked-list1 | grep -v '^/usr\(/lib\|/share\|/share/doc\|/share/lintian\)\?$' | sort) \
    <(printf '%s\n' "$lib" "$lib/liblinked_list.so.1" "$lib/liblinked_list.so.1.0.0" \
      $share/doc/liblinked-list1 $share/doc/liblinked-list1/changelog.gz \
      $share/doc/liblinked-list1/copyright $share/lintian/overrides \
      $share/lintian/overrides/liblinked-list1 | sort) ||
    { echo "files of liblinked-list1 differ"; exit 1; }
  local dev demo path
  dev=$(contents liblinked-list-dev)
  for path in /usr/include/linked_list.h /usr/include/linked_list.hpp \
    "$lib/liblinked_list.so" "$lib/liblinked_list.a" "$lib/pkgconfig/linked_list.pc" \
    "$lib/cmake/linked_list/linked_listConfig.cmake" \
    /usr/share/man/man3/linked_list.3.gz /usr/share/man/man3/list_sort.3.gz \
    /usr/share/linked_list/debug/linked_list_gdb.py \
    /usr/share/doc/liblinked-list-dev/README.md.gz \
    /usr/share/doc/liblinked-list-dev/examples/first_list.c; do
    grep -qx "$path" <<<"$dev" || { echo "liblinked-list-dev lacks $path"; exit 1; }
  done
  demo=$(contents linked-list-demo)
  for path in /usr/bin/list_demo /usr/share/man/man1/list_demo.1.gz; do
    grep -qx "$path" <<<"$demo" || { echo "linked-list-demo lacks $path"; exit 1; }
  done
  for path in liblinked-list1-dbgsym linked-list-demo-dbgsym; do
    compgen -G "$work/${path}_${version}_$arch.*deb" >/dev/null ||
      { echo "no $path package"; exit 1; }
  done
  echo "file lists: as expected"

  if [ "$(id -u)" != 0 ]; then
    echo "not root: the packages are not installed"
    exit 77
  fi
  local names=(liblinked-list1 liblinked-list-dev linked-list-demo) name files=()
  for name in "${names[@]}"; do files+=("$work/${name}_${version}_$arch.deb"); done
  dpkg -i "${files[@]}" >/dev/null
  dpkg-query -L "${names[@]}" | sort -u >"$work/files"
  local run=$work/use
  rm -rf "$run" && mkdir -p "$run"

  [ -z "$(pkg-config --cflags linked_list)" ] ||
    { echo "pkg-config adds flags: $(pkg-config --cflags linked_list)"; exit 1; }
  pkg_config_consumer cc "$run/pc-consumer"
  "$run/pc-consumer"

  cmake_consumer "$consumer/c" "$run/cmake"
  "$run/cmake/consumer"
  ldd "$run/cmake/consumer" | grep -q 'liblinked_list\.so\.1 ' ||
    { echo "the find_package consumer does not use liblinked_list.so.1"; exit 1; }
  cmake_consumer "$consumer/static" "$run/static"
  "$run/static/consumer"
  if ldd "$run/static/consumer" | grep -q liblinked_list; then
    echo "the static consumer loads the shared library"
    exit 1
  fi

  demo_prints_transcript list_demo

  local man3=/usr/share/man/man3
  [ "$(readlink "$man3/list_sort_with_data.3.gz")" = list_sort.3.gz ] ||
    { echo "no link from list_sort_with_data(3) to list_sort(3)"; exit 1; }
  gzip -t "$man3/linked_list.3.gz" /usr/share/man/man1/list_demo.1.gz

  dpkg --purge "${names[@]}" >/dev/null
  local left=0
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
  echo "${names[*]}: installed, used from the system, purged without a trace"
}

"$step" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Debian's packages, made from debian/ as a Debian maintainer would make them
# and used as a user would:
#   debian.sh build <work dir> [dpkg-buildpackage options]
#       HEAD unpacked (git archive) into <work dir>/linked-list-<version>,
#       and dpkg-buildpackage -b -us -uc there: debhelper builds, runs the
#       tests (unless DEB_BUILD_OPTIONS has nocheck), and leaves the
#       packages, their -dbgsym packages and the .changes in <work dir>,
#       with SHA256SUMS and the release's SPDX document beside them
#   debian.sh check <work dir>
#       lintian finds no tag, pedantic ones included, but those overridden
#       with their reason, and each package holds what it should. Installed
#       and used, the packages are debian/tests' autopkgtest, which the
#       packages leg runs.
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
  python3 cmake/release_manifest.py "$work" . "$version" debian-"$arch"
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
}

"$step" "$@"

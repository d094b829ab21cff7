#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# The RPM packages, made from rpm/linked_list.spec as a packager would make
# them and used as a user would:
#   rpm.sh build <work dir> [rpmbuild options]
#                             the release tarball of HEAD (git archive), and
#                             rpmbuild -bb, its %check running the tests
#                             (unless --nocheck); the packages land in
#                             <work dir>/RPMS/<arch>, with SHA256SUMS and
#                             the release's SPDX document beside them
#   rpm.sh check <work dir>   rpmlint finds no error and no warning; each
#                             package holds exactly its files; C programs
#                             built against the unpacked packages with
#                             find_package and with pkg-config run, and so
#                             does list_demo, printing its transcript
# Debian's rpm has none of Fedora's build dependencies to check (--nodeps),
# and runs its install scripts with a /bin/sh that lacks the bash its
# brp-compress needs: here rpm is told to run that one with bash.
set -euo pipefail
cd "$(dirname "$0")/../.."
step=$1 work=$(realpath -m "$2")
shift 2
version=$(sed -n 's/^Version: *//p' rpm/linked_list.spec)
arch=$(rpm --eval '%{_arch}')
# shellcheck source=tests/packages/consumers.sh
source tests/packages/consumers.sh
rpms=$work/RPMS/$arch

build() {
  rm -rf "$work" && mkdir -p "$work/SOURCES"
  git archive --prefix="linked_list-$version/" HEAD | gzip -9n \
    >"$work/SOURCES/linked_list-$version.tar.gz"
  local post
  post=$(rpm --eval '%{__os_install_post}' | sed '/^ *$/d' |
    sed 's|^ *\(/[^ ]*/brp-compress\)|bash \1|' | paste -sd';')
  rpmbuild -bb --nodeps --define "_topdir $work" \
    --define "__os_install_post $post" "$@" rpm/linked_list.spec
  python3 cmake/release_manifest.py "$rpms" . "$version" rpm-"$arch"
  ls "$rpms"
}

check() {
  local out
  compgen -G "$rpms/*.rpm" >/dev/null || { echo "no packages in $rpms"; exit 1; }
  out=$(rpmlint -c rpm/rpmlint.toml "$rpms"/*.rpm 2>&1) || { echo "$out"; exit 1; }
  grep -q ' 0 errors, 0 warnings' <<<"$out" || { echo "$out"; exit 1; }
  echo "rpmlint: no error and no warning"

  local lib=/usr/lib64
  expect() { # package, files...
    local package=$1
    shift
    diff <(rpm -qlp "$rpms/$package-$version-1.$arch.rpm" | grep -v '^/usr/lib/\.build-id' | sort) \
      <(printf '%s\n' "$@" | sort) || { echo "files of $package differ"; exit 1; }
  }
  expect linked_list $lib/liblinked_list.so.1 $lib/liblinked_list.so.1.0.0 \
    /usr/share/licenses/linked_list-$version \
    /usr/share/licenses/linked_list-$version/LICENSE
  expect linked_list-demo /usr/bin/list_demo /usr/share/man/man1/list_demo.1.gz
  # -devel: the headers, the development link, both package descriptions,
  # the manual pages of the library and the debugger printers, and its docs.
  local devel
  devel=$(rpm -qlp "$rpms/linked_list-devel-$version-1.$arch.rpm")
  for path in /usr/include/linked_list.h /usr/include/linked_list.hpp \
    $lib/liblinked_list.so $lib/pkgconfig/linked_list.pc \
    $lib/cmake/linked_list/linked_listConfig.cmake \
    /usr/share/man/man3/linked_list.3.gz /usr/share/man/man3/list_sort.3.gz \
    /usr/share/linked_list/debug/linked_list_gdb.py \
    /usr/share/doc/linked_list-devel-$version/README.md; do
    grep -qx "$path" <<<"$devel" || { echo "linked_list-devel lacks $path"; exit 1; }
  done
  echo "file lists: as expected"

  local root=$work/root
  rm -rf "$root" && mkdir -p "$root"
  for package in "$rpms"/*.rpm; do
    (cd "$root" && rpm2cpio "$package" | cpio -idm --quiet)
  done
  export LD_LIBRARY_PATH=$root$lib
  cmake_consumer "$consumer/c" "$work/consumer" \
    -Dlinked_list_DIR="$root$lib/cmake/linked_list"
  "$work/consumer/consumer"
  # pkg-config reads the .pc file, which names /usr, through its sysroot.
  export PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$root$lib/pkgconfig
  pkg_config_consumer cc "$work/pc_consumer"
  "$work/pc_consumer"
  demo_prints_transcript "$root/usr/bin/list_demo"
  echo "the unpacked packages: both consumers and the demo run"
}

"$step" "$@"

#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a built tree into a fresh prefix, moves the prefix elsewhere (both
# package descriptions must follow it), then builds and runs the consumers.
# A tree configured for /usr, as distributions configure theirs, is staged
# under DESTDIR instead and read as installed there: its package files name
# /usr itself, and pkg-config finds them through its sysroot. The consumers:
# C++, C++20 (the C++ interface) and C through find_package, C through
# pkg-config, C through Meson (dependency() by pkg-config and by CMake), C
# through find_package against the build tree itself, and C with the
# project added by add_subdirectory, which must build the library alone and
# install nothing of it unless asked. No consumer can include a private
# header.
#   run_consumers.sh <build dir> <source dir> <work dir>
# CC, CXX, CFLAGS, CXXFLAGS and LDFLAGS pass on to the consumers.
set -euo pipefail
build=$1 source=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work"

installed=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ "$installed" = /usr ]; then
  DESTDIR=$work/root cmake --install "$build" >/dev/null
  prefix=$work/root/usr
  export PKG_CONFIG_SYSROOT_DIR=$work/root PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1 \
    PKG_CONFIG_ALLOW_SYSTEM_LIBS=1
else
  cmake --install "$build" --prefix "$work/staged" >/dev/null
  mv "$work/staged" "$work/prefix"
  prefix=$work/prefix
fi
libdir=$(cd "$(dirname "$(find "$prefix" -name linked_list.pc)")/.." && pwd)
export LD_LIBRARY_PATH=$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
# Fedora's lib64 is a folder its own CMake searches, and Debian's does not
# (a Debian system has none): there the package is named where it lies.
found=()
meson_cmake_prefix=$prefix
case ${libdir##*/} in
lib64)
  found=(-Dlinked_list_DIR="$libdir/cmake/linked_list")
  meson_cmake_prefix=$libdir/cmake/linked_list
  ;;
esac

configure() { # name, source, extra args
  local name=$1 src=$2
  shift 2
  cmake -S "$src" -B "$work/$name" -G Ninja --no-warn-unused-cli \
    ${CC:+-DCMAKE_C_COMPILER="$CC"} ${CXX:+-DCMAKE_CXX_COMPILER="$CXX"} \
    -DCMAKE_C_FLAGS="${CFLAGS:-}" -DCMAKE_CXX_FLAGS="${CXXFLAGS:-}" \
    -DCMAKE_EXE_LINKER_FLAGS="${LDFLAGS:-}" "${found[@]}" "$@"
  cmake --build "$work/$name"
}

echo "C++ through find_package"
configure cxx "$here/cxx" -DCMAKE_PREFIX_PATH="$prefix"
"$work/cxx/consumer"

echo "C++20 through find_package, with the C++ interface"
configure cxx20 "$here/cxx20" -DCMAKE_PREFIX_PATH="$prefix"
"$work/cxx20/consumer"

echo "C through find_package"
configure c "$here/c" -DCMAKE_PREFIX_PATH="$prefix"
"$work/c/consumer"

echo "C through pkg-config"
export PKG_CONFIG_PATH=$libdir/pkgconfig
# shellcheck disable=SC2046,SC2086
${CC:-cc} -std=c11 -Wall -Wextra -pedantic -Werror ${CFLAGS:-} \
  $(pkg-config --cflags linked_list) "$here/consumer.c" -o "$work/pc_consumer" \
  ${LDFLAGS:-} $(pkg-config --libs linked_list)
"$work/pc_consumer"

# shellcheck source=tests/packages/consumers.sh
source "$here/../packages/consumers.sh"
echo "C through Meson's dependency(), by pkg-config and by CMake"
meson_consumer "$work/meson-pc" pkg-config
"$work/meson-pc/consumer"
CMAKE_PREFIX_PATH=$meson_cmake_prefix meson_consumer "$work/meson-cmake" cmake
"$work/meson-cmake/consumer"

echo "The examples, as their own project, through find_package"
configure examples "$source/examples" -DCMAKE_PREFIX_PATH="$prefix"
"$work/examples/first_list" >"$work/first_list.out"
cmp "$work/first_list.out" "$source/tests/examples/first_list.txt"

echo "C through find_package against the build tree"
configure c_build_tree "$here/c" -Dlinked_list_DIR="$build"
"$work/c_build_tree/consumer"

echo "C with add_subdirectory"
configure subdirectory "$here/subdirectory" -DLINKED_LIST_SOURCE_DIR="$source"
"$work/subdirectory/consumer"
for own in 'list_*_test*' 'list_demo*' 'list_bench*'; do
  if [ -n "$(find "$work/subdirectory" -name "$own" -print -quit)" ]; then
    echo "add_subdirectory built the project's own $own"
    exit 1
  fi
done
cmake --install "$work/subdirectory" --prefix "$work/parent" >/dev/null
installed=$(cd "$work/parent" && find . -type f | sort)
if [ "$installed" != "./bin/consumer" ]; then
  printf 'the parent installed more than its own program:\n%s\n' "$installed"
  exit 1
fi
cmake "$work/subdirectory" -DLINKED_LIST_INSTALL=ON >/dev/null
cmake --install "$work/subdirectory" --prefix "$work/parent_asked" >/dev/null
test -f "$work/parent_asked/include/linked_list.h"
echo "all consumers built and ran"

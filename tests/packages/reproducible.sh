#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# Packaging is reproducible: each named package preset (or debian or rpm,
# for the packages of debian/ or of the RPM spec file) is made twice,
# from two fresh clones of the commit in two folders, at two different
# times, under two umasks, time zones and locales, and every package must
# come out byte for byte the same, and so must the SHA256SUMS and the SPDX
# document written beside them.
#   reproducible.sh <work dir> <preset>...
set -euo pipefail
cd "$(dirname "$0")/../.."
work=$(realpath -m "$1")
shift
rm -rf "$work"

package() { # run, preset (debian or rpm: those packages)
  local build=$work/$1/$2 clone=$work/$1/linked_list
  [ -d "$clone" ] || git clone --quiet "$PWD" "$clone"
  if [ "$2" = debian ]; then
    (cd "$clone" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" \
      bash tests/packages/debian.sh build "$build" >/dev/null 2>&1)
    mkdir -p "$build/packages"
    mv "$build"/*.deb "$build/packages/"
    manifest "$1" "$2"
    return
  fi
  if [ "$2" = rpm ]; then
    (cd "$clone" && bash tests/packages/rpm.sh build "$build" --nocheck \
      --quiet >/dev/null)
    mkdir -p "$build/packages"
    mv "$build"/RPMS/*/*.rpm "$build/packages/"
    manifest "$1" "$2"
    return
  fi
  (cd "$clone" && cmake --preset "$2" -B "$build" >/dev/null)
  cmake --build "$build" >/dev/null
  cpack --config "$build/CPackConfig.cmake" -B "$build/packages" >/dev/null
  manifest "$1" "$2"
}

manifest() { # run, preset: SHA256SUMS and the SPDX document beside them
  local version
  version=$(sed -n 's/^#define LINKED_LIST_VERSION_\(MAJOR\|MINOR\|PATCH\) //p' \
    "$work/$1/linked_list/list/include/linked_list.h" | paste -sd.)
  python3 "$work/$1/linked_list/cmake/release_manifest.py" \
    "$work/$1/$2/packages" "$work/$1/linked_list" "$version" "$2" >/dev/null
}

# The two runs at once, the second a second later, so that every time the
# packages could record differs from the first run's; each run's output is
# shown when it fails.
mkdir -p "$work"
(
  umask 0022
  export TZ=UTC LC_ALL=C
  for preset; do package first "$preset"; done
) >"$work/first.log" 2>&1 &
first=$!
sleep 1
(
  umask 0002
  export TZ=Asia/Tokyo LC_ALL=C.UTF-8
  for preset; do package second "$preset"; done
) >"$work/second.log" 2>&1 &
second=$!
runs_failed=0
wait "$first" || { cat "$work/first.log"; runs_failed=1; }
wait "$second" || { cat "$work/second.log"; runs_failed=1; }
((runs_failed == 0)) || { echo "a packaging run failed"; exit 1; }

failed=0
for preset; do
  for file in "$work/first/$preset"/packages/{*.deb,*.rpm,*.tar.gz,*.zip,SHA256SUMS,*.spdx.json}; do
    [ -e "$file" ] || continue
    again=$work/second/$preset/packages/$(basename "$file")
    if cmp -s "$file" "$again"; then
      echo "same bytes: $(basename "$file") $(sha256sum <"$file" | cut -c1-16)"
    else
      echo "DIFFERENT: $(basename "$file")"
      failed=1
    fi
  done
done
exit "$failed"

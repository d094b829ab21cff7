#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
#
# What a user who downloads the packages can check, and how a release signs
# them: every package's SHA256SUMS line holds (sha256sum -c), and the file
# signed with a key made here and thrown away afterwards verifies against
# that key's public half, and no longer once a byte of it changes. The
# project's own public key (minisign.pub) is one minisign reads.
#   signature.sh <packages folder> <source dir>
set -euo pipefail
folder=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$folder" && sha256sum --quiet -c SHA256SUMS)
echo "SHA256SUMS: every package as listed"

minisign -G -W -p "$work/throwaway.pub" -s "$work/throwaway.key" >/dev/null
cp "$folder/SHA256SUMS" "$work/SHA256SUMS"
minisign -S -s "$work/throwaway.key" -m "$work/SHA256SUMS" >/dev/null
minisign -V -q -p "$work/throwaway.pub" -m "$work/SHA256SUMS"
echo "signed SHA256SUMS: verified"
# The first byte, a digit of a checksum, made another digit.
first=$(head -c 1 "$work/SHA256SUMS")
changed=0
[ "$first" != 0 ] || changed=1
printf '%s' "$changed" | dd of="$work/SHA256SUMS" bs=1 seek=0 conv=notrunc \
  status=none
if minisign -V -q -p "$work/throwaway.pub" -m "$work/SHA256SUMS" 2>/dev/null; then
  echo "a changed byte still verified"
  exit 1
fi
echo "a changed byte: refused"

# The release key: a public key file as minisign -G writes it, whose key
# minisign takes (a signature made by another key is refused for its key
# id, not for a malformed key).
out=$(minisign -V -p "$source/minisign.pub" -m "$work/SHA256SUMS" 2>&1) && {
  echo "a signature of another key verified against minisign.pub"
  exit 1
}
grep -q "but the key id in the public key is" <<<"$out" || {
  echo "minisign.pub is not a key minisign reads: $out"
  exit 1
}
echo "minisign.pub: a minisign public key"

#!/bin/sh
# SPDX-License-Identifier: MIT
#
# Debian's forms of two of the project's own texts, written to standard
# output; cmake/debian.cmake calls it at configure time.
#   debian_docs.sh copyright <LICENSE> <contact>
#       the licence as a machine-readable copyright file
#   debian_docs.sh changelog <CHANGELOG.md> <source package> <maintainer> <date>
#       one entry per version, each subsection an item with its points
#       below it, wrapped at 79 columns, Markdown's backticks dropped
set -eu

case $1 in
copyright)
  awk -v contact="$3" '
    NR == 1 { next }                              # "MIT License"
    /^Copyright / && !holder {
      holder = $0; sub(/^Copyright (\(c\) )?/, "", holder); next
    }
    !started && /^$/ { next }
    { started = 1; text[++n] = $0 }
    END {
      print "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
      print "Upstream-Name: linked_list"
      print "Upstream-Contact: " contact
      print ""
      print "Files: *"
      print "Copyright: " holder
      print "License: Expat"
      for (i = 1; i <= n; i++) print (text[i] == "" ? " ." : " " text[i])
    }' "$2"
  ;;
changelog)
  awk -v source="$3" -v maintainer="$4" -v date="$5" '
    function flush() {
      if (point == "") return
      gsub(/`/, "", point)
      indent = "    - "
      while (length(indent point) > 79) {
        cut = 79 - length(indent)
        while (cut > 0 && substr(point, cut + 1, 1) != " ") cut--
        print indent substr(point, 1, cut)
        point = substr(point, cut + 2)
        indent = "      "
      }
      print indent point
      point = ""
    }
    function close_entry() {
      flush()
      if (open) printf "\n -- %s  %s\n", maintainer, date
      open = 0
    }
    /^## \[[0-9]+\.[0-9]+\.[0-9]+\]/ {
      close_entry()
      version = $2; gsub(/[\[\]]/, "", version)
      if (entries++) print ""
      printf "%s (%s) unstable; urgency=medium\n\n", source, version
      open = 1; next
    }
    /^## / { close_entry(); next }
    !open { next }
    /^### / { flush(); sub(/^### /, ""); print "  * " $0 ":"; next }
    /^- / { flush(); point = substr($0, 3); next }
    /^  +[^ ]/ { sub(/^ +/, ""); point = point " " $0; next }
    END { close_entry() }' "$2"
  ;;
esac

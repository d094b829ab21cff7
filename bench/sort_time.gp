# SPDX-License-Identifier: MIT
# Sort time per node against list size, one panel per kind of input and one
# line per contender, from the data report.py writes.
#   gnuplot -e "dir='<data dir>'; output='<png>'" sort_time.gp
set terminal pngcairo size 1100,800 font ",10" noenhanced
set output output
set multiplot layout 2,2 title "Time per node for one sort (median of the rounds)"
set logscale x
set xrange [700:1.4e7]
set xtics ("10^3" 1000, "10^4" 10000, "10^5" 100000, "10^6" 1000000, "10^7" 10000000)
set ylabel "ns per node"
set yrange [0:*]
set key top left
set grid
do for [kind in "random sorted reversed few"] {
  set title kind eq "few" ? "16 distinct keys" : kind
  plot for [col=2:*] dir."/".kind.".dat" using 1:col with linespoints lw 2 title columnhead(col)
}
unset multiplot

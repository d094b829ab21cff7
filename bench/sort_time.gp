# SPDX-License-Identifier: MIT
# Sort time of random input against list size, one line per contender.
# gnuplot -e "data='<file>'; output='<png>'" sort_time.gp
set terminal pngcairo size 800,500 font ",11" noenhanced
set output output
set title "Sorting random 12-byte texts (median of interleaved rounds)"
set xlabel "nodes"
set ylabel "time (ms)"
set logscale xy
set xrange [700:1.4e6]
set xtics ("1,000" 1000, "10,000" 10000, "100,000" 100000, "1,000,000" 1000000)
set key top left
set grid
plot for [col=2:*] data using 1:col with linespoints lw 2 title columnhead(col)

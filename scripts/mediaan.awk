# Numbers in ascending order, one per line, to "median (n1 n2 ...)" with two
# decimals: the middle one, or the mean of the two in the middle.
{ v[NR] = $1; lijst = lijst sprintf("%s%.2f", (NR > 1 ? " " : ""), $1) }
END { printf "%.2f (%s)\n", NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2, lijst }

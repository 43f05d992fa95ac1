#!/bin/sh
# compare.sh <zelmo A> <zelmo B> [rounds] [idle seconds]: the program benchmark of two builds
# of the program in interleaved rounds (A B, then B A, ...), each round next to the bare Qt
# label, on a bare Xvfb of its own; run from the repository after ./scripts/build.sh. Prints,
# for each build, the median over its rounds, the spread (lowest and highest) and the median
# of its ratios to the bare label of the same rounds.
set -eu
[ $# -ge 2 ] || { echo "usage: $0 <zelmo A> <zelmo B> [rounds] [idle seconds]" >&2; exit 2; }
A=$(realpath "$1")
B=$(realpath "$2")
ROUNDS=${3:-6}
IDLE=${4:-20}
cd "$(dirname "$0")/../.."
bench=$PWD/build/bench/program
out=$(mktemp -d "${TMPDIR:-/tmp}/zelmo-compare.XXXXXX")
# A display of its own, whose number the server picks.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$out/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$out"' EXIT
while [ ! -s "$out/display" ]; do sleep 0.05; done
display=$(cat "$out/display")
round=0
while [ "$round" -lt "$ROUNDS" ]; do
  round=$((round + 1))
  if [ $((round % 2)) = 1 ]; then order="A B"; else order="B A"; fi
  for which in $order; do
    if [ "$which" = A ]; then program=$A; else program=$B; fi
    # A round whose window did not appear is left out, and said so.
    if (cd data && DISPLAY=:$display "$bench/zelmo_program_bench" "$program" \
      "$bench/zelmo_bare_label" 1 "$IDLE") >>"$out/$which.txt" 2>"$out/last.err"; then
      echo "round $round: $which done" >&2
    else
      echo "round $round: $which left out: $(tail -n 1 "$out/last.err")" >&2
    fi
  done
done
# summary <file>: for each measure, the program's median, lowest and highest, and the median
# of the ratios to the bare label, over the rounds.
summary() {
  awk '
    function median(list, n,   i, j, t, v) {
      for (i = 1; i <= n; i++) v[i] = list[i]
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
      return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    /^(exec to window mapped|resident memory|idle CPU, stopped|idle CPU, armed|wake-ups, stopped|wake-ups, armed)/ {
      split($0, part, "  +")
      name = part[1]
      n = split(substr($0, 35), f, " +")
      k = ++count[name]
      value[name, k] = f[2]; bare[name, k] = f[3]; unit[name] = f[4]
      ratio[name, k] = f[3] > 0 ? f[2] / f[3] : 0
      if (!(name in seen)) { seen[name] = 1; order[++names] = name }
    }
    END {
      for (m = 1; m <= names; m++) {
        name = order[m]; n = count[name]
        lo = hi = value[name, 1]
        for (k = 1; k <= n; k++) {
          v[k] = value[name, k]; r[k] = ratio[name, k]; b[k] = bare[name, k]
          if (v[k] < lo) lo = v[k]
          if (v[k] > hi) hi = v[k]
        }
        printf "  %-24s %8.2f %-6s (%.2f-%.2f)  bare %8.2f  x%.2f\n", name, median(v, n), unit[name], lo, hi, median(b, n), median(r, n)
      }
    }' "$1"
}
echo "A: $A ($ROUNDS rounds, idle over $IDLE s)"
summary "$out/A.txt"
echo "B: $B"
summary "$out/B.txt"

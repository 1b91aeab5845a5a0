#!/usr/bin/env bash
# Start-up of the desktop host against a bare WebKitGTK window, under one Xvfb.
#
# Each run launches the program and ends when its page reports the first
# painted frame (the benchmark builds quit there and print the peak RSS of
# their whole process tree: UI, web, network and sandbox helpers). Runs of
# the two programs alternate so that load from elsewhere hits both alike.
#
# usage: host/bench/arranque.sh [build dir, default build/host] [runs, default 10]
set -euo pipefail

build=${1:-build/host}
runs=${2:-10}
warmup=2
ventola="$build/ventola-medicion"
ventola_blank="$build/ventola-medicion-vacia"
baseline="$build/ventana-vacia"
release="$build/ventola"
for program in "$ventola" "$ventola_blank" "$baseline" "$release"; do
  [ -x "$program" ] || { echo "missing $program: build the host first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"

# A private home, so the runs share no storage with the user's own.
run_env=(env -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY DISPLAY="$display" HOME="$work/home"
         XDG_DATA_HOME="$work/home/data" XDG_CACHE_HOME="$work/home/cache" XDG_CONFIG_HOME="$work/home/config"
         XDG_RUNTIME_DIR="$work/run" NO_AT_BRIDGE=1)
mkdir -p -m 700 "$work/home" "$work/run"

# Prints "milliseconds rss_kb" for one run of the program.
measure() {
  local start end output
  start=$(date +%s%N)
  output=$(timeout 60 "${run_env[@]}" "$1" 2>/dev/null)
  end=$(date +%s%N)
  local rss
  rss=$(sed -n 's/^pico_rss_kb //p' <<<"$output")
  [ -n "$rss" ] || { echo "$1 did not report its first frame" >&2; exit 1; }
  echo "$(( (end - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

programs=("$ventola" "$ventola_blank" "$baseline")
names=("ventola, home screen" "ventola, blank page" "bare window, blank page")
for _ in $(seq "$warmup"); do
  for program in "${programs[@]}"; do measure "$program" >/dev/null; done
done
for i in "${!programs[@]}"; do : > "$work/runs$i"; done
for _ in $(seq "$runs"); do
  for i in "${!programs[@]}"; do measure "${programs[$i]}" >> "$work/runs$i"; done
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
base_ms=$(cut -d' ' -f1 "$work/runs2" | median)
base_rss=$(cut -d' ' -f2 "$work/runs2" | median)
echo "runs per program: $runs, alternating, after $warmup warm-up runs each; display $display"
printf '%-26s %16s %8s %18s %8s\n' "" "first frame (ms)" "ratio" "peak RSS (KiB)" "ratio"
for i in "${!programs[@]}"; do
  ms=$(cut -d' ' -f1 "$work/runs$i" | median)
  rss=$(cut -d' ' -f2 "$work/runs$i" | median)
  printf '%-26s %16s %8s %18s %8s\n' "${names[$i]}" "$ms" "$(ratio "$ms" "$base_ms")" "$rss" "$(ratio "$rss" "$base_rss")"
done
echo "medians; ratios against the bare window"
echo "stripped release executable: $(stat -c %s "$release") bytes"
for i in "${!programs[@]}"; do echo "${names[$i]} runs (ms rss_kb): $(tr '\n' ' ' < "$work/runs$i")"; done

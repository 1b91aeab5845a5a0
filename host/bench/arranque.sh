#!/usr/bin/env bash
# Start-up of the desktop host against a bare WebKitGTK window, under one Xvfb.
#
# Each run launches the program and ends when its page reports the first
# painted frame (the benchmark builds quit there and print the peak RSS of
# their whole process tree: UI, web, network and sandbox helpers). Runs of
# the two programs alternate so that load from elsewhere hits both alike.
#
# The peak varies by some 40 MB from run to run in the web process alone, for
# the bare window's blank page too: compare medians of many runs. A benchmark
# build started with VENTOLA_DESGLOSE=1 prints each process's share on stderr.
#
# usage: host/bench/arranque.sh [build dir, default build/bench-host (`make bench`)] [runs, default 10]
set -euo pipefail

build=${1:-build/bench-host}
runs=${2:-10}
warmup=2
ventola="$build/ventola-medicion"
ventola_blank="$build/ventola-medicion-vacia"
baseline="$build/ventana-vacia"
release="$build/ventola"
for program in "$ventola" "$ventola_blank" "$baseline" "$release"; do
  [ -x "$program" ] || { echo "missing $program: run `make bench`" >&2; exit 1; }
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

# Prints "painted_ms rss_kb before_document_ms document_load_ms" for one run:
# painted from launch to the first frame after the document loaded (the
# figure compared); before_document from launch to the navigation's time
# origin (process, web view and storage start-up); document_load from that
# origin to the end of the load event. The program's output goes to a file,
# not a pipe, so the run ends with the program: WebKit's helper processes
# keep a pipe open while they wind down.
measure() {
  local start output="$work/output"
  start=$(( $(date +%s%N) / 1000000 ))
  # A session of its own (id = its pid), so its helper processes can be
  # waited for below.
  setsid timeout 60 "${run_env[@]}" "$1" > "$output" 2>/dev/null &
  local session=$!
  wait "$session" || true
  local rss page
  rss=$(sed -n 's/^pico_rss_kb //p' "$output")
  page=$(sed -n 's/^pagina //p' "$output")
  [ -n "$rss" ] && [ -n "$page" ] || { echo "$1 did not report its first frame" >&2; exit 1; }
  read -r origin loaded painted <<<"$page"
  echo "$(( origin + painted - start )) $rss $(( origin - start )) $loaded"
  # Not timed: the next run starts only once this one's processes are gone.
  for _ in $(seq 200); do
    pgrep -s "$session" >/dev/null || break
    sleep 0.05
  done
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
column() { cut -d' ' -f"$1" "$2" | median; }
echo "runs per program: $runs, alternating, after $warmup warm-up runs each; display $display"
printf '%-26s %12s %7s %14s %7s %11s %9s\n' "" "painted (ms)" "ratio" "peak RSS (KiB)" "ratio" \
  "before doc" "doc load"
for i in "${!programs[@]}"; do
  ms=$(column 1 "$work/runs$i")
  rss=$(column 2 "$work/runs$i")
  printf '%-26s %12s %7s %14s %7s %11s %9s\n' "${names[$i]}" "$ms" "$(ratio "$ms" "$base_ms")" "$rss" \
    "$(ratio "$rss" "$base_rss")" "$(column 3 "$work/runs$i")" "$(column 4 "$work/runs$i")"
done
echo "medians; ratios against the bare window. painted: launch to the first frame after load;"
echo "before doc: launch to the document's time origin; doc load: from there to the end of load"
echo "stripped release executable: $(stat -c %s "$release") bytes"
for i in "${!programs[@]}"; do
  echo "${names[$i]} runs (painted rss before load): $(tr '\n' ',' < "$work/runs$i")"
done

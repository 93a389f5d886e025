#!/bin/sh
# Desktop figures under Xvfb with software rendering: start-up to the first
# presented frame, memory, CPU and wake-ups on a static screen, CPU while a
# finger paints circles on a colouring page, memory after every screen, the
# release-to-sound latency and the installed size. Needs hyperfine, xdotool
# and xvfb-run; run from the repo. PAINT_GL=1 paints with the GL renderer too.
set -eu
BUILD=${BUILD:-build}
APP="$BUILD/src/app/tinyscholar"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# An X server with no client left starts itself afresh, and the next client
# waits for it (some 25 ms on Xvfb); a desktop's server always has clients.
# The start-up is measured both ways, everything else on a server that stays.
echo "== exec to the first presented frame, on a server that starts afresh after each run"
xvfb-run -a -s "-screen 0 1920x1080x24" bench/first_frame.sh "$APP" "$BUILD/first_frame.json"

xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" sh -eu -c '
APP="$1"; BUILD="$2"; PAINT_GL="$3"
hz=$(getconf CLK_TCK)
ticks() { awk "{print \$14+\$15}" /proc/$1/stat; }
percent() { echo "($2-$1)*100/($hz*$3)" | bc -l | cut -c1-6; }
# Context switches of every thread of the process: each one is a wake-up.
switches() {
  cat /proc/$1/task/*/status 2>/dev/null |
    awk "/^(non)?voluntary_ctxt_switches/ {n += \$2} END {print n}"
}
main_switches() {
  awk "/^(non)?voluntary_ctxt_switches/ {n += \$2} END {print n}" /proc/$1/status
}
# Time on a processor of every thread, in nanoseconds (ticks are too coarse
# for an idle program).
run_ns() { cat /proc/$1/task/*/schedstat 2>/dev/null | awk "{n += \$1} END {print n}"; }
rss_mb() { awk "/^VmRSS/ {printf \"%.1f\", \$2/1024}" /proc/$1/status; }

echo "== exec to the first presented frame, on a server that stays"
bench/first_frame.sh "$APP" "$BUILD/first_frame.json"

echo "== resident memory 10 s after start"
"$APP" & pid=$!
sleep 10
echo "rss: $(rss_mb $pid) MB"
kill $pid; wait $pid 2>/dev/null || true

echo "== CPU and wake-ups on a static screen (rm_menu), 10 s after 2 s settling"
"$APP" --start rm_menu & pid=$!
sleep 2
n0=$(run_ns $pid); s0=$(switches $pid); m0=$(main_switches $pid)
sleep 10
n1=$(run_ns $pid); s1=$(switches $pid); m1=$(main_switches $pid)
kill $pid; wait $pid 2>/dev/null || true
echo "cpu: $(echo "($n1-$n0)/100000000" | bc -l | cut -c1-6) % of a core"
echo "wake-ups: $(echo "($m1-$m0)/10" | bc -l | cut -c1-6) /s on the main thread, $(echo "($s1-$s0)/10" | bc -l | cut -c1-6) /s all threads"

# A finger held down and moved round a circle of radius 150 on the canvas for
# 10 s, one move every 16 ms, in a single xdotool run.
paint() {
  "$APP" --start rm_coloring_01 & pid=$!
  wid=$(xdotool search --sync --name "Tiny Scholar" | head -1)
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  moves=$(awk -v cx=$((WIDTH / 2)) -v cy=$((HEIGHT / 2)) -v wid="$wid" "BEGIN {
    for (i = 0; i < 625; ++i) {
      a = i * 0.05
      printf \"mousemove --window %s %d %d sleep 0.016 \", wid, cx + 150 * cos(a), cy + 150 * sin(a)
    }
  }")
  xdotool mousemove --window "$wid" $((WIDTH / 2 + 150)) $((HEIGHT / 2)) mousedown 1
  t0=$(ticks $pid); n0=$(date +%s%N)
  # shellcheck disable=SC2086
  xdotool $moves
  t1=$(ticks $pid); n1=$(date +%s%N)
  xdotool mouseup 1
  kill $pid; wait $pid 2>/dev/null || true
  echo "cpu: $(percent $t0 $t1 "($n1-$n0)/1000000000") % of a core ($1)"
}
echo "== CPU while painting circles for 10 s on rm_coloring_01"
paint software
if [ -n "$PAINT_GL" ]; then
  SDL_RENDER_DRIVER=opengl paint "opengl on the software GL"
fi

echo "== memory after visiting every screen"
"$BUILD/bench/desktop_memory" --benchmark_counters_tabular=true 2>/dev/null | tail -3

echo "== release to the first samples"
"$BUILD/bench/desktop_audio_latency" --benchmark_counters_tabular=true 2>/dev/null | tail -3
' sh "$APP" "$BUILD" "${PAINT_GL:-}"

echo "== installed run-time size (stripped binary, clips, packed content, icons)"
strip -o "$BUILD/tinyscholar.stripped" "$APP"
bytes=$(du -cb "$BUILD/tinyscholar.stripped" "$BUILD/clips" "$BUILD/content.pack" "$BUILD/icons" content/icons |
  tail -1 | cut -f1)
clips=$(du -sb "$BUILD/clips" | cut -f1)
rm -f "$BUILD/tinyscholar.stripped"
echo "size: $(echo "$bytes/1048576" | bc -l | cut -c1-5) MB, clips $(echo "$clips/1048576" | bc -l | cut -c1-5) MB"

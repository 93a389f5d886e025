#!/bin/sh
# Desktop figures under Xvfb with software rendering: start-up to the first
# presented frame, CPU on a static screen, memory after every screen, and the
# release-to-sound latency. Needs hyperfine and xvfb-run; run from the repo.
set -eu
BUILD=${BUILD:-build}
APP="$BUILD/src/app/tinyscholar"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

xvfb-run -a -s "-screen 0 1920x1080x24" sh -eu -c '
APP="$1"; BUILD="$2"
echo "== exec to the first presented frame (the run ends right after it)"
hyperfine -N -w 3 -r 20 "$APP --frames 1" 2>&1 | grep -E "Time|Range"

echo "== CPU on a static screen (rm_menu), 10 s after 2 s settling"
"$APP" --start rm_menu & pid=$!
sleep 2
t0=$(awk "{print \$14+\$15}" /proc/$pid/stat)
sleep 10
t1=$(awk "{print \$14+\$15}" /proc/$pid/stat)
kill $pid; wait $pid 2>/dev/null || true
hz=$(getconf CLK_TCK)
echo "cpu: $(echo "($t1-$t0)*100/($hz*10)" | bc -l | cut -c1-6) % of a core"

echo "== memory after visiting every screen"
"$BUILD/bench/desktop_memory" --benchmark_counters_tabular=true 2>/dev/null | tail -2

echo "== release to the first samples"
"$BUILD/bench/desktop_audio_latency" --benchmark_counters_tabular=true 2>/dev/null | tail -2
' sh "$APP" "$BUILD"

#!/bin/sh
# Runs each fuzz target for SECONDS (default 60), side by side, one core each.
# Seeds: the real content files and a few input scripts. Any crash, leak or
# input slower than 10 s fails the run and leaves its input in the build folder.
#
#   fuzz/run.sh [SECONDS] [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${2:-build-fuzz}
work="$build/fuzz-work"
mkdir -p "$work/corpus/content" "$work/corpus/input" "$work/artifacts"
find content -name '*.json' -exec cp {} "$work/corpus/content/" \;
printf '0 dump\n5 down 100 200\n6 move 150.5 -3\n7 up 1e9 2\n' >"$work/corpus/input/taps"
printf '2 ad {"type": "interstitial_loaded", "n": [1, 2.5, "#"]} # loaded\n3 dump\n' >"$work/corpus/input/ads"
printf '# a comment\n\n10 canvas pad.png\n11 ad [[[]]]\n' >"$work/corpus/input/canvas"

run() {
  name=$1 dict=$2 corpus=$3
  "$build/fuzz/$name" "$corpus" -dict="fuzz/$dict" -max_total_time="$seconds" -timeout=10 \
    -artifact_prefix="$work/artifacts/$name-" -print_final_stats=1 >"$work/$name.log" 2>&1
}
status=0
run fuzz_content_loader content.dict "$work/corpus/content" & content=$!
run fuzz_input_lines input.dict "$work/corpus/input" & input=$!
wait $content || status=1
wait $input || status=1
for name in fuzz_content_loader fuzz_input_lines; do
  summary=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$name.log" | tail -1 || true)
  echo "$name: ${summary:-no summary (see $work/$name.log)}"
done
if [ "$status" -ne 0 ]; then
  echo "a fuzz target failed: see $work/*.log and $work/artifacts" >&2
  tail -n 40 "$work"/*.log >&2
fi
exit $status

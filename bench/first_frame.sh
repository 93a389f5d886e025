#!/bin/sh
# Exec to the first presented frame (the run ends right after it): hyperfine's
# mean and range, and the median. Run under a display: first_frame.sh APP OUT.json
set -eu
hyperfine -N -w 3 -r 20 --export-json "$2" "$1 --frames 1" 2>&1 | grep -E "Time|Range"
python3 -c "import json, statistics, sys
times = json.load(open(sys.argv[1]))['results'][0]['times']
print('  median: %.1f ms' % (statistics.median(times) * 1000))" "$2"

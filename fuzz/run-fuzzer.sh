#!/usr/bin/env bash
# Runs the header probe fuzzer for SECONDS on a corpus in BUILD/corpus, keeping any input
# that breaks a rule in BUILD/findings. The fuzz build's test runs it.
# Usage: fuzz/run-fuzzer.sh FUZZER SAMPLE_IMAGES BUILD SECONDS
set -euo pipefail

(($# == 4)) || { echo "Usage: fuzz/run-fuzzer.sh FUZZER SAMPLE_IMAGES BUILD SECONDS" >&2; exit 2; }
fuzzer="$1" sample_images="$2" build="$3" seconds="$4"
corpus="$build/corpus" samples="$build/samples"

# Seeds are the made-up sample images cut to their header, so the fuzzer starts from
# images with real fields instead of having to find the header offsets itself.
"$sample_images" "$samples"
mkdir -p "$corpus" "$build/findings"
for image in "$samples"/*; do
    head -c $((0x150)) "$image" >"$corpus/seed-$(basename "$image")"
done

# Inputs longer than one 4 KiB read let the colour scan go on past its first chunk.
exec "$fuzzer" -max_total_time="$seconds" -max_len=8192 -print_final_stats=1 \
    -artifact_prefix="$build/findings/" "$corpus"

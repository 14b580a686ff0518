# Sourced by scripts/test-hardened and scripts/fuzz, from the top of the
# source tree, once the fuzzers are built (cmake --build --preset fuzz).
#
# run_fuzzers SECONDS LOG_SUFFIX [LIBFUZZER_FLAG...]
# Runs every fuzzer of fuzz/corpus/ at once, each for the same wall-clock
# time whatever the cores, with the given flags. Each log goes to
# build-fuzz/findings/<target>LOG_SUFFIX.log and a finding's input under
# build-fuzz/findings/. Fails when any fuzzer made a finding.
run_fuzzers() {
    local seconds=$1 suffix=$2
    shift 2
    mkdir -p build-fuzz/findings
    local targets=() seeds target
    for seeds in fuzz/corpus/*/; do
        target=$(basename "$seeds")
        local dictionary=(-dict=fuzz/xml.dict)
        [ "$target" = fuzz_read_number ] && dictionary=()
        # New inputs go to the first folder, kept between runs; the committed
        # seeds are only read.
        mkdir -p "build-fuzz/corpus/$target"
        "build-fuzz/bin/$target" "${dictionary[@]}" -max_total_time="$seconds" -max_len=8192 \
            "$@" -artifact_prefix="build-fuzz/findings/$target-" \
            "build-fuzz/corpus/$target" "$seeds" >"build-fuzz/findings/$target$suffix.log" 2>&1 &
        targets+=("$target:$!")
    done
    echo "fuzzing ${targets[*]%%:*} for ${seconds} s"
    local failed=0 entry log
    for entry in "${targets[@]}"; do
        target=${entry%%:*}
        log=build-fuzz/findings/$target$suffix.log
        if wait "${entry##*:}"; then
            echo "$target: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || tail -n 1 "$log")"
        else
            tail -n 60 "$log"
            echo "$target: finding, see $log" >&2
            failed=1
        fi
    done
    return "$failed"
}

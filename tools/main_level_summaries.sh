#!/bin/sh
# Prints the headless bot summary of every main level on each seed, one line per run, so that two
# builds can be compared with diff: tools/main_level_summaries.sh build/release/game 1 2 3 > a.txt
set -eu
game=${1:-build/release/game}
shift || true
seeds=${*:-1 2 3}
levels=$(ls data/levels/Theme/*/*.json | wc -l)
user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
for seed in $seeds; do
    n=1
    while [ "$n" -le "$levels" ]; do
        printf 'seed %s level %s ' "$seed" "$n"
        GAME_USER_DIR="$user" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
            "$game" --headless --level "$n" --autoplay --seed "$seed" 2>/dev/null | tail -n 1
        n=$((n + 1))
    done
done

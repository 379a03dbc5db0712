#!/bin/bash
# same-output.sh TOOL...: every given build of fishing-paths prints the same paths as released clients do, for every
# kind, category and formation at three screen sizes.
set -euo pipefail

# Clients of one table must agree, so a change of this digest is a change of the protocol.
expected=3aaa6d1e8c7919c35687cc7ec86ba605

cases() {
    awk -v size="$1" 'BEGIN {
        for (n = 1; n <= 400; ++n) {
            seed = n * 5368709 - 1073741824
            for (kind = 0; kind < 24; ++kind)
                for (category = 0; category < 4; ++category)
                    if (category == 0 || n <= 20)
                        print seed, 0, category, kind, size
            for (formation = 0; n <= 6 && formation <= 11; ++formation)
                print seed, 1, 0, formation, size
        }
    }'
}

for tool in "$@"; do
    digest=$(for size in "1280 720" "1440 720" "1280 960"; do cases "$size" | "$tool"; done | md5sum | cut -d' ' -f1)
    if [ "$digest" != "$expected" ]; then
        echo "$tool printed paths with the digest $digest, not $expected" >&2
        exit 1
    fi
done

#!/usr/bin/env bash
# CI gate: the browser build, its headless tests as WebAssembly under node and its browser tests
# in chromium. The libraries' web builds are cached in .cache/web-deps/ between runs.
set -euo pipefail
exec "$(cd "$(dirname "$0")/../.." && pwd)/scripts/web.sh" test

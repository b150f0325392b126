#!/usr/bin/env bash
# The browser tests of the web build in BUILD (scripts/web.sh test).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
cd "$here"
[[ -d node_modules/playwright-core ]] || npm ci --no-audit --no-fund --silent
export SITE="$build/site" SHOTS="${SHOTS:-$build/screenshots}"
exec node --test --test-concurrency=1 web.test.mjs

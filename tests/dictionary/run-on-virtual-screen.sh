#!/usr/bin/env bash
# Runs a test program on a virtual X screen with Qt's X11 platform. Skipped (77) where the virtual
# screen or xclip, which the tests use to select text from another program, is missing.
set -euo pipefail
for tool in xvfb-run xclip; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
exec xvfb-run -a env QT_QPA_PLATFORM=xcb "$@"

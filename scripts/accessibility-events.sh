#!/usr/bin/env bash
# Runs the spoken widgets' test on a virtual X screen with an accessibility
# bus, where Qt sends its accessibility events (offscreen it sends none, and
# those checks skip). By hand, not in the suite: it needs xvfb, dbus and
# at-spi2-core, which scripts/deps.sh a11y installs.
#   scripts/accessibility-events.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build/default}"
test="$build/tests/spoken_widgets_test"
[ -x "$test" ] || { echo "accessibility-events.sh: build $test first" >&2; exit 2; }
"$here/scripts/deps.sh" a11y
inner='/usr/libexec/at-spi-bus-launcher --launch-immediately & bus=$!; sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$0" -platform xcb; status=$?; kill $bus; exit $status'
# -platform wins over the offscreen platform the test picks for itself.
exec xvfb-run -a dbus-run-session -- bash -c "$inner" "$test"

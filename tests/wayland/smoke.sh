#!/bin/sh
# smoke.sh PROGRAM GAMEFOLDER APP_ID TITLE: starts a headless Weston, runs
# PROGRAM in a copy of GAMEFOLDER on Qt's Wayland platform, and passes once
# the program has opened one window, named APP_ID, titled TITLE, and drawn
# into it. The client's Wayland protocol log (WAYLAND_DEBUG) is the witness:
# it shows what the program asked of the compositor, and nothing else can.
set -eu
program=$1 folder=$2 id=$3 title=$4
command -v weston >/dev/null || { echo "weston is not installed (scripts/setup test installs it)" >&2; exit 1; }

work=$(mktemp -d)
weston_pid="" program_pid=""
finish() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf -- "$work"
}
trap finish EXIT
mkdir -m 700 "$work/runtime"
cp -R -- "$folder/." "$work/game"

XDG_RUNTIME_DIR=$work/runtime weston --backend=headless-backend.so --socket=wayland-smoke \
  --width=1024 --height=768 --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
tries=0
until [ -S "$work/runtime/wayland-smoke" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$work/weston.log" >&2
    exit 1
  fi
  sleep 0.1
done

# The player's own settings (a zoom, fullscreen) stay out of the test.
(cd "$work/game" && exec env -u DISPLAY XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" WAYLAND_DISPLAY=wayland-smoke \
  QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$work/client.log" 2>&1) &
program_pid=$!

log=$work/client.log
tries=0
while :; do
  if grep -q "xdg_toplevel@[0-9]*\.set_app_id(\"$id\")" "$log" &&
     grep -q "xdg_toplevel@[0-9]*\.set_title(\"$title\")" "$log" &&
     grep -q "wl_surface@[0-9]*\.attach(wl_buffer@" "$log"; then
    break
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$program_pid" 2>/dev/null; then
    echo "no window \"$title\" ($id) that drew on Wayland; the program's log ends:" >&2
    grep -v '^\[' "$log" | tail -n 20 >&2 || true
    grep -E 'set_title|set_app_id|attach|error' "$log" | tail -n 20 >&2 || true
    exit 1
  fi
  sleep 0.1
done
windows=$(grep -c "xdg_surface@[0-9]*\.get_toplevel(" "$log" || true)
if [ "$windows" != 1 ]; then
  echo "expected one window, the program opened $windows:" >&2
  grep -E 'set_title' "$log" >&2
  exit 1
fi
echo "one Wayland window \"$title\" ($id), drawn"

#!/usr/bin/env bash
# Minimises and restores the main window of the real program under Xvfb with each window
# manager given (default: openbox icewm) and checks that the result window follows it:
# hidden with it, shown again with it, never left iconic, never in the task bar, and that
# the main window stays restored; and that at start the result window stands beside the main
# window, their frames apart. Needs xvfb, xdotool, x11-utils and the window managers.
#   tests/main_window/wm/check_window_managers.sh [build/src/app/gui/lumbatec] [wm ...]
set -u
program=${1:-build/src/app/gui/lumbatec}
shift || true
managers=("$@")
[ ${#managers[@]} -eq 0 ] && managers=(openbox icewm)
program=$(readlink -f "$program")

passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...
  if "${@:2}"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAIL [$wm] $1"
  fi
}
map_state() { xwininfo -id "$1" | awk '/Map State/ {print $3}'; }
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ {print $3}'; }
net_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
shown() { [ "$(map_state "$1")" = IsViewable ] && [ "$(wm_state "$1")" = Normal ]; }
hidden() { [ "$(map_state "$1")" != IsViewable ]; }
out_of_task_bar() { net_state "$1" | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
# The window's frame as "left top right bottom" (right and bottom one past the edge): its
# client area widened by the frame extents the window manager announces.
frame_box() {
  local x y w h l=0 r=0 t=0 b=0
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null |
    awk -F' = ' '/=/ {gsub(/,/, " ", $2); print $2}')
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((x + w + ${r:-0})) $((y + h + ${b:-0}))"
}
apart() {
  local a b
  read -r -a a < <(frame_box "$main")
  read -r -a b < <(frame_box "$result")
  [ "${a[2]}" -le "${b[0]}" ] || [ "${b[2]}" -le "${a[0]}" ] ||
    [ "${a[3]}" -le "${b[1]}" ] || [ "${b[3]}" -le "${a[1]}" ]
}
transient_for_main() { xprop -id "$result" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$main")"; }
find_window() {  # find_window TITLE: waits up to 10 s for a viewable window
  for _ in $(seq 50); do
    local id
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ -n "$id" ]; then echo "$id"; return; fi
    sleep 0.2
  done
}

display=97
for wm in "${managers[@]}"; do
  display=$((display + 1))
  export DISPLAY=:$display
  Xvfb "$DISPLAY" -screen 0 1920x1080x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  "$wm" >/dev/null 2>&1 &
  manager=$!
  sleep 2
  folder=$(mktemp -d)
  cp "$program" "$folder/"
  (cd "$folder" && exec ./lumbatec >/dev/null 2>&1) &
  app=$!
  main=$(find_window "Lumbatec ver")
  result=$(find_window "結果表示ウインドウ")
  if [ -z "$main" ] || [ -z "$result" ]; then
    failed=$((failed + 1))
    echo "FAIL [$wm] the two windows did not appear"
  else
    check "both windows shown at start" shown "$main"
    check "result window shown at start" shown "$result"
    check "result window belongs to the main window" transient_for_main
    check "result window not in the task bar" out_of_task_bar "$result"
    check "result window beside the main window, not over it" apart
    for round in 1 2 3; do
      xdotool windowminimize "$main"
      sleep 1
      check "round $round: main window minimised" hidden "$main"
      check "round $round: result window hidden with it" hidden "$result"
      xdotool windowactivate "$main" 2>/dev/null
      sleep 2  # long enough for a fight between program and manager to show
      check "round $round: main window restored and stays so" shown "$main"
      check "round $round: result window shown again" shown "$result"
      check "round $round: result window still not in the task bar" out_of_task_bar "$result"
    done
  fi
  kill "$app" "$manager" 2>/dev/null
  wait "$app" "$manager" 2>/dev/null
  kill "$xvfb"
  wait "$xvfb" 2>/dev/null
  rm -rf "$folder"
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/bin/sh
# check-install.sh BUILD BINDIR LIBEXECDIR GAMEDIR DATADIR MANDIR: installs
# the build into a temporary prefix and checks the installed tree, laid out
# in the folders given (relative to the prefix). Fails naming everything
# that is wrong.
set -eu
build=$1 bin=$2 libexec=$3 game=$4 share=$5 man=$6
prefix=$(mktemp -d)
trap 'rm -rf -- "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

faults=0
fault() {
  echo "FAULT: $*" >&2
  faults=$((faults + 1))
}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fault "$tool is not installed (scripts/setup test installs it)"
done

for file in "$bin/woolbix" "$bin/woolart" "$bin/woolbix-edit" "$bin/woolbix-tool" \
    "$libexec/woolbix" "$libexec/woolart" "$libexec/woolbix-edit" "$libexec/woolbix-message"; do
  [ -f "$prefix/$file" ] && [ -x "$prefix/$file" ] || fault "$file is missing or not executable"
done
[ -f "$prefix/$libexec/game-folder.sh" ] || fault "$libexec/game-folder.sh is missing"
for file in gfx.dat woolbix.wbx night.wbx levels.lst level01.lvl night.lst night01.lvl; do
  [ -f "$prefix/$game/$file" ] || fault "$game/$file is missing"
done
for page in man6/woolbix.6 man6/woolart.6 man6/woolbix-edit.6 man1/woolbix-tool.1; do
  [ -s "$prefix/$man/$page" ] || fault "$man/$page is missing"
done
# The launchers, not the programs, are what a player runs.
for launcher in woolbix woolart woolbix-edit; do
  grep -qs 'game-folder.sh' "$prefix/$bin/$launcher" || fault "$bin/$launcher is not the launcher"
done

for id in org.woolbix.Woolbix org.woolbix.Woolart org.woolbix.Wooledit; do
  for size in 16 24 32 48 64 128 256; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$prefix/$icon" ]; then
      fault "$icon is missing"
    elif [ "$(od -An -tx1 -j16 -N8 "$prefix/$icon" | tr -d ' \n')" != "$(printf '%08x%08x' "$size" "$size")" ]; then
      fault "$icon is not $size x $size"
    fi
  done
  entry=$prefix/$share/applications/$id.desktop
  if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fault "$id.desktop does not validate"
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$exec_line" ] || fault "$id.desktop starts $exec_line, which is not installed"
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon_name" = "$id" ] || fault "$id.desktop shows the icon $icon_name"
  else
    fault "$share/applications/$id.desktop is missing"
  fi
  metainfo=$prefix/$share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" >&2 || fault "$id.metainfo.xml does not validate"
  else
    fault "$share/metainfo/$id.metainfo.xml is missing"
  fi
done

[ "$faults" -eq 0 ]

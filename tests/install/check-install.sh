#!/bin/sh
# check-install.sh BUILD: installs the build into a temporary prefix and
# checks the installed tree. Fails naming everything that is wrong.
set -eu
build=$1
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

for file in bin/woolbix bin/woolart bin/woolbix-tool \
    libexec/woolbix/woolbix libexec/woolbix/woolart libexec/woolbix/woolbix-message; do
  [ -f "$prefix/$file" ] && [ -x "$prefix/$file" ] || fault "$file is missing or not executable"
done
[ -f "$prefix/libexec/woolbix/game-folder.sh" ] || fault "libexec/woolbix/game-folder.sh is missing"
for file in gfx.dat woolbix.wbx night.wbx levels.lst level01.lvl; do
  [ -f "$prefix/share/woolbix/game/$file" ] || fault "share/woolbix/game/$file is missing"
done
for page in man6/woolbix.6 man6/woolart.6 man1/woolbix-tool.1; do
  [ -s "$prefix/share/man/$page" ] || fault "share/man/$page is missing"
done
# The launchers, not the programs, are what a player runs.
grep -q 'game-folder.sh' "$prefix/bin/woolbix" || fault "bin/woolbix is not the launcher"
grep -q 'game-folder.sh' "$prefix/bin/woolart" || fault "bin/woolart is not the launcher"

for id in org.woolbix.Woolbix org.woolbix.Woolart; do
  for size in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/$id.png
    if [ ! -f "$prefix/$icon" ]; then
      fault "$icon is missing"
    elif [ "$(od -An -tx1 -j16 -N8 "$prefix/$icon" | tr -d ' \n')" != "$(printf '%08x%08x' "$size" "$size")" ]; then
      fault "$icon is not $size x $size"
    fi
  done
  entry=$prefix/share/applications/$id.desktop
  if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fault "$id.desktop does not validate"
    exec_line=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$exec_line" ] || fault "$id.desktop starts $exec_line, which is not installed"
    icon_name=$(sed -n 's/^Icon=//p' "$entry")
    [ "$icon_name" = "$id" ] || fault "$id.desktop shows the icon $icon_name"
  else
    fault "share/applications/$id.desktop is missing"
  fi
  metainfo=$prefix/share/metainfo/$id.metainfo.xml
  if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" >&2 || fault "$id.metainfo.xml does not validate"
  else
    fault "share/metainfo/$id.metainfo.xml is missing"
  fi
done

[ "$faults" -eq 0 ]

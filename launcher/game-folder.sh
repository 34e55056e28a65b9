#!/bin/sh
# The player's own game folder, shared by the launchers of the game and of the
# manager (sourced by both; POSIX sh with coreutils and findutils only, the
# packages every Debian system has).
#
# The game reads everything from its current directory and the manager writes
# gfx.dat there, so each player plays in a writable copy of the installed game
# folder. The first start makes the copy in a temporary folder beside it and
# renames it into place whole, so that a full disk never leaves a folder that
# looks ready. Every later start brings the copy up to the installed version:
#   - a stock file the player never changed is refreshed when the installed
#     one differs (new levels, mended pictures);
#   - a stock file the folder lacks is added, unless the player removed it;
#   - a file the player changed or added, and gfx.dat (the player's chosen
#     set), are never touched.
# What the player never changed is known from a manifest in the folder: the
# checksum of each stock file as it was last copied there.

woolbix_manifest=.woolbix-stock

# Prints the error and shows it where a player who started us from the menu
# sees it: in a message box, when there is a display to show one on.
woolbix_fail() {
  printf '%s\n' "$1" >&2
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$woolbix_libexec/woolbix-message" ]; then
    "$woolbix_libexec/woolbix-message" "$woolbix_title" "$1" 2>/dev/null || true
  fi
  exit 1
}

# The player's home: $HOME, or the user's home in the password database when
# HOME is unset or empty (a start from a service, or by `env -i`). Fails when
# neither knows one.
woolbix_home() {
  if [ -n "${HOME:-}" ]; then
    printf '%s\n' "$HOME"
    return 0
  fi
  home=$(getent passwd "$(id -u)" 2>/dev/null | cut -d: -f6) || home=""
  [ -n "$home" ] || return 1
  printf '%s\n' "$home"
}

# Where the player's data lives: $XDG_DATA_HOME when it is an absolute path,
# else ~/.local/share. A relative one is ignored, as the XDG specification
# says: it would make the game folder wherever the launcher was started.
woolbix_data_home() {
  case "${XDG_DATA_HOME:-}" in
    /*) printf '%s\n' "$XDG_DATA_HOME" ;;
    *) home=$(woolbix_home) || return 1
       printf '%s\n' "$home/.local/share" ;;
  esac
}

# Sets woolbix_folder to the player's game folder, or fails saying why there
# is none to be had.
woolbix_find_game_folder() {
  data=$(woolbix_data_home) ||
    woolbix_fail "$woolbix_title cannot find your home folder: HOME is not set, and the password database has no home for user $(id -u)."
  woolbix_folder=$data/woolbix
}

# The first lines of a command's errors: a full disk makes one for each file.
woolbix_first_lines() {
  if [ -z "$1" ]; then
    echo "unknown error"
  else
    printf '%s\n' "$1" | head -n 4
  fi
}

# The stock files of the installed folder, one relative name a line.
woolbix_stock_files() {
  (cd -- "$1" && find . -type f ! -name "$woolbix_manifest" -print | sed 's|^\./||' | LC_ALL=C sort)
}

woolbix_nl='
'

# The sha256sum lines of those of the names on standard input (relative to
# the folder $1) that are regular files there, links and the rest left out.
# One sha256sum for them all, so that a start costs a few processes, not a
# few for each file.
woolbix_checksums() {
  (cd -- "$1" && while read -r name; do
    if [ -f "$name" ] && [ ! -L "$name" ]; then printf '%s\n' "$name"; fi
  done | xargs -r sha256sum --)
}

# Sets woolbix_sum to the checksum that the list of sha256sum lines in the
# variable $1, with a line end before and after each line, gives the name
# $2, or to nothing; and drops the lines up to the one found. The lists are
# in the order of the names looked up, so each lookup starts near the front
# of what is left. A checksum holds no blank, so "  NAME" and the line end
# around it can only be one whole line.
woolbix_lookup() {
  eval "list=\$$1"
  before=${list%%"  $2$woolbix_nl"*}
  if [ "$before" = "$list" ]; then
    woolbix_sum=""
  else
    woolbix_sum=${before##*"$woolbix_nl"}
    eval "$1=\$woolbix_nl\${list#*\"  \$2\$woolbix_nl\"}"
  fi
}

# True when every folder between the game folder and the file is a real
# folder (made when missing), so that nothing is written through a link.
woolbix_real_folders() {
  dir=$(dirname -- "$1")
  [ "$dir" = . ] && return 0
  path=$2
  old_ifs=$IFS
  IFS=/
  for part in $dir; do
    path=$path/$part
    if [ -L "$path" ] || { [ -e "$path" ] && [ ! -d "$path" ]; }; then
      IFS=$old_ifs
      return 1
    fi
    [ -d "$path" ] || mkdir -- "$path" || { IFS=$old_ifs; return 2; }
  done
  IFS=$old_ifs
  return 0
}

# Copies an installed file into the folder beside its place, then renames it
# over that place: a full disk leaves the old file or none, never a part.
woolbix_put() {
  target=$2/$1
  part=$(mktemp -p "$(dirname -- "$target")" ".$(basename -- "$target").XXXXXXXX") || return 1
  if cat -- "$3/$1" > "$part" && chmod --reference="$3/$1" -- "$part" && mv -f -- "$part" "$target"; then
    return 0
  fi
  rm -f -- "$part"
  return 1
}

# Brings the folder $2 up to the installed folder $1 as described above and
# writes the new manifest. Fails on the first file that cannot be written.
woolbix_update_folder() {
  installed=$1
  folder=$2
  names=$(woolbix_stock_files "$installed") || return 1
  stock_sums=$(printf '%s\n' "$names" | woolbix_checksums "$installed") || return 1
  stock_sums=$woolbix_nl$stock_sums$woolbix_nl
  here_sums=$woolbix_nl$(printf '%s\n' "$names" | woolbix_checksums "$folder")$woolbix_nl
  recorded_sums=$woolbix_nl
  if [ -f "$folder/$woolbix_manifest" ] && [ ! -L "$folder/$woolbix_manifest" ]; then
    recorded_sums=$woolbix_nl$(cat -- "$folder/$woolbix_manifest")$woolbix_nl
  fi
  kept=""
  for name in $names; do
    woolbix_lookup stock_sums "$name"; stock=$woolbix_sum
    woolbix_lookup recorded_sums "$name"; recorded=$woolbix_sum
    woolbix_lookup here_sums "$name"; current=$woolbix_sum
    here=$folder/$name
    keep=$recorded
    if [ -L "$here" ] || { [ -e "$here" ] && [ ! -f "$here" ]; }; then
      : # not a file we made: the player's
    elif [ ! -e "$here" ]; then
      # Missing: new in this version, or the put of an earlier start failed;
      # a file the manifest knows was there before, and the player removed.
      if [ -z "$recorded" ]; then
        real=0
        woolbix_real_folders "$name" "$folder" || real=$?
        case $real in
          0) woolbix_put "$name" "$folder" "$installed" || return 1
             keep=$stock ;;
          1) ;;
          *) return 1 ;;
        esac
      fi
    elif [ "$name" != gfx.dat ]; then
      if [ "$current" = "$stock" ]; then
        keep=$stock
      elif [ -n "$recorded" ] && [ "$current" = "$recorded" ]; then
        woolbix_put "$name" "$folder" "$installed" || return 1
        keep=$stock
      elif [ -z "$recorded" ] && [ ! -s "$here" ] && [ -s "$installed/$name" ]; then
        # An empty file where the stock one is not, from a copy that ran out
        # of room before this manifest was kept: complete it.
        woolbix_put "$name" "$folder" "$installed" || return 1
        keep=$stock
      fi
    fi
    if [ -n "$keep" ]; then
      kept="$kept$keep  $name$woolbix_nl"
    fi
  done
  manifest_part=$(mktemp -p "$folder" ".$woolbix_manifest.XXXXXXXX") || return 1
  if printf '%s' "$kept" > "$manifest_part" && mv -f -- "$manifest_part" "$folder/$woolbix_manifest"; then
    return 0
  fi
  rm -f -- "$manifest_part"
  return 1
}

# Makes the folder $2 from the installed folder $1 in a temporary folder
# beside it, renamed into place only once it is whole.
woolbix_make_folder() {
  parent=$(dirname -- "$2")
  mkdir -p -- "$parent" || return 1
  fill=$(mktemp -d -p "$parent" ".$(basename -- "$2").XXXXXXXX") || return 1
  trap 'rm -rf -- "$fill"' HUP INT TERM
  if cp -R -- "$1/." "$fill/" && woolbix_update_folder "$1" "$fill" && chmod "$(umask -S)" -- "$fill" && mv -T -- "$fill" "$2"; then
    trap - HUP INT TERM
    return 0
  fi
  rm -rf -- "$fill"
  trap - HUP INT TERM
  # Another start may have made it in the meantime.
  [ -d "$2" ]
}

# A start killed part of the way leaves its temporaries behind: the first
# fill's folder beside the game folder $2, a stock file's copy beside its
# place, the manifest's. This start removes those, and only those: names of
# mktemp's pattern (eight characters after the name) made for a folder or a
# stock file of the installed folder $1, once they are more than a minute
# old, so that a start running beside this one keeps its own. find follows no
# link, and -type leaves links alone.
woolbix_remove_leftovers() {
  parent=$(dirname -- "$2")
  if [ -d "$parent" ]; then
    find "$parent" -mindepth 1 -maxdepth 1 -type d -name ".$(basename -- "$2").????????" -mmin +1 \
      -exec rm -rf -- {} + 2>/dev/null || true
  fi
  if [ -d "$2" ] && [ ! -L "$2" ]; then
    find "$2" -type f -name '.*.????????' -mmin +1 -exec sh -c '
      installed=$1 folder=$2 manifest=$3
      shift 3
      for part do
        name=${part#"$folder"/}
        dir=$(dirname -- "$name")
        own=$(basename -- "$name")
        own=${own#.}
        own=${own%.????????}
        if { [ "$dir" = . ] && [ "$own" = "$manifest" ]; } || { [ -f "$installed/$dir/$own" ] && [ ! -L "$installed/$dir/$own" ]; }; then
          rm -f -- "$part"
        fi
      done' sh "$1" "$2" "$woolbix_manifest" {} + 2>/dev/null || true
  fi
}

# Makes or updates the player's folder $2 from the installed folder $1, or
# fails with a message naming the folder.
woolbix_prepare_folder() {
  if [ ! -d "$1" ]; then
    woolbix_fail "$woolbix_title: the installed game folder $1 is missing; reinstall the game."
  fi
  woolbix_remove_leftovers "$1" "$2"
  if [ ! -e "$2" ] && [ ! -L "$2" ]; then
    errors=$(woolbix_make_folder "$1" "$2" 2>&1) ||
      woolbix_fail "$woolbix_title could not make your game folder $2: $(woolbix_first_lines "$errors")"
  elif [ -d "$2" ]; then
    errors=$(woolbix_update_folder "$1" "$2" 2>&1) ||
      woolbix_fail "$woolbix_title could not bring your game folder $2 up to date: $(woolbix_first_lines "$errors")"
  else
    woolbix_fail "$woolbix_title: your game folder $2 is not a folder."
  fi
}

# cmake -DROOT=... -DFOLDERS="a;b" -P WindowFreeHeaders.cmake
# Fails, naming the header and the line, when a header in one of FOLDERS
# (relative to ROOT; each folder's own files, not its subfolders') includes
# Qt, SDL or a header of a folder that builds on them. The binaries' check
# sees only what is linked; this one sees what a header would drag into any
# program that includes it, before anything links.
set(window_side
  "<Q"
  "<SDL"
  "\"platform/(qt|sound|pad)/"
  "\"frontend/[^/\"]*\""
  "\"manager/"
  "\"launcher/"
  "\"tools/woolbix-tool/pictures/")
list(JOIN window_side "|" window_side)
set(faults "")
foreach(folder IN LISTS FOLDERS)
  file(GLOB headers RELATIVE ${ROOT} ${ROOT}/${folder}/*.h)
  if(NOT headers)
    message(FATAL_ERROR "${folder}: no headers at all: the folder moved, or the list is stale")
  endif()
  foreach(header IN LISTS headers)
    file(STRINGS ${ROOT}/${header} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*(${window_side})")
        string(APPEND faults "${header} includes a window header: ${line}\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()

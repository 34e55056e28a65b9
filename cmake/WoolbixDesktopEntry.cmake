# woolbix_desktop_entry(ID LAUNCHER): installs the menu entry ID.desktop,
# made from ID.desktop.in in the calling folder, and the AppStream file
# ID.metainfo.xml beside it. The entry's @WOOLBIX_LAUNCHER_EXEC@ is the
# launcher LAUNCHER by its full installed path, worked out when installing so
# that `cmake --install --prefix` gets it right too; the copy in the build
# tree names it under CMAKE_INSTALL_PREFIX.
function(woolbix_desktop_entry id launcher)
  set(WOOLBIX_LAUNCHER_EXEC "${CMAKE_INSTALL_FULL_BINDIR}/${launcher}")
  configure_file(${id}.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${id}.desktop @ONLY)
  configure_file(${id}.metainfo.xml ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml @ONLY)
  install(CODE "
    set(WOOLBIX_LAUNCHER_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${launcher}\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/${id}.desktop.in\" \"${CMAKE_CURRENT_BINARY_DIR}/install/${id}.desktop\" @ONLY)
  ")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/install/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endfunction()

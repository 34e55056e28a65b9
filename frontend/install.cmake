# Installing the game. Players start it through its launcher, installed on
# the PATH as `woolbix`: it gives each player a writable game folder made from
# the installed one and starts the real program there. The real program, the
# launchers' shared folder code and their message box go to a libexec folder
# of their own, off the PATH, since the program only works inside a game
# folder. The game folder itself is installed by the content into
# WOOLBIX_INSTALL_GAME_DIR.
foreach(dir BINDIR LIBEXECDIR DATADIR)
  if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
    message(FATAL_ERROR "The launchers find the installed files from their own place: CMAKE_INSTALL_${dir} must be relative")
  endif()
endforeach()
if(IS_ABSOLUTE "${WOOLBIX_INSTALL_GAME_DIR}")
  message(FATAL_ERROR "The launchers find the installed files from their own place: WOOLBIX_INSTALL_GAME_DIR must be relative")
endif()
file(RELATIVE_PATH WOOLBIX_BIN_TO_PREFIX "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix")
set(WOOLBIX_LAUNCHER_LIBEXEC_DIR "${WOOLBIX_INSTALL_LIBEXEC_DIR}")
set(WOOLBIX_LAUNCHER_GAME_DIR "${WOOLBIX_INSTALL_GAME_DIR}")
configure_file(launcher/woolbix-launcher.in ${CMAKE_CURRENT_BINARY_DIR}/woolbix-launcher @ONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

add_executable(woolbix-message launcher/MessageMain.cpp)
target_link_libraries(woolbix-message PRIVATE Qt6::Widgets)

install(TARGETS woolbix woolbix-message RUNTIME DESTINATION ${WOOLBIX_INSTALL_LIBEXEC_DIR})
install(FILES launcher/game-folder.sh DESTINATION ${WOOLBIX_INSTALL_LIBEXEC_DIR})
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/woolbix-launcher DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME woolbix)

# The menu entry, which starts the launcher, and the AppStream file.
woolbix_desktop_entry(org.woolbix.Woolbix woolbix)

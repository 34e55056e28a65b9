# Installing the game. Players start it through its launcher (launcher/), on
# the PATH as `woolbix`; the real program goes to a libexec folder of its
# own, off the PATH, since it only works inside a game folder.
install(TARGETS woolbix RUNTIME DESTINATION ${WOOLBIX_INSTALL_LIBEXEC_DIR})

# The menu entry, which starts the launcher, and the AppStream file.
woolbix_desktop_entry(org.woolbix.Woolbix woolbix)

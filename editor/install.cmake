# Installing the editor: the real program beside the game's, off the PATH,
# where "Play it" finds the game; its launcher (launcher/), on the PATH as
# `woolbix-edit`, starts it in the player's game folder. The icons are
# installed with the content (data/icons).
install(TARGETS woolbix-edit RUNTIME DESTINATION ${WOOLBIX_INSTALL_LIBEXEC_DIR})

# The menu entry, which starts the launcher, and the AppStream file.
woolbix_desktop_entry(org.woolbix.Wooledit woolbix-edit)

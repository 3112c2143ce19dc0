# What `cmake --install` puts in place. The QML and the assets are inside the program.

include(GNUInstallDirs)

# The game looks for its house in its own folder.
install(TARGETS velmora velmora-house)
install(FILES packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/app_icon.svg RENAME velmora.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Only with `--component driver`, for trying an installed copy.
install(TARGETS velmora-drive COMPONENT driver EXCLUDE_FROM_ALL)

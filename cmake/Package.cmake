# SPDX-FileCopyrightText: 2026 Jianghu contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the client: `cpack -G DEB` in a build, or tools/package. It holds the
# client component only; the demo server (component "demo") stays out.
set(JIANGHU_MAINTAINER "Jianghu maintainers <maintainers@jianghu.example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jianghu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Jianghu contributors")
set(CPACK_PACKAGE_CONTACT ${JIANGHU_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "client of a multi-user martial-arts text adventure")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};client;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${JIANGHU_MAINTAINER})
# The extended description; CPack puts the summary above it and indents each line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "江湖 (Jianghu) is the phone client of a multi-user martial-arts
text world. Log in, create a character, then play on one screen: the room
with its compass exits, the game log with command buttons, chat, status bars,
fights, the character panels, the world map and the server's dialogs.

The game rules live on the game server; this package holds the client only.")
# The libraries it links (dpkg-shlibdeps), and what Qt loads at run time without linking it:
# the QML modules the interface imports, the platform plugins and the CJK font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, \
qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-layouts, \
qt6-qpa-plugins, qt6-wayland, fonts-noto-cjk")

# /usr/share/doc/jianghu: the machine-readable copyright file and the changelog, compressed as
# Debian wants them.
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in
               ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
    COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/debian/changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog)
add_custom_target(jianghu_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/jianghu COMPONENT client)

include(CPack)

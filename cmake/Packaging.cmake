# cmake --install and the Debian package: the programs in bin/, the files a new data
# folder starts with in share/tarnwell/, the guide in share/doc/tarnwell/guide/, the
# man pages, the desktop entry with its icon and AppStream data, and the systemd user
# unit of tarnwell-cli watch. The programs find share/ beside their bin/ folder.
include(GNUInstallDirs)

install(TARGETS tarnwell tarnwell-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/seed/ DESTINATION ${CMAKE_INSTALL_DATADIR}/tarnwell)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/doc/guide DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarnwell)
install(FILES ${TARNWELL_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/dist/tarnwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/dist/example.velmora.Tarnwell.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/icons/app.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tarnwell.svg)

# The unit names the tarnwell-cli it starts; installed, that is the one of this
# prefix, known only when installing (CPack installs to /usr).
install(CODE "set(tarnwell_unit \"${CMAKE_SOURCE_DIR}/dist/tarnwell-watch.service\")
              set(tarnwell_bindir \"${CMAKE_INSTALL_BINDIR}\")")
install(CODE [[
  file(READ "${tarnwell_unit}" unit)
  string(REGEX REPLACE "\nExecStart=[^ \n]*" "\nExecStart=${CMAKE_INSTALL_PREFIX}/${tarnwell_bindir}/tarnwell-cli"
         unit "${unit}")
  set(target "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/lib/systemd/user/tarnwell-watch.service")
  message(STATUS "Installing: ${target}")
  file(WRITE "${target}" "${unit}")
]])

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarnwell)
set(CPACK_PACKAGE_VENDOR "Velmora Corporation")
set(CPACK_PACKAGE_CONTACT "Velmora Corporation <tarnwell@velmora.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "junk-mail filter that deletes spam on POP3 servers")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarnwell opens your POP3 mailboxes before your mail program downloads anything, lists the header of every waiting message, judges each one against your rules and lets you delete the junk on the server. It can check unattended from the system tray or as a systemd user service (tarnwell-cli watch).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_PREFIX /usr)
# The unit's ExecStart is written from CMAKE_INSTALL_PREFIX: it must be /usr, not the
# staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
# The libraries the programs link, found by dpkg-shlibdeps; what they open at run time
# besides: the spelling dictionary, the system's CAs, xdg-mime and xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hunspell-en-us, ca-certificates, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring")
include(CPack)

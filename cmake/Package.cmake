# A Debian package of the desktop game, made by CPack from the install rules (scripts/package.sh):
# the game, its resources, menu entry, icons and metainfo under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillon)
set(CPACK_PACKAGE_VENDOR Vantrel)
set(CPACK_PACKAGE_CONTACT "Vantrel games")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "doctor game for young children")
set(CPACK_PACKAGE_DESCRIPTION "A cartoon patient is treated through five scenes of small touch games: a
check-up, cleaning the brain, wound care, germs and thorns, and a plaster cast to
paint. Every tool is dragged from the doctor's bag onto the patient; the game has
no words to read.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the game links come from dpkg-shlibdeps; the GL driver and the grown-ups' corner's
# font (the game's own, Comic Neue) are found at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-comic-neue")
include(CPack)

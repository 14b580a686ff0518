# The Debian package: `cpack` in the build directory writes panuvo_<version>_<arch>.deb
# from the install rules, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME panuvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Panuvo")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ingredient calculator for bakers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY panuvo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PANUVO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The long description under the summary line; CPack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Panuvo lists the ingredients of a baker's catalogue with an amount field each,\n\
in grams, millilitres or pieces, converts them to grams and shows the dough's\n\
total weight. It rescales every amount to a new total (pieces times weight per\n\
piece, or the total times or divided by a number), fills the sheet from a book\n\
of basic dough recipes, and switches among Dutch, French, English, German,\n\
Spanish and Italian. A sheet can be saved as a PDF, printed or mailed.")

# dpkg-shlibdeps lists the packages of the libraries the executable links
# (Qt, libharu, expat for the data files, the C and C++ runtimes).
# On Debian the X11 platform plugin that draws the windows ships in
# libqt6gui6, which is one of them; qt6-qpa-plugins holds only VNC and
# touch-input plugins and is not needed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no link names them: Qt's own translations, of the
# texts of its standard dialogs and buttons, in the program's languages.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-dejavu-core")

# Opening the printed PDF and the mail draft goes through the desktop's
# default handlers. Qt's Wayland platform plugin lets a Wayland session show
# the windows natively rather than through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")

include(CPack)

include(GNUInstallDirs)

install(TARGETS kickstand kickstand-server)
install(DIRECTORY data/ DESTINATION share/kickstand)
install(FILES packaging/kickstand.desktop DESTINATION share/applications)
install(FILES packaging/kickstand.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kickstand)
set(CPACK_PACKAGE_CONTACT "The Kickstand developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Wheelies, endos and drifts on mopeds and motorbikes")
set(CPACK_PACKAGE_DESCRIPTION "A stunt riding game with a garage, and the server for its rankings and rooms.")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# What the programs open at run time, which the search for linked libraries cannot see.
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS
    libegl1 libgles2 ca-certificates fonts-league-spartan fonts-inter fonts-material-design-icons-iconfont)

include(CPack)

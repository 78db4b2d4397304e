# What a release of the game is built with. The command line of the game can override store, packs and services.
set(VANTORO_PRODUCT_NAME "Vantoro Picture Book")
set(VANTORO_APPLICATION_ID "com.vantoro.picture.book")
set(VANTORO_ALL_PACKS "animals,christmas,dinosaurs,sweets,underwater,fairy_tales,profession,halloween,space")

set(VANTORO_BUILD_NUMBER 1 CACHE STRING "The build number, which is also the last folder of the CDN path")
set(VANTORO_STORE google CACHE STRING "The store flavour: google, amazon or ios")
set(VANTORO_BUILT_IN ${VANTORO_ALL_PACKS} CACHE STRING "The packs inside the app, by scene prefix")
set(VANTORO_SERVICES "" CACHE STRING "The base address of every service; empty contacts nothing")
set(VANTORO_SITE "https://vantoro.example." CACHE STRING "The maker's site, without its top-level domain")
set(VANTORO_MAILBOX "support@vantoro.example." CACHE STRING "The contact mailbox, without its top-level domain")

# The programs look for their resources in ../share/vantoro, in the build folder as in an installation.
set(VANTORO_RESOURCE_DIR ${CMAKE_BINARY_DIR}/share/vantoro)
set(VANTORO_SITE_DIR ${CMAKE_BINARY_DIR}/site)

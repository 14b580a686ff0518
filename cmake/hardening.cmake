# The flags Debian builds its packages with (dpkg-buildflags with every
# hardening feature), for the optimised builds the program ships from:
# Release, and RelWithDebInfo, which the test run uses so that the tests
# check the program as it ships. _FORTIFY_SOURCE needs optimisation (GCC
# warns without it), and the sanitizers bring checks of their own, so the
# Debug, sanitizer and fuzz builds go without.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(PANUVO_SANITIZE)
    set(PANUVO_HARDENED 0)
else()
    set(PANUVO_HARDENED "$<CONFIG:Release,RelWithDebInfo>")
endif()

set(PANUVO_HARDENING_COMPILE_FLAGS
    -D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection
    -Wformat -Werror=format-security)
set(PANUVO_HARDENING_LINK_FLAGS -Wl,-z,relro,-z,now)
add_compile_options("$<${PANUVO_HARDENED}:${PANUVO_HARDENING_COMPILE_FLAGS}>")
add_link_options("$<${PANUVO_HARDENED}:${PANUVO_HARDENING_LINK_FLAGS}>")

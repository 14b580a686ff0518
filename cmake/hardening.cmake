# The flags Debian builds its packages with (dpkg-buildflags with every
# hardening feature), for the optimised builds the program ships from:
# Release, and RelWithDebInfo, which the test run uses so that the tests
# check the program as it ships. _FORTIFY_SOURCE needs optimisation (GCC
# warns without it), and the sanitizers bring checks of their own, so the
# Debug, sanitizer and fuzz builds go without.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

string(TOUPPER "${CMAKE_BUILD_TYPE}" panuvo_build_type)
if(NOT PANUVO_SANITIZE AND panuvo_build_type MATCHES "^(RELEASE|RELWITHDEBINFO)$")
    set(PANUVO_HARDENED ON)
else()
    set(PANUVO_HARDENED OFF)
endif()

if(PANUVO_HARDENED)
    add_compile_options(-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection
                        -fcf-protection -Wformat -Werror=format-security)
    add_link_options(-Wl,-z,relro,-z,now)
endif()

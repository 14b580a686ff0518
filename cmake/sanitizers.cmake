# Address and undefined-behaviour sanitizers: -DPANUVO_SANITIZE=ON builds every
# target with both, and the first report ends the program (tests fail on it).
# Fuzzers of the data-file readers and the number rule: -DPANUVO_FUZZ=ON with
# clang (libFuzzer); it implies PANUVO_SANITIZE and adds the targets of
# fuzz/fuzzers.cmake.
option(PANUVO_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(PANUVO_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(PANUVO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PANUVO_FUZZ needs clang's libFuzzer: "
                            "configure with -DCMAKE_CXX_COMPILER=clang++ (or --preset fuzz)")
    endif()
    set(PANUVO_SANITIZE ON)
    # Coverage feedback from every library the fuzzers link; only the fuzz
    # targets themselves link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link)
    # After the whole top-level file, so that panuvo_core exists.
    cmake_language(DEFER CALL include ${CMAKE_SOURCE_DIR}/fuzz/fuzzers.cmake)
endif()

if(PANUVO_SANITIZE)
    set(PANUVO_SANITIZER_FLAGS
        -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${PANUVO_SANITIZER_FLAGS})
    add_link_options(${PANUVO_SANITIZER_FLAGS})
endif()

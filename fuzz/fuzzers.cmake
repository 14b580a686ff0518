# libFuzzer targets, included at the end of the top-level CMakeLists.txt when
# PANUVO_FUZZ is on (cmake/sanitizers.cmake); `cmake --build --preset fuzz`
# builds them. Each reads one fuzzer input as a data file or a typed number;
# fuzz/corpus/<target>/ holds its seeds and fuzz/xml.dict the words of the
# data files.
add_custom_target(fuzzers)

function(panuvo_fuzzer name)
    add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE panuvo_core)
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tests)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
endfunction()

panuvo_fuzzer(fuzz_ingredients)
panuvo_fuzzer(fuzz_conversions)
panuvo_fuzzer(fuzz_recipes)
panuvo_fuzzer(fuzz_read_number)

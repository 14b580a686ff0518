#pragma once

#include <string>

// The names under which the benchmarks run and their results are looked up.
namespace panuvo::bench {

inline std::string startup_name(const std::string& catalogue) {
    return "startup/" + catalogue;
}

inline std::string operation_name(const std::string& operation, const std::string& catalogue) {
    return "op/" + operation + "/" + catalogue;
}

inline std::string load_name(const std::string& catalogue) {
    return "load/" + catalogue;
}

inline std::string parse_name(const std::string& catalogue) {
    return "parse/" + catalogue;
}

} // namespace panuvo::bench

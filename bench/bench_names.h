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

// The floor of the operations that write every amount field.
inline const std::string FLOOR_REWRITE = "floor_every_field_rewritten";

inline std::string load_name(const std::string& catalogue) {
    return "load/" + catalogue;
}

inline std::string parse_name(const std::string& catalogue) {
    return "parse/" + catalogue;
}

} // namespace panuvo::bench

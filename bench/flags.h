#pragma once

#include <optional>
#include <string_view>

namespace panuvo::bench {

// What follows `flag` (such as "--fresh-program=") in the first argument that
// starts with it, or nothing.
inline std::optional<std::string_view> flag_value(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (const std::string_view arg = argv[i]; arg.starts_with(flag))
            return arg.substr(flag.size());
    return std::nullopt;
}

} // namespace panuvo::bench

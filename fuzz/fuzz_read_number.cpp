// Any text as a typed number, and the written forms of every number read.
#include "fuzz_input.h"

#include "numbers/numbers.h"
#include "support/number_definitions.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

using namespace panuvo;

namespace {

bool same_value(std::optional<double> a, std::optional<double> b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

// What display_number and two_decimals write must read back as the number
// they wrote, or the fields would change value on every round trip.
void require_round_trips(double value) {
    fuzz::require(same_value(read_number(display_number(value)), value));
    fuzz::require(same_value(read_number(two_decimals(value)), round2(value)));
    fuzz::require(std::bit_cast<std::uint64_t>(round2(value)) ==
                  std::bit_cast<std::uint64_t>(panuvo::testing::round2_by_definition(value)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Text as UTF-8, or after a first byte 0xFF as UTF-16 code units, which
    // reach every character a field can hold.
    QString text;
    if (size > 0 && data[0] == 0xFF) {
        text.resize(qsizetype((size - 1) / 2));
        std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);
    } else {
        text = QString::fromUtf8(fuzz::bytes_of(data, size));
    }
    const std::optional<double> typed = read_number(text);
    const std::optional<double> plain = read_plain_number(text);
    if (typed) {
        fuzz::require(std::isfinite(*typed));
        require_round_trips(*typed);
    }
    // A text too large is one that no rule reads.
    fuzz::require(!(typed && number_too_large(text)));
    fuzz::require(!(plain && plain_number_too_large(text)));
    if (text.contains(u','))
        fuzz::require(!plain);
    else
        fuzz::require(same_value(typed, plain));
    return 0;
}

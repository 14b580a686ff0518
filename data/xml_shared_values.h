#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace panuvo {

// Values made from texts that repeat through a document (names, short
// attribute values such as lang="FR", whole attribute lists, the blanks
// between elements): made once per distinct text and then copied, and Qt's
// strings and lists share their data when copied. A catalogue of 2,000
// ingredients has 15,000 elements and 13,000 attributes under a dozen names
// and a few dozen values. Two slots per hash, the one used last first, so
// that a document of many distinct texts costs no search and no growth.
template <class T> class SharedValues {
public:
    SharedValues() : sets_(SETS) {}

    template <class Make> T operator()(std::string_view text, const Make& make) {
        Set& set = sets_[std::hash<std::string_view>()(text) % sets_.size()];
        if (!set[0].holds(text)) {
            std::swap(set[0], set[1]);
            if (!set[0].holds(text)) {
                set[0].text = text;
                set[0].value = make();
            }
        }
        return *set[0].value;
    }

private:
    static constexpr std::size_t SETS = 128;
    struct Slot {
        bool holds(std::string_view wanted) const { return value && text == wanted; }
        std::string text;
        std::optional<T> value;
    };
    using Set = std::array<Slot, 2>;
    std::vector<Set> sets_;
};

} // namespace panuvo

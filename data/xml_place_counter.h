#pragma once

#include "data/file_place.h"

#include <QByteArrayView>
#include <cstring>

namespace panuvo {

// Counts lines and columns in a document of one byte per ASCII character as
// the XML parser does: a line ends at LF, CR LF or a CR alone, and a column
// is a character (a byte in ISO-8859-1, a sequence in UTF-8). Asking the
// parser instead made it go through every character a second time, a fifth
// of the reading.
class XmlPlaceCounter {
public:
    XmlPlaceCounter(QByteArrayView bytes, bool byte_per_character)
        : bytes_(bytes), byte_per_character_(byte_per_character),
          carriage_returns_(bytes.contains('\r')) {}

    void set_byte_per_character(bool byte_per_character) {
        byte_per_character_ = byte_per_character;
    }

    // The place of the byte at `index`, which is past the bytes asked for
    // before and not the LF of a CR LF.
    FilePlace at(qsizetype index) {
        const char* const from = bytes_.data() + counted_to_;
        const char* const to = bytes_.data() + index;
        const char* line_start = nullptr;
        for (const char* at = from; at < to; ++at) {
            at = carriage_returns_ ? next_break(at, to)
                                   : static_cast<const char*>(std::memchr(at, '\n', to - at));
            if (!at)
                break;
            if (*at == '\r' && at + 1 < bytes_.data() + bytes_.size() && at[1] == '\n')
                ++at;
            ++place_.line;
            line_start = at + 1;
        }
        place_.column =
            line_start ? characters(line_start, to) : place_.column + characters(from, to);
        counted_to_ = index;
        return place_;
    }

private:
    static const char* next_break(const char* at, const char* to) {
        for (; at < to; ++at)
            if (*at == '\n' || *at == '\r')
                return at;
        return nullptr;
    }
    qint64 characters(const char* from, const char* to) const {
        if (byte_per_character_)
            return to - from;
        qint64 count = 0;
        for (const char* at = from; at < to; ++at)
            count += (*at & 0xC0) != 0x80;
        return count;
    }

    QByteArrayView bytes_;
    bool byte_per_character_;
    const bool carriage_returns_;
    qsizetype counted_to_ = 0;
    FilePlace place_;
};

} // namespace panuvo

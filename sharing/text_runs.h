#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace panuvo {

// An installed font file: its path and, in a collection (.ttc), the face's
// index in it.
struct FontFile {
    QByteArray path;
    int index = 0;
    friend bool operator==(const FontFile&, const FontFile&) = default;
};

// The font file that can draw a character the standard fonts cannot show,
// or nothing when none can.
using FontLookup = std::function<std::optional<FontFile>(char32_t)>;

// The replacement drawn for a character that no font can draw; where no
// font has even that, a '?' in the standard font.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

// A stretch of a text drawn in one font, each stretch starting where the
// one before it ends.
struct TextRun {
    QString text;                 // the characters to draw
    std::optional<FontFile> font; // nothing: the standard font, in WinAnsi bytes
    QString unshown;              // the characters of the text that `text` replaces
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The text, in its composed form (NFC, so that a letter typed as a base and
// a combining accent is the one precomposed letter), cut into runs: what the
// standard fonts show in them, every other character in the font `fallback`
// gives for it, and each character that no font has as one REPLACEMENT.
// Neighbours in the same font share a run. An empty text gives no run.
std::vector<TextRun> split_runs(const QString& text, const FontLookup& fallback);

} // namespace panuvo

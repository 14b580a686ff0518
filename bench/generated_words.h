#pragma once

#include <array>
#include <span>

// The words from which the generated catalogue and recipe book are built.
namespace panuvo::bench {

// One word or phrase in the six languages, in the order NL, FR, EN, DE, ES, IT
// (UTF-8).
using Words = std::array<const char*, 6>;

enum class Unit { Grams, Millilitres, Pieces };

// A kind of ingredient: its names, the unit the baker types it in, and the
// grams per typed unit (1 for grams, a density in g/ml, a weight per piece).
struct BaseIngredient {
    Words names;
    Unit unit;
    double grams_per_unit;
};

// The unit marks that end a catalogue name, per unit.
const Words& unit_mark(Unit unit);

std::span<const BaseIngredient> base_ingredients();
// "biologisch", "extra fijn"... The first is empty: the plain product.
std::span<const Words> grades();
// Countries of origin.
std::span<const Words> origins();

// A basic dough: its names and its amount lines, by base ingredient.
struct DoughLine {
    int base;      // index into base_ingredients()
    double amount; // in the ingredient's own unit
};
struct Dough {
    Words names;
    std::array<DoughLine, 6> lines;
};

std::span<const Dough> doughs();

// The added line of a variant that adds none, and of one that adds cream in
// the first extra row.
inline constexpr int NO_LINE = -1;
inline constexpr int CREAM_LINE = -2;

// How a recipe varies its dough: a suffix of the name (the first is empty),
// an added line (a base index, NO_LINE or CREAM_LINE), and a factor on every
// amount.
struct DoughVariant {
    Words suffix;
    int added_base;
    double added_amount;
    double scale;
};

std::span<const DoughVariant> dough_variants();

} // namespace panuvo::bench

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace panuvo {
class IngredientApp;
}

namespace panuvo::bench {

// One user operation as the benchmark runs it on a main window.
struct Operation {
    std::string name;
    std::function<void(IngredientApp&)> prepare; // once before the runs, untimed
    std::function<void(IngredientApp&)> setup;   // before each run, untimed
    std::function<bool(IngredientApp&)> run;     // the measured call; false when it failed
};

// The measured operations, each with state of its own: the worksheet
// operations on a sheet with every row filled, building the sheet listing,
// and writing a PDF of PDF_LINES lines.
std::vector<Operation> make_operations();

inline constexpr int PDF_LINES = 1000;

} // namespace panuvo::bench

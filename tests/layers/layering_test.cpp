// The layers of the source, from the ground up: texts, numbers, data,
// worksheet, sharing, ui, app. A file includes from its own folder and the
// folders below it, never from one above, and the core below the windows
// uses and links Qt Core alone.

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 7> LAYERS{"texts",   "numbers", "data", "worksheet",
                                                 "sharing", "ui",      "app"};
// The highest layer of the core, which links Qt Core only.
constexpr std::size_t TOP_OF_CORE = 4; // sharing
// Folders of the project that the program never includes.
constexpr std::array<std::string_view, 3> OUTSIDE{"tests", "bench", "fuzz"};

std::optional<std::size_t> layer_of(std::string_view folder) {
    for (std::size_t i = 0; i < LAYERS.size(); ++i)
        if (LAYERS[i] == folder)
            return i;
    return std::nullopt;
}

// Why a file of `folder` may not include `target`, or nothing when it may.
std::optional<std::string> include_fault(std::string_view folder, const std::string& target) {
    const std::string first = target.substr(0, target.find('/'));
    if (first == target)
        return std::nullopt; // beside the including file
    if (std::find(OUTSIDE.begin(), OUTSIDE.end(), first) != OUTSIDE.end())
        return "includes from " + first + "/, which is not part of the program";
    const std::optional<std::size_t> to = layer_of(first);
    if (to && *to > *layer_of(folder))
        return "includes from " + first + "/, a layer above " + std::string(folder) + "/";
    return std::nullopt;
}

struct Include {
    std::string where; // "data/recipes.cpp:4"
    std::string target;
    bool angled = false;
};

std::vector<Include> includes_in(const fs::path& root, std::string_view folder) {
    static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::smatch m; std::regex_search(line, m, directive))
                found.push_back(
                    {fs::relative(entry.path(), root).string() + ':' + std::to_string(number), m[2],
                     m[1] == "<"});
    }
    return found;
}

const fs::path SOURCE_DIR = PANUVO_SOURCE_DIR;

// "key value" lines that the build writes about the core library.
std::vector<std::string> core_facts(const std::string& key) {
    std::ifstream in(PANUVO_CORE_FACTS);
    std::vector<std::string> values;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(key + ' '))
            values.push_back(line.substr(key.size() + 1));
    return values;
}

TEST(Layers, AnIncludeMayPointDownOrSidewaysOnly) {
    struct Case {
        const char* folder;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"data", "data/xml_tree.h", true},      {"data", "numbers/numbers.h", true},
        {"app", "ui/startup/program.h", true},  {"data", "worksheet/recipe_fill.h", false},
        {"texts", "numbers/numbers.h", false},  {"sharing", "ui/platform/dialogs.h", false},
        {"ui", "tests/support/fakes.h", false}, {"ui", "moc_window.cpp", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!include_fault(c.folder, c.target), c.allowed) << c.folder << " " << c.target;
}

TEST(Layers, EveryIncludePointsDown) {
    std::vector<std::string> faults;
    for (std::string_view folder : LAYERS)
        for (const Include& include : includes_in(SOURCE_DIR, folder))
            if (const auto fault = include_fault(folder, include.target))
                faults.push_back(include.where + ' ' + *fault + ": " + include.target);
    EXPECT_EQ(faults, std::vector<std::string>{});
}

// A Qt header is one of Qt Core's when it lies in its QtCore folder.
bool in_qt_core(const std::string& header) {
    for (const std::string& dir : core_facts("qt_core_include")) {
        const fs::path path = fs::path(dir) / header;
        if (fs::exists(path))
            return path.parent_path().filename() == "QtCore";
    }
    return false;
}

TEST(Layers, TheCoreIncludesQtCoreHeadersOnly) {
    ASSERT_FALSE(core_facts("qt_core_include").empty()) << "the build wrote no facts";
    std::vector<std::string> faults;
    for (std::size_t layer = 0; layer <= TOP_OF_CORE; ++layer)
        for (const Include& include : includes_in(SOURCE_DIR, LAYERS[layer]))
            if (include.angled && include.target.starts_with('Q') && !in_qt_core(include.target))
                faults.push_back(include.where + " includes <" + include.target +
                                 ">, which is not a Qt Core header");
    EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST(Layers, TheCoreLinksNeitherQtGuiNorQtWidgets) {
    const std::vector<std::string> links = core_facts("link");
    EXPECT_NE(std::find(links.begin(), links.end(), "Qt6::Core"), links.end());
    for (const std::string& link : links) {
        const bool windows =
            link.find("Gui") != std::string::npos || link.find("Widgets") != std::string::npos;
        EXPECT_FALSE(windows || link.starts_with("panuvo_")) << "the core links " << link;
    }
}

} // namespace

// The source folders depend one way: platform below core below combat below persistence and flow. A file may
// include only headers of its own layer and the layers below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* folder;
    std::set<std::string> mayInclude;
};

const std::vector<Layer> kLayers = {
    {"platform", {"platform"}},
    {"core", {"platform", "core"}},
    {"combat", {"platform", "core", "combat"}},
    {"persistence", {"platform", "core", "combat", "persistence"}},
    {"flow", {"platform", "core", "combat", "persistence", "flow"}},
};

// Every `#include "<folder>/..."` of a file that names a folder its layer may not include, as "file:line".
std::vector<std::string> ForbiddenIncludes(const fs::path& file, const Layer& layer) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([A-Za-z_]+)/)");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (std::regex_search(line, m, kInclude) && !layer.mayInclude.count(m[1].str()))
            found.push_back(file.string() + ":" + std::to_string(n) + ": " + line);
    }
    return found;
}

}  // namespace

TEST(Layering, NoFolderIncludesALayerAboveIt) {
    const fs::path src = fs::path(TYRN_SOURCE_DIR) / "src";
    for (const Layer& layer : kLayers) {
        const fs::path dir = src / layer.folder;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        int files = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            ++files;
            for (const std::string& bad : ForbiddenIncludes(entry.path(), layer)) ADD_FAILURE() << bad;
        }
        EXPECT_GT(files, 0) << dir;
    }
}

// The scan itself: a core file that reaches into combat is caught, a flow file that does is not.
TEST(Layering, ScanFlagsAnUpwardInclude) {
    const fs::path file = fs::path(TYRN_BINARY_DIR) / "layering_probe.h";
    {
        std::ofstream out(file);
        out << "#pragma once\n#include \"core/globals.h\"\n  #  include \"combat/pools.h\"\n#include <vector>\n";
    }
    const std::vector<std::string> core = ForbiddenIncludes(file, kLayers[1]);
    ASSERT_EQ(core.size(), 1u);
    EXPECT_NE(core[0].find(":3:"), std::string::npos) << core[0];
    EXPECT_TRUE(ForbiddenIncludes(file, kLayers[4]).empty());
    fs::remove(file);
}

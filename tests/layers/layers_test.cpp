// The source tree's layers, one folder each: every include points down the order
// platform < battle < render < actions < interaction < screens < commands < dump <
// computer < session < qt, web < apps, where qt and web stand side by side and
// neither includes the other, and nothing but qt and apps includes Qt, SDL or the
// broker's client library.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A source folder and its place in the include order; folders with equal ranks stand side by side.
struct Layer {
    std::string_view folder;
    int rank;
};
// qt and web share rank 10, so neither may include the other.
constexpr std::array<Layer, 13> kLayers{{{"platform", 0},
                                         {"battle", 1},
                                         {"render", 2},
                                         {"actions", 3},
                                         {"interaction", 4},
                                         {"screens", 5},
                                         {"commands", 6},
                                         {"dump", 7},
                                         {"computer", 8},
                                         {"session", 9},
                                         {"qt", 10},
                                         {"web", 10},
                                         {"apps", 11}}};

// The layer of a path relative to src/: its top folder's.
std::optional<Layer> layer_of(const std::string& path) {
    // With no '/' the whole path is taken, so a file directly under src/ gets no layer, and
    // neither does a file under an unlisted folder. For example, "battle/traps.cpp" gives battle,
    // rank 1.
    const std::string top = path.substr(0, path.find('/'));
    const auto it =
        std::find_if(kLayers.begin(), kLayers.end(), [&](Layer l) { return l.folder == top; });
    if (it == kLayers.end() || top == path) return std::nullopt;
    return *it;
}

// The layers that may use Qt and SDL.
bool may_use_qt(Layer l) {
    return l.folder == "qt" || l.folder == "apps";
}

// Every include of the tree under `src` that breaks the layers, as
// "file: include".
std::vector<std::string> layer_faults(const fs::path& src) {
    // Group 1 is the bracket kind and group 2 the included path; the directive must begin the
    // line, allowing spaces before and inside it.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        // Paths are made relative to src and use forward slashes, so layer_of can split off the
        // top folder.
        const std::string file = entry.path().lexically_relative(src).generic_string();
        const auto own = layer_of(file);
        // Files outside every layer are not checked.
        if (!own) continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, kInclude)) continue;
            const std::string target = m[2];
            bool fault = false;
            // Quoted includes are checked by rank: a higher rank, or an equal rank in another
            // folder, is a fault. Quoted paths whose top folder is not a layer are ignored.
            if (m[1] == "\"") {
                const auto other = layer_of(target);
                fault = other && (other->rank > own->rank ||
                                  (other->rank == own->rank && other->folder != own->folder));
            } else if (!may_use_qt(*own)) {
                fault = target.starts_with("Q") || target.starts_with("SDL") ||
                        target.starts_with("mosquitto");
            }
            if (fault) faults.push_back(file + ": " + target);
        }
    }
    return faults;
}

class LayerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The seed and the test name keep the folders of different runs and tests apart, and any
        // leftover tree is removed first.
        root = fs::temp_directory_path() /
               ("zv_layers_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& file, const std::string& text) {
        fs::create_directories((root / file).parent_path());
        // The parents are created first so that a nested path can be written.
        std::ofstream(root / file) << text;
    }

    fs::path root;
};

TEST(Layers, EveryIncludeOfTheTreePointsDown) {
    // ZV_SOURCE_DIR names the real source tree.
    const auto faults = layer_faults(ZV_SOURCE_DIR);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// Allowed here: same-layer and downward quoted includes, <cmath>, Qt inside qt, and qt from apps.
// Found: render from battle, qt from platform, Qt from screens, mosquitto from session, qt from
// session, web and qt crossing each other, and SDL from web.
TEST_F(LayerFixture, AnUpwardIncludeIsFound) {
    write("battle/traps.cpp", "#include \"battle/battle.h\"\n#include \"render/draw.h\"\n");
    write("render/draw.h", "#include <cmath>\n#include \"battle/battle.h\"\n");
    write("platform/raster/image.h", "#include \"qt/view.h\"\n");
    write("screens/program.cpp", "#include <QTimer>\n");
    write("session/lockstep.cpp", "#include <mosquitto.h>\n");
    write("session/session.cpp", "#include \"commands/command.h\"\n#include \"qt/pump.h\"\n");
    write("qt/view.cpp", "#include <QWidget>\n#include \"screens/program.h\"\n");
    write("apps/script/main.cpp", "#include \"qt/view.h\"\n");
    write("web/page.cpp", "#include \"session/dispatcher.h\"\n#include \"qt/view.h\"\n");
    write("web/sound.cpp", "#include <SDL.h>\n");
    write("qt/pump.cpp", "#include \"web/page.h\"\n");
    auto faults = layer_faults(root);
    // Sorted because the directory walk gives no fixed order.
    std::sort(faults.begin(), faults.end());
    EXPECT_EQ(faults, (std::vector<std::string>{
                          "battle/traps.cpp: render/draw.h", "platform/raster/image.h: qt/view.h",
                          "qt/pump.cpp: web/page.h", "screens/program.cpp: QTimer",
                          "session/lockstep.cpp: mosquitto.h", "session/session.cpp: qt/pump.h",
                          "web/page.cpp: qt/view.h", "web/sound.cpp: SDL.h"}));
}

}  // namespace

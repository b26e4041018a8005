/*
 * Checks the generated module lists from two sides. A one-module probe list is registered and
 * wired into a bare world to show what a module receives, and the game's own list is compared with
 * the layer file and with what full client worlds record. Types are registered before an object is
 * built from JSON that names one of them, and wiring leaves its record in the world, where the
 * tests read it back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bootstrap/ModuleList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"
#include "support/TestWorld.h"
#include "tests/src/bootstrap/probes/beacon/BeaconModule.h"
#include "tests/src/bootstrap/probes/beacon/ProbeBeacon.h"

// The module list the build generates for the probe tree beside this test.
namespace ModuleProbes {
std::span<const Core::ModuleEntry> Modules();
}

namespace {

const std::filesystem::path kSource(QUIL_SOURCE_DIR);

// The folders of tests/layering/layers.txt, bottom first.
std::vector<std::string> Layers() {
    std::vector<std::string> layers;
    std::ifstream in(kSource / "tests" / "layering" / "layers.txt");
    for (std::string line; std::getline(in, line);) {
        // Without a '#', find returns npos and the whole line is kept; "core # base" is cut to
        // "core " and loses its blank below.
        line = line.substr(0, line.find('#'));
        // Whitespace goes from the middle of a line as well as its ends, so a folder name with a
        // space would be altered. The unsigned char parameter keeps isspace defined for bytes
        // above 127.
        line.erase(std::remove_if(line.begin(), line.end(), [](unsigned char c) { return std::isspace(c); }),
                   line.end());
        if (!line.empty()) layers.push_back(line);
    }
    // An unreadable file gives an empty list; LayerOf then returns -1 for each module and the
    // layer check fails.
    return layers;
}

// The index of the longest layer folder holding `folder`, or -1.
int LayerOf(const std::string& folder, const std::vector<std::string>& layers) {
    int best = -1;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto& l = layers[i];
        // The added slash keeps "net" from matching "network". With layers "modes" and
        // "modes/slots", the folder "modes/slots/base" takes the second, being longer. Testing
        // best < 0 first avoids indexing with -1.
        if ((folder == l || folder.rfind(l + "/", 0) == 0) &&
            (best < 0 || l.size() > layers[static_cast<size_t>(best)].size()))
            best = static_cast<int>(i);
    }
    return best;
}

TEST(ModuleList, ALibraryFolderAloneRegistersAndWiresItsModuleOnce) {
    // The probe library declares its module in its own CMakeLists.txt and nowhere else.
    const auto probes = ModuleProbes::Modules();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_STREQ(probes[0].folder, "beacon");

    Testing::TestWorld tw;
    Engine::World::Scope scope(tw.world());
    Bootstrap::RegisterModuleTypes(tw.world().Registry(), probes);
    Engine::GameObject* go = tw.world().resources().Instantiate(
        Engine::Json::parse(R"({ "name": "Probe", "components": [ { "type": "ProbeBeacon", "signal": "up" } ] })"),
        nullptr, "test");
    ASSERT_NE(go, nullptr);
    auto* beacon = go->GetComponent<ModuleProbes::ProbeBeacon>();
    ASSERT_NE(beacon, nullptr);
    EXPECT_EQ(beacon->signal, "up");

    Bootstrap::WireModules(tw.world(), probes);
    EXPECT_EQ(tw.world().Get<ModuleProbes::BeaconModule::Wirings>().count, 1);
    EXPECT_EQ(tw.world().Get<Bootstrap::WiredModules>().folders, std::vector<std::string>{"beacon"});
    // A second wiring of the same world is refused.
    Bootstrap::WireModules(tw.world(), probes);
    // The count stays at 1 and exactly one error is logged, so the refusal is reported and the
    // first wiring logged no error of its own.
    EXPECT_EQ(tw.world().Get<ModuleProbes::BeaconModule::Wirings>().count, 1);
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 1u);
}

TEST(ModuleList, TheGamesModulesFollowTheLayersAndEachWiresOncePerWorld) {
    const auto layers = Layers();
    const auto modules = Bootstrap::Modules();
    ASSERT_FALSE(modules.empty());
    int last = -1;
    std::vector<std::string> withWiring;
    for (const auto& m : modules) {
        const int layer = LayerOf(m.folder, layers);
        EXPECT_GE(layer, 0) << m.folder << " is in no layer";
        EXPECT_GE(layer, last) << m.folder << " comes before a module of a lower layer";
        // Keeping the highest layer so far stops one misplaced module from lowering the bar: for
        // layers 2, 5, 3, 4 both 3 and 4 are reported. Equal layers pass, so order within a layer
        // is free.
        last = std::max(last, layer);
        // A module may have no wiring function; it is left out here because the worlds below
        // record only wired folders.
        if (m.wire) withWiring.emplace_back(m.folder);
    }

    // Two worlds started as the executable starts one: each wired by every module once, in order.
    for (int i = 0; i < 2; ++i) {
        Testing::ClientWorld client;
        EXPECT_EQ(client.world().Get<Bootstrap::WiredModules>().folders, withWiring);
    }
}

}  // namespace

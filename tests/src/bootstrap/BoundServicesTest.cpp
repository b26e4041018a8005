#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ComponentScan.h"
#include "modes/IBattleRoyaleDisplay.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace {

// Every typed service of the game code (a class whose base is Engine::Service) with the module its
// header names as the one that binds it.
std::map<std::string, std::string> DeclaredServices() {
    std::map<std::string, std::string> declared;
    const auto classes = ComponentScan::Scan({"src"});
    const std::regex provider(R"re(kProvider\s*=\s*"([^"]*)")re");
    for (const auto& [name, c] : classes) {
        bool service = false;
        for (const auto& base : c.bases) service = service || base == "Service";
        if (!service) continue;
        std::string named = "(no kProvider)";
        for (const auto& [file, text] : ComponentScan::Headers()) {
            if (!c.files.count(file)) continue;
            const size_t at = text.find("class " + name);
            std::smatch m;
            const std::string rest = at == std::string::npos ? std::string() : text.substr(at);
            if (std::regex_search(rest, m, provider)) named = m[1];
        }
        declared[name] = named;
    }
    return declared;
}

// The declared services the world has no binding for, each with the module that should bind it.
std::vector<std::string> Unbound(Engine::World& world) {
    std::set<std::string> bound;
    for (const auto& full : Engine::Services::Of(world).Bound())
        bound.insert(full.substr(full.rfind('.') + 1));
    std::vector<std::string> missing;
    for (const auto& [name, provider] : DeclaredServices()) {
        if (!bound.count(name)) missing.push_back(name + " (bound by " + provider + ")");
    }
    return missing;
}

std::string Join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ", ") + s;
    return out;
}

TEST(BoundServices, TheScanSeesTheDeclaredServicesAndTheirProviders) {
    const auto declared = DeclaredServices();
    ASSERT_GE(declared.size(), 16u) << "a broken scan would pass every check below";
    EXPECT_EQ(declared.at("IBattleRoyaleDisplay"), "Quillory::Hud::ModesHudModule");
    EXPECT_EQ(declared.at("IMatchSession"), "Quillory::Match::MatchModule");
    // What the bot brains ask of the match, each from the subsystem that owns the answer.
    const std::map<std::string, std::string> brainAnswers{{"IMatchZone", "Quillory::Match::MatchWorldModule"},
                                                          {"ISceneTraps", "Quillory::Match::MatchTrapsModule"},
                                                          {"IMobThreats", "Quillory::Mobs::MobsModule"},
                                                          {"IMatchModeState", "Quillory::Modes::ModesModule"},
                                                          {"IGemsGrabMode", "Quillory::Modes::ModesModule"}};
    for (const auto& [name, provider] : brainAnswers) {
        ASSERT_TRUE(declared.count(name)) << name;
        EXPECT_EQ(declared.at(name), provider) << name;
    }
    for (const auto& [name, provider] : declared) EXPECT_NE(provider, "(no kProvider)") << name;
}

// Each case: the client as the executable starts it, offline or against the local game server.
void ExpectEveryServiceBound(Testing::ClientWorld& client) {
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    const auto missing = Unbound(client.world());
    EXPECT_TRUE(missing.empty()) << "unbound: " << Join(missing);

    // A world missing one provider's binding names that provider.
    Engine::Services::Of(client.world()).Unbind<Quillory::Modes::IBattleRoyaleDisplay>();
    EXPECT_EQ(Unbound(client.world()),
              (std::vector<std::string>{"IBattleRoyaleDisplay (bound by Quillory::Hud::ModesHudModule)"}));
}

TEST(BoundServices, EveryDeclaredServiceIsBoundOnceTheOfflineClientHasStarted) {
    Testing::ClientWorld::Options options;
    options.offline = true;
    options.demo = true;
    Testing::ClientWorld client(options);
    ExpectEveryServiceBound(client);
}

TEST(BoundServicesOnline, EveryDeclaredServiceIsBoundOnceTheSignedInClientHasStarted) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Testing::ClientWorld::Options options;
    options.server = &server;
    Testing::ClientWorld client(options);
    ExpectEveryServiceBound(client);
}

}  // namespace

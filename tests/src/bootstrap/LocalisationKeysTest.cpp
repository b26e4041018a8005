#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "bootstrap/Bootstrap.h"
#include "platform/engine/Json.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemCatalog.h"
#include "progress/catalog/ItemParams.h"
#include "progress/items/InventoryItem.h"
#include "progress/items/ItemTypeRegistry.h"
#include "support/TestWorld.h"

namespace {

const std::filesystem::path kRoot(QUIL_SOURCE_DIR);

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every numbered key the game code names as a literal ("key_0740", "Key_7392"), with a file that names it.
std::map<std::string, std::string> CodeKeys() {
    static const std::regex literal("\"([Kk]ey_[0-9]+)\"");
    std::map<std::string, std::string> keys;
    for (const auto& f : std::filesystem::recursive_directory_iterator(kRoot / "src")) {
        const auto ext = f.path().extension();
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        const std::string text = ReadAll(f.path());
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
            keys.emplace((*it)[1].str(), std::filesystem::relative(f.path(), kRoot).generic_string());
        }
    }
    return keys;
}

// The keys of the localised labels in the shipped scenes and templates.
void CollectTemplateKeys(const Engine::Json& node, const std::string& file, std::map<std::string, std::string>& keys) {
    if (node.is_object()) {
        // The localised components and the field that names their key.
        static const std::map<std::string, std::string> kKeyFields = {
            {"UILocalize", "key"},
            {"UIGroupLabel", "_key"},
            {"TimerUi", "localizationKey"},
            {"PlatformDependentLocalize", "LocalizationKey"},
        };
        // A component's "type" is its name; elsewhere (bot points) "type" may be a number.
        const auto type = node.find("type");
        const std::string typeName = type != node.end() && type->is_string() ? type->get<std::string>() : "";
        if (auto field = kKeyFields.find(typeName); field != kKeyFields.end()) {
            auto key = node.find(field->second);
            if (key != node.end() && key->is_string() && !key->get<std::string>().empty()) {
                keys.emplace(key->get<std::string>(), file);
            }
        }
        for (const auto& [name, child] : node.items()) CollectTemplateKeys(child, file, keys);
    } else if (node.is_array()) {
        for (const auto& child : node) CollectTemplateKeys(child, file, keys);
    }
}

std::map<std::string, std::string> TemplateKeys() {
    std::map<std::string, std::string> keys;
    for (const auto& f : std::filesystem::recursive_directory_iterator(kRoot / "assets")) {
        if (!f.is_regular_file() || f.path().extension() != ".json") continue;
        if (f.path().parent_path().filename() == "localisation") continue;
        const Engine::Json doc = Engine::Json::parse(ReadAll(f.path()), nullptr, false);
        if (doc.is_discarded()) continue;
        CollectTemplateKeys(doc, std::filesystem::relative(f.path(), kRoot).generic_string(), keys);
    }
    return keys;
}

struct EnglishTable : ::testing::Test {
    Testing::TestWorld tw;
    EnglishTable() {
        Bootstrap::SetUpWorld(tw.world(), kRoot / "assets");
        EXPECT_TRUE(Localisation::Localization::SetLanguage("English"));
    }
};

TEST_F(EnglishTable, HoldsEveryKeyTheCodeAndTheContentName) {
    const auto code = CodeKeys();
    const auto content = TemplateKeys();
    // The scans must see the keys they are meant to (a broken pattern would pass every check).
    ASSERT_GT(code.size(), 30u);
    ASSERT_GT(content.size(), 20u);
    for (const auto* keys : {&code, &content}) {
        for (const auto& [key, file] : *keys) {
            EXPECT_TRUE(Localisation::Localization::Has(key)) << key << " (" << file << ") is not in English.json";
        }
    }
}

}  // namespace

// Every catalogue item has its name in English, and item objects of the running client show it.
TEST_F(EnglishTable, NamesEveryCatalogueItemAndItemsShowTheirNames) {
    size_t checked = 0;
    for (const auto& entry : Quillory::ItemCatalog::BuiltInTable()) {
        EXPECT_TRUE(Localisation::Localization::Has("key_i_" + std::to_string(entry.id))) << entry.name;
        ++checked;
    }
    EXPECT_GT(checked, 50u);
    const auto archer =
        Quillory::ItemTypeRegistry::CreateItem(Quillory::ItemParams::Create(Quillory::ItemType::Cat, "Archer"));
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->LocalizedName(), "Archer");
}

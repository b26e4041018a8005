/*
 * Turns the server's JSON answer into a VersionInfo, filling fields in the order it checks them.
 * Each early return keeps what was set so far, so a fault in the shop part does not lose the
 * verdict on the running version. A bad entry in the change list is logged and skipped without
 * dropping the others.
 */
#include "net/versions/VersionInfo.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"

namespace Quillory {

namespace {

constexpr const char* kFail = "parse client version info fail: ";

void Fail(const std::string& why) { Engine::Debug::LogError(kFail + why); }

// Reads one locale → text object; entries that are not texts are logged and skipped.
std::vector<VersionChangeText> ReadTexts(const Engine::Json& value, const char* key) {
    std::vector<VersionChangeText> out;
    // A value of the wrong shape gives an empty list, and the change that holds it is still kept,
    // without that text.
    if (!value.is_object()) {
        Fail(std::string("unknown ") + key + " format : '" + value.dump() + "'");
        return out;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!it.value().is_string()) {
            Fail("text is not a string : '" + it.value().dump() + "'");
            continue;
        }
        out.push_back({it.key(), it.value().get<std::string>()});
    }
    return out;
}

}  // namespace

VersionInfo VersionInfo::Parse(const std::string& text) {
    VersionInfo info;
    if (text.empty()) {
        Fail("string is null or empty");
        return info;
    }
    Engine::Json root = Engine::JsonText::Parse(text, nullptr, false);
    if (!root.is_object()) {
        Fail("unknown data format : '" + text + "'");
        return info;
    }
    auto version = root.find("version");
    if (version == root.end()) {
        Fail("actualVersion key not found");
        return info;
    }
    // Just the string "yes" means current; "no", true or a number all make it false.
    info.IsCurrent = version->is_string() && version->get<std::string>() == "yes";
    auto shop = root.find("shop_version");
    if (shop == root.end()) {
        Fail("shopVersion key not found");
        return info;
    }
    if (shop->is_string()) {
        // A string here carries no version or changes: "yes" means nothing newer, and another
        // string sets the flag alone.
        info.HasNewerStoreVersion = shop->get<std::string>() != "yes";
        return info;
    }
    // Anything but a string counts as a newer version. {"v":"1.4"} also fills ShopVersion, while
    // an empty object leaves it empty.
    info.HasNewerStoreVersion = true;
    if (!shop->is_object() || shop->empty()) return info;
    auto v = shop->find("v");
    if (v == shop->end()) {
        Fail("version key not found");
        return info;
    }
    // A number is accepted too: 1.5 is dumped as the text "1.5".
    info.ShopVersion = v->is_string() ? v->get<std::string>() : v->dump();
    auto chs = shop->find("chs");
    // The change list is optional, so its absence is not logged.
    if (chs == shop->end()) return info;
    if (!chs->is_array()) {
        Fail("unknown changes format : '" + chs->dump() + "'");
        return info;
    }
    for (const auto& change : *chs) {
        const std::string shown = change.dump();
        if (!change.is_object()) {
            Fail("unknown change format : '" + shown + "'");
            continue;
        }
        auto h = change.find("h");
        auto d = change.find("d");
        auto i = change.find("i");
        if (h == change.end()) {
            Fail("missing h : '" + shown + "'");
            continue;
        }
        if (d == change.end()) {
            Fail("missing d : '" + shown + "'");
            continue;
        }
        if (i == change.end()) {
            Fail("missing i : '" + shown + "'");
            continue;
        }
        // An entry needs a non-empty image URL even when its texts are complete.
        if (!i->is_string() || i->get<std::string>().empty()) {
            Fail("nullable image url in : '" + shown + "'");
            continue;
        }
        VersionChange c;
        c.Headers = ReadTexts(*h, "h");
        c.Descriptions = ReadTexts(*d, "d");
        c.ImageUri = i->get<std::string>();
        info.Changes.push_back(std::move(c));
    }
    return info;
}

}  // namespace Quillory

/*
 * Keeps a signed-in identity that LoadFromJson() fills and Logout() clears, while Authenticate()
 * leaves that identity alone and just reports false through a routine.
 */
#include "net/social/EditorGameCenter.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Json.h"
#include "platform/engine/JsonText.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
Engine::Routine ReportFalse(std::function<void(bool)> callback) {
    if (callback) callback(false);
    co_return;
}
}  // namespace

EditorGameCenter& EditorGameCenter::Instance() { return Engine::World::Current().Get<EditorGameCenter>(); }

void EditorGameCenter::Authenticate(std::function<void(bool)> callback) {
    Core::CoroutineRunner::Start(ReportFalse(std::move(callback)));
}

void EditorGameCenter::Logout() {
    id_.clear();
    userName_.clear();
    authenticated_ = false;
}

bool EditorGameCenter::LoadFromJson(const std::string& text) {
    if (!developerBuild_) {
        Engine::Debug::LogError("[EditorGameCenter] LoadFromJson is available in developer builds only");
        return false;
    }
    // The old identity goes before the text is checked, so a rejected text leaves the editor
    // signed out, not signed in as before.
    Logout();
    if (text.empty()) return false;
    const Engine::Json doc = Engine::JsonText::Parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto id = doc.find("id");
    // {"id": 7} is refused because the id must be text; {"id": "a1", "name": 5} is accepted with
    // an empty user name.
    if (id == doc.end() || !id->is_string() || id->get<std::string>().empty()) return false;
    id_ = id->get<std::string>();
    authenticated_ = true;
    auto name = doc.find("name");
    if (name != doc.end() && name->is_string()) userName_ = name->get<std::string>();
    return true;
}

}  // namespace Quillory

/*
 * Loads the shipped character list once per world and builds its name index before sharing it as
 * read-only.
 */
#include "progress/config/CharactersInfoStorage.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"

namespace Quillory {

std::shared_ptr<const CharactersInfoStorage> CharactersInfoStorage::Instance() {
    auto& s = Engine::World::Current().Statics<CharactersInfoStorage>();
    if (!s.loaded) {
        // Set before the load, so a failed load is not tried again and later calls return the same
        // null instance.
        s.loaded = true;
        if (auto loaded = Engine::Resources::Current().Load<CharactersInfoStorage>(ResourcePath)) {
            // Index changes the storage, so it works on a copy and leaves the loaded asset as it
            // was.
            auto storage = std::make_shared<CharactersInfoStorage>(*loaded);
            storage->Index();
            s.instance = storage;
        }
    }
    return s.instance;
}

void CharactersInfoStorage::Index() {
    // Clearing first lets Index run again without reporting every character as repeated.
    charactersInfo.clear();
    charactersNames.clear();
    for (const auto& info : _charactersList) {
        if (charactersInfo.contains(info.characterName)) {
            Engine::Debug::LogError("[CharactersInfoStorage] repeated character \"" + info.characterName + "\"");
            continue;
        }
        charactersInfo.emplace(info.characterName, info);
        charactersNames.push_back(info.characterName);
    }
}

}  // namespace Quillory

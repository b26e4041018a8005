#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "progression/tasks/GameTaskActionAbstract.h"
#include "progression/tasks/GameTaskActionSettings.h"
#include "progression/tasks/GameTaskActionType.h"

namespace Quillory {

// The action class of each action type, filled on first use in a world. The guided actions of
// the tutorials enter through Add from the tutorial's own code.
class GameTaskActionTypes {
public:
    using Maker = std::function<std::unique_ptr<GameTaskActionAbstract>()>;
    struct Statics {
        std::map<GameTaskActionType, Maker> makers;
        bool filled = false;
    };

    // A new action holding a copy of the settings and the key, initialised and not yet listening;
    // none for a type without a class.
    static std::unique_ptr<GameTaskActionAbstract> Create(const GameTaskActionSettings& settings, const std::string& key);
    static std::unique_ptr<GameTaskActionAbstract> CreateDefault(const GameTaskActionSettings& settings) {
        return Create(settings, GameTaskActionAbstract::kEmptyKey);
    }
    static bool Has(GameTaskActionType type);
    static void Add(GameTaskActionType type, Maker maker);

private:
    static Statics& S();
};

}  // namespace Quillory

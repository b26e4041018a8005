#pragma once
#include <functional>
#include <map>
#include <memory>

#include "tutorial/TutorialId.h"
#include "tutorial/TutorialStartTriggerAbstract.h"
#include "tutorial/TutorialStepsBuilder.h"

namespace Quillory {

class TutorialInstance;

// The definition of each tutorial id and the trigger of each trigger type. The table is filled
// on first use in a world; the tutorials' own code adds the definitions it builds through Add.
class TutorialFactory {
public:
    using Maker = std::function<std::unique_ptr<TutorialStepsBuilder>()>;
    struct Statics {
        std::map<TutorialId, Maker> definitions;
        bool filled = false;
    };

    // A new definition owned by the tutorial; none (logged unless the id is None) without one.
    static std::unique_ptr<TutorialStepsBuilder> CreateDefinition(TutorialInstance& tutorial);
    // None (logged unless the type is None) for a type without a trigger class.
    static std::unique_ptr<TutorialStartTriggerAbstract> CreateTrigger(TutorialStartTriggerType type);
    static void Add(TutorialId id, Maker maker);
    static bool Has(TutorialId id);

private:
    static Statics& S();
};

}  // namespace Quillory

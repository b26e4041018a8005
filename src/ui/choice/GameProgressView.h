/*
 * Declares the view that shows one progress as a set of template widgets. The lists allow the same
 * value to appear in several labels at once, and empty slots in them are skipped.
 */
#pragma once
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UITexture.h"
#include "ui/choice/ProgressViewBase.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The progress view of the choice window: nickname and id labels; the rest keeps the template's.
class GameProgressView : public ProgressViewBase {
public:
    // The names of these public members are also the keys under which the template binds them, so
    // both have to change together.
    std::vector<Engine::Ref<Gui::Label>> _leagueName;
    std::vector<Engine::Ref<Gui::Label>> _ratingCount;
    std::vector<Engine::Ref<Gui::Label>> _coinsCount;
    std::vector<Engine::Ref<Gui::Label>> _gemsCount;
    std::vector<Engine::Ref<Gui::Label>> _levelLabels;
    std::vector<Engine::Ref<Gui::Label>> _nickLabels;
    std::vector<Engine::Ref<Gui::Label>> _userIdLabels;
    Engine::Ref<Gui::Sprite> _leagueImage;
    Engine::Ref<Gui::UITexture> _skin;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    // Called by ProgressViewBase::Show with the stored copy, in which the player id is already
    // set.
    void Fill(const ProgressDisplay& display) override;
};

}  // namespace Quillory

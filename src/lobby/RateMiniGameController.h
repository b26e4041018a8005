#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "matchbase/GameMode.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "ui/BackHandler.h"

namespace Engine {
class ComponentRegistry;
}

namespace Hollwyke {

class StarView;

// The per-mode rating panel: the player's stars for a game mode, kept on the device by mode.
class RateMiniGameController : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    static std::string KeyFor(Quillory::Match::GameMode mode);
    static const char* ModeName(Quillory::Match::GameMode mode);

    std::vector<Engine::Ref<StarView>> _starViews;
    Engine::Ref<Engine::GameObject> _rateGameWindow;
    int32_t _currentRatingInGui = 0;

    Quillory::Match::GameMode GameMode() const { return _gameMode; }
    void SetGameMode(Quillory::Match::GameMode mode);
    const std::string& MiniGameRatingKey();
    void Show();
    void Hide();
    void Close();
    void HandleStarClicked(int32_t index);
    void HandleSubmitRating();
    // A report confirmation for (mode, rating) records the time of the last report.
    void OnReportConfirmed(Quillory::Match::GameMode mode);

    void Awake() override;
    void OnDestroy() override;

private:
    void LightStars();
    void ReleaseBack();

    // Hiding the panel, registered with the back button while it is shown.
    std::shared_ptr<Quillory::UI::BackHandler> _backSubscription;

    Quillory::Match::GameMode _gameMode = Quillory::Match::GameMode::None;
    std::string _miniGameRatingKey;
    std::map<Quillory::Match::GameMode, std::chrono::system_clock::time_point> _lastSentTimestamps;
};

}  // namespace Hollwyke

/*
 * Lets the player rate a game mode with stars and keeps the rating in the device preferences.
 * SetGameMode selects the mode and loads its rating, Show opens the panel, and a star click stores
 * the new rating and hides the panel again. The preference key is built from the mode and cached,
 * so the two must change together. While the panel is open, it holds a back button registration
 * that Hide and OnDestroy release.
 */
#include "lobby/RateMiniGameController.h"

#include "core/settings/Defs.h"
#include "lobby/StarView.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/BackSystem.h"
#include "platform/engine/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "ui/RefList.h"

namespace Hollwyke {

using Mode = Quillory::Match::GameMode;

// The rating keys name an unknown mode "None".
const char* RateMiniGameController::ModeName(Mode mode) {
    // An unknown mode comes back as an empty string, so testing the first character is enough.
    const char* name = Quillory::Match::GameModeName(mode);
    return *name ? name : "None";
}

std::string RateMiniGameController::KeyFor(Mode mode) { return std::string("MiniGameRating.") + ModeName(mode); }

const std::string& RateMiniGameController::MiniGameRatingKey() {
    // Empty means not built yet; a built key has at least its prefix, as in "MiniGameRating.None".
    if (_miniGameRatingKey.empty()) _miniGameRatingKey = KeyFor(_gameMode);
    return _miniGameRatingKey;
}

void RateMiniGameController::Awake() {
    for (size_t i = 0; i < _starViews.size(); ++i) {
        if (auto* star = _starViews[i].Get()) {
            // The star's position is captured by value and becomes the rating. Unbound entries are
            // skipped without shifting the positions of the others.
            Keep(star->Clicked.Add([this, i] { HandleStarClicked(static_cast<int32_t>(i)); }));
        }
    }
}

void RateMiniGameController::SetGameMode(Mode mode) {
    if (mode == _gameMode) return;
    _gameMode = mode;
    // Must be cleared before the next line, which would otherwise read the rating of the previous
    // mode.
    _miniGameRatingKey.clear();
    _currentRatingInGui = Engine::PlayerPrefs::Current().GetInt(MiniGameRatingKey(), 0);
    LightStars();
}

void RateMiniGameController::LightStars() {
    for (size_t i = 0; i < _starViews.size(); ++i) {
        // A rating of 3 lights the stars at 0, 1 and 2; a rating of 0 lights none.
        if (auto* star = _starViews[i].Get()) star->SetLit(static_cast<int32_t>(i) < _currentRatingInGui);
    }
}

void RateMiniGameController::Show() {
    auto* window = _rateGameWindow.Get();
    if (!window) {
        Engine::Debug::LogError("_rateGameWindow should not be null.");
        return;
    }
    auto& prefs = Engine::PlayerPrefs::Current();
    // With nothing stored, the rating already in the panel stays.
    if (prefs.HasKey(MiniGameRatingKey())) _currentRatingInGui = prefs.GetInt(MiniGameRatingKey(), 0);
    LightStars();
    // Dropped before registering again, so calling Show twice leaves one back handler.
    ReleaseBack();
    _backSubscription = Quillory::UI::BackSystem::Instance()->Register([this] { Hide(); }, "RateMiniGameController");
    window->SetActive(true);
}

void RateMiniGameController::ReleaseBack() {
    if (_backSubscription) _backSubscription->Dispose();
    _backSubscription.reset();
}

// The back handler captures this, so it must not outlive the component.
void RateMiniGameController::OnDestroy() { ReleaseBack(); }

void RateMiniGameController::Hide() {
    ReleaseBack();
    if (auto* window = _rateGameWindow.Get()) window->SetActive(false);
}

void RateMiniGameController::Close() {
    auto* window = _rateGameWindow.Get();
    if (window && window->activeSelf()) Hide();
}

void RateMiniGameController::HandleStarClicked(int32_t index) {
    // Positions count from 0 and ratings from 1, so a click on the first star is never taken for
    // "no rating".
    _currentRatingInGui = index + 1;
    LightStars();
    HandleSubmitRating();
}

void RateMiniGameController::HandleSubmitRating() {
    if (_currentRatingInGui <= 0) {
        Hide();
        return;
    }
    // Saved on each submit; the time limit below affects just which message is logged.
    Engine::PlayerPrefs::Current().SetInt(MiniGameRatingKey(), _currentRatingInGui);
    const auto limit = Core::Defs::IsVerboseLogging ? std::chrono::seconds(10) : std::chrono::seconds(600);
    const auto it = _lastSentTimestamps.find(_gameMode);
    const auto last = it == _lastSentTimestamps.end() ? std::chrono::system_clock::time_point::min() : it->second;
    const auto now = std::chrono::system_clock::now();
    const std::string what = std::string(ModeName(_gameMode)) + " (" + std::to_string(static_cast<int32_t>(_gameMode)) +
                             "): " + std::to_string(_currentRatingInGui);
    // The first test also guards the second: subtracting the minimum time point from now would
    // overflow.
    if (last == std::chrono::system_clock::time_point::min() || now - last > limit) {
        // No server event carries the rating: it is kept on the device only.
        Engine::Debug::Log("Storing rating " + what + " on the device only (no server event carries it)");
    } else {
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - last).count();
        // Reached when a confirmation came within the limit: 200 s ago, with the limit at 600,
        // logs "elapsed: 200 s".
        Engine::Debug::Log("Skipping sending rating " + what + "; elapsed: " + std::to_string(elapsed) + " s");
    }
    Hide();
}

// This is where the timestamp is set; submitting a rating does not start the limit.
void RateMiniGameController::OnReportConfirmed(Mode mode) { _lastSentTimestamps[mode] = std::chrono::system_clock::now(); }

void RateMiniGameController::Register(Engine::ComponentRegistry& registry) {
    using R = RateMiniGameController;
    registry.Register<R>("RateMiniGameController")
        .Setter("_starViews", Quillory::UI::RefList(&R::_starViews))
        .Reference("_rateGameWindow", &R::_rateGameWindow)
        .Setter("_gameMode", [](R& r, const Engine::Json& j) {
            if (j.is_number_integer()) r.SetGameMode(static_cast<Mode>(j.get<int32_t>()));
        });
}

}  // namespace Hollwyke

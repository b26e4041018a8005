/*
 * Keeps one ladder step: fixed data (trophies, item, league, special) set at construction, and
 * display state (taken, next, fill, marker) changed later. Views read it through the getters and
 * learn of a claim through Changed().
 */
#pragma once
#include <cstdint>

#include "platform/engine/Event.h"
#include "progress/catalog/ItemParams.h"

namespace Sources::Scripts::TrophyRoad {

// One step of the trophy road's ladder; created only by the model.
class TrophyRoadReward {
public:
    TrophyRoadReward(int32_t trophies, Quillory::ItemParamsPtr item, int32_t league, bool taken, bool special);
    // A step with a league number; it starts untaken and not special.
    TrophyRoadReward(int32_t trophies, Quillory::ItemParamsPtr item, int32_t league)
        : TrophyRoadReward(trophies, std::move(item), league, false, false) {}
    // A step without a league, which is stored as league 0.
    TrophyRoadReward(int32_t trophies, Quillory::ItemParamsPtr item, bool taken, bool special)
        : TrophyRoadReward(trophies, std::move(item), 0, taken, special) {}

    int32_t Trophies() const { return trophies_; }
    const Quillory::ItemParamsPtr& Item() const { return item_; }
    int32_t League() const { return league_; }
    bool IsSpecial() const { return special_; }
    bool IsTaken() const { return taken_; }
    bool IsNext() const { return next_; }
    float Fill() const { return fill_; }
    bool ShowsCurrentTrophies() const { return marker_; }

    // Raises no event, as with progress and ClearTaken, so a visible view must be refilled to show
    // the change.
    void SetNext(bool next) { next_ = next; }
    void SetProgress(float fill, bool marker);
    void ClearProgress() { SetProgress(0.0f, false); }
    void MarkTaken();
    void ClearTaken() { taken_ = false; }

    // Raised by MarkTaken alone.
    Engine::Event<>& Changed() { return changed_; }

private:
    int32_t trophies_;
    Quillory::ItemParamsPtr item_;
    int32_t league_;
    bool taken_;
    bool special_;
    bool next_ = false;
    float fill_ = 0.0f;
    bool marker_ = false;
    Engine::Event<> changed_;
};

}  // namespace Sources::Scripts::TrophyRoad

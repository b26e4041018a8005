/*
 * Keeps statistics as one JSON object that is handed out, replaced and cleared whole, with change
 * events shared by the current world.
 */
#pragma once
#include <string>

#include "platform/engine/Event.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// Free-form statistic values under text keys; the tree is the values dictionary itself.
class PlayerStatisticsSlot : public DictionarySlot {
public:
    struct Statics {
        Engine::Event<> StatisticsChanged;
        Engine::Event<const std::string&, const Engine::Json&> StatisticChanged;
    };
    static Engine::Event<>& StatisticsChanged();
    static Engine::Event<const std::string&, const Engine::Json&>& StatisticChanged();

    ProgressSlotId SlotId() const override { return ProgressSlotId::PlayerStatistics; }
    std::string Name() const override { return "playerStatistics"; }
    Engine::Json Data() override { return values_; }
    void Clear() override { values_ = Engine::Json::object(); }

    // Direct access for reading or bulk edits; a change made through this reference raises no
    // event, unlike SetValue.
    Engine::Json& Values() { return values_; }
    void SetValue(const std::string& key, const Engine::Json& value);

protected:
    // Replaces the whole dictionary: keys missing from the incoming one are gone, and no event is
    // raised.
    void ApplyDictionary(const Engine::Json& dictionary) override { values_ = dictionary; }

private:
    Engine::Json values_ = Engine::Json::object();
};

}  // namespace Quillory

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "matchbase/GameMode.h"
#include "platform/engine/Json.h"
#include "progress/catalog/ItemType.h"
#include "progression/tasks/GameTaskActionType.h"

namespace Quillory {

// What an action must see and how often; a value record, except that copies share the int list.
// Flags are integers read as true above 0.
class GameTaskActionSettings {
public:
    GameTaskActionType Type = GameTaskActionType::None;
    Match::GameMode GameMode = Match::GameMode::None;
    std::string Map;
    Quillory::ItemType ItemType = Quillory::ItemType::Player;
    std::string StrParam;
    int32_t _neededCount = 0;
    int32_t _perMatch = 0;
    int32_t _perLife = 0;
    int32_t _intParam = 0;
    int32_t _boolParam = 0;
    float FloatParam = 0.0f;
    int32_t _shouldWin = 0;
    int32_t _isDifferent = 0;
    int32_t _itemIndex = 0;
    int32_t _isParty = 0;
    int32_t _isMvp = 0;
    int32_t _isRandomCat = 0;
    int32_t _complexity = 0;
    int32_t _indexCat = 0;

    // The document's short keys; a missing or mistyped member leaves its default. The type is
    // read as its number or its name.
    static GameTaskActionSettings FromJson(const Engine::Json& j);

    int32_t NeededCount() const { return _neededCount; }
    void SetNeededCount(int32_t v) { _neededCount = v; }
    bool PerMatch() const { return _perMatch > 0; }
    bool PerLife() const { return _perLife > 0; }
    int32_t IntParam() const { return _intParam; }
    void SetIntParam(int32_t v) { _intParam = v; }
    bool BoolParam() const { return _boolParam > 0; }
    void SetBoolParam(bool v) { _boolParam = v ? 1 : 0; }
    bool ShouldWin() const { return _shouldWin > 0; }
    void SetShouldWin(bool v) { _shouldWin = v ? 1 : 0; }
    bool IsDifferent() const { return _isDifferent > 0; }
    int32_t ItemIndex() const { return _itemIndex; }
    void SetItemIndex(int32_t v) { _itemIndex = v; }
    bool IsParty() const { return _isParty > 0; }
    bool IsMvp() const { return _isMvp > 0; }
    bool IsRandomCat() const { return _isRandomCat > 0; }
    int32_t Complexity() const { return _complexity; }
    void SetComplexity(int32_t v) { _complexity = v; }
    int32_t IndexCat() const { return _indexCat; }
    void SetIndexCat(int32_t v) { _indexCat = v; }
    // Created empty on first read when the document had none; shared by the copies made after.
    std::vector<int32_t>& ListIntParams() const;
    void SetListIntParams(std::vector<int32_t> values) { _listIntParams = std::make_shared<std::vector<int32_t>>(std::move(values)); }
    bool SharesListWith(const GameTaskActionSettings& other) const { return _listIntParams && _listIntParams == other._listIntParams; }

private:
    mutable std::shared_ptr<std::vector<int32_t>> _listIntParams;
};

}  // namespace Quillory

/*
 * Builds the score table from row templates, orders it and works out the local player's place.
 * Awake completes the links first, because AddRow uses them to colour a row and choose its click
 * action. Rows stay in the order they were added until Sort arranges them, so Sort belongs after
 * the last AddRow and before LocalPlayerPlace is read. Clear destroys the row objects and empties
 * the list.
 */
#include "modes/hud/StatsTableController.h"

#include <algorithm>

#include "modes/hud/StatsTableItem.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Hud {

StatsTableController::Statics& StatsTableController::S() { return Engine::World::Current().Statics<StatsTableController>(); }

namespace {
// Takes the fallback only when the link is unset, so links assigned before Awake win over the
// world's defaults.
template <class F>
void Fill(F& mine, const F& fallback) {
    if (!mine) mine = fallback;
}
}  // namespace

void StatsTableController::Awake() {
    const Links& d = world()->Statics<StatsTableController>().defaults;
    Fill(links.localTeam, d.localTeam);
    Fill(links.localAccountId, d.localAccountId);
    Fill(links.openProfile, d.openProfile);
    table_ = gameObject()->GetComponent<Gui::Table>();
    if (baseItem) baseItem->gameObject()->SetActive(false);
}

void StatsTableController::OnEnable() { Layout(); }

void StatsTableController::Layout() {
    if (auto* t = table_.Get()) t->Reposition();
}

// Row references may have lost their object, so those are skipped and callers get only live
// pointers.
std::vector<StatsTableItem*> StatsTableController::Rows() const {
    std::vector<StatsTableItem*> out;
    for (const auto& r : rows_) {
        if (r) out.push_back(r.Get());
    }
    return out;
}

void StatsTableController::AddRow(const std::string& playerId, const std::string& displayName, int32_t kills,
                                  int32_t deaths, int32_t gems, int32_t score, int32_t team, bool isLocal) {
    auto& resources = Engine::Resources::Current();
    const auto t = !baseItemTemplate.empty() && resources.Exists(baseItemTemplate) ? resources.LoadTemplate(baseItemTemplate)
                                                                                   : nullptr;
    Engine::GameObject* go = t ? resources.Instantiate(*t, transform()) : nullptr;
    StatsTableItem* row = go ? go->GetComponent<StatsTableItem>() : nullptr;
    // One check covers an empty or unknown template name, a failed clone and a clone without
    // StatsTableItem.
    if (!row) {
        Engine::Debug::LogError("[StatsTableController] no row template \"" + baseItemTemplate + "\"", this);
        // A clone that lacks the row component is destroyed, or it would stay under the table
        // without being listed.
        if (go) world()->Destroy(go);
        return;
    }
    go->SetActive(true);
    if (row->nameLabel) row->nameLabel->SetText(displayName);
    if (row->killsLabel) row->killsLabel->SetText(std::to_string(kills));
    if (row->deathsLabel) row->deathsLabel->SetText(std::to_string(deaths));
    if (row->gemsLabel) row->gemsLabel->SetText(std::to_string(gems));
    if (row->scoreLabel) row->scoreLabel->SetText(std::to_string(score));
    row->isLocal = isLocal;
    row->score = score;
    const int32_t localTeam = links.localTeam ? links.localTeam() : 0;
    // With local team 2, a row of team 1 gets enemy = 1 and turns red, while a row of team 2 gets
    // 0 and turns blue. Sort uses the same number as its first key.
    row->enemy = team != localTeam ? 1 : 0;
    if (row->enemy) {
        row->SetColor(1, 0, 0, 1);
    } else {
        row->SetColor(0, 0, 1, 1);
    }
    const std::string me = links.localAccountId ? links.localAccountId() : std::string();
    // The profile click depends on the account id, not on isLocal. With no account link, me is ""
    // and every row with a non-empty id gets the action.
    if (playerId != me) {
        Engine::Ref<StatsTableController> self = this;
        row->clickAction = [self, playerId, displayName] {
            // The table and its link are looked up at click time, so a click after the table has
            // gone does nothing.
            auto* table = self.Get();
            if (!table || !table->links.openProfile) return;
            Engine::Transform* parent = table->transform()->parent();
            table->links.openProfile(parent ? parent->gameObject() : nullptr, playerId, displayName);
        };
    }
    rows_.emplace_back(row);
}

void StatsTableController::Sort() {
    // Dead references must go first, since the comparison and the loop below dereference every
    // entry.
    std::erase_if(rows_, [](const Engine::Ref<StatsTableItem>& r) { return !r; });
    // Enemy 0 comes before 1, then the higher score first. Own rows with 10 and 30 and an enemy
    // with 50 end as 30, 10, 50, so a local player with 10 gets place 2. Equal rows keep the order
    // they were added in.
    std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) {
        if (a->enemy != b->enemy) return a->enemy < b->enemy;
        return a->score > b->score;
    });
    int32_t place = 1;
    for (size_t i = 0; i < rows_.size(); ++i, ++place) {
        if (rows_[i]->isLocal) localPlayerPlace_ = place;
        rows_[i]->transform()->SetSiblingIndex(static_cast<int32_t>(i));
    }
    Layout();
}

void StatsTableController::Clear() {
    for (auto& r : rows_) {
        if (r) world()->Destroy(r->gameObject());
    }
    rows_.clear();
}

void StatsTableController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StatsTableController>("StatsTableController")
        .Reference("baseItem", &StatsTableController::baseItem)
        .Field("baseItemTemplate", &StatsTableController::baseItemTemplate);
}

}  // namespace Quillory::Hud

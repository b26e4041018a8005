/*
 * Fills one character cell from a record and keeps a copy of it for the click event. UpdateContent
 * writes the labels, icon and rank bar, with the bar's fill worked out by RankFill. OnClick raises
 * Clicked with the kept record, and Describe reads the widgets back as text. Missing widgets are
 * skipped.
 */
#include "lobby/players/CatsShortWrapGridCell.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/localisation/Localization.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/config/CharactersRanksConfig.h"
#include "progress/items/ItemEnvironment.h"
#include "core/tools/NicknameText.h"

namespace Quillory::PlayerProfile {

namespace {
void SetText(const Engine::Ref<Gui::Label>& l, const std::string& text) {
    if (Gui::Label* label = l.Get()) label->SetText(text);
}
// "?" stands for a label that is not there, which keeps it apart from an empty text.
std::string TextOf(const Engine::Ref<Gui::Label>& l) {
    const Gui::Label* label = l.Get();
    return label ? label->text() : std::string("?");
}
}  // namespace

float CatsShortWrapGridCell::RankFill(int32_t trophies, int32_t rankThreshold, int32_t nextThreshold) {
    // Widened to 64 bits because the difference of two 32-bit values can overflow.
    const int64_t span = static_cast<int64_t>(nextThreshold) - rankThreshold;
    if (span <= 0) return 1.0f;
    // With 30 trophies, a threshold of 20 and a next one of 60, this is 10 / 40 = 0.25. Trophies
    // below the threshold give a negative value, which the clamp turns into 0.
    const float fill = static_cast<float>(static_cast<int64_t>(trophies) - rankThreshold) / static_cast<float>(span);
    return std::clamp(fill, 0.0f, 1.0f);
}

void CatsShortWrapGridCell::UpdateContent(const Lobby::CatShortInfo& record) {
    record_ = record;
    if (auto* t = catIconTexture.Get()) {
        t->SetMainTexture(record.Icon.empty() ? nullptr : std::make_shared<const Gui::Texture>(Gui::Texture{record.Icon, 0, 0}));
    }
    SetText(nameLabel, NicknameText::StripMarkup(record.Name));
    SetText(levelLabel, Localisation::Localization::Format("key_0139", record.Level));
    SetText(rankLabel, std::to_string(record.Rank));
    SetText(trophiesLabel, std::to_string(record.Trophies));
    if (auto* bar = trophiesBar.Get()) {
        // Stays 0 without a ranks table; with a threshold of 0 or more the span is then not
        // positive and the bar is full.
        int32_t next = 0;
        if (auto ranks = ItemEnvironment::Current().CharactersRanks()) next = ranks->ranks.Get(record.Rank);
        bar->SetFillAmount(RankFill(record.Trophies, record.RankThreshold, next));
    }
}

void CatsShortWrapGridCell::OnClick() {
    // Before the first UpdateContent there is no record, and a click does nothing.
    if (record_) Clicked.Raise(*record_);
}

// Dispatches a click by method name; false tells the caller that the name is not handled here.
bool CatsShortWrapGridCell::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    OnClick();
    return true;
}

// Reads what the widgets hold, not record_, so it reports what was really set. A bar at a quarter
// ends the line with "bar 0.25".
std::string CatsShortWrapGridCell::Describe() const {
    char fill[16] = "?";
    if (const Gui::Sprite* bar = trophiesBar.Get()) std::snprintf(fill, sizeof fill, "%.2f", static_cast<double>(bar->fillAmount()));
    return TextOf(nameLabel) + " " + TextOf(levelLabel) + ", rank " + TextOf(rankLabel) + ", trophies " + TextOf(trophiesLabel) +
           ", bar " + fill;
}

void CatsShortWrapGridCell::Register(Engine::ComponentRegistry& registry) {
    using C = CatsShortWrapGridCell;
    registry.Register<C>("CatsShortWrapGridCell")
        .Reference("catIconTexture", &C::catIconTexture)
        .Reference("nameLabel", &C::nameLabel)
        .Reference("levelLabel", &C::levelLabel)
        .Reference("rankLabel", &C::rankLabel)
        .Reference("trophiesLabel", &C::trophiesLabel)
        .Reference("trophiesBar", &C::trophiesBar);
}

}  // namespace Quillory::PlayerProfile

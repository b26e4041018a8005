#include "social/clans/ClanMemberWrapGridItem.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "ui/choice/NicknameText.h"

namespace Quillory::Clans {

namespace {
void Put(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}
// Nicknames are other players' text: their mark-up goes before the row shows them.
std::string NickOf(const ClanMember& member) { return NicknameText::StripMarkup(member.Nick.value_or(member.Id.value_or(""))); }
}  // namespace

std::vector<IndexedClanMember> ClanMemberWrapGridItem::Ranked(const std::vector<Clan::MemberPtr>& members) {
    std::vector<Clan::MemberPtr> sorted;
    for (const auto& m : members)
        if (m) sorted.push_back(m);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->TrophiesCount() > b->TrophiesCount(); });
    std::vector<IndexedClanMember> ranked;
    for (size_t i = 0; i < sorted.size(); ++i) ranked.emplace_back(*sorted[i], static_cast<int32_t>(i + 1));
    return ranked;
}

void ClanMemberWrapGridItem::SetContent(const IndexedClanMember& member) {
    member_ = member;
    Put(nickNameLabel, NickOf(member));
    Put(trophiesCount, std::to_string(member.TrophiesCount()));
    Put(clanRoleLabel, member.ColouredRoleLabel());
    Put(placeLabel, std::to_string(member.Position));
    if (auto* mine = isMineObject.Get()) mine->SetActive(member.IsMe());
}

std::string ClanMemberWrapGridItem::Describe() const {
    if (!member_) return "(empty)";
    return std::to_string(member_->Position) + ". " + NickOf(*member_) + " " + std::to_string(member_->TrophiesCount()) +
           " (" + member_->RoleLabel() + ")" + (member_->IsMe() ? " (you)" : "");
}

void ClanMemberWrapGridItem::Register(Engine::ComponentRegistry& registry) {
    using I = ClanMemberWrapGridItem;
    registry.Register<I>("ClanMemberWrapGridItem")
        .Reference("isMineObject", &I::isMineObject)
        .Reference("placeLabel", &I::placeLabel)
        .Reference("nickNameLabel", &I::nickNameLabel)
        .Reference("trophiesCount", &I::trophiesCount)
        .Reference("clanRoleLabel", &I::clanRoleLabel);
}

}  // namespace Quillory::Clans

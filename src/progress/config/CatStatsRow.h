/*
 * Holds a cat's combat numbers for one level, with a member table that maps each field to its
 * document key. CharactersBalanceConfig keeps these rows by cat name and then by level.
 */
#pragma once
#include <cstdint>

#include "progress/data/MemberTable.h"

namespace Quillory {

// The combat values of one cat at one level.
struct CatStatsRow {
    float health = 100;
    float moveSpeed = 4;
    float damage = 20;
    float fireRate = 1;
    float bulletSpeed = 10;
    float bulletDistance = 10;
    float reloadSpeed = 2;
    // Read from the document like the other fields and not computed from damage and fireRate, so
    // it can differ from Dps().
    float avgDps = 20;
    int32_t ammoSlots = 3;
    float ammoForShoot = 1;
    float minReloadForShoot = 1;

    // Dividing makes fireRate act as the time between shots: damage 20 at fireRate 0.5 gives 40,
    // and a larger fireRate gives less. It needs a non-zero fireRate and leaves reloading and ammo
    // out of account.
    float Dps() const { return damage / fireRate; }

    static const DataSystem::MemberTable<CatStatsRow>& Members() {
        static const auto table = DataSystem::MemberTable<CatStatsRow>()
                                      .Add("health", &CatStatsRow::health)
                                      .Add("moveSpeed", &CatStatsRow::moveSpeed)
                                      .Add("damage", &CatStatsRow::damage)
                                      .Add("fireRate", &CatStatsRow::fireRate)
                                      .Add("bulletSpeed", &CatStatsRow::bulletSpeed)
                                      .Add("bulletDistance", &CatStatsRow::bulletDistance)
                                      .Add("reloadSpeed", &CatStatsRow::reloadSpeed)
                                      .Add("avgDps", &CatStatsRow::avgDps)
                                      .Add("ammoSlots", &CatStatsRow::ammoSlots)
                                      .Add("ammoForShoot", &CatStatsRow::ammoForShoot)
                                      .Add("minReloadForShoot", &CatStatsRow::minReloadForShoot);
        return table;
    }
};

}  // namespace Quillory

/*
 * Formats each damage value once and looks it up afterwards; entries are never removed.
 */
#include "game/battle/CacheTextDamage.h"

#include "engine/platform/NumberFormat.h"

std::unordered_map<int, std::string>& CacheTextDamage::Cache() {
    static std::unordered_map<int, std::string> cache(30);
    return cache;
}

const std::string& CacheTextDamage::Get(int damage) {
    auto& cache = Cache();
    auto it = cache.find(damage);
    if (it == cache.end()) it = cache.emplace(damage, engine::NumberFormat::Grouped(damage)).first;
    // The reference stays valid as the map grows, because rehashing does not move elements.
    return it->second;
}

std::size_t CacheTextDamage::Count() {
    return Cache().size();
}

#pragma once

// The eight fighting stats of a hero or novice. Holders share one record by
// reference (std::shared_ptr), so a recomputation is seen by all of them.
// The stats and the combat point come with the battle's stat computation.
class HeroBaseStat {
  public:
    HeroBaseStat() = default;
};

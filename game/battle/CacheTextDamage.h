#pragma once

#include <string>
#include <unordered_map>

// The texts of damage numbers, formatted once per value ("1,234") and kept
// for the run. Main thread only.
class CacheTextDamage {
  public:
    // The cached text of damage; on a miss it is formatted and added first.
    static const std::string& Get(int damage);
    static std::size_t Count();

  private:
    static std::unordered_map<int, std::string>& Cache();
};

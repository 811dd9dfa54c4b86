#pragma once

class RewardCallBack;

// A second rewarded provider the game keeps only as a stub: it never loads
// and is never ready.
class GoogleReward {
  public:
    GoogleReward() = delete;
    static void Init() {}
    static void LoadVideo() {}
    static bool IsReady() { return false; }
    static void ShowVideo(RewardCallBack& /*callback*/) {}
};

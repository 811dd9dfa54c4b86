#pragma once

// How a rewarded video or an interstitial ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2, Finished_Inter = 3 };

/*
 * Checks the texts and state of the team buff popup, the attack pattern popup and the hero detail
 * screen's stat rows. Each test first prepares config rows or owned heroes through the fixture,
 * then calls the view and reads back its labels or fields. The last test also follows the seen
 * flag from the badge into the saved keys.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/config/HeroConfig.h"
#include "game/config/HeroSystemConfig.h"
#include "game/heroes/PopupAttackPattern.h"
#include "game/heroes/PopupTeamBuffInfo.h"
#include "game/heroes/ScreenHeroDetail.h"
#include "game/heroes/StatInfoDetail.h"
#include "game/heroes/StatInfoTab.h"
#include "game/ui/UILabel.h"
#include "tests/game/heroes/HeroScreenFixture.h"

namespace {

class StatViewsTest : public HeroScreenTest {
  protected:
    // Gives the config's own row with const cast away, so an edit reaches whatever reads that row
    // afterwards; make it before calling the view.
    HeroConfig& Row(HERO code) {
        return const_cast<HeroConfig&>(*config->HeroSystemCfg->GetHeroByName(code));
    }
    static std::string TextOf(const engine::Ref<UILabel>& l) {
        auto* text = l ? l->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->text() : std::string("<none>");
    }
};

TEST_F(StatViewsTest, TeamBuffRowsListStarsFourAndFiveThenEachChange) {
    HeroConfig& lisa = Row(HERO::LISA);
    // The values start at star 4, so these cover stars 4 to 7. Star 5 is listed although it equals
    // star 4, star 6 repeats the value and gets no row, and star 7 changes it to 3.
    lisa.TeamBuffValue = {2, 2, 2, 3};
    EXPECT_EQ(PopupTeamBuffInfo::RowStars(lisa), (std::vector<int>{4, 5, 7}));
    // With a single value there is no entry for star 5, so its row goes too.
    lisa.TeamBuffValue = {2};
    EXPECT_EQ(PopupTeamBuffInfo::RowStars(lisa), (std::vector<int>{4}));
}

TEST_F(StatViewsTest, TheAttackPatternOpensAtTheOwnedStarOrFourAndNamesAMissingSubAttack) {
    // Not owned: star 4; LISA has no sub attack.
    PopupAttackPattern* popup = PopupAttackPattern::Show(&Row(HERO::LISA));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->shownStar, 4);
    EXPECT_EQ(TextOf(popup->subDes), Localization::Get(std::string_view("NoSubSkillLb")));
    for (auto& l : popup->subLb) EXPECT_EQ(TextOf(l), "");
    EXPECT_NE(TextOf(popup->mainLb[0]), "");
    popup->Close();
    // Gives the closing popup a second of frames before the same popup is shown again.
    app.StepSeconds(1.0);
    // Owned past the authored lists: the last entries, no crash.
    Own(HERO::BLACKHOLE, 20, std::vector<int>(17, 1));
    popup = PopupAttackPattern::Show(&Row(HERO::BLACKHOLE));
    EXPECT_EQ(popup->shownStar, 20);
    EXPECT_NE(TextOf(popup->subLb[0]), "");
}

TEST_F(StatViewsTest, StatRowsAndBreakdownFormatByStatAndTheBadgeSavesOnce) {
    // HP loses its fraction and gets thousands separators; the crit rate keeps three decimals,
    // trailing zero included.
    EXPECT_EQ(StatInfoDetail::Format(STAT_TYPE::HP, 1234567.4), "1,234,567");
    EXPECT_EQ(StatInfoDetail::Format(STAT_TYPE::CRIT_RATE, 12.0504), "12.050");
    Own(HERO::LISA, 4, {1});
    // Cleared before the screen opens, because the badge checked below shows only while the flag
    // is unset.
    profile->Heroes->GetHero(HERO::LISA)->InfoChecked = false;
    profile->Heroes->Save(true);
    ScreenHeroDetail* screen = ScreenHeroDetail::Show(*profile->Heroes->GetHero(HERO::LISA), {});
    app.StepSeconds(0.5);
    // The tabs are indexed by the numeric value of STAT_TYPE.
    StatInfoTab& crit = *screen->statTabs[static_cast<std::size_t>(STAT_TYPE::CRIT_RATE)];
    screen->ShowStats();
    EXPECT_EQ(TextOf(crit.valueLb).back(), '%');
    crit.Select();
    EXPECT_EQ(screen->statDetail->Type, STAT_TYPE::CRIT_RATE);
    // The row ends in a percent sign, but the breakdown's total for the same stat carries none.
    EXPECT_EQ(TextOf(screen->statDetail->totalLb).find('%'), std::string::npos);

    // The attack-pattern button saves the seen flag once.
    ASSERT_TRUE(screen->attackPatternBadge->activeSelf());
    auto saves = [this] {
        int n = 0;
        for (const auto& [number, key] : MainKeys()) n += key == "HeroesData_LISA_InfoChecked";
        return n;
    };
    // The flag's key may already have been written while the hero was prepared, so only the
    // difference counts.
    const int before = saves();
    screen->ShowAttackPattern();
    // The second call finds the flag set and must not write it again: the difference stays 1, not
    // 2.
    screen->ShowAttackPattern();
    EXPECT_EQ(saves() - before, 1);
    EXPECT_TRUE(profile->Heroes->GetHero(HERO::LISA)->InfoChecked);
    EXPECT_FALSE(screen->attackPatternBadge->activeSelf());
}

}  // namespace

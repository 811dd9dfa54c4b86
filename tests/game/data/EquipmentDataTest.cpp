/*
 * Rolls equipment pieces from config rows and keeps them in a store under unique ids. The first
 * test builds its row by hand and calls CreateItem directly, so its weights do not depend on the
 * loaded table. The others go through CreateUniqueItem, which takes a row id and returns either a
 * pointer to the stored piece or null with a log message.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ProfileFixture.h"
#include "game/config/EquipmentSystemConfig.h"
#include "game/data/EquipmentData.h"
#include "support/LogCapture.h"

namespace {

class EquipmentDataTest : public ProfileTest {};

TEST_F(EquipmentDataTest, APieceRollsOneOptionPerSlotOfItsRow) {
    EquipmentConfig row;
    row.id = 70;
    row.element = ELEMENT::WATER;
    Opt never;
    never.type = ItemOpt::HP;
    never.rateRandom = 0.0f;
    Opt always;
    always.type = ItemOpt::CRIT_DMG;
    always.rateRandom = 5.0f;
    Opt unweighted;
    unweighted.type = ItemOpt::BONUS_RETURN;
    row.Opts = {{never, always, never}, {unweighted}};
    // If weights were ignored, one roll would still pick the middle option of the first slot a
    // third of the time; fifty passes in a row rule that out.
    for (int i = 0; i < 50; ++i) {
        std::optional<EquipmentItem> item = EquipmentItem::CreateItem(row);
        ASSERT_TRUE(item);
        ASSERT_EQ(item->opts.size(), 2u);
        EXPECT_EQ(item->opts[0].type, ItemOpt::CRIT_DMG) << "an option without weight is never rolled";
        EXPECT_EQ(item->opts[1].type, ItemOpt::BONUS_RETURN) << "a slot without weights still rolls";
        EXPECT_EQ(item->element, ELEMENT::WATER);
        EXPECT_EQ(item->equipedHero, -1);
    }
    row.Opts.push_back({});
    EXPECT_FALSE(EquipmentItem::CreateItem(row)) << "a slot without options";
}

TEST_F(EquipmentDataTest, NineFreeIdsAreHandedOutAndThenTheStoreRefuses) {
    const EquipmentConfig& row = config->EquipmentSystemCfg->ListItems.front();
    EquipmentData store;
    EXPECT_EQ(store.DataKey, DATA_KEY::NONE);
    std::set<std::string> ids;
    // The nine ids differ in their first character alone, starting from 00000.
    for (int i = 0; i < 9; ++i) {
        EquipmentItem* item = store.CreateUniqueItem(row.id);
        ASSERT_NE(item, nullptr) << i;
        if (i == 0) {
            EXPECT_EQ(item->uniqueId, "00000");
        }
        EXPECT_EQ(item->uniqueId.size(), 5u);
        EXPECT_EQ(item->uniqueId.substr(1), "0000");
        // Comparing pointers shows that the caller gets the stored piece itself, so edits made
        // through it reach the store.
        EXPECT_EQ(store.GetEquipment(item->uniqueId), item);
        ids.insert(item->uniqueId);
    }
    EXPECT_EQ(ids.size(), 9u);
    EXPECT_EQ(ids.count("90000"), 0u);

    testing_support::LogCapture log;
    EXPECT_EQ(store.CreateUniqueItem(row.id), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "equipment ids are taken"));
    EXPECT_EQ(store.Data.size(), 9u);
}

TEST_F(EquipmentDataTest, AnUnknownRowMakesNoPiece) {
    EquipmentData store;
    testing_support::LogCapture log;
    EXPECT_EQ(store.CreateUniqueItem(424242), nullptr);
    EXPECT_TRUE(log.Contains("Null Data of this item: 424242"));
    EXPECT_TRUE(store.Data.empty());
    EXPECT_EQ(store.GetEquipment("00000"), nullptr);
    // Numbers are joined without padding or separator: 8, 0, 12 and 3 give "8" + "0" + "12" + "3",
    // so four entries make five characters.
    EXPECT_EQ(EquipmentData::ToStringArray({8, 0, 12, 3}), "80123");
}

}  // namespace

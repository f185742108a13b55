// The list-valued columns of the tables: record lists keep only pieces of the record's field
// count; plain lists and monster groups keep every piece; a field that is no number throws.
#include "data/compound_column.h"

#include <gtest/gtest.h>

#include "engine/json/json.h"

namespace {

// The expected pairs hold type first and amount second. The amount is 64-bit so that a row such as
// 5000000000 can be written without loss.
struct RewardCase {
    const char* text;
    std::vector<std::pair<int, int64_t>> expected;
};

// A piece with the wrong field count is dropped without ending the list: "1|10;2;2|20" loses its
// middle piece and still yields the pairs 1, 10 and 2, 20.
TEST(CompoundColumn, RewardListsKeepPiecesOfTwoFields) {
    const RewardCase cases[] = {
        {"1|100;2|50;", {{1, 100}, {2, 50}}},  // a trailing separator adds nothing
        {"1|100|7", {}},                       // three fields: skipped
        {"", {}},
        {"3|5000000000", {{3, 5000000000}}},  // amounts are 64-bit
        {"1|10;2;2|20", {{1, 10}, {2, 20}}},
    };
    for (const auto& c : cases) {
        auto list = CompoundColumn::StringToListByReward(c.text);
        // Stops the test on a wrong size, because the loop below indexes the expected list by the
        // parsed list's length.
        ASSERT_EQ(list.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(static_cast<int>(list[i]._type), c.expected[i].first) << c.text;
            EXPECT_EQ(list[i]._number, c.expected[i].second) << c.text;
        }
    }
}

// A piece one field short gives an empty list and raises no error.
TEST(CompoundColumn, WavesNeedFiveFieldsAndReadTheWaitAsDecimal) {
    auto one = CompoundColumn::StringToListByTime("5|3|0|60|1.5");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]._people_number, 5);
    EXPECT_EQ(one[0]._salvation_number, 3);
    EXPECT_EQ(one[0]._is_boss, 0);
    EXPECT_EQ(one[0]._time, 60);
    EXPECT_FLOAT_EQ(one[0]._wait_time, 1.5f);
    EXPECT_TRUE(CompoundColumn::StringToListByTime("5|3|0|60").empty());
    EXPECT_EQ(CompoundColumn::StringToListByTime("5|3|0|60|1;8|1|1|90|2").size(), 2u);
}

// Groups may differ in length and share values: "1|2;2|3" keeps the 2 in both groups.
TEST(CompoundColumn, MonsterGroupsKeepEveryGroup) {
    struct Case {
        const char* text;
        std::vector<std::vector<int>> expected;
    };
    const Case cases[] = {
        {"3|4;5", {{3, 4}, {5}}},
        {"1|2;2|3", {{1, 2}, {2, 3}}},
        {"7", {{7}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompoundColumn::StringToListByIntList(c.text), c.expected) << c.text;
}

// In the record lists here the last piece is one field short where a case has "9" or "5|1", so two
// of three pieces remain.
TEST(CompoundColumn, PlainListsAndOtherRecordKinds) {
    EXPECT_EQ(CompoundColumn::StringToListByInt("10|50|100"), (std::vector<int>{10, 50, 100}));
    EXPECT_EQ(CompoundColumn::StringToListByInt("0"), (std::vector<int>{0}));
    EXPECT_TRUE(CompoundColumn::StringToListByInt("").empty());
    EXPECT_EQ(CompoundColumn::StringToListByFloat("0.5|0.25"), (std::vector<float>{0.5f, 0.25f}));

    auto weights = CompoundColumn::StringToListByWeight("1|30;2|70;9");
    ASSERT_EQ(weights.size(), 2u);
    EXPECT_EQ(weights[1]._type, 2);
    EXPECT_EQ(weights[1]._weight, 70);

    auto gifts = CompoundColumn::StringToList("1|100|0;5|1|2;5|1");
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[1].type, 5);
    EXPECT_EQ(gifts[1].id, 2);

    auto days = CompoundColumn::StringToListBySevenDay("1|2|50;3|7|10");
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[1].level, 3);
    EXPECT_EQ(days[1].type, 7);
    EXPECT_EQ(days[1].weight, 10);

    // The score comes before the chest here, so "300|2" is score 300 and chest 2.
    auto chests = CompoundColumn::StingToByWeight("100|1;300|2");
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[1]._score, 300);
    EXPECT_EQ(chests[1]._chest_id, 2);
}

TEST(CompoundColumn, FieldsThatAreNoNumbersThrow) {
    // An empty field counts as no number, so the trailing separator in "1|2|" throws, unlike the
    // trailing ";" of a reward list. A decimal is refused in an integer list too.
    const char* plain[] = {"1||2", "a", "1|2|", "1.5"};
    for (const char* text : plain)
        EXPECT_THROW(CompoundColumn::StringToListByInt(text), engine::json::JsonError) << text;
    EXPECT_THROW(CompoundColumn::StringToListByIntList("3;;4"), engine::json::JsonError);
    EXPECT_THROW(CompoundColumn::StringToListByReward("1|ten"), engine::json::JsonError);
    EXPECT_THROW(CompoundColumn::StringToListByTime("5|3|0|60|x"), engine::json::JsonError);
    // Too large for a 32-bit int: it must throw and not wrap to another value.
    EXPECT_THROW(CompoundColumn::StringToListByInt("99999999999"), engine::json::JsonError);
}

}  // namespace

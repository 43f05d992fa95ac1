// Settings variables: process-wide cells found by name, Store and Value.

#include <gtest/gtest.h>

#include "components/kinds/GlobalVars.h"
#include "components/kinds/SettingsVariable.h"

namespace zelmo {
namespace {

// Checks that variables opened under one name share one cell: what is stored through one object is
// read back through another, or straight from GlobalVars::cell. The cells belong to the process
// and not to the test, so SetUp empties them before each test body runs; a value left by an
// earlier test would otherwise break the checks that a new cell is null.
class GlobalVarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVars::emptyAllForTests();
    EventDelivery::switchOn();
  }
};

TEST_F(GlobalVarTest, ACellIsCreatedEmptyAndSharedByName) {
  kinds::SettingsVariable first("Melody Choice");
  EXPECT_TRUE(first.Value().isNull());
  first.Store(Value(7));
  // Only the ASCII letters are folded: "MELODY choice" is the same cell.
  kinds::SettingsVariable sameName("MELODY choice");
  EXPECT_EQ(sameName.Value().toInteger(), 7);
  sameName.Store(Value("x"));
  EXPECT_EQ(first.Value().toText(), "x");
}

TEST_F(GlobalVarTest, CyrillicLettersAreComparedAsTheyAre) {
  kinds::SettingsVariable lower("мелодия");
  kinds::SettingsVariable upper("Мелодия");
  lower.Store(Value(1));
  // The first letters differ in case and are not ASCII, so the names stay two cells and the 1
  // stored under the lower-case name does not show here.
  EXPECT_TRUE(upper.Value().isNull());
  EXPECT_EQ(GlobalVars::cell("мелодия").toInteger(), 1);
}

TEST_F(GlobalVarTest, StoreKeepsACopyWithoutTheChainAndValueAnswersACopy) {
  kinds::SettingsVariable cell("c");
  Value run(5);
  run.append(Value("tail"));
  cell.Store(run);
  // The original loses its head after the store; the cell must still answer 5, without the tail.
  run.consumeHead();
  Value answer = cell.Value();
  EXPECT_EQ(answer.kind(), Kind::Integer);
  EXPECT_EQ(answer.toInteger(), 5);
  EXPECT_EQ(answer.next(), nullptr);
  answer = Value("changed");
  EXPECT_EQ(cell.Value().toInteger(), 5);
  cell.Store(Value());
  EXPECT_TRUE(cell.Value().isNull());
}

TEST_F(GlobalVarTest, EmptyingForTestsKeepsTheCellsOfLivingComponents) {
  kinds::SettingsVariable cell("kept");
  cell.Store(Value(3));
  // Emptying clears the value but keeps the cell, so the older object and one made later still
  // meet under the same name.
  GlobalVars::emptyAllForTests();
  EXPECT_TRUE(cell.Value().isNull());
  cell.Store(Value(4));
  EXPECT_EQ(kinds::SettingsVariable("kept").Value().toInteger(), 4);
}

}  // namespace
}  // namespace zelmo

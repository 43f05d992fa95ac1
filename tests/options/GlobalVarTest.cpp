// Settings variables: process-wide cells found by name, Store and Value.

#include <gtest/gtest.h>

#include "components/kinds/GlobalVars.h"
#include "components/kinds/THIGlobalVar.h"

namespace zelmo {
namespace {

class GlobalVarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalVars::emptyAllForTests();
    EventDelivery::switchOn();
  }
};

TEST_F(GlobalVarTest, ACellIsCreatedEmptyAndSharedByName) {
  THIGlobalVar first("Melody Choice");
  EXPECT_TRUE(first.Value().isNull());
  first.Store(TData(7));
  // Only the ASCII letters are folded: "MELODY choice" is the same cell.
  THIGlobalVar sameName("MELODY choice");
  EXPECT_EQ(sameName.Value().toInteger(), 7);
  sameName.Store(TData("x"));
  EXPECT_EQ(first.Value().toText(), "x");
}

TEST_F(GlobalVarTest, CyrillicLettersAreComparedAsTheyAre) {
  THIGlobalVar lower("мелодия");
  THIGlobalVar upper("Мелодия");
  lower.Store(TData(1));
  EXPECT_TRUE(upper.Value().isNull());
  EXPECT_EQ(GlobalVars::cell("мелодия").toInteger(), 1);
}

TEST_F(GlobalVarTest, StoreKeepsACopyWithoutTheChainAndValueAnswersACopy) {
  THIGlobalVar cell("c");
  TData run(5);
  run.append(TData("tail"));
  cell.Store(run);
  run.consumeHead();
  TData answer = cell.Value();
  EXPECT_EQ(answer.kind(), Kind::Integer);
  EXPECT_EQ(answer.toInteger(), 5);
  EXPECT_EQ(answer.next(), nullptr);
  answer = TData("changed");
  EXPECT_EQ(cell.Value().toInteger(), 5);
  cell.Store(TData());
  EXPECT_TRUE(cell.Value().isNull());
}

TEST_F(GlobalVarTest, EmptyingForTestsKeepsTheCellsOfLivingComponents) {
  THIGlobalVar cell("kept");
  cell.Store(TData(3));
  GlobalVars::emptyAllForTests();
  EXPECT_TRUE(cell.Value().isNull());
  cell.Store(TData(4));
  EXPECT_EQ(THIGlobalVar("kept").Value().toInteger(), 4);
}

}  // namespace
}  // namespace zelmo

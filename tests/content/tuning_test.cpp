/*
 * Checks how a table of numbers read from JSON answers for a style and what its errors say. Both
 * tests parse the same fixture and keep it in a local that outlives the table made from it. The
 * first reads good values, the second turns each exception into its text and compares it whole.
 */
#include "content/tuning.h"

#include <nlohmann/json.hpp>

namespace ember {
namespace {

// As a file of assets/tuning would be, with the mistakes that an edit can make.
Json Fixture() {
  return ParseJson(R"({"sprout": {
      "health": [1, 2], "speed": 1.5, "reach": [1, "far", 2], "legs": "four"}})");
}

TEST(Tuning, ANumberIsGivenOnceOrForEachStyle) {
  const Json file = Fixture();
  const Tuning sprout("enemies/sprout", file);
  // Styles count from 1, so style 2 takes the second entry of [1, 2]; a single number such as
  // speed serves style 3 as well.
  EXPECT_EQ(sprout.ForStyle("health", 2), 2);
  EXPECT_EQ(sprout.ForStyle("speed", 3), 1.5f);
  EXPECT_EQ(sprout.Float("speed"), 1.5f);
}

TEST(Tuning, WhatIsWrongNamesTheFileTheKindTheKeyAndTheStyle) {
  const Json file = Fixture();
  const Tuning sprout("enemies/sprout", file);
  // A read that throws nothing yields "nothing", so a missing error shows up as a mismatch of
  // texts.
  const auto fault = [](const std::function<void()>& read) {
    try {
      read();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("nothing");
  };
  // Health lists two numbers, so style 3 is the first without one.
  EXPECT_EQ(fault([&] { sprout.ForStyle("health", 3); }),
            "tuning/enemies.json: sprout's \"health\" lists no number for the style fireland: a "
            "list gives one for each of default, iceland, fireland");
  EXPECT_EQ(
      fault([&] { sprout.ForStyle("reach", 2); }),
      "tuning/enemies.json: sprout's \"reach\" for the style iceland is \"far\", not a number");
  EXPECT_EQ(fault([&] { sprout.Int("legs"); }),
            "tuning/enemies.json: sprout's \"legs\" is \"four\", not a number");
  EXPECT_EQ(fault([&] { sprout.ForStyle("wings", 1); }),
            "tuning/enemies.json: sprout's \"wings\" is missing");
  EXPECT_EQ(fault([&] { Tuning("enemies/weed", file); }),
            "tuning/enemies.json has no tuning table enemies/weed");
}

}  // namespace
}  // namespace ember

#include <gtest/gtest.h>

#include "platform/navigator.h"

namespace morvadel {
namespace {

// This program's application object is a plain QApplication, which counts
// no event deliveries: a navigator made under it could not tell when window
// code runs, so making one stops the run and says why.
TEST(NavigatorDeathTest, MadeUnderAnotherApplicationObjectItStopsTheRun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH({ Navigator nav; }, "needs a morvadel::Application");
}

}  // namespace
}  // namespace morvadel

/*
 * Runs a campaign on a driver that has already ended, and checks that the result, its summary and
 * the printed text all tell of the failure.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "playtest/campaign.h"
#include "playtest/driver.h"

namespace bw::playtest {
namespace {

TEST(Campaign, AGameThatCannotBePlayedIsNotReportedAsPlayed) {
  Driver driver;
  driver.end();
  std::ostringstream out;
  const CampaignResult result = campaign(driver, 1, out);
  EXPECT_FALSE(result.succeeded());
  EXPECT_EQ(result.summary(), "chapters 0/14 missing 0 errors 0 saved no");
  EXPECT_THAT(out.str(), ::testing::HasSubstr("the splash does not show"));
}

}  // namespace
}  // namespace bw::playtest

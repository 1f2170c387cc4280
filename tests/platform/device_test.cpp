/*
 * Checks what the runtime's files, the device and the locale refuse as much as what they do. The
 * file tests share the runtime of their fixture; the others need none.
 */
#include <sys/resource.h>

#include <csignal>

#include "support/runtime_fixture.h"

namespace bw {
namespace {

using FilesTest = test::RuntimeTest;

TEST_F(FilesTest, WriteThatRunsOutOfRoomReportsItAndKeepsTheOldFile) {
  const Files& files = runtime.files();
  ASSERT_TRUE(files.write("save.json", Directory::documents, "old"));

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{4, usual.rlim_max};
  // The default action of SIGXFSZ would end the process; ignored, it leaves the write to fail, as
  // thirteen bytes cannot fit in four.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool written = files.write("save.json", Directory::documents, "much too long");
  // Put back before the expectations, since the limit holds for the whole process. The hard limit
  // was left as it was, so the soft one may rise again.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(written);
  EXPECT_EQ(files.read("save.json", Directory::documents), "old");
  EXPECT_FALSE(files.exists("save.json.tmp", Directory::documents));
}

TEST_F(FilesTest, NamesCannotLeaveTheirDirectory) {
  for (const char* name : {"../out", "a/../../out", "/out", "..", ""}) {
    EXPECT_FALSE(runtime.files().write(name, Directory::temporary, "x")) << name;
  }
  EXPECT_FALSE(runtime.files().write("in", Directory::resource, "x"));
}

TEST(Device, OpensOnlyWebAddresses) {
  const Device device({}, [](const std::string&) { return true; });
  EXPECT_TRUE(device.openUrl("HTTPS://maker.example/a"));
  for (const char* address : {"file:///etc/passwd", "javascript://x", "https://", "maker.example", "http://a\nb"}) {
    EXPECT_FALSE(device.openUrl(address)) << address;
  }
}

// Chinese gets its script from the region: CN gives hans, TW gives hant.
TEST(Device, LocaleNamesBecomeTags) {
  EXPECT_EQ(Locale::fromName("zh_CN.UTF-8").uiLanguage, "zh-hans-cn");
  EXPECT_EQ(Locale::fromName("zh_TW").uiLanguage, "zh-hant-tw");
  EXPECT_EQ(Locale::fromName("de_AT@euro:en").identifier, "de_AT");
  EXPECT_EQ(Locale::fromName("C.UTF-8").language, "en");
}

}  // namespace
}  // namespace bw

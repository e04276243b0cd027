// Where the program looks for the effect library without --plugin: beside
// itself, then in the build's shell/ folder next to its host/ folder, then
// in an installation's lib/ beside its bin/; the program built here finds the
// real library that way.
#include <gtest/gtest.h>

#include "host/plugin_path.h"
#include "support/host_test_support.h"

namespace trivo {
namespace {

TEST(PluginPath, BesideTheProgramThenTheBuildsShellFolderThenTheInstalledLib) {
  EXPECT_EQ(DefaultPluginCandidates("/opt/b/host/orvane"),
            std::vector<std::string>({"/opt/b/host/libtrivo4way.so", "/opt/b/shell/libtrivo4way.so",
                                      "/opt/b/lib/libtrivo4way.so"}));
  EXPECT_EQ(DefaultPluginCandidates("/usr/bin/orvane"),
            std::vector<std::string>({"/usr/bin/libtrivo4way.so", "/usr/shell/libtrivo4way.so",
                                      "/usr/lib/libtrivo4way.so"}));
}

TEST(PluginPath, TheBuiltProgramFindsTheBuiltEffect) {
  if (!testing::FileExists(testing::kRealEffectPath)) {
    GTEST_SKIP() << "libtrivo4way.so is not built yet: " << testing::kRealEffectPath;
  }
  const testing::ProgramRun run = testing::RunOrvane({"info"});
  ASSERT_EQ(run.exitStatus, 0) << run.err;
  EXPECT_EQ(run.out.rfind("effect: \"4way TRIVO\" value 75\n", 0), 0u) << run.out;
  EXPECT_NE(run.out.find("parameters: 19 announced"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace trivo

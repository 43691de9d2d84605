/*
 * Reruns the current test in a child process behind a launcher and turns its exit status into this
 * run's result. The environment variable marks a run that is already on the devices.
 */
#include "support/two_hosts.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace support {

bool isOnTwoHosts() {
    return std::getenv("VANTOREL_DEVICE") != nullptr;
}

void runThisTestOnTwoHosts() {
    constexpr int kNoNamespaces = 77;
    const int status = runThisTest(TWO_HOSTS_SCRIPT);
    if (status == kNoNamespaces) GTEST_SKIP() << "this user may not make namespaces";
    EXPECT_EQ(status, 0);
}

int runThisTest(const std::string& launcher) {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    // The link is resolved here because in the launcher /proc/self/exe would name another program.
    const std::string command =
        fmt::format("'{}' '{}' --gtest_brief=1 --gtest_filter={}.{}", launcher,
                    std::filesystem::read_symlink("/proc/self/exe").string(),
                    test->test_suite_name(), test->name());
    const int status = std::system(command.c_str());
    // A child ended by a signal has no exit status and gives -1, which fails the comparison with
    // 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace support

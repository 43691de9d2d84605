// Lets a test run itself again on the network that the script two_hosts makes:
//   if (!support::isOnTwoHosts()) return support::runThisTestOnTwoHosts();
#pragma once

#include <string>

namespace support {

bool isOnTwoHosts();

// The outcome on the device "host" becomes this run's. Skips where namespaces can't be made.
void runThisTestOnTwoHosts();

// Runs the current test in a process of its own behind `launcher`, and returns its exit status.
int runThisTest(const std::string& launcher);

}  // namespace support

// What the environment may ask of any test:
//   VANTOREL_SOAK=N           N times as many random cases, and the variants too slow for the suite
//   VANTOREL_SEED=N           other random cases, in the tests that take their seed from here
//   VANTOREL_SCREENSHOTS=DIR  the screens that the tests look at are saved there, in a folder that
//                             is made if need be, relative to where the test started
//   VANTOREL_TRACE=1          the traces are printed
#pragma once

#include <filesystem>
#include <optional>

namespace support {

bool soaking();

// The number of random cases for a test that tries `usual` of them in the suite.
int rounds(int usual);

unsigned seed();

std::optional<std::filesystem::path> screenshotFolder();

bool tracesWanted();

}  // namespace support

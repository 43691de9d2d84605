// Where files are: the read-only package with its search paths, and the writable folder.
// The setters are for start-up, before other threads run.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace base {

// A file that is missing or can't be read. The text names it.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "Resources" beside the running program, unless set otherwise.
std::filesystem::path packageFolder();
void setPackageFolder(std::filesystem::path folder);

// The folders in which a package file is looked up, in order; relative ones lie in the package.
void setSearchPaths(std::vector<std::filesystem::path> paths);
// The game's own search paths, which are in force from the start.
std::vector<std::filesystem::path> defaultSearchPaths();

// The first file of that name along the search paths. An absolute name is taken as it is.
std::optional<std::filesystem::path> findFile(const std::filesystem::path& name);
// As findFile, but throws FileError when there is none.
std::filesystem::path fullPath(const std::filesystem::path& name);
// The bytes of the file that findFile finds. Throws FileError.
std::string readFile(const std::filesystem::path& name);

// Holds the database, the game logs and the local socket. The working directory until it is set.
std::filesystem::path writableFolder();
// Creates the folder if need be and makes it the working directory. Throws FileError.
void setWritableFolder(const std::filesystem::path& folder);

}  // namespace base

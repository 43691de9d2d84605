/*
 * Resolves file names against one shared set of folders, which is built on first use and then
 * changed by the setters. Lookups go through findFile: fullPath turns its empty result into an
 * exception, and readFile loads what fullPath returns. The writable folder is separate and plays
 * no part in these lookups.
 */
#include "base/files.h"

#include <fmt/core.h>

#include <fstream>

namespace base {
namespace {

namespace fs = std::filesystem;

struct Folders {
    fs::path package = fs::read_symlink("/proc/self/exe").parent_path() / "Resources";
    std::vector<fs::path> searchPaths = defaultSearchPaths();
    fs::path writable;
};

Folders& folders() {
    static Folders instance;
    return instance;
}

bool isFile(const fs::path& path) {
    // With an error code, a path that can't be examined counts as no file instead of throwing, and
    // the search goes on.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

fs::path packageFolder() {
    return folders().package;
}

void setPackageFolder(fs::path folder) {
    folders().package = std::move(folder);
}

void setSearchPaths(std::vector<fs::path> paths) {
    folders().searchPaths = std::move(paths);
}

std::vector<fs::path> defaultSearchPaths() {
    return {"graphics",     "fonts", "keys",         "shaders", "sounds",
            "translations", "bdata", "/mnt/sdcard/", "MODELS"};
}

std::optional<fs::path> findFile(const fs::path& name) {
    if (name.is_absolute()) return isFile(name) ? std::optional(name) : std::nullopt;
    for (const fs::path& folder : folders().searchPaths) {
        // Joining an absolute path replaces what stands before it, so "/mnt/sdcard/" is searched
        // outside the package, while "fonts" becomes a folder in it.
        fs::path candidate = folders().package / folder / name;
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

fs::path fullPath(const fs::path& name) {
    if (auto path = findFile(name)) return *std::move(path);
    if (name.is_absolute()) throw FileError(fmt::format("\"{}\" is missing", name.string()));
    throw FileError(fmt::format("\"{}\" is missing from the package in {}", name.string(),
                                packageFolder().string()));
}

std::string readFile(const fs::path& name) {
    const fs::path path = fullPath(name);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // A failed file_size returns the largest possible number, which must not become the length of
    // the string.
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes))) {
        throw FileError(fmt::format("\"{}\" can't be read", path.string()));
    }
    return bytes;
}

fs::path writableFolder() {
    return folders().writable.empty() ? fs::current_path() : folders().writable;
}

void setWritableFolder(const fs::path& folder) {
    try {
        // Made absolute before the working directory changes, as a relative name would mean
        // another folder afterwards. It is stored last, so a failure keeps the earlier setting.
        fs::path absolute = fs::absolute(folder);
        fs::create_directories(absolute);
        fs::current_path(absolute);
        folders().writable = std::move(absolute);
    } catch (const fs::filesystem_error& error) {
        throw FileError(fmt::format("the folder {} can't be used: {}", folder.string(),
                                    error.code().message()));
    }
}

}  // namespace base

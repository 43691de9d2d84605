/*
 * Puts a new temporary folder in place of the current writable one and restores that at the end,
 * so nested objects must end in reverse order.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <string>

#include "base/files.h"

namespace support {

ScratchFolder::ScratchFolder() : previous_(base::writableFolder()) {
    std::string name = std::filesystem::temp_directory_path() / "vantorel-XXXXXX";
    if (!mkdtemp(name.data())) throw base::FileError("no scratch folder could be made");
    folder_ = name;
    base::setWritableFolder(folder_);
}

ScratchFolder::~ScratchFolder() {
    base::setWritableFolder(previous_);
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace support

#include "app/DataFolderCheck.h"

#include <filesystem>

// Stops at the first missing folder. The error_code overload keeps a failed lookup from throwing,
// so it simply counts as missing.
std::string DataFolderCheck::Problem(const std::string& dataPath) {
    std::error_code ec;
    const std::filesystem::path root(dataPath);
    for (const char* folder : {"Assets", "Configs", "levels", "Scene"})
        if (!std::filesystem::is_directory(root / folder, ec))
            return "the data folder " + dataPath + " is incomplete: " + folder + "/ is missing";
    return {};
}

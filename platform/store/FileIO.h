#pragma once
// Whole-file reads and crash-safe writes for the store and the loaders.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class FileIO {
public:
    // The file's bytes; nullopt when it cannot be opened or read (error explains why).
    static std::optional<std::string> ReadAll(const std::filesystem::path& path,
                                              std::string* error = nullptr);
    // As ReadAll, but refuses (nullopt, error says so) a file of more than maxBytes without
    // reading past the limit, so an endless source such as a device file cannot exhaust memory.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path, size_t maxBytes,
                                              std::string* error);
    // Replaces path with data so that a crash at any point leaves either the old or the new
    // content: write "<path>.tmp.<process>.<n>" in the same folder, fsync it, rename over path,
    // fsync the folder (and remove a "<path>.tmp" an earlier crash left).
    static bool WriteAtomically(const std::filesystem::path& path, std::string_view data,
                                std::string* error = nullptr);
    // Keeps a broken file for a human to look at, as "<path>.broken-<UTC time>" (with a number
    // added when that name is taken): moved aside when nothing of it is used any more, copied
    // when its readable part is still used. The name kept, or nullopt (error explains why).
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, bool move,
                                                          std::string* error = nullptr);
    // The plain name of WriteAtomically's temporary file for path (each write adds its own ending).
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
    // Removes the temporary files of path that writes killed midway left behind: the plain one
    // and those of processes no longer running. The number removed.
    static int RemoveStaleTemps(const std::filesystem::path& path);
    // The same for every file of a folder whose files are all written by WriteAtomically (the
    // cloud archive): the number removed.
    static int RemoveStaleTempsIn(const std::filesystem::path& dir);

    // The largest player file (settings, saved data, the user record) that is read: a bigger one,
    // or an endless source linked in its place, is refused instead of exhausting memory.
    static constexpr size_t MaxPlayerFileBytes = 64u << 20;
};

}  // namespace plat

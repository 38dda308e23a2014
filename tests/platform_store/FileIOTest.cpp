// Atomic writes of one file from several writers at once: every write succeeds, the file always
// holds one writer's whole content, and no temporary file is left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/FileIO.h"

namespace fs = std::filesystem;

TEST(FileIO, ConcurrentAtomicWritesOfOneFileAllLandWhole) {
    const fs::path dir = fs::temp_directory_path() / ("fileio_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "user.json";
    // A temporary file an earlier crash left under the plain name.
    ASSERT_TRUE(plat::FileIO::WriteAtomically(plat::FileIO::TempPathFor(file), "half"));

    const std::string contents[] = {std::string(4096, 'a'), std::string(8192, 'b')};
    std::vector<std::thread> writers;
    int failures[2] = {0, 0};
    for (int w = 0; w < 2; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 200; ++i)
                if (!plat::FileIO::WriteAtomically(file, contents[w])) ++failures[w];
        });
    for (auto& t : writers) t.join();
    EXPECT_EQ(failures[0] + failures[1], 0);
    const auto read = plat::FileIO::ReadAll(file);
    ASSERT_TRUE(read);
    EXPECT_TRUE(*read == contents[0] || *read == contents[1]);
    int left = 0;
    for (const auto& e : fs::directory_iterator(dir)) left += e.path() != file;
    EXPECT_EQ(left, 0) << "temporary files left beside the file";
    fs::remove_all(dir);
}

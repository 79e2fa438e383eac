// A folder that cannot be written, for the tests of what the program does there: its
// permission bits say so. The super-user, whom those bits do not stop, acts meanwhile as the
// user "nobody" (glibc changes the effective user of every thread of the process), for whom
// everything else under `root` is made writable; a program it starts meanwhile runs as nobody
// too.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

class Write_Protected {
public:
    Write_Protected(const std::filesystem::path& root, const std::filesystem::path& folder)
        : folder_(folder), super_user_(::geteuid() == 0) {
        namespace fs = std::filesystem;
        if (super_user_) {
            fs::permissions(root, fs::perms::all);
            for (const auto& entry : fs::recursive_directory_iterator(root))
                if (!entry.is_symlink()) fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : Read_Write);
        }
        fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (super_user_) EXPECT_EQ(::seteuid(Nobody), 0);
    }
    ~Write_Protected() {
        if (super_user_) EXPECT_EQ(::seteuid(0), 0);
        std::filesystem::permissions(folder_, std::filesystem::perms::all);
    }
    Write_Protected(const Write_Protected&) = delete;
    Write_Protected& operator=(const Write_Protected&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    static constexpr std::filesystem::perms Read_Write =
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read |
        std::filesystem::perms::group_write | std::filesystem::perms::others_read | std::filesystem::perms::others_write;
    std::filesystem::path folder_;
    bool super_user_;
};

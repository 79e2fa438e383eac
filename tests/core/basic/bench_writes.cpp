// What a write costs with the clean-up of killed writes' leftovers it makes in its folder first:
// the step backup's write (some 60 KB, not waited for on the disk) into a User folder of
// `files` files, beside that clean-up alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/basic/paths.h"

namespace {

std::filesystem::path Folder_Of(int files) {
    const auto folder = std::filesystem::temp_directory_path() / ("drimosa_bench_writes_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "User");
    for (int i = 0; i < files; ++i) basic::Write_File_Replace((folder / "User" / ("file" + std::to_string(i))).string(), "x");
    basic::Set_App_Dir(folder);
    return folder;
}

void BM_Step_Backup_Write(benchmark::State& state) {
    const auto folder = Folder_Of(static_cast<int>(state.range(0)));
    const std::string bytes(60000, 'b');
    for (auto _ : state) benchmark::DoNotOptimize(basic::Write_File_Replace("User\\BackUp", bytes));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Step_Backup_Write)->Arg(10)->Arg(100);

void BM_Leftovers_Clean_Up(benchmark::State& state) {
    const auto folder = Folder_Of(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(basic::Write_Leftovers_Remove("User", false));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Leftovers_Clean_Up)->Arg(10)->Arg(100);

}  // namespace

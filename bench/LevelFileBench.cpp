// Time to refuse hostile level files (a point at x = 2147483647, 100,000 shooter positions, a
// track of absurd length) and to read a shipped level, from text to a checked level or an error.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "level/LevelInfo.h"

namespace {
// A complete track entry of three nodes, so ManyTowers can pair it with its tower list and only
// that list is outsized.
const std::string kTrack =
    R"({"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":5000,"y":0},{"x":10000,"y":0}]}],)"
    R"("ballInfos":[{"style":0,"count":10},{"style":3,"count":10}]})";

// The comma goes before each item but the first, so "a" with n = 3 gives "a,a,a" with none
// trailing. n must not be negative, because reserve would get a huge size and throw.
std::string Repeat(const std::string& item, int n) {
    std::string s;
    s.reserve(item.size() * static_cast<size_t>(n) + n);
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + item;
    return s;
}

std::string FarNode() {
    return R"({"pathInfos":[{"nodeGroups":[{"nodeInfos":[{"x":0,"y":0},{"x":2147483647,"y":0}]}],)"
           R"("ballInfos":[{"style":0,"count":3}]}]})";
}
// 100,000 items of 13 characters and 99,999 commas make the tower list alone 1,399,999 bytes.
std::string ManyTowers() {
    return R"({"towerInfos":[)" + Repeat(R"({"x":1,"y":1})", 100000) + R"(],"pathInfos":[)" + kTrack + "]}";
}
// Each copy adds two nodes, so 2000 copies give 4000 nodes and 3999 legs of 180,000, a length of
// 719,820,000 though no coordinate passes 90,000.
std::string LongTrack() {
    return R"({"pathInfos":[{"nodeGroups":[{"nodeInfos":[)" +
           Repeat(R"({"x":-90000,"y":0},{"x":90000,"y":0})", 2000) +
           R"(]}],"ballInfos":[{"style":0,"count":3}]}]})";
}
// A file that cannot be opened yields an empty string, which shows as file_bytes 0.
std::string Shipped() {
    std::ifstream in(std::string(GAME_DATA_DIR) + "/levels/Theme/1/20.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The text arrives already built, so only parsing, the outcome check and the result's destruction
// are timed.
void Parse(benchmark::State& state, const std::string& text, bool wantLevel) {
    std::string error;
    for (auto _ : state) {
        auto level = LevelInfoReader::ParseLevel(text, "bench.json", error);
        if (level.has_value() != wantLevel) state.SkipWithError(("unexpected outcome: " + error).c_str());
        benchmark::DoNotOptimize(level);
    }
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

void BM_RefuseFarNode(benchmark::State& s) {
    Parse(s, FarNode(), false);
}
void BM_RefuseManyTowers(benchmark::State& s) {
    Parse(s, ManyTowers(), false);
}
void BM_RefuseLongTrack(benchmark::State& s) {
    Parse(s, LongTrack(), false);
}
void BM_ReadShippedLevel(benchmark::State& s) {
    Parse(s, Shipped(), true);
}
}  // namespace

BENCHMARK(BM_RefuseFarNode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseManyTowers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseLongTrack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadShippedLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

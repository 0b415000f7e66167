#include <cstdlib>

#include "Benchmark.h"
#include "content/AppConfig.h"
#include "content/HexFileName.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "support/TestAssets.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

void WriteListedFiles(const Path& folder, int count, size_t size) {
    Json names;
    Json digests;
    Json sizes;
    for (int i = 0; i < count; ++i) {
        const Bytes content(size, static_cast<std::uint8_t>(i));
        const std::string name = ScriptFileName(std::to_string(i));
        Files::Write(folder / name, content);
        names.Push(name);
        digests.Push(Md5::HexOf(content));
        sizes.Push(size);
    }
    const Json lists = Json::Object{{"luas", names}, {"luaMd5s", digests}, {"luaSizes", sizes}};
    const Json manifest = Json::Object{{"class", "AppConfig"}, {"depends", lists}};
    Files::Write(folder / PackageFileName("appconfig"), PackAssets({{"appconfig.asset", manifest.Write()}}));
}

VORPEL_TIMED_BENCHMARK(VerifyAssets) {
    TestWorld test;
    test.MakeWorld();
    const Path folder = test.folder / "update";
    WriteListedFiles(folder, 200, 1 << 20);

    const std::string md5sum = fmt::format("md5sum '{}'/* > /dev/null", folder.native());
    const double yardstick = BestCost([&] {
        if (std::system(md5sum.c_str()) != 0) throw Error("md5sum has failed");
    });
    const double measured = BestCost([&] {
        if (!AppConfig::VerifyAssets(folder)) throw Error("The files were not verified");
    });
    Report("VerifyAssets of 200 files of 1 MB, speed", "md5sum", yardstick / measured, AtLeast(2.5));
}

} // namespace
} // namespace vorpel

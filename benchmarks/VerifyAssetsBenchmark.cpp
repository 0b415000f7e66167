/*
 * Measures how fast AppConfig::VerifyAssets checks a downloaded update, with the md5sum tool over
 * the same folder as the yardstick. WriteListedFiles builds the update: the script files, a packed
 * manifest that lists them, and a signature beside it. SignedGame supplies the key pair, so that
 * the settings of the game and the signature of the manifest match.
 */
#include <cstdlib>

#include "Benchmark.h"
#include "content/AppConfig.h"
#include "content/HexFileName.h"
#include "content/UpdateSignature.h"
#include "engine/io/Ed25519.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "support/TestAssets.h"
#include "support/TestWorld.h"

namespace vorpel {
namespace {

/// A game whose updates are signed with a key of its own.
struct SignedGame : TestWorld {
    void Configure(Settings& settings, Devices&) override {
        // The settings get the public half alone; the private key stays in the test, which signs
        // with it.
        settings.keys[std::string(UpdateSignature::keyName)] = UpdateSignature::HexOf(Ed25519::PublicKeyOf(key));
    }

    const std::string key = Ed25519::MakePrivateKey();
};

void WriteListedFiles(const Path& folder, int count, size_t size, std::string_view key) {
    Json names;
    Json digests;
    Json sizes;
    for (int i = 0; i < count; ++i) {
        // Each file is filled with its own index, so up to 256 files differ in content and digest.
        const Bytes content(size, static_cast<std::uint8_t>(i));
        const std::string name = ScriptFileName(std::to_string(i));
        Files::Write(folder / name, content);
        // The three lists are parallel: entry i of each describes the same file, so they must grow
        // together.
        names.Push(name);
        digests.Push(Md5::HexOf(content));
        sizes.Push(size);
    }
    const Json lists = Json::Object{{"luas", names}, {"luaMd5s", digests}, {"luaSizes", sizes}};
    const Json manifest = Json::Object{{"class", "AppConfig"}, {"depends", lists}};
    const Path package = folder / PackageFileName("appconfig");
    const Bytes packed = PackAssets({{"appconfig.asset", manifest.Write()}});
    Files::Write(package, packed);
    // The signature covers the packed bytes as written to disk, not the JSON inside, so it has to
    // be made after packing.
    const Ed25519::Signature signature = Ed25519::Sign(key, packed);
    Files::Write(UpdateSignature::FileBeside(package), ByteView(signature.data(), signature.size()));
}

VORPEL_TIMED_BENCHMARK(VerifyAssets) {
    SignedGame test;
    test.MakeWorld();
    const Path folder = test.folder / "update";
    WriteListedFiles(folder, 200, 1 << 20, test.key);

    const std::string md5sum = fmt::format("md5sum '{}'/* > /dev/null", folder.native());
    const double yardstick = BestCost([&] {
        if (std::system(md5sum.c_str()) != 0) throw Error("md5sum has failed");
    });
    const double measured = BestCost([&] {
        // The throw keeps a check that gave up early from being counted as a fast one.
        if (!AppConfig::VerifyAssets(folder)) throw Error("The files were not verified");
    });
    // The yardstick is divided by the measured time, so higher is faster: if md5sum takes 0.5 s,
    // verification may take 0.2 s at most.
    Report("VerifyAssets of 200 files of 1 MB, speed", "md5sum", yardstick / measured, AtLeast(2.5));
}

} // namespace
} // namespace vorpel

/*
 * Packs small made-up games and checks the packed folder, or the message with which packing
 * refuses. The tests write sources and settings into the fixture's temporary folder, then boot the
 * game to ask the engine, or read the packed files back. FilesOf makes a folder comparable as a
 * whole, and RefusalToPack turns a thrown Error into text. Several tests pack repeatedly into one
 * folder, so the order of their steps matters.
 */
#include "cli/Packer.h"
#include "content/AppConfig.h"
#include "content/AtlasRelative.h"
#include "content/HexFileName.h"
#include "content/UpdateSignature.h"
#include "engine/io/Ed25519.h"
#include "engine/io/Image.h"
#include "support/GameTest.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

namespace vorpel {
namespace {

class Packing : public GameTest {
protected:
    SourceFiles FilesOf(const std::string& app) const {
        SourceFiles files;
        for (const Path& file : Files::ListAll(folder / app))
            files[file.lexically_relative(folder / app)] = Files::ReadText(file);
        return files;
    }

    // An empty result means that packing went through, so a test for a refusal must compare with
    // "" or look for a part of the message.
    std::string RefusalToPack(const std::string& into = "app") {
        try {
            Pack(into);
            return "";
        } catch (const Error& refusal) {
            return refusal.what();
        }
    }

    static std::string Nesting(const std::string& name) { return R"({"children": [{"template": ")" + name + "\"}]}"; }
};

TEST_F(Packing, DependenciesFollowReferencesAndRemotesAreNotShipped) {
    Write({{"content/ui/a.template", Nesting("b")},
           {"content/b.template", Nesting("c")},
           {"content/c.template", Nesting("frames/plain")},
           {"resources/frames/plain.template", "{}"},
           {"content/d.txt", ""},
           {"content/.hidden", ""},
           {"scripts/README.md", ""}});
    Set("remotes", Json::Array{"d"});
    Set("lua_configs", Json::Array{"config.units"});
    Boot();

    std::map<std::string, std::string> loadLists;
    const AppConfigABDepends& lists = (*AppConfig::instance)->Lists();
    for (size_t i = 0; i < lists.abs.size(); ++i) {
        for (const int needed : lists.info[i]->depend) loadLists[lists.abs[i]] += lists.abs[needed] + " ";
    }
    // The list covers what the nested templates need too, not just the direct reference, and ends
    // with the package itself. The template that refers only to one in resources lists nothing but
    // its own package, so such a reference adds none.
    EXPECT_EQ(loadLists["61.ab"], "62.ab 63.ab 61.ab ");
    EXPECT_EQ(loadLists["63.ab"], "63.ab ");
    EXPECT_TRUE(Eval<bool>("AppConfig.instance:isRemote('64.ab') and not AppConfig.instance:isRemote('61.ab')"));
    EXPECT_THAT((*AppConfig::instance)->allLuaConfig, ElementsAre("config.units"));

    SourceFiles hosted = FilesOf("app/update");
    // erase returns 1 for a key that was there, so the sum of 2 proves that the update folder
    // holds both files. The rest must equal the streaming folder, which therefore has neither the
    // remote package nor the launcher script.
    EXPECT_EQ(hosted.erase("64.ab") + hosted.erase(ScriptFileName("launcher")), 2);
    EXPECT_EQ(FilesOf("app/streaming/616e64726f6964"), hosted);
}

TEST_F(Packing, TheSpritesOfAnAtlasLeadToItsPackage) {
    const std::string png(AsText(Image(4, 4, {255, 0, 0, 255}).EncodePng()));
    Write({{"content/icons.atlas/coin.png", png},
           {"content/hero.png", png},
           {"content/shop.template", R"({"components": [{"class": "SpriteRenderer", "sprite": "coin"}]})"}});
    Boot();
    EXPECT_EQ(AtlasRelative::GetAtlasName("coin"), "icons");
    EXPECT_EQ(AtlasRelative::GetAtlasName("hero"), std::nullopt);

    Run("Loader.LoadAsset('shop', function(loaded) shop = loaded end)");
    Frames(10);
    EXPECT_EQ(Eval<std::string>("shop:GetComponent(Engine.SpriteRenderer).sprite.name"), "coin");
}

TEST_F(Packing, TheSameSourceGivesTheSameBytes) {
    Write({{"content/a.txt", "A"}, {"content/b.template", "{}"}, {"macro.lua", "x = 1"}});
    Pack();
    // The second packing runs in another time zone and after a.txt was rewritten with the same
    // text, so neither local time nor a file's modification time may reach the output.
    const ScopedVariable zone("TZ", "EAST-14");
    Write({{"content/a.txt", "A"}});
    ASSERT_EQ(Vorpel({"pack", "source/", "other/"}).status, 0);
    EXPECT_EQ(FilesOf("app"), FilesOf("other"));
}

TEST_F(Packing, SignsTheManifestWithTheNamedKeyElseWithOneOfThisMachine) {
    const TempFolder configuration;
    // Points the configuration at an empty temporary folder, so the test neither uses nor creates
    // a key in the user's own. The folder is declared first and so outlives the variable that
    // names it.
    const ScopedVariable configurationFolder("XDG_CONFIG_HOME", configuration.Path());
    Set("signing_key", nullptr);
    const std::string manifest = "app/update/617070636f6e666967.ab";
    const std::string signature = "app/update/617070636f6e666967.sig";
    const auto isSignedWith = [&](const std::string& key) {
        const Ed25519::PublicKey publicKey = Ed25519::PublicKeyOf(key);
        const Json settings = Json::Parse(folder.Read("app/vorpel.json"));
        return settings.At("keys").Get<std::string>("update_key") == UpdateSignature::HexOf(publicKey) &&
               Ed25519::Verifies(publicKey, AsBytes(folder.Read(manifest)), AsBytes(folder.Read(signature))) &&
               folder.Read(signature) == folder.Read("app/streaming/616e64726f6964/617070636f6e666967.sig");
    };

    Pack();
    const Path machineKey = configuration / "vorpel/signing-key.pem";
    ASSERT_TRUE(Files::IsFile(machineKey));
    EXPECT_EQ(std::filesystem::status(machineKey).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(isSignedWith(configuration.Read("vorpel/signing-key.pem")));
    const std::string first = folder.Read(signature);
    Pack();
    // Ed25519 signatures are deterministic, so the same key and manifest give the same bytes. A
    // key made afresh by the second packing would show here.
    EXPECT_EQ(folder.Read(signature), first);

    const std::string gameKey = SigningKey();
    folder.Write("keys/game.pem", gameKey);
    // The path counts from the source folder, where game.json lies, and so leads to keys/game.pem
    // beside it.
    Set("signing_key", "../keys/game.pem");
    Pack();
    EXPECT_TRUE(isSignedWith(gameKey));
    EXPECT_NE(folder.Read(signature), first);

    for (const std::string& badKey : {std::string("no key"), folder.Read("app/update/" + ScriptFileName("launcher"))}) {
        folder.Write("keys/game.pem", badKey);
        EXPECT_THAT(RefusalToPack(), HasSubstr("keys/game.pem: it is no PEM text of an Ed25519 key"));
    }
    Set("signing_key", "../keys/none.pem");
    EXPECT_THAT(RefusalToPack(), HasSubstr("keys/none.pem"));
    EXPECT_TRUE(isSignedWith(gameKey));
}

TEST_F(Packing, ARefusalNamesTheFileAndLeavesThePackedGameAsItWas) {
    Pack();
    const SourceFiles packed = FilesOf("app");
    // Hex digits double a name's length, as a.b becomes 612e62. So 130 letters need 260 digits,
    // more than the 255 bytes that Linux file systems commonly allow a file name, while the script
    // folder of 130 - 40 = 90 letters still gets as far as the syntax check.
    const std::string longName(130, 'n');
    // Pairs the files added to a sound game with a part of the expected message. Slash and dot
    // count alike in a script's name, so a.b.lua and a/b.lua collide; content goes by its file
    // name without folder or extension, so a.txt and more/a.template do too. A template in
    // resources cannot refer to one in content, even if it exists.
    const std::pair<SourceFiles, std::string> cases[] = {
        {{{"scripts/" + longName.substr(40) + "/b.lua", "x = 1\nx = = 2"}}, "n/b.lua:2: unexpected symbol"},
        {{{"macro.lua", "\n\nend"}}, "source/macro.lua:3: "},
        {{{"scripts/a.lua", "\x1BLua"}}, "a.lua: expected source text"},
        {{{"scripts/a.b.lua", ""}, {"scripts/a/b.lua", ""}}, "a/b.lua: the name \"612e62\" is taken by"},
        {{{"content/" + longName + ".txt", ""}}, "n.txt: its name is too long"},
        {{{"content/a.txt", ""}, {"content/more/a.template", "{}"}}, "more/a.template: the name \"a\" is taken by"},
        {{{"content/appconfig.txt", ""}}, "appconfig.txt: its package's name is taken by the manifest"},
        {{{"content/atlas_relative.txt", ""}}, "content/atlas_relative.txt"},
        {{{"content/a.template", Nesting("b")}, {"content/b.template", Nesting("a")}}, "lead back to \"a\""},
        {{{"resources/a.template", Nesting("b")}, {"content/b.template", "{}"}}, "the asset \"b\" was not found"},
    };
    for (const auto& [files, message] : cases) {
        Write(files);
        EXPECT_THAT(RefusalToPack(), HasSubstr(message));
        for (const auto& file : files) Files::Remove(folder / "source" / file.first);
    }
    Files::Remove(folder / "source/scripts/launcher.lua");
    EXPECT_THAT(RefusalToPack(), HasSubstr("scripts/launcher.lua is missing"));
    EXPECT_EQ(FilesOf("app"), packed);
    EXPECT_THAT(Files::ListFolders(folder.Path()), ElementsAre(folder / "app", folder / "source"));
}

TEST_F(Packing, ABadSettingIsNamed) {
    const Json sound = Json::Parse(folder.Read("source/game.json"));
    const auto changed = [](Json json, const std::string& name, const Json& value) {
        json.Set(name, value);
        return json;
    };
    const auto with = [&](const std::string& name, const Json& value) { return changed(sound, name, value).Write(); };
    const auto withKey = [&](const std::string& name, const Json& value) {
        return with("keys", changed(sound.At("keys"), name, value));
    };
    // The first two texts fail as a whole: one breaks off, the other is valid JSON but no object.
    // Their message is empty, yet the loop still demands the file's name. 1LL << 32 is the first
    // value too large for 32 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"name\": ", ""},
        {"[]", ""},
        {with("name", 5), "\"name\""},
        {with("identifier", "../up"), "\"identifier\""},
        {with("content_version", "1.2.x"), "\"content_version\""},
        {with("remotes", "a"), "\"remotes\""},
        {with("account", Json::Object{{"appid", "1"}}), "\"account\": \"clientkey\" is missing"},
        {withKey("script_file", ""), "\"keys\": \"script_file\" is empty"},
        {withKey("seed_mask", 1LL << 32), "\"keys\": \"seed_mask\""},
    };
    for (const auto& [text, message] : cases) {
        Write({{"game.json", text}});
        EXPECT_THAT(RefusalToPack(), HasSubstr("source/game.json: " + message));
    }
}

TEST_F(Packing, ReplacesOnlyAPackedGameOrAnEmptyFolder) {
    folder.Write("letters/dear.txt", "");
    Files::MakeFolder(folder / "app");
    // In turn: a folder with a foreign file, a plain file, the source itself, the folder around
    // it, and a folder inside it that would become input of the next packing.
    for (const std::string target : {"letters", "letters/dear.txt", "source", ".", "source/content/app"}) {
        EXPECT_NE(RefusalToPack(target), "") << target;
    }
    EXPECT_TRUE(Files::IsFile(folder / "letters/dear.txt"));

    Pack();
    folder.Write("app/update/stale.ab", "");
    Pack();
    EXPECT_FALSE(Files::IsFile(folder / "app/update/stale.ab"));
}

} // namespace
} // namespace vorpel

// The files that `vorpel pack` takes for drawing. docs/content/graphics.md describes them.

#include "engine/assets/AssetFormat.h"
#include "engine/assets/AuthoredReader.h"
#include "engine/base/Within.h"
#include "engine/render/AtlasLayout.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteAtlas.h"

namespace vorpel {
namespace {

constexpr std::string_view atlasIndex = "atlas.json";

// BakeAtlas stores pages under these names and DecodeAtlas counts up through them, so the two
// depend on the same numbering: page 0 is "page0.png".
std::string PageName(size_t page) {
    return fmt::format("page{}.png", page);
}

/// What may be said of an image in the settings file beside it.
struct ImageSettings {
    static void Describe(Class<ImageSettings>& c) {
        c.Field<&ImageSettings::pivot>("pivot", Authored);
        c.Field<&ImageSettings::border>("border", Authored);
        c.Field<&ImageSettings::pixelsPerUnit>("pixelsPerUnit", Authored);
        c.Field<&ImageSettings::alphaTexture>("alphaTexture", Authored);
        c.Field<&ImageSettings::filterMode>("filterMode", Authored);
        c.Field<&ImageSettings::wrapMode>("wrapMode", Authored);
    }

    static ImageSettings Read(Asset& asset, const Json& json) {
        return AuthoredReader(asset).Read<ImageSettings>(json);
    }

    Ref<Texture2D> MakeTexture(const Image& image) const {
        const Ref<Texture2D> texture = Make<Texture2D>(image);
        texture->filterMode = filterMode;
        texture->wrapMode = wrapMode;
        return texture;
    }

    Ref<Sprite> MakeSprite(const Ref<Texture2D>& texture, const Rect& area) const {
        const Ref<Sprite> sprite = Sprite::Create(texture, area, pivot);
        sprite->border = border;
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->alphaTexture = alphaTexture;
        return sprite;
    }

    Vector2 pivot{0.5f};
    Vector4 border;
    float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
    Ref<Texture2D> alphaTexture;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
};

// The pixels are decoded at once and captured with the settings, so the returned step no longer
// needs `files`. Only that step creates the texture and the sprite.
Asset::Finish DecodeImage(const AssetFiles& files) {
    return [image = Image::Decode(files.content), json = files.settings](Asset& asset) {
        const auto settings = ImageSettings::Read(asset, json);
        const Ref<Texture2D> texture = settings.MakeTexture(image);
        // The sprite covers the whole texture: an image of 64 by 32 gives an area from (0, 0) to
        // (64, 32).
        asset.Add(settings.MakeSprite(texture, Rect::Between({}, texture->Size())));
        asset.Add(texture);
    };
}

/// Replaces the folder's images by pages, and an index that says where each sprite lies.
void BakeAtlas(AssetFiles& files, const std::filesystem::path&) {
    // `images` and `sprites` grow in step, so one index stands for the same picture in both, and
    // later in the layout's places.
    std::vector<Image> images;
    Json::Array sprites;
    for (const auto& member : files.members) {
        const std::string& path = member.first;
        // Settings files are members too. They are passed over here and looked up through the
        // image that they belong to.
        if (path.ends_with(AssetFiles::settingsEnding)) continue;
        // The stem drops folder and extension, so "a.png" and "b/a.jpg" both become "a", and the
        // second one is refused below.
        const std::string name = std::filesystem::path(path).stem();
        const auto settings = files.members.find(path + std::string(AssetFiles::settingsEnding));
        Within(path, [&] {
            if (std::ranges::count(files.parts, name) > 0) throw Error("there is another sprite \"{}\"", name);
            images.push_back(Image::Decode(member.second));
            // An image without settings still gets an empty object, because FinishAtlas reads
            // "settings" from every entry.
            const bool hasSettings = settings != files.members.end();
            sprites.push_back(Json::Object{
                {"name", name}, {"settings", hasSettings ? Json::Parse(AsText(settings->second)) : Json::Object{}}});
        });
        // The name is recorded after the check above, which would otherwise find the image's own
        // name.
        files.parts.push_back(name);
    }

    // Places are known only once all images are, hence the second pass over the sprites. A 32 by
    // 16 image put at corner (64, 0) of page 1 gets "page" 1 and "area" [64, 0, 32, 16].
    const AtlasLayout layout(images);
    for (size_t i = 0; i < images.size(); ++i) {
        const AtlasLayout::Place& place = layout.places[i];
        sprites[i].Set("page", place.page);
        sprites[i].Set("area", Json::Array{place.corner.x, place.corner.y, images[i].Width(), images[i].Height()});
    }
    // This drops the source images and their settings, so it has to follow the loop that reads
    // them in place.
    files.members = {{std::string(atlasIndex), CopyBytes(Json(std::move(sprites)).Write())}};
    for (size_t page = 0; page < layout.pages.size(); ++page)
        files.members[PageName(page)] = layout.pages[page].EncodePng();
}

void FinishAtlas(Asset& asset, const std::vector<Image>& pages, const Json& index, const ImageSettings& settings) {
    const Ref<SpriteAtlas> atlas = Make<SpriteAtlas>();
    asset.Add(atlas);
    std::vector<Ref<Texture2D>> textures;
    // Filter and wrap mode belong to a page, so they come from the atlas's own settings. Those two
    // values in a single sprite's settings have no effect, as MakeSprite does not use them.
    for (const Image& page : pages) asset.Add(textures.emplace_back(settings.MakeTexture(page)));

    for (const Json& entry : index.AsArray()) {
        const auto name = entry.Get<std::string>("name");
        Within(name, [&] {
            const auto page = entry.Get<size_t>("page");
            // The index is read from a file, so it is checked before it selects a texture. With
            // two pages, an entry for page 2 fails with "page2.png is missing".
            if (page >= textures.size()) throw Error("{} is missing", PageName(page));
            const Rect area = AuthoredReader(asset).Read<Rect>(entry.At("area"));
            atlas->sprites.push_back(ImageSettings::Read(asset, entry.At("settings")).MakeSprite(textures[page], area));
            asset.AddPart(name, atlas->sprites.back());
        });
    }
}

// Pages are counted up from 0 until a name is absent, so a gap ends the list. With pages 0, 1 and
// 3, only two are loaded, and a sprite on page 3 then fails in FinishAtlas.
Asset::Finish DecodeAtlas(const AssetFiles& files) {
    std::vector<Image> pages;
    while (files.members.contains(PageName(pages.size())))
        pages.push_back(Image::Decode(files.Member(PageName(pages.size()))));
    return
        [pages = std::move(pages), index = Json::Parse(AsText(files.Member(std::string(atlasIndex)))),
         json = files.settings](Asset& asset) { FinishAtlas(asset, pages, index, ImageSettings::Read(asset, json)); };
}

// Takes the files by value so that the text can be moved into the step. Parsing waits for that
// step as well, because FromText also enters the shader in the list that Shader::Find searches.
Asset::Finish DecodeShader(AssetFiles files) {
    return [text = std::move(files.content)](Asset& asset) { asset.Add(Shader::FromText(AsText(text))); };
}

// Looks the name up among the described values of the Primitive enum, so a newly described shape
// is found without a change here. An unknown name gives null.
Ref<Object> FindPrimitive(const std::string& name) {
    const Member* shape = ClassInfo::Find(typeid(Primitive))->FindField(name, Readable);
    return shape ? Mesh::Of(shape->constant.As<Primitive>()) : nullptr;
}

} // namespace

VORPEL_ASSET_FORMAT({.extensions = {".png", ".jpg", ".jpeg"}, .decode = DecodeImage});
// `decode` reads what `bake` leaves behind, the index and the pages, and not the folder of single
// images. A change to the baked form has to be made in both.
VORPEL_ASSET_FORMAT({.extensions = {".atlas"}, .isFolder = true, .bake = BakeAtlas, .decode = DecodeAtlas});
VORPEL_ASSET_FORMAT({.extensions = {".shader"}, .decode = DecodeShader});
VORPEL_ASSET_FORMAT(AssetFormat::Described(".material", ClassOf<Material>));
VORPEL_ASSET_FORMAT(AssetFormat::Described(".mesh", ClassOf<Mesh>));

// Shader::Find prefers loaded shaders, so a content shader with a built-in name is the one found
// here.
VORPEL_BUILT_IN_ASSETS(Shader, Shader::Find);
VORPEL_BUILT_IN_ASSETS(Mesh, FindPrimitive);

} // namespace vorpel

/*
 * Makes the content loads callable from scripts, each with its argument names and a help text.
 * Most are asynchronous and answer through callbacks, and those that begin with `BlockLoad` return
 * their result directly. Scripts own what they load by count, so loads are to be paired with the
 * matching release.
 */
#include "content/Loader.h"

#include "engine/render/Texture2D.h"

namespace vorpel {

void Loader::Describe(Class<Loader, Behaviour>& c) {
    c.Doc("How scripts load content by name; any callback may be nil, and a soft restart ends every load in silence.");
    // Since `comp` may run before the call returns, a script must have ready whatever `comp` uses
    // before it calls.
    c.Method<&Loader::LoadAsset>("LoadAsset")
        .Doc("name, comp, error, type",
             "Loads `name` as `type` (nil, any) from its package, atlas or the web; `comp(asset)`, at once if loaded, "
             "or `error()`.");
    c.Method<&Loader::UnLoadAsset>("UnLoadAsset")
        .Doc("asset", "Gives back one reference to the name of `asset`, as `UnLoadAssetWithName` does.");
    c.Method<&Loader::UnLoadAssetWithName>("UnLoadAssetWithName")
        .Doc("name",
             "Gives back one reference to `name`; the last takes its package's along and cancels a load under way.");
    c.Method<&Loader::LoadAssetBundle>("LoadAssetBundle")
        .Doc("file, comp, error",
             "Loads the package `file` (its name and \".ab\") with those it depends on; `comp(record)` or `error()`.");
    c.Method<&Loader::UnLoadAssetBundle>("UnLoadAssetBundle")
        .Doc("file", "Gives back one reference to the package `file`, and one to each it depends on.");
    c.Method<&Loader::LoadAssetBundleGroup>("LoadAssetBundleGroup")
        .Doc("files, comp, error",
             "Loads every package of the list `files`; `comp(records)` in their order once all came, else `error()`.");
    // These assets are given back by name with `UnLoadAssetWithName`, which releases one load of
    // the package for a name that the asset cache does not hold.
    c.Method<&Loader::LoadAssetGroup>("LoadAssetGroup")
        .Doc("names, comp, error",
             "Loads each asset of `names` from its package; `comp(assets)` in their order, or `error()` once.");
    c.Method<&Loader::LoadScene>("LoadScene")
        .Doc("name, comp",
             "Loads the package `name` and adds its first scene to those open; `comp()` once it is there.");
    c.Method<&Loader::CacheScene>("CacheScene")
        .Doc("name, comp", "Loads the package of the scene `name` without opening it, then calls `comp()`.");
    c.Method<&Loader::UnLoadScene>("UnLoadScene")
        .Doc("name", "Closes the scene that `LoadScene(name)` opened; the package stays loaded.");
    // This and the two below hold up the caller until the file or the host has answered, so a slow
    // host stalls the frame. `BlockLoadAsset` and `BlockLoadAssetWithPath` are not registered, and
    // so are for C++ callers only.
    c.Method<&Loader::BlockLoadText>("BlockLoadText")
        .Doc("path",
             "The text of a file, or of a URL with \"://\", at once and without a byte order mark; nil if missing.");
    c.Method<&Loader::BlockLoadBytes>("BlockLoadBytes")
        .Doc("path",
             "The bytes of a file or URL, at once; a missing file is an error, a failed fetch an error line and nil.");
    c.Method<&Loader::BlockLoadTexture>("BlockLoadTexture")
        .Doc("path", "A texture decoded from the PNG or JPEG at a file path or URL, at once; nil for whatever fails.");
}
VORPEL_REGISTER(Loader);

} // namespace vorpel

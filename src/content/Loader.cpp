#include "content/Loader.h"

#include "engine/render/Texture2D.h"

namespace vorpel {

void Loader::Describe(Class<Loader, Behaviour>& c) {
    c.Method<&Loader::LoadAsset>("LoadAsset");
    c.Method<&Loader::UnLoadAsset>("UnLoadAsset");
    c.Method<&Loader::UnLoadAssetWithName>("UnLoadAssetWithName");
    c.Method<&Loader::LoadAssetBundle>("LoadAssetBundle");
    c.Method<&Loader::UnLoadAssetBundle>("UnLoadAssetBundle");
    c.Method<&Loader::LoadAssetBundleGroup>("LoadAssetBundleGroup");
    c.Method<&Loader::LoadAssetGroup>("LoadAssetGroup");
    c.Method<&Loader::LoadScene>("LoadScene");
    c.Method<&Loader::CacheScene>("CacheScene");
    c.Method<&Loader::UnLoadScene>("UnLoadScene");
    c.Method<&Loader::BlockLoadText>("BlockLoadText");
    c.Method<&Loader::BlockLoadBytes>("BlockLoadBytes");
    c.Method<&Loader::BlockLoadTexture>("BlockLoadTexture");
}
VORPEL_REGISTER(Loader);

} // namespace vorpel

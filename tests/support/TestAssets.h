#pragma once

#include <map>
#include <string>

#include "engine/assets/Package.h"

// For tests of formats and of authored fields, in a world that is there already. What packing refuses is thrown.

namespace vorpel {

/// The content of files by their paths: `{{"hero.template", "{...}"}, {"icons.atlas/a.png", png}}`.
using SourceFiles = std::map<std::string, std::string>;

/// One package that holds all these assets.
Bytes PackAssets(const SourceFiles& files);
Ref<Package> OpenAssets(const SourceFiles& files);

/// Makes them the application's resources, before any has been asked for.
void InstallResources(const SourceFiles& files);

/// The message with which packing refuses them; empty when it does not.
std::string RefusalOf(const SourceFiles& files);

} // namespace vorpel

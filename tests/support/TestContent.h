#pragma once

#include "support/TestAssets.h"

namespace vorpel {

/// Ships each asset as a package of its own, and installs the manifest and the atlas map that go with them, so that
/// the loader finds them. It takes a world.
void InstallContent(const SourceFiles& files);

/// The file of a shipped package.
std::filesystem::path ShippedPackage(std::string_view name);

/// A grey picture.
std::string PngOfSize(int width, int height);

} // namespace vorpel

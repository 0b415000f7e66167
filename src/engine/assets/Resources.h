#pragma once

#include "engine/assets/Package.h"

namespace vorpel {

/// The assets that are built into the application, by their paths without the extension: "folder/name".
class Resources {
public:
    static void Describe(Class<Resources>& c);

    /// Their package, in the application's folder.
    static constexpr std::string_view fileName = "resources.zip";

    /// None when there is no such asset. Null stands for any type.
    static Ref<Object> Load(std::string_view name, const ClassInfo* type = nullptr);

    /// Those in and below a folder that are of the type, in the order of their names.
    static std::vector<Ref<Object>> LoadAll(std::string_view folder, const ClassInfo* type = nullptr);

    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Load(name, &ClassOf<T>()).template As<T>();
    }

    template <class T>
    static std::vector<Ref<T>> LoadAll(std::string_view folder) {
        std::vector<Ref<T>> assets;
        for (const Ref<Object>& asset : LoadAll(folder, &ClassOf<T>())) assets.push_back(asset.As<T>());
        return assets;
    }

    /// Opens the package on first use. Null for an application without one; throws when it is damaged.
    static Package* Find();
};

} // namespace vorpel

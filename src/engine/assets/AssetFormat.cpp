/*
 * Holds the registry of asset formats by extension, and builds the format for JSON documents that
 * describe an object. Such a document passes through two steps: decode measures it where its class
 * has an admission, then parses it, and the returned step makes the object from the parsed values.
 * Formats and admissions are registered by static initialisers, so both tables live inside
 * functions that create them on first use.
 */
#include "engine/assets/AssetFormat.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/AuthoredDocument.h"
#include "engine/assets/AuthoredReader.h"
#include "engine/base/JsonReader.h"

namespace vorpel {
namespace {

std::map<std::string_view, AssetFormat>& Formats() {
    static std::map<std::string_view, AssetFormat> formats;
    return formats;
}

std::map<std::string_view, AssetFormat::Admission>& Admissions() {
    static std::map<std::string_view, AssetFormat::Admission> admissions;
    return admissions;
}

/// Counts, and builds nothing.
struct Measure {
    AssetFormat::Extent extent;

    void Null() {}
    void Bool(bool) {}
    void Integer(std::int64_t) {}
    void Number(double) {}
    void String(std::string_view text) { Text(text); }
    void BeginArray(size_t) {}
    // Nested lists add up: [1, [2, 3]] counts 4, two items in each list.
    void EndItem(size_t) { ++extent.items; }
    void BeginObject(size_t) {}
    void BeginMember(std::string_view name) { Text(name); }
    void EndMember() {}

    void Text(std::string_view text) { extent.longestText = std::max<std::uint64_t>(extent.longestText, text.size()); }
};

Json ReadAdmitted(const AssetFiles& files, const ClassInfo& type) {
    const JsonReader reader(AsText(files.content));
    const auto named = reader.TopLevelText("class");
    // The lookup is by exact name, so a document that names a derived class is not measured by the
    // admission of its base.
    const auto admission = Admissions().find(named ? *named : type.name);
    if (admission != Admissions().end()) {
        Measure measure;
        reader.Walk(measure, Json::maxDepth);
        // Throws to refuse, and then the parsing below never happens.
        admission->second(measure.extent);
    }
    return Json::Parse(reader);
}

} // namespace

AssetFormat AssetFormat::Described(std::string_view extension, const ClassInfo& (*type)()) {
    const auto decode = [type](const AssetFiles& files) -> Asset::Finish {
        // Parsing happens here, in decode, which may be on any thread. The inner step touches
        // objects and has to wait for the asset. The text is kept along with the values so that a
        // failure can be given a place.
        return [type, document = AuthoredDocument(files.Text(), ReadAdmitted(files, type()))](Asset& asset) {
            document.Read([&](const Json& json) { asset.Add(AuthoredReader(asset).Make(json, type())); });
        };
    };
    return {.extensions = {extension}, .decode = decode};
}
VORPEL_ASSET_FORMAT(AssetFormat::Described(".asset", ClassOf<Object>));

bool AssetFormat::Admit(std::string_view className, Admission admit) {
    if (!Admissions().emplace(className, admit).second) throw Error("Two admissions claim {}", className);
    return true;
}

bool AssetFormat::Register(AssetFormat format) {
    for (const std::string_view extension : format.extensions) {
        // Each extension gets its own copy of the format. The key is only a view, so the
        // characters of the extension must outlive the table.
        if (!Formats().emplace(extension, format).second) throw Error("Two formats claim {}", extension);
    }
    return true;
}

const AssetFormat* AssetFormat::Find(const std::filesystem::path& path) {
    std::string extension = path.extension();
    // ".PNG" finds ".png". tolower is undefined for negative values, hence the cast to unsigned
    // char.
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    const auto found = Formats().find(extension);
    return found != Formats().end() ? &found->second : nullptr;
}

} // namespace vorpel

#include <gmock/gmock.h>

#include "boot/BindCustom.h"
#include "engine/io/Files.h"
#include "engine/object/Class.h"
#include "engine/script/ValueTypes.h"

namespace vorpel {
namespace {

std::string TypeText(const TypeInfo& type, bool mayBeLeftOut = false) {
    return type.Name() + ((type.mayBeNone && type.kind != Kind::Any) || mayBeLeftOut ? "?" : "");
}

std::string MemberLine(const ClassInfo& type, const Member& member) {
    if (member.role == Member::Role::Field) {
        if (!member.get && member.constant.GetKind() == Kind::Number) {
            return fmt::format("{}.{} = {:g}", type.ScriptName(), member.name, member.constant.GetNumber());
        }
        const char* limit = !(member.access & Writable) ? ", read" : !(member.access & Readable) ? ", write" : "";
        return fmt::format("{}.{}: {}{}", member.isStatic ? type.ScriptName() : "", member.name, TypeText(*member.type),
                           limit);
    }
    std::vector<std::string> parameters;
    for (size_t i = 0; i < member.parameters.size(); ++i) {
        parameters.push_back(TypeText(*member.parameters[i], member.DefaultOf(i) != nullptr));
    }
    if (member.callWithStack) parameters.emplace_back("...");
    if (member.role == Member::Role::Constructor)
        return fmt::format("{}({})", type.ScriptName(), fmt::join(parameters, ", "));
    return fmt::format("{}{}({}){}", member.isStatic ? type.ScriptName() + "." : ":", member.name,
                       fmt::join(parameters, ", "),
                       member.type->kind == Kind::None ? "" : " -> " + TypeText(*member.type));
}

/// A class's section holds the members of the bases that have no section of their own, too.
std::string Section(const ClassInfo& type, const std::vector<const ClassInfo*>& listed) {
    const ClassInfo* base = type.Base();
    while (base && std::find(listed.begin(), listed.end(), base) == listed.end()) base = base->Base();
    std::string lines;
    for (const Member* member : type.Members(Scripted)) {
        const bool isInherited = base && base->Is(*member->owner);
        if (!isInherited && !member->name.starts_with("__")) lines += "    " + MemberLine(type, *member) + '\n';
    }
    return fmt::format("\n### {}{}\n{}{}", type.ScriptName(), base ? " : " + base->ScriptName() : "",
                       lines.empty() ? "" : "\n", lines);
}

std::string ScriptReference() {
    std::vector<const ClassInfo*> listed = BindCustom::GetBindList();
    for (const Listing listing : {Listing::Engine, Listing::Toolkit}) {
        for (const ClassInfo* type : ClassInfo::Listed(listing)) listed.push_back(type);
    }
    for (Kind kind = Kind::Vector2; kind <= Kind::Bytes; kind = static_cast<Kind>(static_cast<int>(kind) + 1)) {
        listed.push_back(&ClassOfValue(kind));
    }
    std::string page =
        "# Script reference\n\nMade from the class descriptions by `ScriptReferenceTest`; [scripting.md](scripting.md) "
        "has "
        "the conventions.\nA `?` marks what may be nil or left out.\n";
    for (const ClassInfo* type : listed) page += Section(*type, listed);
    return page;
}

} // namespace

TEST(ScriptReference, IsUpToDate) {
    const std::string page = ScriptReference();
    if (Files::ReadText(VORPEL_DOCS "/script-reference.md") == page) return;
    Files::Write("script-reference.md", AsBytes(page));
    FAIL() << "Copy " << std::filesystem::absolute("script-reference.md") << " to docs/";
}

} // namespace vorpel

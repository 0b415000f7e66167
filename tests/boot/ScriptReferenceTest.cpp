/*
 * Writes the Markdown reference of the script interface from the class descriptions and compares
 * it with the copy in the docs folder. ListedClasses decides which classes appear, Shown which
 * members each section has, and Signature and Line how a member reads. The second test goes
 * through the same classes and members and reports those that lack a description. Both depend on
 * Shown, so what is checked is what is printed.
 */
#include <gmock/gmock.h>

#include "boot/BindCustom.h"
#include "engine/io/Files.h"
#include "engine/object/Class.h"
#include "engine/script/ValueTypes.h"

namespace vorpel {
namespace {

// One "?" serves both reasons. A type of kind Any gets none for allowing nil, but does get one
// when the argument has a default.
std::string TypeText(const TypeInfo& type, bool mayBeLeftOut = false) {
    return type.Name() + ((type.mayBeNone && type.kind != Kind::Any) || mayBeLeftOut ? "?" : "");
}

bool IsOnStack(const Member& member) {
    return member.callWithStack != nullptr;
}

// A member that works on the Lua stack gives its parameter names alone. Otherwise a parameter
// without a name shows just its type, which Undescribed reports as a mismatch.
std::string ParameterList(const Member& member) {
    if (IsOnStack(member)) return fmt::format("{}", fmt::join(member.parameterNames, ", "));
    std::vector<std::string> parameters;
    for (size_t i = 0; i < member.parameters.size(); ++i) {
        const std::string type = TypeText(*member.parameters[i], member.DefaultOf(i) != nullptr);
        parameters.push_back(i < member.parameterNames.size() ? member.parameterNames[i] + ": " + type : type);
    }
    return fmt::format("{}", fmt::join(parameters, ", "));
}

std::string Signature(const ClassInfo& type, const Member& member) {
    if (member.role == Member::Role::Field) {
        // A number without a getter is a constant, so its value is printed in place of its type.
        if (!member.get && member.constant.GetKind() == Kind::Number) {
            return fmt::format("{}.{} = {:g}", type.ScriptName(), member.name, member.constant.GetNumber());
        }
        // The test is for equality: a field that scripts can reach as well goes on to the scripted
        // form below.
        if (member.access == Authored) return fmt::format("{}: {}", member.name, TypeText(*member.type));
        const char* limit = !(member.access & Writable) ? ", read" : !(member.access & Readable) ? ", write" : "";
        // An instance field has nothing before the dot, as in ".name", while a static one has its
        // class there. Methods differ in the same way, by a colon or by the class and a dot.
        return fmt::format("{}.{}: {}{}", member.isStatic ? type.ScriptName() : "", member.name, TypeText(*member.type),
                           limit);
    }
    if (member.role == Member::Role::Constructor)
        return fmt::format("{}({})", type.ScriptName(), ParameterList(member));
    const bool hasResult = member.type->kind != Kind::None && !IsOnStack(member);
    return fmt::format("{}{}({}){}", member.isStatic ? type.ScriptName() + "." : ":", member.name,
                       ParameterList(member), hasResult ? " -> " + TypeText(*member.type) : "");
}

std::string Line(const ClassInfo& type, const Member& member) {
    return fmt::format("- `{}`{}\n", Signature(type, member), member.summary.empty() ? "" : " — " + member.summary);
}

/// What a section shows of a class: its own members, and those of the bases that have no section of their own.
std::vector<const Member*> Shown(const ClassInfo& type, const std::vector<const ClassInfo*>& listed) {
    const ClassInfo* base = type.Base();
    while (base && std::ranges::find(listed, base) == listed.end()) base = base->Base();
    std::vector<const Member*> shown;
    for (const Member* member : type.Members(Scripted | Authored)) {
        if (!(base && base->Is(*member->owner)) && !member->name.starts_with("__")) shown.push_back(member);
    }
    return shown;
}

std::string Section(const ClassInfo& type, const std::vector<const ClassInfo*>& listed) {
    // The heading names the same ancestor at which Shown stops, so a reader knows where to find
    // the remaining members.
    const ClassInfo* base = type.Base();
    while (base && std::ranges::find(listed, base) == listed.end()) base = base->Base();
    std::string scripted;
    std::string authored;
    for (const Member* member : Shown(type, listed))
        (member->access == Authored ? authored : scripted) += Line(type, *member);
    return fmt::format("\n### {}{}\n{}{}{}{}", type.ScriptName(), base ? " : " + base->ScriptName() : "",
                       type.summary.empty() ? "" : "\n" + type.summary + "\n", scripted.empty() ? "" : "\n" + scripted,
                       authored.empty() ? "" : "\nSet in templates:\n\n", authored);
}

/// The tables of plain functions, one section for each name.
std::string FunctionSections() {
    // Several tables may share a script name; the map joins them into one section and sorts the
    // sections by name, whatever the order of registration.
    std::map<std::string, std::string> sections;
    for (const ClassInfo* table : ClassInfo::Listed(Listing::Functions)) {
        std::string& lines = sections[table->ScriptName()];
        // Inserted at the front, because an earlier table of the same name may already have added
        // its functions.
        if (!table->summary.empty()) lines.insert(0, table->summary + "\n\n");
        for (const Member& member : table->members) lines += Line(*table, member);
    }
    std::string page;
    for (const auto& [name, lines] : sections) page += fmt::format("\n### {}\n\n{}", name, lines);
    return page;
}

// A class is in one list or the other, not both: the second takes what the first has not claimed.
struct Listed {
    std::vector<const ClassInfo*> scripted;
    std::vector<const ClassInfo*> templatesOnly;
};

Listed ListedClasses() {
    Listed listed{.scripted = BindCustom::GetBindList()};
    for (const Listing listing : {Listing::Engine, Listing::Toolkit}) {
        for (const ClassInfo* type : ClassInfo::Listed(listing)) listed.scripted.push_back(type);
    }
    // Steps through the value types by number, so any kind that is put between Vector2 and Bytes
    // must have a class of its own.
    for (Kind kind = Kind::Vector2; kind <= Kind::Bytes; kind = static_cast<Kind>(static_cast<int>(kind) + 1)) {
        listed.scripted.push_back(&ClassOfValue(kind));
    }
    for (const ClassInfo* type : ClassInfo::Listed(Listing::Program)) {
        if (std::ranges::find(listed.scripted, type) == listed.scripted.end()) listed.templatesOnly.push_back(type);
    }
    return listed;
}

std::string ScriptReference() {
    // Sections get both lists together, since a class that only templates use may derive from a
    // scripted one, and the other way round.
    const Listed listed = ListedClasses();
    std::vector<const ClassInfo*> all = listed.scripted;
    all.insert(all.end(), listed.templatesOnly.begin(), listed.templatesOnly.end());
    std::string page =
        "# Script reference\n\nMade from the class descriptions by `ScriptReferenceTest`; "
        "[scripting.md](scripting.md) has the conventions.\nA `?` marks what may be nil or left out; "
        "\"Set in templates\" lists what only templates and scenes set.\n\n## Functions\n";
    page += FunctionSections();
    page += "\n## Classes\n";
    for (const ClassInfo* type : listed.scripted) page += Section(*type, all);
    page += "\n## Classes that only templates use\n";
    for (const ClassInfo* type : listed.templatesOnly) page += Section(*type, all);
    return page;
}

/// What the reference would show without a word of explanation.
std::vector<std::string> Undescribed() {
    const Listed listed = ListedClasses();
    std::vector<const ClassInfo*> all = listed.scripted;
    all.insert(all.end(), listed.templatesOnly.begin(), listed.templatesOnly.end());
    std::vector<std::string> missing;
    const auto check = [&](const ClassInfo& type, const Member& member) {
        const std::string name = type.ScriptName() + "." + member.name;
        // A line break would split the member's bullet in the page, so it counts as no
        // description.
        if (member.summary.empty() || member.summary.find('\n') != std::string::npos) {
            missing.push_back(name + ": no one-line description");
        }
        // Stack members are excused, since their names have no typed parameters to be matched
        // with.
        const bool takesArguments = member.role != Member::Role::Field && !IsOnStack(member);
        if (takesArguments && member.parameterNames.size() != member.parameters.size()) {
            missing.push_back(fmt::format("{}: names {} of its {} parameters", name, member.parameterNames.size(),
                                          member.parameters.size()));
        }
    };
    for (const ClassInfo* type : all) {
        if (type->summary.empty()) missing.push_back(type->ScriptName() + ": the class has no description");
        for (const Member* member : Shown(*type, all)) check(*type, *member);
    }
    for (const ClassInfo* table : ClassInfo::Listed(Listing::Functions)) {
        for (const Member& member : table->members) check(*table, member);
    }
    return missing;
}

} // namespace

TEST(ScriptReference, IsUpToDate) {
    const std::string page = ScriptReference();
    if (Files::ReadText(VORPEL_DOCS "/script-reference.md") == page) return;
    // The new page goes to the working directory and not over the docs, so the run fails until
    // someone copies it.
    Files::Write("script-reference.md", AsBytes(page));
    FAIL() << "Copy " << std::filesystem::absolute("script-reference.md") << " to docs/";
}

TEST(ScriptReference, DescribesEveryClassMemberAndParameter) {
    const std::vector<std::string> missing = Undescribed();
    EXPECT_THAT(missing, testing::IsEmpty()) << missing.size() << " to describe:\n"
                                             << fmt::format("{}", fmt::join(missing, "\n"));
}

} // namespace vorpel

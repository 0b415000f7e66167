/*
 * Records what a `Describe` function says about a class. The typed templates end in `AddField` or
 * `AddMethod`, which append one member and return options bound to its index; the options then
 * write to that entry. Code that completes an entry through `info.members.back()` has to do so
 * before another member is appended.
 */
#include "engine/object/Class.h"

#include <algorithm>

namespace vorpel {

MemberOptions& MemberOptions::Doc(std::string_view summary) {
    Described().summary = summary;
    return *this;
}

MemberOptions& MemberOptions::Doc(std::string_view parameters, std::string_view summary) {
    std::vector<std::string>& names = Described().parameterNames;
    names.clear();
    // For "state, speed" the first name ends at the comma, 5, and the next starts at 7. After the
    // last name the search starts beyond the end and gives `npos`, which stops the loop.
    for (size_t at = 0; at < parameters.size();) {
        const size_t end = std::min(parameters.find(',', at), parameters.size());
        names.emplace_back(parameters.substr(at, end - at));
        at = parameters.find_first_not_of(' ', end + 1);
    }
    return Doc(summary);
}

MemberOptions& MemberOptions::Header(std::string_view text) {
    Described().presentation.header = text;
    return *this;
}

MemberOptions& MemberOptions::Label(std::string_view text) {
    Described().presentation.label = text;
    return *this;
}

MemberOptions& MemberOptions::Range(float lowest, float highest) {
    Described().presentation.range = {lowest, highest};
    return *this;
}

MemberOptions& MemberOptions::Hidden() {
    Described().presentation.isHidden = true;
    return *this;
}

MemberOptions ClassBuilder::StackFunction(std::string_view name, int (*function)(lua_State*)) {
    MemberOptions options = AddMethod(name, Scripted, true, Member::Role::Method, &Convert<Value>::type, {}, nullptr);
    // `call` stays null here, so `ClassInfo::Invoke` passes over this member.
    info.members.back().callWithStack = function;
    return options;
}

MemberOptions ClassBuilder::AddField(std::string_view name, unsigned access, bool isStatic, const TypeInfo* type,
                                     Value (*get)(void*), void (*set)(void*, const Value&)) {
    Member& field = info.members.emplace_back();
    field.name = name;
    // Without a setter only the readable part of the requested access is kept, so a getter
    // described with the default access does not claim to be writable.
    field.access = set ? access : access & Readable;
    field.isStatic = isStatic;
    field.owner = &info;
    field.type = type;
    field.get = get;
    field.set = set;
    return MemberOptions(info, info.members.size() - 1);
}

MemberOptions ClassBuilder::AddMethod(std::string_view name, unsigned access, bool isStatic, Member::Role role,
                                      const TypeInfo* result, std::span<const TypeInfo* const> parameters,
                                      Value (*call)(void*, const Argument*)) {
    Member& method = info.members.emplace_back();
    method.name = name;
    method.role = role;
    method.access = access;
    method.isStatic = isStatic;
    method.owner = &info;
    method.type = result;
    method.parameters = parameters;
    method.call = call;
    return MemberOptions(info, info.members.size() - 1);
}

} // namespace vorpel

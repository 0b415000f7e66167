#include "engine/script/ClassBinder.h"
#include "engine/script/LuaState.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

GameObject& ObjectOf(Object& object) {
    if (auto* component = object.As<Component>()) return component->gameObject();
    if (auto* gameObject = object.As<GameObject>()) return *gameObject;
    throw Error("expected a scene object or component, got {}", object.Type().name);
}

/// The plain functions of the table `Engine`.
struct EngineFunctions {
    static void Describe(Class<EngineFunctions>& c) {
        c.Name("Engine");
        c.StaticMethod("Instantiate", [](Object& original, Transform* parent, bool keepWorld) {
             return parent ? ObjectOf(original).CloneFor(original, parent, keepWorld) : original.Clone();
         }).Defaults(false);
        c.StaticMethod("Destroy", [](Object* object, float delay) {
             return delay > 0 ? World::Current().DestroyAfter(object, delay) : Destroy(object);
         }).Defaults(0);
        c.Method<&DestroyImmediate>("DestroyImmediate");
        c.StaticMethod("DontDestroyOnLoad", [](Object& object) { ObjectOf(object).KeepAcrossScenes(); });
        c.StaticMethod("IsNull", [](const Value& value) {
            return value.IsNone() || (value.GetKind() == Kind::Object && !value.GetObject());
        });
    }
};

VORPEL_REGISTER_IN(EngineFunctions, Functions);

} // namespace

void LuaState::OpenHelpers() {
    ProtectedOrThrow([this](lua_State* L) { binder->BindFunctions(L, ClassOf<EngineFunctions>()); });
}

} // namespace vorpel

/*
 * Fills the script table `Engine` with functions that copy, destroy, keep and null-test engine
 * objects. `Describe` records them as lambdas in a class description, and `OpenHelpers` has the
 * binder enter each as a Lua function. The binder adds to the table if it is there already, so
 * what others have put in it stays.
 */
#include "engine/script/ClassBinder.h"
#include "engine/script/LuaState.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

// Gives a component's own game object, or the game object itself. Anything else, such as an asset,
// throws.
GameObject& ObjectOf(Object& object) {
    if (auto* component = object.As<Component>()) return component->gameObject();
    if (auto* gameObject = object.As<GameObject>()) return *gameObject;
    throw Error("expected a scene object or component, got {}", object.Type().name);
}

/// The plain functions of the table `Engine`.
struct EngineFunctions {
    static void Describe(Class<EngineFunctions>& c) {
        c.Name("Engine");
        c.Doc(
            "The engine's functions for scripts: copying and destroying objects, waits, timers and the engine's "
            "classes.");
        c.StaticMethod("Instantiate",
                       [](Object& original, Transform* parent, bool keepWorld) {
                           // With a parent the original has to belong to a scene, since `ObjectOf`
                           // throws for the rest. Without one, `keepWorld` has no effect.
                           return parent ? ObjectOf(original).CloneFor(original, parent, keepWorld) : original.Clone();
                       })
            .Defaults(false)
            .Doc("original, parent, keepWorld",
                 "A copy of an object, component or asset; a scene object made under `parent` keeps its world "
                 "placement if `keepWorld`.");
        c.StaticMethod("Destroy",
                       [](Object* object, float delay) {
                           // A zero or negative delay takes the plain `Destroy`.
                           return delay > 0 ? World::Current().DestroyAfter(object, delay) : Destroy(object);
                       })
            .Defaults(0)
            .Doc("object, seconds",
                 "Destroys `object` at the end of this frame, or `seconds` of game time from now; nil is ignored.");
        c.Method<&DestroyImmediate>("DestroyImmediate")
            .Doc("object", "Destroys `object` at once, before the call returns; nil is ignored.");
        c.StaticMethod("DontDestroyOnLoad", [](Object& object) { ObjectOf(object).KeepAcrossScenes(); })
            .Doc("object",
                 "Keeps the scene object of `object` when the scene is replaced; only a root's mark counts, a child "
                 "goes with its root.");
        c.StaticMethod("IsNull", [](const Value& value) {
             // A destroyed object still arrives as a value of kind `Object`, only with a null
             // pointer, so `IsNone` alone would miss it. 0, `false` and "" all give false.
             return value.IsNone() || (value.GetKind() == Kind::Object && !value.GetObject());
         }).Doc("value", "True for nil and for an object that has been destroyed; false for anything else.");
    }
};

VORPEL_REGISTER_IN(EngineFunctions, Functions);

} // namespace

void LuaState::OpenHelpers() {
    ProtectedOrThrow([this](lua_State* L) { binder->BindFunctions(L, ClassOf<EngineFunctions>()); });
}

} // namespace vorpel

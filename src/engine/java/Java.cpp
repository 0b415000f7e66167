#include "engine/java/Java.h"

#include "engine/world/Scene.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

void Deliver(const JavaMessage& message) {
    GameObject* object = Scene::Find(message.object);
    const Value text = message.text;
    if (!object || !object->SendMessage(message.name, {&text, 1})) {
        Log::Warn("Nobody takes Java's message {} to {}", message.name, message.object);
    }
}

class JavaMessages final : public System {
public:
    void Run(Stage stage) override {
        if (stage != Stage::Input) return;
        for (const JavaMessage& message : World::Device<Java>().TakeMessages()) Guarded([&] { Deliver(message); });
    }
};

} // namespace

Java& Java::Current() {
    Java& java = World::Device<Java>();
    World::Use<JavaMessages>();
    return java;
}

} // namespace vorpel

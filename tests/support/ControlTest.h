#pragma once

#include "support/UITest.h"
#include "ui/graphics/TEmptyGraphic.h"

namespace vorpel {

/// A world whose scripts note what they hear: `button.onClick = hear('click')`.
class ControlTest : public UITest {
protected:
    static constexpr Rect box{100, 100, 200, 100};
    static constexpr Vector2 inside{200, 150};
    static constexpr Vector2 outside{600, 1200};

    void SetUp() override {
        UITest::SetUp();
        Run(R"(
            heard = {}
            function hear(name)
                return function(value)
                    local isPlain = type(value) == 'number' or type(value) == 'boolean'
                    heard[#heard + 1] = isPlain and name .. ':' .. tostring(value) or name
                end
            end)");
    }

    /// A component that pointers hit, and that scripts know by that name.
    template <class T>
    T& AddControl(const std::string& name, const Rect& area = box, Transform* parent = nullptr) {
        T& control = Add<TEmptyGraphic>(area, parent, name).gameObject().template AddComponent<T>();
        SetGlobal(name, &control);
        return control;
    }

    /// Adds a component that wakes only after `author` has set its fields.
    template <class T, class Author>
    static T& AddBeside(const Component& other, const Author& author) {
        other.gameObject().SetActive(false);
        T& component = other.gameObject().AddComponent<T>();
        author(component);
        other.gameObject().SetActive(true);
        return component;
    }

    /// Since the last call.
    std::string Heard() {
        auto heard = Eval<std::string>("table.concat(heard, ' ')");
        Run("heard = {}");
        return heard;
    }
};

} // namespace vorpel

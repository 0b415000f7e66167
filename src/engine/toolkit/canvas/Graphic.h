#pragma once

#include "engine/render/Material.h"
#include "engine/toolkit/base/UIBehaviour.h"
#include "engine/toolkit/base/VertexBuffer.h"

namespace vorpel {

class Camera;
class Canvas;

/// Something that a canvas draws and pointers hit. A change only marks it dirty; it is rebuilt once, before the frame
/// is drawn. An override of a step calls this class's too.
class Graphic : public UIBehaviour {
public:
    static void Describe(Class<Graphic, UIBehaviour>& c);

    /// What the last rebuild handed to the canvas.
    struct Built {
        VertexBuffer mesh;
        std::uint32_t meshVersion = 0; ///< Counts the rebuilds of the mesh.
        Ref<Material> material;
        Ref<Texture> texture;
    };

    static Ref<Material> DefaultMaterial();

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { ChangeMesh(color, value); }

    /// Multiplies the finished mesh, which is not rebuilt for it. Selectables show their state with it.
    const Color& Tint() const { return tint; }
    void SetTint(const Color& value);

    /// What it draws with: the material that was set, else the default one.
    virtual Ref<Material> GetMaterial();
    virtual void SetMaterial(Ref<Material> value);
    virtual Ref<Texture> MainTexture();

    /// The nearest canvas, on its object or above; null when there is none.
    Canvas* GetCanvas() const;

    // These do nothing while it is disabled, since enabling marks everything. Nor do the first two from within the
    // rebuild of its own mesh.
    void SetLayoutDirty();
    void SetVerticesDirty();
    void SetMaterialDirty();
    void SetAllDirty();

    /// Gives the rectangle the size of what it shows.
    virtual void SetNativeSize() {}

    /// Whether a pointer inside its rectangle hits it: the filters on its object and above must all agree.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

    /// For a mesh that is made for a number of pixels.
    virtual void OnCanvasScaleChanged() {}

    /// Brings whatever is dirty up to date.
    void Rebuild();
    const Built& GetBuilt() const { return built; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    void OnValidate() override { SetAllDirty(); }

    bool raycastTarget = true;

protected:
    Graphic() = default;

    /// Fills the buffer, which is empty. By default with its rectangle in its colour.
    virtual void OnPopulateMesh(VertexBuffer& vh);

    /// Rebuilds the mesh at once.
    virtual void UpdateGeometry();

    /// Hands `GetMaterial` and `MainTexture` to the canvas.
    virtual void UpdateMaterial();

    /// The material that was set, or none.
    const Ref<Material>& CustomMaterial() const { return material; }

    /// Stores a setting that the mesh depends on.
    template <class T>
    void ChangeMesh(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        SetVerticesDirty();
    }

    /// Describes such a setting, for templates and scripts.
    template <auto field, class T, class Base>
    static MemberOptions DescribeMeshSetting(Class<T, Base>& c, std::string_view name) {
        using Setting = std::remove_cvref_t<decltype(std::declval<T&>().*field)>;
        return c.Property(
            name, [](T& self) { return self.*field; },
            [](T& self, const Setting& value) { self.ChangeMesh(self.*field, value); }, Authored | Scripted);
    }

    /// Gives the rectangle that size about one anchor point.
    void TakeSize(Vector2 size);

private:
    void MarkDirty(bool& flag);

    Color color = Color::white;
    Color tint = Color::white;
    Ref<Material> material;
    Built built;
    bool isMeshDirty = false;
    bool isMaterialDirty = false;
    bool isQueued = false;
    bool isPopulating = false;
};

} // namespace vorpel

#pragma once

#include "engine/base/Color.h"
#include "engine/base/Static.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

class Graphic;
class Material;
class Selectable;

/// Greys a whole panel and locks its controls, or paints it as a flat outline. No graphic is greyed and no control
/// locked before it starts: the flags are applied then.
class UPanelGray final : public Behaviour {
public:
    static void Describe(Class<UPanelGray, Behaviour>& c);

    void SetGray(bool on);

    /// Turning it off also takes the grey away, whatever `isGray` says.
    void SetOutline(bool on);

    /// One of `gray_level`. Only `plain` leaves the controls interactable.
    void SetGrayParma(int gray);

    /// Takes the graphics on and below its object as they are now. It remembers white for each, not its own colour.
    void UpdateGraphics();

    /// `color` is what the graphic goes back to after an outline.
    void AddGraphic(Graphic& graphic, const Color& color);

    /// Gives the index that it had, or -1.
    int RemoveGraphic(Graphic* graphic);
    void RemoveMissImg();

    void Awake() override;
    void Start() override;

    static Static<Ref<Material>> imageMat; ///< Only carried, for scripts.

    std::vector<Ref<Graphic>> images;
    std::vector<Ref<Selectable>> selectables;
    bool isGray = false;
    bool isOutline = false;
    Color OutlineColor{0.5f, 0.5f, 0.5f, 1};

private:
    int IndexOf(const Graphic* graphic) const;
    void RememberNewColors();
    void RemoveAt(size_t index);
    void DropDestroyed();

    std::vector<Color> colors; ///< One for each of `images`, once it has woken.
    bool isPainted = false;    ///< The graphics show the outline colour, and only `colors` knows their own.
    bool isStart = false;
};

} // namespace vorpel

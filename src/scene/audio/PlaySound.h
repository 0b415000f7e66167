#pragma once

#include "engine/toolkit/controls/Button.h"
#include "ui/controls/screens/MediatorAnim.h"

namespace vorpel {

/// Gives a button or a panel its sound. The pointer events that it takes for that go on to its parents.
class PlaySound final : public UIBehaviour, public IPointerClickHandler, public IPointerDownHandler {
public:
    static void Describe(Class<PlaySound, UIBehaviour>& c);

    enum class Trigger {
        OnClick,
        OnEnable,
        OnDisable, ///< For a panel with a close animation, as that begins.
        OnDown,
    };

    /// Silent while there is no `AudioManager`.
    void Play() { PlayNamed(audioClip); }

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;

    void Awake() override;
    void OnEnable() override { PlayOn(Trigger::OnEnable); }
    void OnDisable() override;

    std::string audioClipFilter; ///< The filters only help an author to find a name.
    std::string audioClip = "sound_ui_onclick";
    std::string audioClipDisabledFilter;
    std::string audioClipDisabled; ///< If set, for a click on a button that is not interactable.
    Trigger trigger = Trigger::OnClick;
    float volume = 1;
    bool stopPrev = false; ///< Plays on `channel`, in place of what is playing there.
    int channel = 1;

private:
    void PlayOn(Trigger occasion);
    void PlayNamed(const std::string& name) const;

    template <class Handler>
    void PassUp(void (Handler::*handle)(PointerEventData&), PointerEventData& event);

    Ref<Button> btn;
    bool shouldDispatch = true;
    Ref<MediatorCloseAnim> closeAnim;
};

} // namespace vorpel

#pragma once

#include "editor/EditorQueue.h"
#include "editor/MapSource.h"
#include "engine/base/Static.h"

namespace vorpel {

class Button;
class InputField;
class TButton;
class Text;
class TSlider;

/// The root of the level editor: the settings of the level, its waves, and the controls of the preview. Its first child
/// is the scene's own; the waves follow.
class EditorMng final : public Behaviour {
public:
    static void Describe(Class<EditorMng, Behaviour>& c);

    /// The markers of the waves stand along this stretch of the slider, from its left edge.
    static constexpr float trackMargin = 45;
    static constexpr float trackLength = 715;

    /// The root that woke last.
    static inline Static<Ref<EditorMng>> Inst;

    /// Collects the waves, and puts them and their objects in the order of their times.
    void SetQueue();
    void ClearQueue() { queueArray.clear(); }

    /// Destroys the collected waves at once.
    void DestroyQueue();

    /// The level document of what has been collected; or an error line, and the empty text.
    std::string Serialize();

    /// Why `Serialize` last gave the empty text: the error and its advice, without markup.
    const std::string& Refusal() const { return refusal; }

    /// Replaces the layout. A bad document throws, naming the member, and changes nothing.
    void UnSerialize(std::string_view s);

    static void LogError(std::string_view errorStr, std::string_view toDo);

    /// The last template for that model, or null.
    GameObject* FindTemplate(std::string_view modelName) const;

    /// Appends a clone of the model's template to the group. Throws when there is no usable template.
    EditorObj& AddMonster(EditorGroup& group, const std::string& modelName) const;

    /// The first point group of that name, or null.
    GameObject* FindPointGroup(std::string_view name) const;

    /// What the start and stop buttons do. The preview is in EditorMngPreview.cpp.
    void StartPreview();
    void StopPreview();

    void Awake() override;
    void Update() override;
    void OnDrawGizmos(Gizmos& gizmos) override;

    Ref<Text> chaterT;
    Ref<Text> levelT;
    Ref<Text> nowTimeT;
    Ref<TSlider> slider;
    Ref<InputField> input;
    Ref<TButton> btn;
    Ref<GameObject> pointPre;
    Ref<Button> startBtn;
    Ref<Button> stopBtn;
    std::vector<Ref<GameObject>> monsterPreArray;

    int chater = -1;
    int layer = -1;
    MapSource mapSource = MapSource::env_junshijidi;
    bool isBossLevel = false;
    bool isNight = false;
    bool isGold = false;
    bool isRaciness = false;
    bool isView = false;
    std::vector<Ref<GameObject>> randomPosGroup; ///< Each child of one of these is a spawn point.
    std::vector<Ref<EditorQueue>> queueArray;
    float wholeTime = 0;
    float sliderValue = 0;
    Vector3 towerPos;
    std::vector<Ref<GameObject>> cacheQueue; ///< The waves as they were when the root woke.
    bool startView = false;

private:
    TSlider& TimeSlider() const;
    void JumpToTypedTime();
    void AddMarker(float bornTime);
    void KeepCopiesOfWaves();
    size_t FirstWaveToShow() const;
    Sequence ReleaseWaves();

    std::string refusal;
};

} // namespace vorpel

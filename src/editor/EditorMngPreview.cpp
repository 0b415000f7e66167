/*
 * Runs the preview with the time slider as its clock. Awake fills the controls, marks the waves on
 * the slider and stores copies of them. StartPreview releases waves in a sequence from the
 * slider's time on, while Update moves the clock as long as `startView` is set. StopPreview ends
 * both and rebuilds the waves from the copies.
 */
#include <charconv>

#include "editor/Decimals.h"
#include "editor/EditorMng.h"
#include "engine/toolkit/controls/InputField.h"
#include "engine/toolkit/graphics/Text.h"
#include "engine/world/Required.h"
#include "ui/controls/buttons/TButton.h"
#include "ui/controls/values/TSlider.h"

namespace vorpel {
namespace {

// Accepts one finite number with blanks around it: " +12.5 " gives 12.5, while "12s" and blank
// text throw.
float ParseTypedTime(std::string_view typed) {
    std::string_view digits = typed.substr(0, typed.find_last_not_of(" \t") + 1);
    // Text of nothing but blanks finds no first character, so the minimum caps the cut at the
    // length.
    digits.remove_prefix(std::min(digits.find_first_not_of(" \t"), digits.size()));
    // from_chars takes a minus sign but no plus, so the plus is removed first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    float time = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
    // Reaching the end rules out trailing characters, and the finite test is needed because
    // from_chars also reads "inf" and "nan".
    const bool isNumber = failure == std::errc() && end == digits.data() + digits.size() && std::isfinite(time);
    if (!isNumber) throw Error("\"{}\" is no number", typed);
    return time;
}

} // namespace

// Works on `queueArray` as it stands and does not collect it, so the waves must have been gathered
// beforehand.
void EditorMng::Awake() {
    *Inst = this;
    // The loops below dereference each wave without a test, so empty entries have to go first.
    std::erase_if(queueArray, [](const auto& each) { return !each; });
    if (queueArray.empty()) LogError("关卡数据为空！", "检查后再试！");
    Required(*this, chaterT, "chaterT").SetText(fmt::format("第{}章", chater));
    Required(*this, levelT, "levelT").SetText(fmt::format("第{}关", layer));
    Required(*this, btn, "btn").onClick->AddListener({this, &EditorMng::JumpToTypedTime});
    // The slider's range must be set before AddMarker, which divides by it.
    TimeSlider().SetMaxValue(wholeTime);
    TimeSlider().SetValue(0);
    for (const Ref<EditorQueue>& wave : queueArray) AddMarker(wave->bornTime);
    // The copies are taken before the start button is connected, so they show the waves untouched
    // by a preview.
    KeepCopiesOfWaves();
    Required(*this, startBtn, "startBtn").onClick->AddListener({this, &EditorMng::StartPreview});
    Required(*this, stopBtn, "stopBtn").onClick->AddListener({this, &EditorMng::StopPreview});
}

void EditorMng::Update() {
    if (!startView) return;
    TSlider& clock = TimeSlider();
    clock.SetValue(clock.GetValue() + Time::Delta());
    Required(*this, nowTimeT, "nowTimeT")
        .SetText(fmt::format("{:.2f},总时长:{}", RoundToHundredths(clock.GetValue()), GeneralForm(wholeTime)));
}

void EditorMng::StartPreview() {
    StartSequence(ReleaseWaves());
}

// The sequences are stopped before the waves go, so that none is released from the list being
// replaced. The stored copies are cloned and not moved, which lets the preview be run and stopped
// repeatedly.
void EditorMng::StopPreview() {
    startView = false;
    StopAllSequences();
    DestroyQueue();
    for (const Ref<GameObject>& copy : cacheQueue) {
        if (copy) Instantiate(*copy, &transform())->transform().SetLocalPosition(Vector3(0));
    }
    SetQueue();
}

TSlider& EditorMng::TimeSlider() const {
    return Required(*this, slider, "slider");
}

// Moves the clock alone. The release of waves reads the slider just once, as it begins, so a jump
// during a preview does not change which wave comes next.
void EditorMng::JumpToTypedTime() {
    TimeSlider().SetValue(ParseTypedTime(Required(*this, input, "input").GetText()));
}

void EditorMng::AddMarker(float bornTime) {
    const Ref<GameObject> marker = Instantiate(Required(*this, pointPre, "pointPre"), &TimeSlider().transform());
    marker->SetActive(true);
    // Scales the time to the track: with a range of 100, a wave at 20 stands at 715 / 100 * 20 +
    // 45 = 188.
    const float x = DivideOr(trackLength, TimeSlider().MaxValue(), 0) * bornTime + trackMargin;
    marker->GetOrAddComponent<RectTransform>().SetAnchoredPosition({x, 0});

    const Transform* caption = marker->transform().Find("Image/Text");
    // A missing child and a missing text component both end as null, and so in the same error
    // below.
    Text* label = caption ? caption->gameObject().GetComponent<Text>() : nullptr;
    Required(*this, label, "text at \"Image/Text\" of pointPre").SetText(GeneralForm(bornTime));
}

// Below an inactive object the copies are out of sight, and yet each keeps its own switch as it was.
void EditorMng::KeepCopiesOfWaves() {
    GameObject& store = GameObject::Create("cacheQueue", &Required(*this, stopBtn, "stopBtn").transform());
    store.SetActive(false);
    for (const Ref<EditorQueue>& wave : queueArray) {
        cacheQueue.push_back(Instantiate(wave->gameObject(), &store.transform()));
    }
}

// Needs at least one wave, in the order of time. With waves at 0, 10 and 25, a slider at 12 gives
// index 1, and one at 30 gives 2, the last. A time before the first wave gives 0.
size_t EditorMng::FirstWaveToShow() const {
    const float now = TimeSlider().GetValue();
    if (now < queueArray.front()->bornTime) return 0;
    size_t i = 0;
    while (i + 1 < queueArray.size() && !(queueArray[i]->bornTime <= now && now < queueArray[i + 1]->bornTime)) ++i;
    return i;
}

Sequence EditorMng::ReleaseWaves() {
    startView = true;
    // FirstWaveToShow reads the front of the list, so an empty one has to be turned away here.
    if (queueArray.empty()) {
        LogError("时间节点错误！", "请检查数据！");
        co_return;
    }
    for (size_t i = FirstWaveToShow(); i < queueArray.size(); ++i) {
        queueArray[i]->StartQueue();
        if (i + 1 >= queueArray.size()) break;
        // The wait is the distance between two waves' times and does not consult the slider.
        // Started at 12 with waves at 10 and 25, the first comes at once and the next 15 seconds
        // later.
        const float gap = queueArray[i + 1]->bornTime - queueArray[i]->bornTime;
        co_await Seconds{gap};
    }
}

} // namespace vorpel

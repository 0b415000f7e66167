/*
 * Looks up the toggle's children as it starts and, if all three exist, swaps two of them at each
 * change of value.
 */
#include "ui/controls/values/TToggle.h"

namespace vorpel {

void TToggle::Describe(Class<TToggle, Toggle>& c) {
    c.Doc(
        "A toggle that shows its child `select` while it is on and `unselect` while it is off, if it has both and a "
        "child `ctrl` as it starts.");
}
VORPEL_REGISTER(TToggle);

void TToggle::Start() {
    unselect = transform().Find("unselect");
    select = transform().Find("select");
    if (!transform().Find("ctrl") || !unselect || !select) return;
    onValueChanged->AddListener({this, [this](bool) { ShowChild(); }});
    // The listener hears only later changes, so the state at the start is shown here.
    ShowChild();
}

void TToggle::ShowChild() {
    if (unselect) unselect->gameObject().SetActive(!IsOn());
    if (select) select->gameObject().SetActive(IsOn());
}

void TToggle::OnDestroy() {
    Toggle::OnDestroy();
    onValueChanged->RemoveAllListeners();
}

} // namespace vorpel

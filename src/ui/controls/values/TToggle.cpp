#include "ui/controls/values/TToggle.h"

namespace vorpel {

VORPEL_REGISTER(TToggle);

void TToggle::Start() {
    unselect = transform().Find("unselect");
    select = transform().Find("select");
    if (!transform().Find("ctrl") || !unselect || !select) return;
    onValueChanged->AddListener({this, [this](bool) { ShowChild(); }});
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

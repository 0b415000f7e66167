#include "scene/battle/NavMeshAgentWrap.h"

#include "engine/world/Required.h"

namespace vorpel {

void NavMeshAgentWrap::Describe(Class<NavMeshAgentWrap, Behaviour>& c) {
    c.Method<&NavMeshAgentWrap::EnableNav>("EnableNav");
    c.Method<&NavMeshAgentWrap::DisableNav>("DisableNav");
    c.Method<&NavMeshAgentWrap::IsStop>("IsStop");
    c.Method<&NavMeshAgentWrap::SetSpeed>("SetSpeed");
    c.Method<&NavMeshAgentWrap::SetStopDistance>("SetStopDistance");
    c.Method<&NavMeshAgentWrap::GetStopDistance>("GetStopDistance");
    c.Method<&NavMeshAgentWrap::SetDestination>("SetDestination");
    c.Method<&NavMeshAgentWrap::GetDestination>("GetDestination");
    c.Method<&NavMeshAgentWrap::GetNextPosition>("GetNextPosition");
}
VORPEL_REGISTER(NavMeshAgentWrap);

NavMeshAgent& NavMeshAgentWrap::Agent() const {
    return Required(*this, agent, "NavMeshAgent");
}

void NavMeshAgentWrap::Awake() {
    agent = gameObject().GetComponent<NavMeshAgent>();
    Agent().autoBraking = false;
    DisableNav();
}

} // namespace vorpel

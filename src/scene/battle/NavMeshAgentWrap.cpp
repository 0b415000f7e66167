/*
 * Gives scripts control of the `NavMeshAgent` on the same object. `Awake` finds the agent, turns
 * its braking off and disables it, so nothing walks until a script calls `EnableNav`. The wrapper
 * keeps no settings of its own: its calls go through `Agent()` and read or write the agent
 * directly.
 */
#include "scene/battle/NavMeshAgentWrap.h"

#include "engine/world/Required.h"

namespace vorpel {

void NavMeshAgentWrap::Describe(Class<NavMeshAgentWrap, Behaviour>& c) {
    c.Doc(
        "The scripts' hold on the navigation agent of its object, which starts out disabled and never slows down "
        "before the end of its way.");
    c.Method<&NavMeshAgentWrap::EnableNav>("EnableNav")
        .Doc("Enables the agent, which then walks to the destination that it is given.");
    c.Method<&NavMeshAgentWrap::DisableNav>("DisableNav")
        .Doc("Disables the agent, which stops where it is and drops its destination.");
    // This reads the enabled switch and not the motion: an enabled agent that has reached its
    // destination still gives false.
    c.Method<&NavMeshAgentWrap::IsStop>("IsStop").Doc("Whether the agent is disabled, as it is until `EnableNav`.");
    c.Method<&NavMeshAgentWrap::SetSpeed>("SetSpeed")
        .Doc("speed", "Sets the agent's walking speed, in world units a second; 3.5 unless set.");
    c.Method<&NavMeshAgentWrap::SetStopDistance>("SetStopDistance")
        .Doc("distance", "Sets how far short of its destination the agent stops, in world units; 0 unless set.");
    c.Method<&NavMeshAgentWrap::GetStopDistance>("GetStopDistance")
        .Doc("How far short of its destination the agent stops, in world units.");
    c.Method<&NavMeshAgentWrap::SetDestination>("SetDestination")
        .Doc("position", "Sends the agent to the world position `position`; the way is found in the next update.");
    c.Method<&NavMeshAgentWrap::GetDestination>("GetDestination")
        .Doc("The world position that the agent is walking to; where it stands when it has none.");
    c.Method<&NavMeshAgentWrap::GetNextPosition>("GetNextPosition")
        .Doc("Where the agent's walk has brought it: its object's world position.");
}
VORPEL_REGISTER(NavMeshAgentWrap);

// A call made before `Awake`, or on an object without a `NavMeshAgent`, finds `agent` null and
// meets the `Required` check here.
NavMeshAgent& NavMeshAgentWrap::Agent() const {
    return Required(*this, agent, "NavMeshAgent");
}

void NavMeshAgentWrap::Awake() {
    // This must come first, since the two lines below reach the agent through `Agent()`.
    agent = gameObject().GetComponent<NavMeshAgent>();
    Agent().autoBraking = false;
    DisableNav();
}

} // namespace vorpel

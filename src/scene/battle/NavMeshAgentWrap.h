#pragma once

#include "engine/navigation/NavMeshAgent.h"

namespace vorpel {

/// The scripts' hold on the navigation agent of its object, which starts out stopped and never brakes.
class NavMeshAgentWrap final : public Behaviour {
public:
    static void Describe(Class<NavMeshAgentWrap, Behaviour>& c);

    void EnableNav() { Agent().SetEnabled(true); }
    void DisableNav() { Agent().SetEnabled(false); }
    bool IsStop() const { return !Agent().IsEnabled(); }

    void SetSpeed(float speed) { Agent().speed = speed; }
    void SetStopDistance(float distance) { Agent().stoppingDistance = distance; }
    float GetStopDistance() const { return Agent().stoppingDistance; }
    void SetDestination(const Vector3& position) { Agent().SetDestination(position); }
    Vector3 GetDestination() const { return Agent().Destination(); }
    Vector3 GetNextPosition() const { return Agent().NextPosition(); }

    void Awake() override;

private:
    NavMeshAgent& Agent() const;

    Ref<NavMeshAgent> agent;
};

} // namespace vorpel

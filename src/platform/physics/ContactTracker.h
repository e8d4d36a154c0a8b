#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collision.h"

namespace vg {

class Collider;
class GameObject;

enum class ContactPhase { Enter, Stay, Exit };

// Turns each step's touching pairs into Enter, Stay and Exit events, and delivers them once the step is
// over. A pair whose collider was disabled, deactivated or destroyed just goes, without an Exit.
class ContactTracker {
 public:
  ContactTracker();

  void BeginStep();
  void AddTrigger(Collider& a, Collider& b);
  // normal points from b toward a.
  void AddContact(Collider& a, Collider& b, const Vector3& point, const Vector3& normal, float separation,
                  const Vector3& impulse);
  void EndStep();
  // Runs the callbacks of the events of the last step.
  void Dispatch();
  // Forgets every pair without events (a scene goes).
  void Clear();

  // The callbacks of one side, as the engine delivers them (also for test hooks).
  static void DeliverTrigger(Collider& self, Collider& other, ContactPhase phase);
  static void DeliverCollision(Collider& self, const Collision& collision, ContactPhase phase);

 private:
  struct Sample {
    uint64_t key;
    std::size_t order;
    bool trigger;
    Ref<Collider> a, b;  // a has the lower instance id
    Vector3 point, normal, impulse;
    float separation;
  };
  struct Pair {
    uint64_t key;
    bool trigger;
    Ref<Collider> a, b;
    std::size_t first, count;  // samples of this pair
    uint64_t born;             // creation order: the step it began in, then its first point's order there
  };
  struct Event {
    ContactPhase phase;
    bool fromPrevious;  // exits read the previous step's pair
    std::size_t pair;
    uint64_t born;
  };
  static void Group(std::vector<Sample>& samples, std::vector<Pair>& pairs);
  void FillCollision(const Pair& pair, const std::vector<Sample>& samples, bool forA);

  std::vector<Sample> m_samples, m_previousSamples;
  std::vector<Pair> m_pairs, m_previousPairs;
  std::vector<Event> m_events;
  uint64_t m_step = 0;
  Collision m_collision;
};

}  // namespace vg

#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace vg {
namespace {

// Exits go out before Enters, Enters before Stays.
constexpr int DeliveryRank(ContactPhase phase) {
  return phase == ContactPhase::Exit ? 0 : phase == ContactPhase::Enter ? 1 : 2;
}

uint64_t KeyOf(const Collider& a, const Collider& b, bool trigger) {
  const auto lo = static_cast<uint64_t>(std::min(a.GetInstanceID(), b.GetInstanceID()));
  const auto hi = static_cast<uint64_t>(std::max(a.GetInstanceID(), b.GetInstanceID()));
  return (lo << 33) | (hi << 1) | (trigger ? 1u : 0u);
}

bool Live(const Ref<Collider>& c) {
  const Collider* collider = c.get();
  return collider != nullptr && collider->effectivelyEnabled();
}

// Scratch lists for the receivers of one delivery; deliveries may nest (a handler that moves a controller).
std::vector<Ref<MonoBehaviour>>& Receivers(int depth) {
  static std::vector<std::vector<Ref<MonoBehaviour>>> pool(4);
  if (static_cast<std::size_t>(depth) >= pool.size()) pool.resize(static_cast<std::size_t>(depth) + 1);
  return pool[static_cast<std::size_t>(depth)];
}
int g_depth = 0;

constexpr EntryPoint kTriggerEntries[] = {kOnTriggerEnter, kOnTriggerStay, kOnTriggerExit};
constexpr EntryRoutine kTriggerRoutines[] = {EntryRoutine::OnTriggerEnter, EntryRoutine::OnTriggerStay,
                                             EntryRoutine::OnTriggerExit};
constexpr const char* kTriggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
constexpr EntryPoint kCollisionEntries[] = {kOnCollisionEnter, kOnCollisionStay, kOnCollisionExit};
constexpr EntryRoutine kCollisionRoutines[] = {EntryRoutine::OnCollisionEnter, EntryRoutine::OnCollisionStay,
                                               EntryRoutine::OnCollisionExit};
constexpr const char* kCollisionNames[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};

// Every script on the collider's object, then on its rigidbody's object when that is another one.
template <class Call>
void DeliverTo(Collider& self, EntryPoint entry, EntryRoutine routine, const char* method,
               const Ref<Object>& arg, Call&& call) {
  std::vector<Ref<MonoBehaviour>>& receivers = Receivers(g_depth);
  receivers.clear();
  GameObject* objects[2] = {&self.gameObject(), nullptr};
  if (Rigidbody* body = self.attachedRigidbody().get();
      body != nullptr && &body->gameObject() != objects[0]) {
    objects[1] = &body->gameObject();
  }
  for (GameObject* object : objects) {
    if (object == nullptr || !object->activeInHierarchy()) continue;
    for (Component* component : object->components()) {
      auto* script = dynamic_cast<MonoBehaviour*>(component);
      if (script == nullptr) continue;
      const ClassInfo* info = script->classInfo();
      if (info->Has(entry) || info->EntryRoutineOf(routine) != nullptr) receivers.emplace_back(script);
    }
  }
  ++g_depth;
  Engine& engine = Engine::current();
  for (const Ref<MonoBehaviour>& receiver : receivers) {
    MonoBehaviour* script = receiver.get();
    if (script == nullptr || !script->gameObject().activeInHierarchy()) continue;
    if (!engine.EnsureStarted(*script)) continue;
    const ClassInfo* info = script->classInfo();
    if (info->Has(entry)) Guarded(script, method, [&] { call(*script); });
    if (const CoroutineInfo* r = info->EntryRoutineOf(routine);
        r != nullptr && receiver && script->gameObject().activeInHierarchy()) {
      Guarded(script, r->name,
              [&] { engine.coroutines().Start(*script, r->start(*script, arg), r->name, true); });
    }
  }
  --g_depth;
}

}  // namespace

ContactTracker::ContactTracker() {
  m_samples.reserve(256);
  m_previousSamples.reserve(256);
  m_pairs.reserve(64);
  m_previousPairs.reserve(64);
  m_events.reserve(64);
}

void ContactTracker::BeginStep() {
  ++m_step;
  std::swap(m_samples, m_previousSamples);
  std::swap(m_pairs, m_previousPairs);
  m_samples.clear();
  m_pairs.clear();
  m_events.clear();
}

void ContactTracker::AddTrigger(Collider& a, Collider& b) {
  const bool swap = b.GetInstanceID() < a.GetInstanceID();
  m_samples.push_back(
      Sample{KeyOf(a, b, true), m_samples.size(), true, swap ? &b : &a, swap ? &a : &b, {}, {}, {}, 0.0f});
}

void ContactTracker::AddContact(Collider& a, Collider& b, const Vector3& point, const Vector3& normal,
                                float separation, const Vector3& impulse) {
  const bool swap = b.GetInstanceID() < a.GetInstanceID();
  m_samples.push_back(Sample{KeyOf(a, b, false), m_samples.size(), false, swap ? &b : &a, swap ? &a : &b,
                             point, swap ? -normal : normal, swap ? -impulse : impulse, separation});
}

void ContactTracker::Group(std::vector<Sample>& samples, std::vector<Pair>& pairs) {
  // By pair, points in the order they came (std::sort: stable_sort would allocate every step).
  std::sort(samples.begin(), samples.end(), [](const Sample& x, const Sample& y) {
    return x.key != y.key ? x.key < y.key : x.order < y.order;
  });
  for (std::size_t i = 0; i < samples.size();) {
    std::size_t j = i + 1;
    while (j < samples.size() && samples[j].key == samples[i].key) ++j;
    pairs.push_back(Pair{samples[i].key, samples[i].trigger, samples[i].a, samples[i].b, i, j - i, 0});
    i = j;
  }
}

void ContactTracker::EndStep() {
  Group(m_samples, m_pairs);
  // Both lists are sorted by key: one merge finds the enters, stays and exits.
  std::size_t i = 0, j = 0;
  while (i < m_pairs.size() || j < m_previousPairs.size()) {
    if (j == m_previousPairs.size() || (i < m_pairs.size() && m_pairs[i].key < m_previousPairs[j].key)) {
      Pair& fresh = m_pairs[i];
      fresh.born = (m_step << 32) | static_cast<uint64_t>(m_samples[fresh.first].order & 0xffffffffu);
      m_events.push_back(Event{ContactPhase::Enter, false, i++, fresh.born});
    } else if (i == m_pairs.size() || m_previousPairs[j].key < m_pairs[i].key) {
      const Pair& gone = m_previousPairs[j];
      if (Live(gone.a) && Live(gone.b)) m_events.push_back(Event{ContactPhase::Exit, true, j, gone.born});
      ++j;
    } else {
      m_pairs[i].born = m_previousPairs[j].born;
      m_events.push_back(Event{ContactPhase::Stay, false, i, m_pairs[i].born});
      ++i;
      ++j;
    }
  }
  // Every Exit first, then the Enters, then the Stays; each group in the order its pairs began.
  std::sort(m_events.begin(), m_events.end(), [](const Event& x, const Event& y) {
    return std::pair(DeliveryRank(x.phase), x.born) < std::pair(DeliveryRank(y.phase), y.born);
  });
}

void ContactTracker::FillCollision(const Pair& pair, const std::vector<Sample>& samples, bool forA) {
  const Ref<Collider>& self = forA ? pair.a : pair.b;
  const Ref<Collider>& other = forA ? pair.b : pair.a;
  m_collision.Reset(other);
  Vector3 impulse = Vector3::zero();
  for (std::size_t k = pair.first; k < pair.first + pair.count; ++k) {
    const Sample& s = samples[k];
    m_collision.AddContact(ContactPoint{s.point, forA ? s.normal : -s.normal, s.separation, self, other});
    impulse += forA ? s.impulse : -s.impulse;
  }
  m_collision.SetImpulse(impulse);
  const Rigidbody* mine = self->attachedRigidbody().get();
  const Rigidbody* theirs = other->attachedRigidbody().get();
  m_collision.SetRelativeVelocity((mine != nullptr ? mine->velocity() : Vector3::zero()) -
                                  (theirs != nullptr ? theirs->velocity() : Vector3::zero()));
}

void ContactTracker::Dispatch() {
  for (const Event& event : m_events) {
    const Pair& pair = event.fromPrevious ? m_previousPairs[event.pair] : m_pairs[event.pair];
    const std::vector<Sample>& samples = event.fromPrevious ? m_previousSamples : m_samples;
    for (int side = 0; side < 2; ++side) {
      if (!Live(pair.a) || !Live(pair.b)) break;
      Collider& self = *(side == 0 ? pair.a : pair.b);
      Collider& other = *(side == 0 ? pair.b : pair.a);
      if (pair.trigger) {
        DeliverTrigger(self, other, event.phase);
      } else {
        FillCollision(pair, samples, side == 0);
        DeliverCollision(self, m_collision, event.phase);
      }
    }
  }
  m_events.clear();
}

void ContactTracker::Clear() {
  m_samples.clear();
  m_previousSamples.clear();
  m_pairs.clear();
  m_previousPairs.clear();
  m_events.clear();
}

void ContactTracker::DeliverTrigger(Collider& self, Collider& other, ContactPhase phase) {
  const int p = static_cast<int>(phase);
  DeliverTo(self, kTriggerEntries[p], kTriggerRoutines[p], kTriggerNames[p], Ref<Object>(&other),
            [&other, phase](MonoBehaviour& script) {
              if (phase == ContactPhase::Enter) {
                script.OnTriggerEnter(other);
              } else if (phase == ContactPhase::Stay) {
                script.OnTriggerStay(other);
              } else {
                script.OnTriggerExit(other);
              }
            });
}

void ContactTracker::DeliverCollision(Collider& self, const Collision& collision, ContactPhase phase) {
  const int p = static_cast<int>(phase);
  DeliverTo(self, kCollisionEntries[p], kCollisionRoutines[p], kCollisionNames[p],
            Ref<Object>(collision.collider()), [&collision, phase](MonoBehaviour& script) {
              if (phase == ContactPhase::Enter) {
                script.OnCollisionEnter(collision);
              } else if (phase == ContactPhase::Stay) {
                script.OnCollisionStay(collision);
              } else {
                script.OnCollisionExit(collision);
              }
            });
}

}  // namespace vg

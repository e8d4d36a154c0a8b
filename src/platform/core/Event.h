#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Object.h"

namespace vg {

// A multicast event. Handlers run in subscription order; subscribing twice gives two calls; removing
// takes out one occurrence (the last one, as delegates do). A raise runs over a snapshot, so handlers
// may subscribe and unsubscribe during it. A handler bound to an engine object is skipped once that
// object is dead. Subscribing and unsubscribing are safe from any thread; raising is not copied.
template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;

  Event() = default;
  explicit Event(std::string name) : m_name(std::move(name)) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // A free handler; the returned token removes it.
  int Add(Function handler) { return Insert(Handler{std::move(handler), {}, false, {}, false, NextToken()}); }

  // A member handler bound to an engine object; removable by the same object and member.
  template <class T, class U>
  requires std::is_base_of_v<U, T>
  int Add(T* owner, void (U::*method)(Args...)) {
    Handler h{[owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); },
              {},
              false,
              KeyOf(owner, method),
              false,
              NextToken()};
    if constexpr (std::is_base_of_v<Object, T>) {
      h.owner = Ref<Object>(static_cast<Object*>(owner));
      h.bound = true;
    }
    h.keyed = true;
    return Insert(std::move(h));
  }

  bool RemoveToken(int token) {
    return RemoveWhere([token](const Handler& h) { return h.token == token; });
  }
  template <class T, class U>
  bool Remove(T* owner, void (U::*method)(Args...)) {
    const Key key = KeyOf(owner, method);
    return RemoveWhere([&key](const Handler& h) { return h.keyed && h.key == key; });
  }
  void Clear() {
    std::lock_guard lock(m_mutex);
    m_handlers.reset();
  }

  bool empty() const { return count() == 0; }
  int count() const {
    std::lock_guard lock(m_mutex);
    return m_handlers ? static_cast<int>(m_handlers->size()) : 0;
  }

  // Runs every handler; one that throws is logged and the rest still run.
  void Raise(Args... args) const {
    std::shared_ptr<const std::vector<Handler>> snapshot;
    {
      std::lock_guard lock(m_mutex);
      snapshot = m_handlers;
    }
    if (!snapshot) return;
    for (const Handler& h : *snapshot) {
      if (h.bound && !h.owner) continue;
      Guarded(h.bound ? h.owner.get() : nullptr, m_name.empty() ? std::string_view("event") : m_name,
              [&] { h.function(args...); });
    }
  }

 private:
  struct Key {
    const void* owner = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    friend bool operator==(const Key& a, const Key& b) {
      return a.owner == b.owner && std::memcmp(a.method, b.method, sizeof a.method) == 0;
    }
  };
  struct Handler {
    Function function;
    Ref<Object> owner;
    bool bound = false;  // skipped once the owner is dead
    Key key;
    bool keyed = false;
    int token = 0;
  };

  template <class T, class M>
  static Key KeyOf(T* owner, M method) {
    static_assert(sizeof(M) <= sizeof(Key::method));
    Key key;
    key.owner = owner;
    std::memcpy(key.method, &method, sizeof(M));
    return key;
  }

  int NextToken() {
    std::lock_guard lock(m_mutex);
    return ++m_nextToken;
  }

  int Insert(Handler handler) {
    const int token = handler.token;
    std::lock_guard lock(m_mutex);
    auto next = m_handlers ? std::make_shared<std::vector<Handler>>(*m_handlers)
                           : std::make_shared<std::vector<Handler>>();
    next->push_back(std::move(handler));
    m_handlers = std::move(next);
    return token;
  }

  template <class Pred>
  bool RemoveWhere(Pred pred) {
    std::lock_guard lock(m_mutex);
    if (!m_handlers) return false;
    for (auto it = m_handlers->rbegin(); it != m_handlers->rend(); ++it) {
      if (!pred(*it)) continue;
      auto next = std::make_shared<std::vector<Handler>>(*m_handlers);
      next->erase(next->begin() + (std::distance(it, m_handlers->rend()) - 1));
      m_handlers = next->empty() ? nullptr : std::move(next);
      return true;
    }
    return false;
  }

  mutable std::mutex m_mutex;
  std::shared_ptr<const std::vector<Handler>> m_handlers;
  std::string m_name;
  int m_nextToken = 0;
};

}  // namespace vg

#pragma once

#include <string>
#include <string_view>

#include "platform/core/MonoBehaviour.h"
#include "services/Singleton.h"

namespace vg {

template <class T>
class ClassBuilder;
struct Scene;

// The game's link to the store: starts the client, shows the user and version on the title screen,
// passes achievements on and shuts the client down at quit.
class StoreClient : public MonoBehaviour, public Singleton<StoreClient> {
 public:
  static void Reflect(ClassBuilder<StoreClient>& c);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

  // The game's store application id (a build setting).
  unsigned applicationId = 0;

  // Starts the client with applicationId; logs kNotStartedLine when it does not run afterwards.
  void StartClient() const;
  void OnSceneLoaded(const Scene& scene);
  // Title scene only: the user line and the version line of the HUD's title labels.
  void UpdateTitleLabels();
  void UnlockAchievement(const std::string& id);

  static constexpr std::string_view kNotStartedLine =
      "StoreClient: the store client did not start; playing without it";
  static constexpr std::string_view kUserCaptionKey = "Title.User";
  static constexpr std::string_view kVersionCaptionKey = "Title.Version";
  static constexpr std::string_view kSeparator = ": ";
  static constexpr std::string_view kNeutralText = "";
};

}  // namespace vg

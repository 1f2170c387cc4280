#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/group.h"

namespace bw {

// One screen. It is its own view: everything it shows is below it, and all that it keeps goes when it is purged.
class Scene : public Group {
 public:
  // It fades as a whole, as one picture over the scene that it replaces.
  explicit Scene(Attach at) : Group(at) { drawnAsOne = true; }

  // A change runs create (new), willHide (old), willShow (new), the fade, didHide (old), didShow (new).
  virtual void create() {}
  virtual void willShow() {}
  virtual void didShow() {}
  virtual void willHide() {}
  virtual void didHide() {}
  // Runs when the scene is purged, while its children are still live.
  virtual void destroy() {}

  const std::string& sceneName() const { return name_; }

 private:
  friend class Scenes;
  void onRemove() final { destroy(); }

  std::string name_;
};

// `fade` takes the old scene out and then the new one in, within the given time.
enum class SceneEffect { fade, crossFade };

struct SceneChange {
  std::string name;
  // Adds the scene to the given group, handing it whatever parameters it takes.
  std::function<Scene&(Group&)> make;
  SceneEffect effect = SceneEffect::fade;
  Ms time = 500ms;
};

// Changes scenes. They lie in a layer at the bottom of the stage.
class Scenes {
 public:
  explicit Scenes(Group& stage) : layer_(stage.add<Group>()) {}

  // The scene is always built afresh. A change asked for during another waits for its end; only the last is kept.
  // The fingers that are down as a change starts or ends tap nothing and reach nothing more.
  void gotoScene(SceneChange change);
  // Purges every scene that is not on show.
  void removeHidden();

  // The new scene from its create on, except during the old one's willHide.
  Scene* current() const { return current_.get(); }
  const std::string& currentName() const { return currentName_; }
  // The scene that was left, until it is purged. Its name outlives it.
  Scene* previous() const { return previous_.get(); }
  const std::string& previousName() const { return previousName_; }
  // True from the start of a change until the new scene's didShow.
  bool isChanging() const { return changing_; }

 private:
  void makeCurrent(Scene& scene);
  void fade(SceneEffect effect, Ms time);
  void finishChange();

  Group& layer_;
  Ref<Scene> current_;
  Ref<Scene> previous_;
  std::string currentName_;
  std::string previousName_;
  std::optional<SceneChange> waiting_;
  bool changing_ = false;
};

}  // namespace bw

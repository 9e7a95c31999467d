#include "platform/fps/FpsActions.h"

// Placeholder until the shooter framework lands: the level scene has no player yet.
namespace fps {

bool hasLivingEnemy(platform::Engine&) { return false; }
void killNext(platform::Engine&, BodyPartKind, float, bool) { throw NoPlayer{}; }
void shootNext(platform::Engine&, BodyPartKind, float, float, bool) { throw NoPlayer{}; }
void hurtPlayer(platform::Engine&, float) { throw NoPlayer{}; }
void setZoom(platform::Engine&, bool) { throw NoPlayer{}; }
bool selectWeapon(platform::Engine&, int) { throw NoPlayer{}; }
void aimAt(platform::Engine&, std::optional<BodyPartKind>, float) { throw NoPlayer{}; }
void fireOnce(platform::Engine&) { throw NoPlayer{}; }
void throwGrenade(platform::Engine&) { throw NoPlayer{}; }
float playerHitPoints(platform::Engine&) { throw NoPlayer{}; }
int weaponInHand(platform::Engine&) { throw NoPlayer{}; }
bool isCarried(platform::Engine&, int) { throw NoPlayer{}; }
std::optional<double> weaponValue(platform::Engine&, std::string_view, std::string_view) { throw NoPlayer{}; }

}  // namespace fps

#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Vec3.h"
#include "platform/ui/Audio.h"

namespace fps {

class Inventory;

// A weapon of the player's inventory, named after its catalogue weapon ("MP5" ... "MSR") or
// "Grenade". A weapon that reloads fires from its magazine and refills it from its ammo; one
// that does not (the grenade) spends its ammo directly.
class Weapon : public platform::Component {
    CAMPAIGN_COMPONENT(Weapon)
public:
    std::int32_t damage = 25;
    std::int32_t magazineSize = 30;
    std::int32_t roundsInMagazine = 30;
    std::int32_t roundsPerReload = 30;
    float range = 60;
    std::int32_t ammo = 150;
    std::int32_t maxAmmo = 300;
    float fireInterval = 0.1f;   // game seconds between two shots
    float reloadSeconds = 1.5f;  // game seconds a reload takes
    bool reloads = true;
    float blastRadius = 0;       // for a thrown weapon: the reach of its explosion
    bool isReloading = false;
    std::int32_t shotsFired = 0;
    // Played on the player's voice (its mute decides whether they are heard): each shot that
    // leaves, and each reload as it starts; a thrown weapon plays its own throw and then its
    // blast instead of the shot.
    platform::AudioClip fireSound{"weapon-fire"};
    platform::AudioClip reloadSound{"weapon-reload"};
    platform::AudioClip throwSound{"grenade-throw"};
    platform::AudioClip blastSound{"grenade-blast"};
    // Where the last throw burst, for the bindings that draw it (shotsFired counts the throws).
    platform::Vec3 lastBurst{};

    const std::string& weaponName() const { return gameObject().name(); }
    Inventory* inventory() const { return inventory_; }

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDisable() override;
    static void bindMembers(platform::Binder<Weapon>& b);

    // Why no shot would leave now, in the order the rules test it.
    enum class NoShot { None, Reloading, TooSoon, Empty };
    NoShot whyNoShot() const;
    // Fires one shot if the framework's rules let one leave now; true when it did.
    bool fire();
    // Starts a reload when the magazine is not full and ammo is left.
    void reload();

private:
    bool readyToFire() const;
    void shootAlongAim();
    void explode();
    platform::Routine reloading();
    void playOnVoice(const platform::AudioClip& clip);
    platform::Ref<Inventory> inventory_;
    double nextShotTime_ = 0;
};

}  // namespace fps
